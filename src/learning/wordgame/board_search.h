#pragma once

#include "learning/wordgame/word_board.h"

#include <stop_token>

/// The board maker's search, run by one worker on one board (`WordBoardCreator` starts it).
///
/// It shapes the board from the words' letter count, then places the first word as a path through neighbouring
/// tiles, splits the space that is left into regions, packs the other words into those regions and places each
/// region's words the same way, backtracking over every choice. It ends by setting the board's state to
/// `DoneSuccess` or `DoneFailed`, or returns without a state once `stop` is asked for; it sets `Restart` meanwhile,
/// and goes on, when it has run longer than the board's restart time.
namespace chirpo::WordGame {

void BuildBoard(WordBoard& board, std::stop_token stop);

/// The pieces of the search, open for tests. `tiles` is row-major, `size` wide.
namespace Regions {

struct Region {
    int number = 0;
    std::vector<int> tiles;
};

/// The diagonal neighbours of a tile that lie in other, unlocked regions, one for each region, in the order upper
/// left, upper right, lower left, lower right.
std::vector<int> CornerRegions(const std::vector<WordTile>& tiles, int size, int tile);
bool IsCrossroad(const std::vector<WordTile>& tiles, int size, int tile);
/// Every tile of region `from` takes region `to`; then the crossroads that it passed are merged.
void Convert(std::vector<WordTile>& tiles, int size, int from, int to);
void Merge(std::vector<WordTile>& tiles, int size, int tile);
/// The ways in which the board's regions may be taken, each a copy of the tiles.
std::vector<std::vector<WordTile>> Groupings(std::vector<WordTile> tiles, int size);
/// The regions of a grouping, in the order of their lowest tile.
std::vector<Region> ListRegions(const std::vector<WordTile>& tiles);
/// Shares the words out among the regions so that each is filled exactly: for each region, the words (places in
/// `lengths`) in the order in which they are to be placed. Nothing when they cannot be.
std::optional<std::vector<std::vector<int>>> Pack(const std::vector<int>& regionSizes, const std::vector<int>& lengths);

} // namespace Regions
} // namespace chirpo::WordGame
