/*
 * Runs the special bubbles' rules on a main board drawn as text. Board wires a manager and grid
 * into a headless app; Fill places bubbles from rows of codes and Rows prints the grid in the same
 * form, so a test reads as before and after. Shoot parks a bubble and calls the two neighbour
 * checks, while other tests call the manager's removal, splash and group functions directly. The
 * manager carries state between these calls in _shooter, _next and the grid. The last test drives
 * a BounceControl by hand with chosen contact points.
 */
#include "bubble/board/bounce_control.h"
#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/levels.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace chirpo::BubbleShooter {
namespace {

/// A board of the main game without its screens: bubbles are set from text, one line a row, and read back the same.
struct Board {
    Ref<BubbleManager> game;
    // Built after game, because its construction runs the wire function that assigns game.
    Driver app;

    explicit Board(int gameType = 2)
        : app({.ads = false, .wire = [this](Node& scene) {
                   Node& board = scene.AddChild("Board");
                   Node& controller = scene.AddChild("Controller");
                   controller.Add<BubbleGrid>();
                   game = &controller.Add<BubbleManager>();
                   game->Board = board;
                   game->ball_parent = board.AddChild("ball_parent");
                   game->ball = [](Node& parent, int code) -> Bubble& {
                       Node& node = parent.AddChild("ball");
                       // Gives the bubbles the child nodes that tests look up by name: the beam of
                       // a 91 and the cover of codes 21 to 28.
                       if (code == 91) node.AddChild("schemeLight");
                       if (code >= 21 && code <= 28) node.AddChild("child");
                       return node.Add<Bubble>();
                   };
               }}) {
        CommonDataBubble::current_game_type = gameType;
        G::rows = 250;
        // Needed before the first Put, which places its bubble by this rectangle.
        game->_boundRect = Misc::MainBoardRect(gameType);
        game->_grid->Reset();
    }
    ~Board() { CommonDataBubble::current_game_type = 1; }

    Bubble& Put(Index cell, int code) {
        Bubble& b = game->ball(*game->ball_parent, code);
        b.type = code;
        b.initLevel();
        // The bubble's own cell, its position and the grid entry are set together; the specials
        // find neighbours through the grid, and effects with a radius depend on distances.
        b.SetGrid(cell.row, cell.col);
        b.Self().SetLocalPosition(Misc::IndexToPosition(game->_boundRect, cell, 0));
        game->_grid->Set(cell, &b);
        return b;
    }
    /// A bubble off the grid, as the next one waits.
    Bubble& Loose(int code) {
        // Parented to Board instead of ball_parent and given no grid entry, so Rows and the
        // neighbour checks do not see it.
        Bubble& b = game->ball(*game->Board, code);
        b.type = code;
        return b;
    }
    void Fill(std::string_view text) {
        std::istringstream lines{std::string(text)};
        std::string line;
        for (int row = 0; std::getline(lines, line); ++row) {
            const std::vector<std::string> tokens = TokensOf(line);
            // A "-" decodes to 0 and is skipped, so filling a board already in use adds or
            // replaces bubbles but empties no cell.
            for (int col = 0; col < int(tokens.size()); ++col)
                if (const int code = Codes::CharToType(tokens[size_t(col)])) Put({row, col}, code);
        }
    }
    /// Parks a shot of a colour in a cell and runs the specials' checks after it, as parking does.
    void Shoot(Index cell, int colour) {
        // The manager reads the shot from _shooter, so it is set before the checks. The group
        // check is not part of this path: a shot beside its own colour would not pop anything
        // here.
        game->_shooter = &Put(cell, colour);
        game->CheckFixedBull(cell);
        game->CheckFixedSpecialBull(cell);
    }
    int Code(Index cell) const {
        const Bubble* b = game->_grid->Get(cell);
        return b ? b->type : 0;
    }
    std::string Rows(int count) const {
        std::string text;
        for (int row = 0; row < count; ++row) {
            // Prints the full width, 11 or 10 cells, even when the row was filled from a shorter
            // line.
            for (int col = 0; col < (row % 2 == 0 ? 11 : 10); ++col) {
                const int code = Code({row, col});
                text += (col ? " " : "") + (code ? std::to_string(code) : std::string("-"));
            }
            text += "\n";
        }
        return text;
    }
};

struct ShotCase {
    const char* name;
    const char* before;
    Index shot;
    int colour;
    const char* after;
    // Whether _shooter still refers to a bubble afterwards. False does not mean that the cell is
    // empty: the left eruption case leaves the 7 on the board and still clears the pointer.
    bool shooterKept;
};

TEST(BubbleSpecials, TheChecksAfterParkingServeEachNeighbourInTheFixedOrder) {
    // The shots are colour 7, which is on none of the starting boards, so whatever changes is the
    // specials' doing. In the first case the bomb at (0, 4) comes before the ice at (1, 4) in the
    // neighbour order and clears its whole ring, the ice and the shot included. In the row bomb
    // case the second row empties too, because nothing is left above to hold it.
    const ShotCase cases[] = {
        {"a bomb first in the order takes the ice too, and the walk stops at the emptied ice",
         "5 5 5 5 34 - 6 5 5 5 5\n5 5 5 5 37 5 5 5 5 5\n",
         {0, 5},
         7,
         "5 5 5 - - - 6 5 5 5 5\n5 5 5 - - 5 5 5 5 5\n",
         false},
        {"a row bomb takes its whole row and fires once",
         "5 5 5 5 35 - 6 5 5 5 5\n5 5 5 5 5 5 5 5 5 5\n",
         {0, 5},
         7,
         "- - - - - - - - - - -\n- - - - - - - - - -\n",
         false},
        {"next to two adders only the first fills round itself",
         "5 5 5 36 - 36 5 5 5 5 5\n5 5 - - - - 5 5 5 5\n",
         {0, 4},
         7,
         "5 5 5 36 7 36 5 5 5 5 5\n5 5 7 7 - - 5 5 5 5\n",
         true},
        {"a rainbow takes the shot and the adder after it does nothing",
         "5 5 5 32 - 36 5 5 5 5 5\n5 5 5 5 - - 5 5 5 5\n",
         {0, 4},
         7,
         "5 5 5 32 - 36 5 5 5 5 5\n5 5 5 5 - - 5 5 5 5\n",
         false},
        {"ice goes with the shot", "5 5 37 - 5 5 5 5 5 5 5\n", {0, 3}, 7, "5 5 - - 5 5 5 5 5 5 5\n", false},
        {"an adder in column 9 of an odd row fills nothing to its right",
         "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 - 36\n5 5 5 5 5 5 5 5 5 - -\n",
         {1, 8},
         7,
         "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 7 36\n5 5 5 5 5 5 5 5 5 7 7\n",
         true},
        {"an adder in column 9 of an even row fills column 10",
         "5 5 5 5 5 5 5 5 - 36 -\n5 5 5 5 5 5 5 5 5 5\n",
         {0, 8},
         7,
         "5 5 5 5 5 5 5 5 7 36 7\n5 5 5 5 5 5 5 5 5 5\n",
         true},
        {"a left eruption in column 2 freezes 2, 1 and 0 and ends: its bomb does not fire",
         "5 34 41 5 5 5 5 5 5 5 5\n6 6 - 6 6 6 6 6 6 6\n",
         {1, 2},
         7,
         "38 34 38 5 5 5 5 5 5 5 5\n6 6 7 6 6 6 6 6 6 6\n",
         false},
        {"a right eruption in column 8 of an odd row freezes 8 and 9",
         "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 - 42 5\n",
         {1, 7},
         7,
         "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 7 38 38\n",
         false},
        {"a right eruption fills empty cells with snow and fires the bomb it met",
         "5 5 5 5 5 5 5 5 5 5 5\n5 - 42 - 35 5 5 5 5 5\n",
         {1, 1},
         7,
         "5 5 5 5 5 5 5 5 5 5 5\n- - - - - - - - - -\n",
         false},
        {"a centre eruption in column 8 of an even row freezes 8 to 10, ends, and keeps the shot",
         "5 5 5 5 5 5 5 - 43 5 5\n",
         {0, 7},
         7,
         "5 5 5 5 5 5 5 7 38 38 38\n",
         true},
        {"a right-oblique eruption in column 10 skips the cells off the board",
         "5 5 5 5 5 5 5 5 5 5 5\n"
         "5 5 5 5 5 5 5 5 5 5\n"
         "5 5 5 5 5 5 5 5 5 - 45\n",
         {2, 9},
         7,
         "5 5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 5 7 38\n",
         false},
        {"an oblique eruption freezes a rescue bubble",
         "5 5 5 51 5 5 5 5 5 5 5\n5 5 5 44 - 5 5 5 5 5\n",
         {1, 4},
         7,
         "5 5 5 38 5 5 5 5 5 5 5\n5 5 5 38 7 5 5 5 5 5\n",
         false},
        {"a horizontal eruption leaves a rescue bubble",
         "5 5 5 5 5 5 5 5 5 5 5\n5 51 41 - 5 5 5 5 5 5\n",
         {1, 3},
         7,
         "5 5 5 5 5 5 5 5 5 5 5\n38 51 38 7 5 5 5 5 5 5\n",
         false},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, closed at the end of the turn before the next opens.
        Board board;
        board.Fill(c.before);
        board.Shoot(c.shot, c.colour);
        // Only the rows written in the expected text are compared, counted by their line feeds.
        const int rows = int(std::count(c.after, c.after + std::strlen(c.after), '\n'));
        EXPECT_EQ(board.Rows(rows), c.after);
        EXPECT_EQ(bool(board.game->_shooter), c.shooterKept);
    }
}

TEST(BubbleSpecials, SnowTakesTwoHitsAndTheShotCountersAddOrTakeThree) {
    Board board;
    board.Fill("5 38 - 5 39 - 5 5 40 - 5\n");
    // Kept across the first hit to read the level of the same bubble; it must not be used after
    // the second hit, which removes it.
    Bubble& snow = *board.game->_grid->Get(0, 1);
    board.Shoot({0, 2}, 7);
    EXPECT_EQ(board.Code({0, 1}), Codes::Snow) << "the first hit cracks it";
    EXPECT_EQ(snow.current_level, 1);
    EXPECT_EQ(board.Code({0, 2}), 0) << "and takes the shot";
    // The first shot was used up, so the same cell is free for the second.
    board.Shoot({0, 2}, 7);
    EXPECT_EQ(board.Code({0, 1}), 0) << "the second takes the snow";

    CommonDataBubble::current_bull_number = 2;
    board.Shoot({0, 5}, 7);
    EXPECT_EQ(*CommonDataBubble::current_bull_number, 5);
    EXPECT_EQ(board.Rows(1), "5 - - 5 - - 5 5 40 - 5\n");
    CommonDataBubble::current_bull_number = 2;
    // 2 - 3 would be -1; the count stops at 0.
    board.Shoot({0, 9}, 7);
    EXPECT_EQ(*CommonDataBubble::current_bull_number, 0) << "never below none";
    EXPECT_EQ(board.Rows(1), "5 - - 5 - - 5 5 - - 5\n");
}

TEST(BubbleSpecials, APoppedGroupUncoversItsNeighboursAndTurnsAChangerToTheLaunchersColour) {
    Board board;
    board.Fill("23 3 3 33 5 5 5 5 5 5 5\n");
    Bubble& covered = *board.game->_grid->Get(0, 0);
    // The shot lies below the two 3s and makes the group of three, and its colour is the one the
    // changer takes.
    board.game->_shooter = &board.Put({1, 1}, 3);
    // The check is called for each cell of the group and changes neighbours without removing the
    // group, so the 3s are still there. (0, 1) reaches the covered 23 and (0, 2) reaches the
    // changer 33, which both end up as 3.
    for (Index cell : {Index{0, 1}, Index{0, 2}, Index{1, 1}}) board.game->CheckbundleBull(cell);
    EXPECT_EQ(board.Rows(1), "3 3 3 3 5 5 5 5 5 5 5\n");
    EXPECT_FALSE(covered.Self().Child("child").IsActiveSelf()) << "its cover is gone";
    EXPECT_FLOAT_EQ(covered.Self().Scale().x, 1.08f);
}

TEST(BubbleSpecials, ASplashPaintsItsReachWithTheNextColourAndSetsOffTheSplashesItReaches) {
    {
        // One app at a time: the first closes its store before the second opens one.
        Board board;
        board.Fill("1 2 3 30 4 30 6 1 2 3 1\n1 2 3 4 5 6 1 2 3 4\n");
        board.game->_next = &board.Loose(7);
        // Four radii are two cell widths. From (0, 3) that covers columns 1 to 5 of its row, and
        // from the second splash at (0, 5) columns 3 to 7. In the row below, cells within 1.5
        // widths sideways are 1.73 away and still count, giving columns 1 to 6 from the two
        // splashes together.
        board.game->RangeSplash({0, 3}, 0, false);
        // Four radii round each splash: the second, reached by the first, paints round itself too.
        EXPECT_EQ(board.Rows(2), "1 7 7 7 7 7 7 7 2 3 1\n1 7 7 7 7 7 7 2 3 4\n");
    }

    // With a booster next, one drawn colour of 1 to 6 for the call.
    Board other;
    other.Fill("1 2 3 30 4 5 1 1 1 1 1\n");
    other.game->_next = &other.Loose(Codes::Bomb);
    // A bomb has no colour to paint with, so the colour is drawn at random. The test can ask only
    // that it is 1 to 6 and the same in all the cells reached.
    other.game->RangeSplash({0, 3}, 0, false);
    const int painted = other.Code({0, 3});
    EXPECT_TRUE(painted >= 1 && painted <= 6);
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(other.Code({0, col}), painted) << col;

    // A splash that a removal reaches paints and goes.
    other.Fill("- - - - - - - - 30 - -\n");
    other.game->RemoveBubbles({{0, 8}}, BubbleManager::RemoveType::ChainRemoval);
    // Unlike the splashes set off above, which stay as painted bubbles, this one leaves its cell
    // empty.
    EXPECT_EQ(other.Code({0, 8}), 0);
}

TEST(BubbleSpecials, PiecesOfSeveralCellsGoAsOneAndAFriendIsRescuedOnce) {
    using RemoveType = BubbleManager::RemoveType;
    {
        SCOPED_TRACE("a windmill loses one blade with its centre; the other blades stay");
        Board board;
        board.Fill("5 5 5 48 49 201 5 5 5 5 5\n5 5 5 5 202 5 5 5 5 5\n");
        // Takes the 48 and its centre 49. The 201 and 202 stay even with the centre gone, as
        // RemoveBubbles does not drop what is left hanging.
        board.game->RemoveBubbles({{0, 3}}, RemoveType::ChainRemoval);
        EXPECT_EQ(board.Rows(2), "5 5 5 - - 201 5 5 5 5 5\n5 5 5 5 202 5 5 5 5 5\n");
    }
    {
        SCOPED_TRACE("a seven-cell friend through two of its ring in one group: one rescue");
        Board board(3);
        board.Fill("5 5 57 57 5 5 5 5 5 5 5\n5 57 56 57 5 5 5 5 5 5\n5 5 57 57 5 5 5 5 5 5 5\n");
        // Both cells belong to the ring of 57s round the 56 at (1, 2). The first takes all seven
        // cells, so the second must find nothing left to count again.
        board.game->RemoveBubbles({{0, 2}, {0, 3}}, RemoveType::ChainRemoval);
        EXPECT_EQ(board.Rows(3), "5 5 - - 5 5 5 5 5 5 5\n5 - - - 5 5 5 5 5 5\n5 5 - - 5 5 5 5 5 5 5\n");
        EXPECT_EQ(board.game->Target_current_number, 1);
    }
    {
        SCOPED_TRACE("a three-cell friend on the lowest row is not found from its top cells");
        Board board(3);
        board.Fill("5 5 58 58 5 5 5 5 5 5 5\n5 5 55 5 5 5 5 5 5 5\n");
        // The 55 is on the lowest filled row here, so both 58s go without it and no rescue is
        // counted until the 55 itself is removed.
        board.game->RemoveBubbles({{0, 2}}, RemoveType::ChainRemoval);
        EXPECT_EQ(board.Rows(2), "5 5 - - 5 5 5 5 5 5 5\n5 5 55 5 5 5 5 5 5 5\n");
        EXPECT_EQ(board.game->Target_current_number, 0);
        board.game->RemoveBubbles({{1, 2}}, RemoveType::UnlinkRemoval);
        EXPECT_EQ(board.game->Target_current_number, 1) << "rescued when it drops";
    }
    {
        SCOPED_TRACE("a three-cell friend above others goes whole from a top cell");
        Board board(3);
        // The same friend with one more row below it: now a top cell brings the 55 along and the
        // rescue counts at once.
        board.Fill("5 5 58 58 5 5 5 5 5 5 5\n5 5 55 5 5 5 5 5 5 5\n5 5 5 5 5 5 5 5 5 5 5\n");
        board.game->RemoveBubbles({{0, 3}}, RemoveType::ChainRemoval);
        EXPECT_EQ(board.Rows(2), "5 5 - - 5 5 5 5 5 5 5\n5 5 - 5 5 5 5 5 5 5\n");
        EXPECT_EQ(board.game->Target_current_number, 1);
    }
    {
        SCOPED_TRACE("a create-bomb piece, from its top and from its right");
        // The 98 and the 99 are tried in turn on a fresh board; either one has to take all three
        // cells.
        for (const Index from : {Index{0, 4}, Index{1, 4}}) {
            Board board;
            board.Fill("5 5 5 5 98 5 5 5 5 5 5\n5 5 5 97 99 5 5 5 5 5\n");
            board.game->RemoveBubbles({from}, RemoveType::OtherRemoval);
            EXPECT_EQ(board.Rows(2), "5 5 5 5 - 5 5 5 5 5 5\n5 5 5 - - 5 5 5 5 5\n");
        }
    }
    {
        SCOPED_TRACE("an energy track and a bounce piece");
        Board board;
        board.Fill("5 73 5 5 5 5 5 5 5 5 5\n74 5 5 70 5 5 5 5 5 5\n5 75 5 5 69 5 5 5 5 5 5\n");
        // One cell from each piece is enough: (1, 0) brings the 73 and 75 with it, and (2, 4)
        // brings the 70.
        board.game->RemoveBubbles({{1, 0}, {2, 4}}, RemoveType::OtherRemoval);
        EXPECT_EQ(board.Rows(3), "5 - 5 5 5 5 5 5 5 5 5\n- 5 5 - 5 5 5 5 5 5\n5 - 5 5 - 5 5 5 5 5 5\n");
    }
    {
        SCOPED_TRACE("a laser that leaves collapses its partner's beam");
        Board board;
        board.Fill("91 5 5 5 92 5 5 5 5 5 5\n");
        Bubble& laser = *board.game->_grid->Get(0, 4);
        // Taken before the removal, since the Ref turning false is the proof that the beam was
        // destroyed.
        Ref<Node> beam = &board.game->_grid->Get(0, 0)->Self().Child("schemeLight");
        board.game->RemoveLaser(laser, 0, 4, false);
        EXPECT_EQ(board.Code({0, 4}), 0);
        // The beam collapses over several steps, so the app has to run before it is gone. Its
        // owner, the 91, stays on the board.
        board.app.Step(40);
        EXPECT_FALSE(beam) << "the beam is gone";
        EXPECT_EQ(board.Code({0, 0}), 91);
    }
}

TEST(BubbleSpecials, ABouncePieceTurnsTheFlyingShotOnceAndLetsBoostersThrough) {
    Board board;
    board.Fill("5 5 5 5 5 5 5 5 5 5 5\n5 5 5 70 5 5 5 5 5 5\n5 5 5 5 69 5 5 5 5 5 5\n");
    Bubble& bumper = *board.game->_grid->Get(2, 4);
    BounceControl& bounce = bumper.Self().Add<BounceControl>();
    // The manager is attached by hand because the test adds the component itself.
    bounce.bullManager = board.game;
    const Vec3 centre = board.game->BoardPositionOf(bumper);
    Bubble& shot = board.Loose(3);
    shot.isShooter = true;
    // Straight up from below, a little to the right of the bumper's centre.
    board.game->BouncePosition = centre + Vec3{10, -300, 0};
    const Vec3 at = centre + Vec3{10, -30, 0};
    EXPECT_TRUE(bounce.Touch(shot, at));
    EXPECT_TRUE(shot.isCollision);
    // Holds the new direction of flight as a vector, not a place; its length stays 270, so the
    // turn changes the direction and not the length.
    const Vec3 turned = board.game->PositionOfCollider;
    EXPECT_LT(turned.y, 0) << "it goes back down";
    EXPECT_GT(turned.x, 0) << "and off to the side it touched";
    EXPECT_NEAR(Length(turned), Length(at - board.game->BouncePosition), 1e-3f);
    // Cleared so that the refusal below shows the contact being remembered and does not rest on
    // this flag.
    shot.isCollision = false;
    EXPECT_FALSE(bounce.Touch(shot, at + Vec3{0, 2, 0})) << "one contact turns it once";
    // 200 below the centre is out of the piece's reach.
    EXPECT_FALSE(bounce.Touch(shot, centre + Vec3{0, -200, 0}));

    Bubble& clean = board.Loose(Codes::Clean);
    clean.isShooter = true;
    EXPECT_FALSE(bounce.Touch(clean, at)) << "a clean ball goes through";
    // isShooter is not set on this one, unlike on the two bubbles before it.
    Bubble& resting = board.Loose(3);
    EXPECT_FALSE(bounce.Touch(resting, at)) << "only the flying shot is turned";
}

} // namespace
} // namespace chirpo::BubbleShooter
