#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <array>

namespace chirpo {

/// The scene switcher of the English lessons: the hub's buttons to each lesson and back to where the hub was opened
/// from, the lessons' buttons back to the hub, and the hub's letter corner with its board of letters found.
///
///     EnglishMenuUI& menu = screen.Add<EnglishMenuUI>();
///     AddButton(panel, "WordStudy", look, Bind(menu, &EnglishMenuUI::WordStudy));
///     EnglishMenuUI::main->setLetterBg("Q");     // the letter runner, as it picks up a letter
///
/// A scene change loads the scene behind the present one and switches as soon as it is ready, with no ad.
class EnglishMenuUI : public Component {
public:
    /// That of the scene on show: the last one started.
    static inline Ref<EnglishMenuUI> main;

    Ref<Node> MainPanel, NumberPanel, NumberCamera, LetterObj;
    /// One child a letter, named by it.
    Ref<Node> LetterFrame;
    /// A cell's pictures: element 1 marks a letter found.
    std::array<std::string, 2> letterBg;

    void RunnerGame();
    void WordStudy();
    void WordGame();
    void DialogueGame();
    void RestartDialogue();
    void BackStudyHome();
    void DialogueBackMain();
    void Back();

    void StudyNumber();
    void ShowMainPanel();

    void setLetterBg(const std::string& key);

private:
    void OnStart() override { main = this; }
    void OnDestroy() override;
};

} // namespace chirpo
