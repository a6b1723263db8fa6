#pragma once

#include "kit/round.h"

#include <string>

namespace chirpo {

/// The maths menu: three ways into the lesson, whack-a-mole, and back to the yard.
///
///     button.Clicked.Add(Bind(menu, &MathMenuUI::GoMathScene, std::string("Two")));
class MathMenuUI : public Component {
public:
    /// Leaves for the yard.
    Ref<Round> round;

    /// "One" learns, "Two" tests, "Three" sums; another name keeps the mode chosen before.
    void GoMathScene(const std::string& name);
    void BackToOutDoor();
    void GoToWhackMole();
};

} // namespace chirpo
