/*
 * Holds the course, the skins and the colour sets as fixed tables, does the run's sums, and checks
 * the tables by arithmetic alone. WayThrough turns a block and an obstacle into the heights where
 * the ring must be open or closed, and counts the lines that can still be cut. CheckCourse applies
 * it to each block with every obstacle of that thickness, or with none where the block has no
 * spawn point. Both checkers collect sentences instead of stopping, so a single run reports all
 * that they find.
 */
#include "minigames/pipe_ring/course.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace chirpo::Ringclimb {
namespace {

constexpr float kFoot = -kPipeLength / 2, kTop = kPipeLength / 2;

/// `count` heights evenly from `from` to `to`.
std::vector<float> Even(float from, float to, int count) {
    // Needs a count of at least 2, as the step divides by count - 1. Both ends are included: -3.95
    // to -2.2 in 4 gives about -3.95, -3.37, -2.78 and -2.2.
    std::vector<float> heights;
    for (int i = 0; i < count; ++i)
        heights.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1));
    return heights;
}

std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Course MakeCourse() {
    Course course;
    using enum PropType;
    // The heights are tight. A cut at -3.95 or 4.25 keeps only 0.04 more than kSlack from the open
    // span at its boundary. The gaps round the spawn points are sized for the double knot: at 2.6
    // it needs an open ring from 1.87 to 3.33, and with slack the cuts at 1.2 and 4 clear it by
    // the same 0.04. Moving a line, or widening an obstacle, can drop a block below the 11 cuts
    // for a bonus.
    course.blocks = {
        // Plain stretches to cut along.
        {"small_plain", Small, Even(-3.95f, 4.25f, 13), {}},
        {"medium_plain", Medium, Even(-3.95f, 4.25f, 12), {}},
        {"big_plain", Big, Even(-3.95f, 4.25f, 12), {}},
        // A spawn point high up: lines below it, a few above.
        {"small_high", Small, Join(Even(-3.95f, 1.2f, 10), Even(4, 4.25f, 2)), 2.6f},
        {"medium_high", Medium, Join(Even(-3.95f, 1.2f, 10), Even(4, 4.25f, 2)), 2.6f},
        {"big_high", Big, Join(Even(-3.95f, 1.2f, 10), Even(4, 4.25f, 2)), 2.6f},
        // A spawn point low down: a few lines under it, most above.
        {"small_low", Small, Join(Even(-3.95f, -3.8f, 2), Even(-1, 4.25f, 10)), -2.4f},
        {"medium_low", Medium, Join(Even(-3.95f, -3.8f, 2), Even(-1, 4.25f, 10)), -2.4f},
        {"big_low", Big, Join(Even(-3.95f, -3.8f, 2), Even(-1, 4.25f, 10)), -2.4f},
    };
    // A thin finish, so that a ring held shut never breaks at its foot.
    course.finish = {"finish", Small, Even(-3.95f, -2.2f, 4), {}};
    for (const PropType type : {Small, Medium, Big}) {
        const std::string size = type == Small ? "small" : type == Medium ? "medium" : "big";
        course.obstacles[static_cast<size_t>(type)] = {
            // First: a knot on the pipe, which an open ring rides over; it stands in while the ring climbs behind
            // the menu.
            {"knot_" + size, Breaks::ClosedRing, 0.35f, 0.35f},
            {"bees_" + size, Breaks::OpenRing, 0.3f, 0.3f},
            {"double_knot_" + size, Breaks::ClosedRing, 0.65f, 0.65f},
        };
    }
    return course;
}

// Asks for a gap of kSlack, not merely for no overlap: after a span that ends at 1, the other may
// start at 1.45 or later.
bool Apart(const Span& a, const Span& b) { return a.to + kSlack <= b.from || b.to + kSlack <= a.from; }

} // namespace

const Course& Shipped() {
    static const Course course = MakeCourse();
    return course;
}

float PipeRadius(PropType type) {
    switch (type) {
    case PropType::Small: return 0.45f;
    case PropType::Medium: return 0.7f;
    case PropType::Big: return 0.95f;
    }
    return 0.45f;
}

const std::vector<ShopItemData>& Skins() {
    static const std::vector<ShopItemData> skins = [] {
        // The two empty fields are filled from the name in the loop below, so pipe_2 gets
        // pipe_ring/prop_pipe_2. CheckLooks insists that kFirstSkin stays in front.
        std::vector<ShopItemData> list{{kFirstSkin, 0, true, "", ""}, {kRandomSkin, 0, true, "", ""},
                                       {"pipe_2", 10, false, "", ""}, {"pipe_3", 25, false, "", ""},
                                       {"pipe_4", 50, false, "", ""}, {"pipe_5", 80, false, "", ""}};
        for (ShopItemData& skin : list) {
            skin.propTemplate = "pipe_ring/prop_" + skin.name;
            skin.icon = "pipe_ring/skin_" + skin.name;
        }
        return list;
    }();
    return skins;
}

const ShopItemData* FindSkin(const std::string& name) {
    // The pointer leads into the static list and so stays valid; an unknown name gives null.
    const auto found = std::ranges::find(Skins(), name, &ShopItemData::name);
    return found == Skins().end() ? nullptr : &*found;
}

const std::vector<ColorSet>& ColorSets() {
    static const std::vector<ColorSet> sets{
        {0xFF7A66, 0xFFC2B0}, {0x5FD0F5, 0xC4EEFF}, {0x7CC84B, 0xCDEBB0},
        {0xB78CFF, 0xE2D2FF}, {0xFFC94A, 0xFFE9A8}, {0xFF9EC4, 0xFFD6E6},
    };
    return sets;
}

// The run's sums.

int LevelOf(int stored) { return std::max(stored, 1); }

int ScoreOf(int stored) { return std::max(stored, 0); }

int NextLevel(int level) { return level < std::numeric_limits<int>::max() ? level + 1 : level; }

int WantedScore(int startScore, int level) {
    // Summed in 64 bits, because ten times a high level overflows an int, and only then capped. A
    // start of 50 at level 3 wants 50 + 30 + 100 = 180.
    const int64_t wanted = int64_t{startScore} + int64_t{level} * 10 + 100;
    return static_cast<int>(std::min<int64_t>(wanted, std::numeric_limits<int>::max()));
}

float FillFor(int score, int startScore, int wantedScore) {
    // Doubles keep the subtractions from overflowing, and 0.001 stands in for zero so that nothing
    // divides by it. Each result is raised by 0.04: from 50 towards 180, a score of 115 gives
    // 0.54. The goal itself gives 1.04, so the fill is not held to 1 here.
    double done = double(score) - startScore, whole = double(wantedScore) - startScore;
    if (done == 0) done = 0.001;
    if (whole == 0) whole = 0.001;
    return static_cast<float>(done / whole) + 0.04f;
}

// Whole tens only: a gain of 129 pays 12, and no gain or a loss pays 0.
int RewardFor(int score, int startScore) { return score > startScore ? (score - startScore) / 10 : 0; }

int AddScore(int score, int bonus) {
    // A cut without a bonus still counts 1. Where the sum would pass the largest int, the score
    // stays as it is.
    const int step = bonus == 0 ? 1 : bonus;
    return score <= std::numeric_limits<int>::max() - step ? score + step : score;
}

// The checker.

BlockWay WayThrough(const BlockPlan& block, const ObstaclePlan* obstacle) {
    // Spans are heights of the ring's middle, hence the extra kRingHalf at both ends. The foot's
    // trigger is 0.3 tall and starts at the boundary, so the first span runs from -5.08 to -4.62;
    // the one at the top belongs to the foot of the next block.
    BlockWay way;
    // A thicker block breaks a closed ring at its foot, and the next may be thicker: open at both boundaries.
    for (const float boundary : {kFoot, kTop})
        way.open.push_back({boundary - kRingHalf, boundary + 2 * kBoundaryHalf + kRingHalf});
    if (obstacle && block.spawnPoint) {
        const Span span{*block.spawnPoint - obstacle->below - kRingHalf,
                        *block.spawnPoint + obstacle->above + kRingHalf};
        (obstacle->breaks == Breaks::ClosedRing ? way.open : way.closed).push_back(span);
    }
    for (const float line : block.lines) {
        const Span cut{line - kLineHalf - kRingHalf, line + kLineHalf + kRingHalf};
        // A cut is made with the ring closed, so it must clear each open span. Closed spans need
        // no test, since they ask for the same state.
        if (std::ranges::all_of(way.open, [&](const Span& open) { return Apart(open, cut); })) ++way.cuttable;
    }
    return way;
}

std::vector<std::string> CheckCourse(const Course& course) {
    std::vector<std::string> problems;
    const auto say = [&](std::string problem) { problems.push_back(std::move(problem)); };
    std::array<int, 3> thicknesses{};
    std::set<std::string> names;
    const auto checkBlock = [&](const BlockPlan& block, bool finish) {
        if (!names.insert(block.name).second) say(fmt::format("{}: two blocks have this name", block.name));
        // Allows a line from -4.6, just above the foot's trigger, to 4.9, where its own trigger
        // touches the top.
        for (const float line : block.lines)
            if (line - kLineHalf < kFoot + 2 * kBoundaryHalf || line + kLineHalf > kTop)
                say(fmt::format("{}: the prop line at {} is not inside the block", block.name, line));
        const std::vector<ObstaclePlan>& choices = course.obstacles[static_cast<size_t>(block.type)];
        // The null entry means a bare block. A spawn point replaces it with every obstacle of that
        // thickness; if there are none, that is reported and the loop below has nothing to run on.
        std::vector<const ObstaclePlan*> options{nullptr};
        if (block.spawnPoint) {
            if (choices.empty()) say(fmt::format("{}: it has a spawn point but no obstacles fit it", block.name));
            options.clear();
            for (const ObstaclePlan& each : choices) options.push_back(&each);
        }
        for (const ObstaclePlan* obstacle : options) {
            const std::string with = obstacle ? " with " + obstacle->name : "";
            if (obstacle) {
                // Slack is kept at both ends, so an obstacle may reach from -4.25 to 4.55. The
                // double knot at 2.6 ends at 3.25.
                const float from = *block.spawnPoint - obstacle->below, to = *block.spawnPoint + obstacle->above;
                if (from < kFoot + 2 * kBoundaryHalf + kSlack || to > kTop - kSlack)
                    say(fmt::format("{}{}: the obstacle reaches a boundary", block.name, with));
            }
            const BlockWay way = WayThrough(block, obstacle);
            for (const Span& closed : way.closed)
                for (const Span& open : way.open)
                    if (!Apart(open, closed))
                        say(fmt::format("{}{}: the ring must be open and closed at once", block.name, with));
            if (!finish && way.cuttable < kCutsForBonus)
                say(fmt::format("{}{}: only {} prop lines can be cut, and a bonus takes {}", block.name, with,
                                way.cuttable, kCutsForBonus));
        }
        // The finish is left out, so a thickness that only it has is still reported as having no
        // block.
        if (!finish) ++thicknesses[static_cast<size_t>(block.type)];
    };
    if (course.blocks.empty()) say("there are no blocks");
    for (const BlockPlan& block : course.blocks) checkBlock(block, false);
    checkBlock(course.finish, true);
    if (course.finish.type != PropType::Small) say("finish: a ring held shut would break at its foot");
    if (course.finish.spawnPoint) say("finish: an obstacle there could break the ring at the last moment");
    if (kFinishAt - kRingHalf < kFoot + 2 * kBoundaryHalf || kFinishAt > kTop)
        say("finish: its trigger is not inside the block");
    for (size_t type = 0; type < thicknesses.size(); ++type) {
        if (thicknesses[type] == 0) say(fmt::format("no block of thickness {}", type));
        const std::vector<ObstaclePlan>& list = course.obstacles[type];
        if (list.empty()) say(fmt::format("no obstacles for thickness {}", type));
        else if (list.front().breaks != Breaks::ClosedRing)
            say(fmt::format("{}: it comes first, while the ring climbs open behind the menu, and breaks an open ring",
                            list.front().name));
    }
    return problems;
}

std::vector<std::string> CheckLooks(const std::vector<ShopItemData>& skins, const std::vector<ColorSet>& colours) {
    std::vector<std::string> problems;
    const auto say = [&](std::string problem) { problems.push_back(std::move(problem)); };
    // The empty test comes first because front() on an empty list is undefined.
    if (skins.empty() || skins.front().name != kFirstSkin) say(fmt::format("{} must load first", kFirstSkin));
    std::set<std::string> names;
    for (const ShopItemData& skin : skins) {
        if (!names.insert(skin.name).second) say(fmt::format("{}: two skins have this name", skin.name));
        if (skin.propTemplate.empty()) say(fmt::format("{}: it carries no prop", skin.name));
        if (skin.icon.empty()) say(fmt::format("{}: it has no picture for the shop", skin.name));
        if (skin.price < 0) say(fmt::format("{}: its price is below nothing", skin.name));
    }
    for (const char* free : {kFirstSkin, kRandomSkin}) {
        const auto found = std::ranges::find(skins, std::string(free), &ShopItemData::name);
        if (found == skins.end() || !found->isPreunlocked) say(fmt::format("{}: it must be there and free", free));
    }
    if (colours.size() < 3) say("the theme draws three different colour sets");
    return problems;
}

} // namespace chirpo::Ringclimb
