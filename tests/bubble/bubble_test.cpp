/*
 * Checks the rules of the bubble board apart from play: which colour is dealt next, what the
 * tables say of a code, and how the grid answers for its cells. The dealer's history and the
 * current level are static, so they outlive a test, and the tests set them first and put them back
 * afterwards. The grid is filled while the scene is being wired, and is then asked for its colours
 * as the level changes and as bubbles are destroyed.
 */
#include "bubble/board/bubble.h"
#include "bubble/board/bubble_grid.h"
#include "bubble/board/constants.h"
#include "engine/scene/scenes.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo::BubbleShooter {
namespace {

// Sets the whole of the dealer's history: the last two colours, the ring of recent ones, the slot
// to be written next and whether the ring has been filled. Without arguments it is as if nothing
// had been dealt.
void ForgetDeals(std::vector<int> ring = {}, int next = 0, bool full = false) {
    Bubble::_lastOne = 0;
    Bubble::_lastTwo = 0;
    Bubble::ballType = std::move(ring);
    Bubble::indexType = next;
    Bubble::TypeJudge = full;
}

TEST(BubbleDealer, DealsOnlyWhatTheBoardShowsPreferringColoursNotDealtOfLate) {
    ForgetDeals();
    EXPECT_EQ(Bubble::GetRandomColorFromList({}), 0);
    // With one colour on the board there is no choice, so it may come five times running.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Bubble::GetRandomColorFromList({3}), 3);
    EXPECT_TRUE(Bubble::ballType->empty()) << "one colour leaves the history alone";

    // The ring of the last four fills first, then a recent pick gives way to the first board colour not in it.
    for (const int colour : {1, 2, 3, 4})
        EXPECT_EQ(Bubble::GetRandomColorFromList({1, 2, 3, 4, 5}, colour - 1), colour);
    // After 1, 2, 3 and 4 the ring is full and the next slot has wrapped round to 0.
    EXPECT_TRUE(*Bubble::TypeJudge);
    EXPECT_EQ(*Bubble::indexType, 0);
    // Index 1 picks colour 2, which is in the ring, so 5 is dealt as the first colour that is not.
    // It overwrites the 1 in slot 0, and slot 1 is next.
    EXPECT_EQ(Bubble::GetRandomColorFromList({1, 2, 3, 4, 5}, 1), 5);
    EXPECT_EQ(*Bubble::ballType, (std::vector<int>{5, 2, 3, 4}));
    EXPECT_EQ(*Bubble::indexType, 1);

    // Never three alike while another is there.
    ForgetDeals({7, 7, 7, 7}, 0, true);
    // Index 0 asks for a third 7 in a row, and the 8 is dealt in its place.
    Bubble::_lastOne = 7;
    Bubble::_lastTwo = 7;
    EXPECT_EQ(Bubble::GetRandomColorFromList({7, 8}, 0), 8);

    ForgetDeals();
    // Without an index the pick is random, so many draws are made to see that none leaves the
    // list.
    for (int i = 0; i < 200; ++i) {
        const int colour = Bubble::GetRandomColorFromList({2, 6, 8});
        EXPECT_TRUE(colour == 2 || colour == 6 || colour == 8);
    }
    ForgetDeals();
}

TEST(BubbleTables, EachCodeHasItsLookSoundAndPiece) {
    EXPECT_TRUE(HasOwnSprite(3));
    EXPECT_TRUE(HasOwnSprite(12));
    EXPECT_TRUE(HasOwnSprite(97));
    EXPECT_FALSE(HasOwnSprite(30));
    EXPECT_EQ(getBullType(25), 25);
    EXPECT_EQ(getBullType(27), 1);
    EXPECT_EQ(getBullType(99), 99);
    EXPECT_EQ(GetTypeNumber(7), 9);
    EXPECT_EQ(BoomOf(5).effect, G::effect_boom2);
    EXPECT_TRUE(BoomOf(5).clip.empty());
    // A code can have a sound without an effect, here -1, just as code 5 above has an effect
    // without a sound.
    EXPECT_EQ(BoomOf(11).effect, -1);
    EXPECT_EQ(BoomOf(11).clip, "cleanball");
    EXPECT_EQ(BoomOf(24).clip, "boom_covering");
    EXPECT_EQ(BoomOf(38).effect, G::effect_xueboom);
    EXPECT_EQ(BoomOf(60).clip, "");
    EXPECT_EQ(BoardPieceOf(3).resource, "");
    EXPECT_EQ(BoardPieceOf(206).turn, -180);
    EXPECT_TRUE(BoardPieceOf(206).scheme);
    EXPECT_TRUE(BoardPieceOf(203).bounce);
    EXPECT_EQ(BoardPieceOf(203).resource, "Windmill/ball_203");
    EXPECT_EQ(BoardPieceOf(95).turn, 120);
    EXPECT_EQ(BoardPieceOf(71).resource, "PlaySpecial/RightBounceBall");
}

TEST(BubbleGrids, CellsOffTheBoardOrDestroyedReadAsEmptyAndTheDealersWindowFollowsTheLowestRow) {
    // These handles notice when their object is destroyed. The grid and the bubbles are made
    // inside the wiring function and used long after it.
    Ref<BubbleGrid> grid;
    std::vector<Ref<Bubble>> made;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    grid = &scene.AddChild("Controller").Add<BubbleGrid>();
                    grid->Reset();
                    // Colours 1 to 6 in rows 0 to 5, one a row; a snow bubble in row 6.
                    for (int row = 0; row < 7; ++row) {
                        Bubble& bubble = scene.AddChild("ball").Add<Bubble>();
                        bubble.type = row < 6 ? row + 1 : Codes::Snow;
                        bubble.initLevel();
                        grid->Set(row, row % 2 ? 9 : 10, &bubble);
                        made.push_back(bubble);
                    }
                }});
    // The grid has one row more than G::rows, so row G::rows is still on the board and the first
    // one off it is G::rows + 1.
    EXPECT_EQ(grid->rows, G::rows + 1);
    EXPECT_EQ(grid->Count(), 7);
    EXPECT_EQ(grid->MaxRow(), 6);
    EXPECT_EQ(made[6]->current_level, 2);
    EXPECT_EQ(grid->Get({-1, 0}), nullptr);
    EXPECT_EQ(grid->Get({1, -1}), nullptr);
    EXPECT_EQ(grid->Get({0, 11}), nullptr);
    EXPECT_EQ(grid->Get({G::rows + 1, 0}), nullptr);
    // Setting a cell off the board is ignored, and the count stays at 7.
    grid->Set(-1, 0, made[0]);
    EXPECT_EQ(grid->Count(), 7);

    CommonDataBubble::current_game_type = 2;
    // At level 1 the window is four rows, counted up from the lowest occupied one. Row 6 holds the
    // snow bubble, which adds no colour, so rows 5, 4 and 3 give 6, 5 and 4.
    CommonDataBubble::level_number = 1;
    EXPECT_EQ(grid->GetAllUniqueTypes(), (std::vector<int>{6, 5, 4})) << "rows 6 to 3, bottom first";
    CommonDataBubble::level_number = 6;
    EXPECT_EQ(grid->GetAllUniqueTypes(), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    // This window does not widen with the level, and its colours come in ascending order.
    EXPECT_EQ(grid->GetAllWindowShowUniqueTypes(), (std::vector<int>{4, 5, 6}));

    // A bubble destroyed elsewhere leaves its cell empty.
    made[6]->Self().Destroy();
    made[5]->Self().Destroy();
    app.Step(1);
    EXPECT_EQ(grid->Get(6, 10), nullptr);
    EXPECT_EQ(grid->MaxRow(), 4);
    EXPECT_EQ(grid->Count(), 5);
    CommonDataBubble::level_number = 1;
    EXPECT_EQ(grid->GetAllUniqueTypes(), (std::vector<int>{5, 4, 3, 2}));

    grid->Reset();
    EXPECT_EQ(grid->MaxRow(), -1);
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(grid->GetAllUniqueTypes().empty());
    // The game type is static, so it is set to 1 for whatever runs next.
    CommonDataBubble::current_game_type = 1;
}

} // namespace
} // namespace chirpo::BubbleShooter
