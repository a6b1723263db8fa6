/*
 * Checks the floors of the tile-rolling game twice over: as data, by parsing and solving them, and
 * in play, by swiping the solver's rolls on the running game. SolveFloor links the two, since its
 * result for a level is replayed roll by roll and the painted tiles are then counted. Levels count
 * from 1 and the floors vector from 0, and the level reached is kept in Prefs between loads.
 */
#include "engine/base/assets.h"
#include "minigames/tileroll/game_controller.h"
#include "minigames/tileroll/player_move.h"
#include "tests/support/mini_games.h"

namespace chirpo::Tileroll {
namespace {

std::vector<Floor> Floors() {
    std::string error;
    // A parse error fails the calling test but does not stop it.
    std::vector<Floor> floors = ParseFloors(Assets::Read("data/tileroll/levels.txt"), error);
    EXPECT_TRUE(error.empty()) << error;
    return floors;
}

/// A swipe of a finger, as a child's: longer than the dead zone, on an empty part of the screen.
void Swipe(Driver& app, Roll roll) {
    const Vec2 middle{360, 520};
    const Vec2 way = roll == Roll::Up      ? Vec2(0, 1)
                     : roll == Roll::Down  ? Vec2(0, -1)
                     : roll == Roll::Right ? Vec2(1, 0)
                                           : Vec2(-1, 0);
    // The drag is 260 long, 130 to each side of the middle: Up goes from y 390 to y 650, as y
    // grows upwards.
    app.Drag(middle - way * 130.f, middle + way * 130.f, 0.12f);
    // Lets the roll finish before the next swipe.
    app.Wait(0.3f);
}

int Painted() {
    int painted = 0;
    for (const GroundPiece* tile : FindAll<GroundPiece>()) painted += tile->isColored;
    return painted;
}

} // namespace

TEST(Tileroll, EveryFloorThatShipsIsReadAndCanBePaintedWhole) {
    const std::vector<Floor> floors = Floors();
    ASSERT_EQ(floors.size(), 30u);
    for (size_t i = 0; i < floors.size(); ++i) EXPECT_TRUE(SolveFloor(floors[i])) << "floor " << i + 1;
    std::string error;
    EXPECT_TRUE(ParseFloors("##\n#S\n\nS.\n.S\n", error).empty());
    EXPECT_EQ(error, "line 4: a floor needs one 'S', and at most 256 cells and 60 tiles");
    // The gap stops the roll from S, so the tile beyond it stays unpainted.
    EXPECT_FALSE(SolveFloor(ParseFloors("S.#\n", error)[0])) << "a tile it can never reach";
    // Past the last floor the number wraps, 31 to 1, and 0 gives 1 too, so the result stays a
    // valid floor.
    EXPECT_EQ(GameController::ResourceNumber(31, 30), 1);
    EXPECT_EQ(GameController::ResourceNumber(0, 30), 1);
    EXPECT_EQ(GameController::ResourceNumber(30, 30), 30);
}

TEST(Tileroll, ABotPaintsTwoFloorsBySwipesAWallRefusesARollAndTheLevelGoesOn) {
    GameDriver app("GameTileroll");
    const std::vector<Floor> floors = Floors();
    for (int level = 1; level <= 2; ++level) {
        EXPECT_EQ(Prefs::GetInt("level", 1), level);
        EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(level));
        const auto rolls = SolveFloor(floors[level - 1]);
        // Must come before the dereference, as an unsolvable floor gives no rolls.
        ASSERT_TRUE(rolls);
        for (Roll roll : *rolls) Swipe(app, roll);
        EXPECT_EQ(Painted(), floors[level - 1].TileCount());
        EXPECT_FALSE(IsShown("levelComplete")) << "the panel waits while the floor celebrates";
        app.UntilReachable("nextLevel", 4);
        app.Tap("nextLevel");
        app.Step(3);
    }
    // The first floor's start is on its far row: up is into the hedge, and nothing moves.
    Prefs::SetInt("level", 1);
    // Tapped after the level is stored, so that the reload starts on floor 1.
    app.Tap("retry2");
    app.Step(3);
    const Vec3 before = Find<PlayerMove>()->player->Position();
    Swipe(app, Roll::Up);
    EXPECT_EQ(Find<PlayerMove>()->player->Position(), before);
    // Only 60 long, against the 260 of Swipe.
    app.Drag(Vec2(360, 500), Vec2(360, 560), 0.1f);
    app.Wait(0.3f);
    EXPECT_EQ(Find<PlayerMove>()->player->Position(), before) << "a short swipe does nothing";

    app.Tap("GOSmallGames");
    app.UntilScene("SmallGamesScene", 2);
    EXPECT_FALSE(GameManager::instance) << "the kept manager goes with the game";
    EXPECT_EQ(Prefs::GetInt("level", 1), 1);
}

TEST(Tileroll, EveryThirdRetryShowsAnAdWhenOneIsReadyAndOtherwiseTriesAgainNextTime) {
    for (const bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "with ads" : "without ads");
        GameDriver app("GameTileroll", ads);
        // Needed in the run with ads, where the third retry depends on one being ready.
        app.Wait(3); // for the ads to load
        for (int retry = 1; retry <= 2; ++retry) {
            app.Tap("retry2");
            app.Step(3);
            EXPECT_FALSE(IsShown("CloseAd"));
            EXPECT_EQ(GameManager::instance->AdsNumber, retry);
        }
        app.Tap("retry2");
        app.Step(3);
        if (ads) {
            EXPECT_EQ(GameManager::instance->AdsNumber, 0) << "an ad was shown, and the count begins again";
            app.UntilReachable("CloseAd", 5);
            app.Tap("CloseAd");
            app.UntilReachable("retry2", 5); // the level is loaded again after the ad
        } else {
            EXPECT_EQ(GameManager::instance->AdsNumber, 3) << "no ad was ready, so the next retry tries again";
            EXPECT_TRUE(IsReachable("retry2"));
        }
    }
}

} // namespace chirpo::Tileroll
