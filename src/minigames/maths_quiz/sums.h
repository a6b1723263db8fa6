#pragma once

#include <array>
#include <string>

/// The arithmetic of the quiz. Levels count from 1.
namespace chirpo::GameMath {

struct Sum {
    /// Such as "12+7".
    std::string text;
    int answer;
    std::array<int, 3> wrongAnswers;
};

/// Level 1 only adds; later ones use all four operations, on ever larger numbers.
Sum DrawSum(int level);

/// The score that ends a level.
constexpr int LevelThreshold(int level) {
    return level == 1 ? 50 : level == 2 ? 300 : level == 3 ? 500 : level * (level - 2) * 100;
}

} // namespace chirpo::GameMath
