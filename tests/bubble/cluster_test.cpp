/*
 * Plays shots against a moving cluster attached to the main board and checks its file rules. A
 * headless app wires a controller, which holds the main grid and manager, to a mesh node that owns
 * the cluster's squares and its own boxGrid. Tests let startCreate build a level's cluster,
 * overwrite its cells with Fill, then resolve a shot through StopBubble and read back codes,
 * score, combo and prefs. The game settings are process-wide statics, so they are set before
 * startCreate and put back when the fixture goes. The last test runs ValidateCluster on the level
 * files and on small broken texts.
 */
#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "bubble/specials/moving_cluster.h"
#include "engine/base/assets.h"
#include "platform/prefs.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo::BubbleShooter {
namespace {

/// The main controller with a cluster beside it, built from the cluster file of a shipped level, and cells set by
/// hand.
struct Cluster {
    Ref<BubbleManager> game;
    Ref<CreateMesh> mesh;
    // Declared after both Refs on purpose: members are built in order, and building the app runs
    // the wire function that assigns game and mesh. Placed first, it would write to Refs that
    // their own construction then resets.
    Driver app;

    explicit Cluster(int kind)
        : app({.ads = false, .wire = [this](Node& scene) {
                   Node& board = scene.AddChild("Board");
                   Node& controller = scene.AddChild("Controller");
                   controller.Add<BubbleGrid>();
                   game = &controller.Add<BubbleManager>();
                   game->Board = board;
                   game->ball_parent = board.AddChild("ball_parent");
                   game->ball = [](Node& parent, int) -> Bubble& { return parent.AddChild("ball").Add<Bubble>(); };
                   Node& node = board.AddChild("MoveMesh");
                   node.Add<MoveBubbleGrid>();
                   mesh = &node.Add<CreateMesh>();
                   mesh->control = controller;
                   mesh->BallOfContain = node.AddChild("BallOfContain");
               }}) {
        // The statics come before startCreate because it takes no arguments and has to find the
        // kind and level here. Kind 1 uses level 9, kind 2 uses level 19.
        CommonDataBubble::current_game_type = 6;
        CommonDataBubble::current_game_addType = kind;
        CommonDataBubble::level_number = kind == 1 ? 9 : 19;
        game->_grid->Reset();
        mesh->startCreate();
    }
    // Puts the statics back to plain values so that a later test in the same process does not
    // start with a cluster kind or level 9 or 19.
    ~Cluster() {
        CommonDataBubble::current_game_addType = 0;
        CommonDataBubble::current_game_type = 1;
        CommonDataBubble::level_number = 1;
    }

    /// Empties the cluster, then fills its cells from rows of codes; the first row is cluster row `from`.
    void Fill(std::vector<std::vector<int>> rows, int from = 0) {
        for (int row = 0; row < mesh->boxGrid->_rows; ++row)
            for (int col = 0; col < mesh->boxGrid->_cols; ++col)
                if (Bubble* b = mesh->boxGrid->Get(row, col)) {
                    // Both steps are needed: the node is destroyed and the grid entry cleared, so
                    // that Count and Get see an empty cell.
                    b->Self().Destroy();
                    mesh->boxGrid->Remove({row, col});
                }
        // Rows may be of unequal length and a 0 leaves its cell empty: {0, 0, 0, 0, 0, 1} places
        // one bubble, in column 5.
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < rows[i].size(); ++j)
                if (rows[i][j]) mesh->NewBubbleAt({from + int(i), int(j)}, rows[i][j]);
    }
    int Code(Index cell) const {
        const Bubble* b = mesh->boxGrid->Get(cell);
        return b ? b->type : 0;
    }
    /// A shot of a colour stopped in a cell and resolved.
    void Shoot(Index cell, int colour) {
        Bubble& shot = mesh->NewBubbleAt(cell, colour);
        // StopBubble has no parameters, so the shot reaches it through these two pointers, which
        // must name the same bubble before the call.
        game->_shooter = &shot;
        mesh->checkBall = &shot;
        mesh->StopBubble();
    }
};

TEST(BubbleCluster, TheFileSquaresAndCellsStandWhereTheirKindPutsThem) {
    LevelsMove levels;
    levels.LoadText("1 2 3\n- 4\n5\n");
    // Three lines give three rows; the final line feed does not add a fourth.
    EXPECT_EQ(G::rowsMoveData, 3);
    ASSERT_EQ(levels.Count(), 1);
    EXPECT_EQ(levels.GetLevel(0)->data(1, 1), "4");
    EXPECT_EQ(levels.GetLevel(1), nullptr);
    G::moverows = 12;
    std::string thirteen;
    for (int row = 0; row < 13; ++row) thirteen += "1\n";
    EXPECT_THROW(levels.LoadText(thirteen), LevelFileError);

    Cluster turning(1);
    const float r = G::radius;
    const Vec3 centre = turning.mesh->CellPosition({4, 5});
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    // The centre cell is at x 0 and about 0.13 radii below y 0, since half of 1.732 r less r is
    // -0.134 r.
    EXPECT_NEAR(centre.y, 0.5f * 1.7320508f * r - r, 1e-3f);
    EXPECT_EQ(turning.mesh->squares.size(), size_t(12 * 11 - 6)) << "odd rows have no column 10";
    Node* square = turning.mesh->GetSquare(3, 5);
    ASSERT_TRUE(square);
    // Squares are stored row by row with 11 and 10 columns in turn, so (3, 5) is 11 + 10 + 11 + 5
    // = 37.
    EXPECT_EQ(square, turning.mesh->squares[37].Get());
    EXPECT_EQ(square->Name, "box35");
    EXPECT_EQ(square->Get<MoveMode>()->boxRow, 3);
    EXPECT_EQ(turning.Code({4, 5}), Codes::Rotating) << "the turning cluster's centre is its pinwheel";

    // A new build takes the cluster's own squares and bubbles away, in every kind, and leaves the main board's.
    Bubble& main = turning.game->ball(*turning.game->ball_parent, 3);
    turning.game->_grid->Set(0, 0, &main);
    // A Ref tests false once its object is destroyed, which is how the rebuild is seen to have
    // removed the old bubble.
    Ref<Bubble> old = turning.mesh->boxGrid->Get({4, 5});
    const int built = turning.mesh->boxGrid->Count();
    turning.mesh->startCreate();
    turning.app.Step(1);
    EXPECT_FALSE(old) << "the old cluster's bubble is gone";
    EXPECT_EQ(turning.mesh->boxGrid->Count(), built);
    // Still 126: a rebuild that appended to the list without clearing it would give 252.
    EXPECT_EQ(turning.mesh->squares.size(), size_t(12 * 11 - 6));
    EXPECT_EQ(turning.game->_grid->Get(0, 0), &main) << "the main board keeps its bubbles";
}

// Each case has its own scope so that one Cluster, and the app in it, is closed before the next
// one opens.
TEST(BubbleCluster, ShotsOnTheClusterPopDropAndCountLikeTheBoardWithItsOwnDifferences) {
    {
        SCOPED_TRACE("a group of three at combo 4: the combo reaches 5, the task counts and the combo starts again");
        Cluster cluster(2);
        cluster.Fill({{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 3, 1}, {0, 0, 0, 0, 3}});
        CommonDataBubble::Combo_number = 4;
        // Zeroed so that the score read below belongs to this shot alone.
        CommonDataBubble::current_Fraction = 0;
        const int task = Prefs::GetInt(std::string(G::taskBatterNumber));
        // The shot touches (2, 4) and (1, 4), both colour 3, which makes the group of three. The
        // 1s in column 5 are not part of it.
        cluster.Shoot({2, 5}, 3);
        EXPECT_EQ(cluster.Code({1, 4}), 0);
        EXPECT_EQ(*CommonDataBubble::Combo_number, 0);
        EXPECT_EQ(Prefs::GetInt(std::string(G::taskBatterNumber)), task + 1);
        EXPECT_FLOAT_EQ(*CommonDataBubble::current_Fraction, 3 * G::destroy_fraction[0] + G::additional_reward[0]);
    }
    {
        SCOPED_TRACE("a group through the hinged cluster's cell (0, 5) drops the whole cluster");
        Cluster cluster(2);
        int dropped = 0;
        cluster.mesh->Dropped.Add([&dropped] { ++dropped; });
        cluster.Fill({{0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 2, 4}, {0, 0, 0, 0, 4, 4, 4}});
        // The shot joins (0, 5) and (1, 4) as a group of 2s. The four 4s do not match it and leave
        // because (0, 5), the cell that held them, is gone.
        cluster.Shoot({0, 4}, 2);
        EXPECT_EQ(cluster.mesh->boxGrid->Count(), 0);
        EXPECT_EQ(dropped, 1);
    }
    {
        SCOPED_TRACE("a hinged colour does not join a group on the cluster; two adders both fill");
        Cluster cluster(2);
        cluster.Fill({{0, 0, 0, 0, 0, 1},
                      {0, 0, 0, 0, 0, 1},
                      {0, 0, 0, 0, 0, 1, 3},
                      {0, 0, 0, 0, 83, 3},
                      {0, 0, 0, 0, 36, 0, 36}});
        // The group is the shot, (3, 5) and (2, 6). The 83 at (3, 4) touches the shot too, yet
        // stays, still held by the 1 at (2, 5). Both 36s touch the shot and both fill, whereas on
        // the main board only the first of two adders does.
        cluster.Shoot({4, 5}, 3);
        EXPECT_EQ(cluster.Code({3, 4}), 83) << "it would join on the main board";
        EXPECT_EQ(cluster.Code({2, 6}), 0) << "the group of three went";
        EXPECT_EQ(cluster.Code({4, 3}), 3) << "the first adder filled round itself";
        EXPECT_EQ(cluster.Code({4, 7}), 3) << "and so did the second";
    }
    {
        SCOPED_TRACE("shots +3 on the cluster adds three shots, as on the main board");
        Cluster cluster(2);
        cluster.Fill({{0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 39}});
        CommonDataBubble::current_bull_number = 4;
        // Colour 5 matches nothing here, so no group forms and the change from 4 to 7 shots comes
        // from the 39 alone.
        cluster.Shoot({2, 5}, 5);
        EXPECT_EQ(cluster.Code({1, 5}), 0);
        EXPECT_EQ(cluster.Code({2, 5}), 0) << "the shot goes with it";
        EXPECT_EQ(*CommonDataBubble::current_bull_number, 7);
    }
    {
        SCOPED_TRACE("emptying a cluster rescues its friends and lets its bombs vanish");
        Cluster cluster(2);
        // Set after construction because the constructor sets type 6; type 3 is the one whose
        // target counts rescues.
        CommonDataBubble::current_game_type = 3;
        cluster.Fill({{0, 0, 0, 0, 0, 51}, {0, 0, 0, 0, 58, 58}, {0, 0, 0, 0, 55, 34}});
        cluster.game->Target_current_number = 0;
        cluster.mesh->dropAllBox();
        // Four friend cells leave but two rescues count: the 51 is a friend by itself, and the two
        // 58s and the 55 are parts of one.
        EXPECT_EQ(cluster.game->Target_current_number, 2);
        EXPECT_EQ(cluster.mesh->boxGrid->Count(), 0);
    }
}

TEST(BubbleCluster, EveryShippedClusterKeepsItsRulesAndEachBrokenRuleIsNamed) {
    int clusters = 0;
    for (int number = 1; number <= 20; ++number) {
        const std::string file = LevelsMove::FileName(number);
        const std::optional<std::string> text =
            Assets::Exists(file) ? std::optional<std::string>(Assets::Read(file)) : std::nullopt;
        // Levels with no cluster file are validated too, with an empty optional; the total guards
        // against cluster files going unfound and the loop passing without them.
        clusters += text ? 1 : 0;
        EXPECT_EQ(ValidateCluster(number, Assets::Read(Levels::HeaderName(number)),
                                  Assets::Read(Levels::BoardName(number)), text),
                  std::vector<std::string>{})
            << number;
    }
    EXPECT_EQ(clusters, 2);
    // Each text breaks one rule and keeps the others, because the loop demands exactly one
    // problem. In the second case the first row runs on to column 10 so that the stray cell below
    // it is not reported as hanging too. A null cluster stands for an absent file.
    const struct {
        const char* header;
        const char* cluster;
        const char* says;
    } cases[] = {
        {"9\nType 6\nTarget 1\nAdd 2", nullptr, "missing"},
        {"9\nType 6\nTarget 1\nAdd 2", "- - - - - 1 1 1 1 1 1\n- - - - - - - - - - 1", "column 10 of an odd row"},
        {"9\nType 6\nTarget 1\nAdd 2", "- - - - - 7", "colour 7 is not on the main board"},
        {"9\nType 6\nTarget 1\nAdd 2", "- - - - - - 1", "no bubble in the cell (0, 5)"},
        {"9\nType 6\nTarget 1\nAdd 1", "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1", "13 rows, the cluster holds 12"},
        {"9\nType 6\nTarget 1\nAdd 2", "- - - - - 1 - - - 2", "hangs from nothing"},
    };
    for (const auto& c : cases) {
        // The main board is 1 2 3, so the 1s and 2s in the cases pass the colour rule and the 7
        // fails it.
        const std::vector<std::string> problems = ValidateCluster(
            4, c.header, "1 2 3", c.cluster ? std::optional<std::string_view>(c.cluster) : std::nullopt);
        // ASSERT rather than EXPECT, because the next line reads problems[0] and must not run on
        // an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.says;
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(ValidateCluster(4, "9\nType 6\nTarget 1", "1", std::nullopt).empty()) << "no cluster asked for";
}

} // namespace
} // namespace chirpo::BubbleShooter
