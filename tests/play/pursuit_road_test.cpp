#include "minigames/pursuit_road/cars.h"
#include "tests/support/mini_games.h"

namespace chirpo::PursuitRoad {
namespace {

TEST(PursuitRoad, Opens) {
    GameDriver app("GamePursuitRoad");
    app.Press("StartGame");
    app.Wait(1);
}

} // namespace
} // namespace chirpo::PursuitRoad
