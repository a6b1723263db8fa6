/*
 * Prepares a card game's data: shuffled pair numbers, grid cells and a clock text.
 */
#include "minigames/memory/deck.h"

#include "engine/math/random.h"

#include <fmt/core.h>

namespace chirpo::Memory {

// Handles up to 255 entries, since each place is drawn from a single byte.
void Extensions::Shuffle(std::vector<int>& list) {
    for (size_t n = list.size(); n >= 2; --n) {
        uint8_t byte;
        do byte = static_cast<uint8_t>(Random.Next());
        while (byte >= n * (255 / n)); // the rest would favour the low places
        std::swap(list[byte % n], list[n - 1]);
    }
}

std::vector<int> ShuffledNumbers(int count, int copies) {
    std::vector<int> numbers;
    // 3 numbers in 2 copies give 0, 0, 1, 1, 2, 2 before the shuffle.
    for (int i = 0; i < count * copies; ++i) numbers.push_back(i / copies);
    Extensions::Shuffle(numbers);
    return numbers;
}

std::vector<Vec2> GridCells(int cards) {
    // 12 cards make 3 columns of 4 rows, filled column by column, so card 5 lands in column 1, row
    // 1.
    const int columns = static_cast<int>(std::sqrt(cards)), rows = (cards + columns - 1) / columns;
    std::vector<Vec2> cells;
    for (int i = 0; i < cards; ++i) cells.emplace_back(i / rows, i % rows);
    return cells;
}

std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

} // namespace chirpo::Memory
