/*
 * Turns level text into missions and searches a level for lines that join its dots. ParseLevels
 * gathers rows until a blank line, a new mission or the end closes the level; ReadLevel then
 * checks them and adds the level to the latest mission. The first misfit ends the reading with an
 * error and no missions. Solve does not depend on the parser: it checks the dots' range itself,
 * then hands the level to a backtracking Solver. Both number cells as row × columns + column.
 */
#include "minigames/draw_line/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace chirpo::GameDrawLine {
namespace {

constexpr int kMostPairs = 12, kMostCells = 12;

bool ReadLevel(const std::vector<std::string>& rows, MissionLevels& mission, std::string& error, int line) {
    if (std::ssize(rows) != mission.rows) {
        error = fmt::format("line {}: a level of {} rows, not {}", line, rows.size(), mission.rows);
        return false;
    }
    // The map sorts the letters, so pairs are numbered by letter and not by place: a level with
    // only C and A makes A pair 0 and C pair 1.
    std::map<char, std::vector<int>> dots;
    for (int r = 0; r < mission.rows; ++r) {
        if (std::ssize(rows[r]) != mission.cols) {
            error = fmt::format("line {}: a row of {} cells, not {}", line + r, rows[r].size(), mission.cols);
            return false;
        }
        for (int c = 0; c < mission.cols; ++c) {
            const char cell = rows[r][c];
            if (cell == '.') continue;
            if (cell < 'A' || cell > 'Z') {
                error = fmt::format("line {}: '{}' is neither a dot nor '.'", line + r, cell);
                return false;
            }
            // Cells are met row by row, so a pair's first dot is the upper one, or the left one in
            // a shared row. With 5 columns, row 2 and column 3 give 13.
            dots[cell].push_back(r * mission.cols + c);
        }
    }
    Level level;
    for (const auto& [letter, cells] : dots) {
        if (cells.size() != 2) {
            error = fmt::format("line {}: '{}' stands {} times, not twice", line, letter, cells.size());
            return false;
        }
        level.dotsPairs.push_back({.firstDot = {cells[0]}, .secondDot = {cells[1]}});
    }
    if (level.dotsPairs.empty() || std::ssize(level.dotsPairs) > kMostPairs) {
        error = fmt::format("line {}: a level needs 1 to {} pairs", line, kMostPairs);
        return false;
    }
    mission.levels.push_back(std::move(level));
    return true;
}

} // namespace

std::vector<MissionLevels> ParseLevels(std::string_view text, std::string& error) {
    std::vector<MissionLevels> missions;
    std::vector<std::string> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0, firstRow = 0;
    const auto finishLevel = [&] {
        // Nothing to close, so repeated blank lines add no level.
        if (rows.empty()) return true;
        if (missions.empty()) {
            error = fmt::format("line {}: a level before any mission", firstRow);
            return false;
        }
        const bool read = ReadLevel(rows, missions.back(), error, firstRow);
        rows.clear();
        return read;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped before the blank check, so a comment between two rows does not end their level.
        if (line.starts_with('#')) continue;
        if (line.empty()) {
            if (!finishLevel()) return {};
            continue;
        }
        if (line.starts_with("mission")) {
            if (!finishLevel()) return {};
            MissionLevels mission;
            int id = 0;
            // IDs have to run 1, 2, 3 without a gap: with two missions read, the next has to be
            // mission 3.
            if (std::sscanf(line.c_str(), "mission %d %dx%d", &id, &mission.rows, &mission.cols) != 3 ||
                id != std::ssize(missions) + 1 || mission.rows < 2 || mission.cols < 2 || mission.rows > kMostCells ||
                mission.cols > kMostCells) {
                error = fmt::format("line {}: \"{}\" is not \"mission {} RxC\" with 2 to {} of each", number, line,
                                    missions.size() + 1, kMostCells);
                return {};
            }
            missions.push_back(mission);
            continue;
        }
        if (rows.empty()) firstRow = number;
        rows.push_back(line);
    }
    if (!finishLevel()) return {};
    return missions;
}

namespace {

/// Depth first, pair by pair, each line grown from its first dot.
class Solver {
public:
    // Every dot is owned from the start, so no line can run through another pair's dot.
    Solver(int rows, int cols, const Level& level) : rows_(rows), cols_(cols), level_(level), owner_(rows * cols, -1) {
        for (int k = 0; k < std::ssize(level.dotsPairs); ++k) {
            owner_[level.dotsPairs[k].firstDot.index] = k;
            owner_[level.dotsPairs[k].secondDot.index] = k;
        }
        paths_.resize(level.dotsPairs.size());
    }

    // Run and Grow call each other: a pair that reaches its second dot starts the next one, and a
    // failure there comes back to Grow, which tries another way for the earlier pair. Cells may
    // stay empty at the end.
    bool Run(int pair) {
        if (pair == std::ssize(level_.dotsPairs)) return true;
        if (++steps_ > kMostSteps) return false;
        std::vector<int>& path = paths_[pair];
        path = {level_.dotsPairs[pair].firstDot.index};
        return Grow(pair);
    }

private:
    static constexpr long kMostSteps = 20'000'000;

    bool Grow(int pair) {
        std::vector<int>& path = paths_[pair];
        const int at = path.back(), target = level_.dotsPairs[pair].secondDot.index;
        // Run and Grow share one budget. Once it is spent, further calls fail at once, the search
        // unwinds, and Solve returns nothing, as for a level with no solution.
        if (++steps_ > kMostSteps) return false;
        // The nearest way to the target first, so that lines stay short and leave room for the others.
        std::vector<int> around = Neighbours(at);
        std::ranges::sort(around, {}, [this, target](int cell) { return Distance(cell, target); });
        for (int next : around) {
            // Tested before the owner check, because the target already belongs to this pair and
            // would be passed over as taken.
            if (next == target) {
                path.push_back(next);
                if (Run(pair + 1)) return true;
                path.pop_back();
                continue;
            }
            if (owner_[next] != -1) continue;
            owner_[next] = pair;
            path.push_back(next);
            if (Grow(pair)) return true;
            path.pop_back();
            // Freed again, or later attempts would find the cell held by a line that has been
            // given up.
            owner_[next] = -1;
        }
        return false;
    }

    // Counts rows plus columns: with 5 columns, cells 7 and 13 are one row and one column apart,
    // so 2.
    int Distance(int a, int b) const { return std::abs(a / cols_ - b / cols_) + std::abs(a % cols_ - b % cols_); }

    std::vector<int> Neighbours(int cell) const {
        const int r = cell / cols_, c = cell % cols_;
        std::vector<int> around;
        if (r > 0) around.push_back(cell - cols_);
        if (r < rows_ - 1) around.push_back(cell + cols_);
        // The column checks keep a step from wrapping: with 5 columns, cell 4 ends row 0 and cell
        // 5 starts row 1.
        if (c > 0) around.push_back(cell - 1);
        if (c < cols_ - 1) around.push_back(cell + 1);
        return around;
    }

    int rows_, cols_;
    const Level& level_;
    std::vector<int> owner_;
    long steps_ = 0;

public:
    std::vector<std::vector<int>> paths_;
};

} // namespace

std::optional<std::vector<std::vector<int>>> Solve(int rows, int cols, const Level& level) {
    // The constructor writes to owner_ at these indices unchecked, so a dot outside the grid has
    // to be turned away here.
    for (const DotsPair& pair : level.dotsPairs)
        for (int dot : {pair.firstDot.index, pair.secondDot.index})
            if (dot < 0 || dot >= rows * cols) return std::nullopt;
    Solver solver(rows, cols, level);
    if (!solver.Run(0)) return std::nullopt;
    return solver.paths_;
}

} // namespace chirpo::GameDrawLine
