#pragma once

#include "engine/ui/image.h"

namespace chirpo::Runner {

/// The letter board's side of the English scenes' switcher: it marks collected letters and opens the board.
class EnglishMenuUI : public Component {
public:
    static inline Ref<EnglishMenuUI> main;
    Ref<Node> MainPanel, NumberPanel, NumberCamera, LetterObj;
    /// One child per letter, named by the letter's key.
    Ref<Node> LetterFrame;
    /// Element 1 marks a collected letter.
    std::vector<std::string> letterBg;

    void StudyNumber();
    void ShowMainPanel();
    void BackStudyHome();
    /// Marks the cell of that key; an unknown key, or a cell with no picture, changes nothing.
    void setLetterBg(const std::string& key);

private:
    void OnStart() override { main = this; }
};

/// The word study's manager, of which the runner only needs to know that it is there.
class EnglishStudyManager : public Component {
public:
    bool isStudyWord = true;
};

} // namespace chirpo::Runner
