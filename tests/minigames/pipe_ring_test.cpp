#include "minigames/pipe_ring/course.h"

#include <gtest/gtest.h>

#include <limits>

namespace chirpo::Ringclimb {
namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::ranges::any_of(problems, [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

} // namespace

// The build's level checker: every block that ships, with every obstacle that can stand on it, leaves a way to
// climb it and cut enough lines for a bonus, and the finish can be reached.
TEST(PipeRingCourse, EveryBlockThatShipsCanBeClimbedWithABonusWhateverItCarries) {
    const Course& course = Shipped();
    EXPECT_EQ(CheckCourse(course), std::vector<std::string>{});
    EXPECT_EQ(CheckLooks(Skins(), ColorSets()), std::vector<std::string>{});
    EXPECT_GE(course.blocks.size(), 9u);
    for (const BlockPlan& block : course.blocks) {
        EXPECT_GE(block.lines.size(), static_cast<size_t>(kCutsForBonus)) << block.name;
        if (!block.spawnPoint) continue;
        for (const ObstaclePlan& obstacle : course.obstacles[static_cast<size_t>(block.type)])
            EXPECT_GE(WayThrough(block, &obstacle).cuttable, kCutsForBonus) << block.name << " " << obstacle.name;
    }
    EXPECT_EQ(Skins().front().name, "pipe_1");
}

// A checker that has never been seen to fail proves nothing: each spoilt course below is caught, by name.
TEST(PipeRingCourse, TheCheckerNamesWhatCannotBeClimbed) {
    const std::vector<float> twelve{-3.9f, -3.2f, -2.5f, -1.8f, -1.1f, -0.4f, 0.3f, 1, 1.7f, 2.4f, 3.1f, 3.8f};
    struct Case {
        const char* what;
        std::function<void(Course&)> spoil;
        const char* says;
    };
    const std::vector<Case> cases{
        {"ten lines", [](Course& c) { c.blocks[0].lines.resize(10); }, "only 10 prop lines can be cut"},
        {"a knot over the lines",
         [&](Course& c) {
             c.blocks[0] = {"knotted", PropType::Small, twelve, 0.3f};
         },
         "knotted with knot_small: only"},
        {"bees by the boundary",
         [&](Course& c) {
             c.blocks[0] = {"buzzing", PropType::Small, twelve, 4.5f};
         },
         "buzzing with bees_small: the obstacle reaches a boundary"},
        {"bees first", [](Course& c) { std::swap(c.obstacles[1][0], c.obstacles[1][1]); },
         "bees_medium: it comes first"},
        {"a line in the boundary", [](Course& c) { c.blocks[2].lines[0] = -4.9f; }, "big_plain: the prop line at -4.9"},
        {"a thick finish", [](Course& c) { c.finish.type = PropType::Big; }, "a ring held shut would break"},
        {"no big blocks",
         [](Course& c) { std::erase_if(c.blocks, [](const BlockPlan& b) { return b.type == PropType::Big; }); },
         "no block of thickness 2"},
    };
    for (const Case& each : cases) {
        Course course = Shipped();
        each.spoil(course);
        const std::vector<std::string> problems = CheckCourse(course);
        EXPECT_TRUE(Mentions(problems, each.says)) << each.what << ": " << testing::PrintToString(problems);
    }
    // Bees where an open ring must pass a knot are caught as a ring open and closed at once.
    const BlockPlan tight{"tight", PropType::Small, twelve, 0};
    const ObstaclePlan bees{"bees", Breaks::OpenRing, 4.2f, 0.1f};
    EXPECT_FALSE(WayThrough(tight, &bees).closed.empty());
    Course course = Shipped();
    course.blocks[0] = tight;
    course.obstacles[0] = {{"knot", Breaks::ClosedRing, 0.3f, 0.3f}, bees};
    EXPECT_TRUE(Mentions(CheckCourse(course), "tight with bees: the ring must be open and closed at once"));

    std::vector<ShopItemData> skins = Skins();
    std::swap(skins[0], skins[1]);
    skins[2].propTemplate.clear();
    const std::vector<std::string> looks = CheckLooks(skins, {ColorSets()[0]});
    EXPECT_TRUE(Mentions(looks, "pipe_1 must load first"));
    EXPECT_TRUE(Mentions(looks, "pipe_2: it carries no prop"));
    EXPECT_TRUE(Mentions(looks, "three different colour sets"));
}

TEST(PipeRingCourse, TheRunsSumsHoldAtEveryLevelAndScore) {
    // Level 1 from nothing: 110 fills the bar, and the finish comes at 102.
    EXPECT_EQ(WantedScore(0, 1), 110);
    EXPECT_LT(FillFor(101, 0, 110), 0.96f);
    EXPECT_GE(FillFor(102, 0, 110), 0.96f);
    EXPECT_FLOAT_EQ(FillFor(0, 0, 110), 0.001f / 110 + 0.04f);
    EXPECT_GT(FillFor(5, 5, 5), 0.96f) << "a zero span is read as a tiny one, never a division by zero";
    // A score carried over moves the target with it.
    EXPECT_EQ(WantedScore(340, 3), 470);
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(WantedScore(kMost - 5, kMost), kMost) << "no wrap round at huge numbers";
    EXPECT_EQ(WantedScore(0, kMost), kMost);
    // The shared level: a spoilt number reads as the first, and it never wraps round.
    EXPECT_EQ(LevelOf(0), 1);
    EXPECT_EQ(LevelOf(-7), 1);
    EXPECT_EQ(LevelOf(12), 12);
    EXPECT_EQ(NextLevel(kMost), kMost);
    EXPECT_EQ(RewardFor(109, 0), 10);
    EXPECT_EQ(RewardFor(3, 40), 0);
    EXPECT_EQ(AddScore(10, 0), 11) << "bonus 0 still scores 1";
    EXPECT_EQ(AddScore(10, 4), 14);
    EXPECT_EQ(AddScore(kMost - 1, 5), kMost - 1);
}

} // namespace chirpo::Ringclimb
