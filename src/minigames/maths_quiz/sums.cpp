/*
 * Draws an operation and operands whose ranges grow with the level, then pairs the answer with
 * wrong ones near it or made by another operation.
 */
#include "minigames/maths_quiz/sums.h"

#include "engine/math/random.h"

#include <fmt/core.h>

namespace chirpo::GameMath {
namespace {

/// Both ends included.
int Between(int low, int high) { return Random.Int(low, high + 1); }

Sum Addition(int c, int h) {
    // The difference gives way when it equals the answer: 0+1 has both at 1, so it becomes 2, and
    // `above` moves from 2 to 3.
    const int answer = c + h, difference = std::abs(c - h) == answer ? 2 * answer : std::abs(c - h);
    const int above = difference == answer + 1 ? answer + 2 : answer + 1;
    return {fmt::format("{}+{}", c, h), answer, {difference, above, answer - 1}};
}

Sum Subtraction(int c, int h) { return {fmt::format("{}-{}", c, h), c - h, {c - h + 1, c - h - 1, h + c}}; }

Sum Multiplication(int c, int r) { return {fmt::format("{}×{}", c, r), c * r, {c * r + r, c * r - 1, c * r + 1}}; }

Sum Division(int q, int d) {
    // Working back from the quotient keeps the division exact.
    const int dividend = q * d;
    return {fmt::format("{}÷{}", dividend, d),
            q,
            {dividend - d == q ? dividend + d : dividend - d, q + 1, dividend * d == q ? 2 * q : dividend * d}};
}

} // namespace

Sum DrawSum(int level) {
    // Level 1 can draw `c` = 0, which would leave `Subtraction` no number from 1 to `c`.
    const int operation = level == 1 ? 1 : Between(1, 4);
    const int c = Between(5 * level - 5, 5 * level + 4);
    if (operation == 1) return Addition(c, Between(1, 5 * level + 4));
    if (operation == 2) return Subtraction(c, Between(1, c));
    if (operation == 3) return Multiplication(c, Between(1, 2 * level));
    const int quotient = Between(1, 2 * level);
    return Division(quotient, Between(1, 2 * level));
}

} // namespace chirpo::GameMath
