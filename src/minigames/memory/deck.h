#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

/// The arithmetic of a deck: its order, its layout and its clock.
namespace chirpo::Memory {

namespace Extensions {
/// Every order is equally likely. For at most 255 items.
void Shuffle(std::vector<int>& list);
} // namespace Extensions

/// 0 to `count` - 1, each `copies` times, shuffled.
std::vector<int> ShuffledNumbers(int count, int copies);

/// The column and row of each card: column by column, each from the bottom up.
std::vector<Vec2> GridCells(int cards);

/// In seconds.
constexpr int TimeLimit(int pairs) { return pairs == 3 ? 20 : pairs == 6 ? 40 : 100; }

/// Such as "01:05".
std::string MinutesAndSeconds(int seconds);

} // namespace chirpo::Memory
