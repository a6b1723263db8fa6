#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The dot puzzle's level data: missions of levels, each a grid with pairs of dots to join.
namespace chirpo::GameDrawLine {

struct Dot {
    /// row × columns + column, from the top left.
    int index = 0;
};

struct DotsPair {
    /// The dot's look, and its look once its line is finished.
    std::string sprite = "draw_line/dot", connectSprite = "draw_line/dot_joined";
    Dot firstDot, secondDot;
};

struct Level {
    bool showPairsNumber = true;
    std::vector<DotsPair> dotsPairs;
};

struct MissionLevels {
    int rows = 5, cols = 5;
    std::vector<Level> levels;
};

/// Reads the levels file: a line "mission N RxC", then each level as R rows of C cells, '.' empty and a letter a dot,
/// each letter twice. Blank lines part the levels; '#' starts a comment. What does not fit is named in `error`.
std::vector<MissionLevels> ParseLevels(std::string_view text, std::string& error);

/// A way to join every pair without crossing, as the cells of each pair's line from its first dot to its second, or
/// nothing if there is none. It searches, so keep grids small (the game's are at most 7 × 7).
std::optional<std::vector<std::vector<int>>> Solve(int rows, int cols, const Level& level);

} // namespace chirpo::GameDrawLine
