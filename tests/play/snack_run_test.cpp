#include "minigames/snack_run/game.h"
#include "tests/support/mini_games.h"

namespace chirpo::Snackrun {

TEST(SnackRun, OpensFromTheHub) {
    GameDriver app("Snack Run");
    app.UntilReachable("Play", 3);
}

} // namespace chirpo::Snackrun
