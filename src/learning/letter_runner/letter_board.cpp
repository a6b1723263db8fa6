/*
 * Switches between the main panel and the letter board, and swaps the picture of a letter's cell.
 */
#include "learning/letter_runner/letter_board.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace chirpo::Runner {

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

void EnglishMenuUI::StudyNumber() {
    Show(MainPanel, false);
    Show(NumberPanel, true);
    Show(NumberCamera, true);
    Show(LetterObj, true);
}

void EnglishMenuUI::ShowMainPanel() {
    Show(MainPanel, true);
    Show(NumberPanel, false);
    Show(NumberCamera, false);
    Show(LetterObj, false);
}

void EnglishMenuUI::BackStudyHome() {
    // The scale is set back first, so the next scene does not start with time stopped.
    Time::SetScale(1);
    if (Scenes::Exists("EnglishStudyMain")) Scenes::Load("EnglishStudyMain");
}

void EnglishMenuUI::setLetterBg(const std::string& key) {
    if (!LetterFrame || letterBg.size() < 2) return;
    Node* cell = nullptr;
    // The loop does not stop at a match, so of two children with the same name the later is
    // marked.
    for (Node* child : LetterFrame->Children())
        if (child->Name == key) cell = child;
    if (!cell) return;
    if (Image* picture = cell->GetInChildren<Image>(true)) picture->Show(letterBg[1]);
}

} // namespace chirpo::Runner
