/*
 * Ties each mini-game's hub tile to the function that wires its scene, the models to read ahead,
 * and any further scenes of its own. The wiring functions are only stored here, not called. The
 * table is built once and handed out by reference, so callers share one list in one order.
 */
#include "app/shelf.h"

#include "bubble/scene.h"
#include "kit/theme.h"
#include "minigames/balloon/scene.h"
#include "minigames/bricks/scene.h"
#include "minigames/dragon/scene.h"
#include "minigames/draw_line/scene.h"
#include "minigames/maths_quiz/scene.h"
#include "minigames/memory/scene.h"
#include "minigames/pipe_ring/scene.h"
#include "minigames/pursuit_road/grid_test.h"
#include "minigames/pursuit_road/scene.h"
#include "minigames/road_crossing/scene.h"
#include "minigames/rocket/block_scene.h"
#include "minigames/rocket/scene.h"
#include "minigames/rope/scene.h"
#include "minigames/snack_run/scene.h"
#include "minigames/tileroll/scene.h"
#include "minigames/tiles_2048/scene.h"
#include "minigames/zigzag/scene.h"
// New games' scenes above this line.

namespace chirpo {

// The rows are filled by position, in the order of ShelfGame's fields, and fields left off the end
// take their defaults. An empty pair of braces therefore holds a place: without the one before
// PursuitRoadGrid, that test scene would land in `scenes` instead of `benches`. A further scene
// names its own models again, as RocketShop does with "rocket".
const std::vector<ShelfGame>& Shelf() {
    // Built on the first call, and once only even if several threads arrive together.
    static const std::vector<ShelfGame> games{
        {{"GameMemory", "memory/tile", kGrass}, Memory::WireScene, {}},
        {{"GameDragon", "dragon/tile", kPink}, Feeding::WireScene, {"dragon"}},
        {{"GameBricks", "bricks/tile", kGrape}, Bricks::WireScene, {"bricks"}},
        {{"GameMaths", "maths_quiz/tile", kSun}, GameMath::WireScene, {}},
        {{"Game2048", "tiles_2048/tile", kSky}, Tiles2048::WireScene, {}},
        {{"GameZigzag", "zigzag/tile", kGrass}, Zigzag::WireScene, {"zigzag"}},
        {{"GameDrawLine", "draw_line/tile", kCoral}, GameDrawLine::WireScene, {"draw_line"}},
        {{"GameTileroll", "tileroll/tile", kGrape}, Tileroll::WireScene, {"tileroll"}},
        {{"Snack Run", "snack_run/tile", kSky}, Snackrun::WireScene, {}, {{"Tutorial", Snackrun::WireTutorial}}},
        {{"GamePursuitRoad", "pursuit_road/tile", kGrass},
         PursuitRoad::WireScene,
         {"pursuit_road"},
         {},
         {{"PursuitRoadGrid", PursuitRoad::WireGridTest}}},
        {{"GameRoadCrossing", "road_crossing/tile", kPink},
         RoadCrossing::WireScene,
         {"road_crossing"},
         {{"RoadCrossingRun", RoadCrossing::WireRun, {"road_crossing"}}}},
        {{"GameBalloon", "balloon/tile", kCoral}, Floatwise::WireScene, {"balloon"}},
        {{"GameBubble", "bubble/tile", kSky}, BubbleShooter::WireScene, {}},
        {{"GameRope", "rope/tile", kSun}, Rope::WireScene, {"rope"}},
        {{"GamePipeRing", "pipe_ring/tile", kGrape}, Ringclimb::WireScene, {"pipe_ring"}},
        {{"GameRocket", "rocket/tile", kSky},
         Rocket::WireScene,
         {"rocket"},
         {{"RocketShop", Rocket::WireShop, {"rocket"}}}},
        {{"GameRocketBlocks", "rocket_blocks/tile", kPink}, Rocket::WireBlocksScene, {"rocket_blocks"}},
        // New games above this line.
    };
    return games;
}

} // namespace chirpo
