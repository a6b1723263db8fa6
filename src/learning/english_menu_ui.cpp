/*
 * Switches scenes for the lesson buttons, swaps the main panel for the number corner and back, and
 * marks letters on a board. The scene buttons all go through SwitchTo with a fixed scene name,
 * except Back, which reads its target from PlayerPrefsKey at the press.
 */
#include "learning/english_menu_ui.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace chirpo {
namespace {

void SwitchTo(const std::string& scene) { Scenes::LoadInBackground(scene)->AllowActivation = true; }

void Show(const Ref<Node>& node, bool shown) {
    // Unassigned nodes are skipped, so a scene sets only those it has.
    if (node) node->SetActive(shown);
}

} // namespace

void EnglishMenuUI::OnDestroy() {
    // The next scene's switcher takes over as it starts; until then there is none.
    if (main.Get() == this) main = nullptr;
}

void EnglishMenuUI::RunnerGame() { SwitchTo("EnglishLetterRunner"); }
void EnglishMenuUI::WordStudy() { SwitchTo("EnglishWord"); }
void EnglishMenuUI::WordGame() { SwitchTo("WordGame"); }
void EnglishMenuUI::DialogueGame() { SwitchTo("EnglishDialogue_ICode"); }
void EnglishMenuUI::RestartDialogue() { SwitchTo("EnglishDialogue_ICode"); }
void EnglishMenuUI::BackStudyHome() { SwitchTo("EnglishStudyMain"); }
void EnglishMenuUI::DialogueBackMain() { SwitchTo("EnglishStudyMain"); }
void EnglishMenuUI::Back() { SwitchTo(*PlayerPrefsKey::previousSceneName); }

void EnglishMenuUI::StudyNumber() {
    Show(MainPanel, false);
    for (const Ref<Node>& node : {NumberPanel, NumberCamera, LetterObj}) Show(node, true);
}

// The reverse of StudyNumber; a node added to one list belongs in the other too.
void EnglishMenuUI::ShowMainPanel() {
    Show(MainPanel, true);
    for (const Ref<Node>& node : {NumberPanel, NumberCamera, LetterObj}) Show(node, false);
}

void EnglishMenuUI::setLetterBg(const std::string& key) {
    if (!LetterFrame || key.empty()) return;
    // The key must equal the cell's name, such as "Q"; an unknown one changes nothing.
    Node* cell = LetterFrame->FindChild(key);
    if (!cell) return;
    if (auto* sprite = cell->GetInChildren<Image>(true)) sprite->Show(letterBg[1]);
}

} // namespace chirpo
