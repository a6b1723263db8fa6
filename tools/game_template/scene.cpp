/*
 * Builds the game's scene and ties its screen to the rules. WireScene lays the meadow, then puts a
 * Game on the canvas and hands it the round, the labels and the balloon's button. After that a tap
 * runs Game::Pop, whose Popped signal comes back here for the sound and the sparkle.
 */
#include "minigames/template_game/scene.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/template_game/rules.h"

namespace chirpo::TemplateGame {
namespace {

void AddMeadow(Node& scene) {
    scene.Add<Environment>().ShadowRadius = 6;
    AddCamera(scene, {.at = {0, 1.6f, -9}, .lookAt = {0, 1.2f, 0}});
    AddModel(scene, "template_game/meadow", {.still = true});
    AddMusic(scene, "template_game/tune");
}

/// The round pays its pops when it ends; the back button asks before a round is given up.
RoundDef GameRound() {
    return {.pays = Payday::AtEnd,
            .banner = true,
            .result = RoundDef::ResultPanel{.values = {Icons::kCoin},
                                            .again = {"PlayAgain", Step::Play},
                                            .home = {"BackToHub", Step::Leave}},
            .counters = {{"Pops", "template_game/balloon"}}};
}

void AddBalloon(Node& screen, Game& game) {
    Button& balloon =
        AddButton(screen, "Pop", {.icon = "template_game/balloon", .color = kSky, .size = 150}, Bind(game, &Game::Pop));
    game.Balloon = balloon.Self();
    // Only the icon sways: the button's own node is the one that Launch and OnFrame move.
    Sway(balloon.Self().Child("Icon"), {0, 0, 8}, 1.4f);
    AddHandHint(balloon.Self(), {}, {}).Destroy(4);
    game.Popped.Add(&game, [](Vec2 at) {
        PlaySound("template_game/pop");
        SparkleOnScreen(at);
    });
}

} // namespace

void WireScene(Node& scene) {
    AddMeadow(scene);
    Node& screen = AddCanvas(scene);
    Game& game = screen.Add<Game>();
    game.round = AddGameRound(scene, GameRound());
    // The round has to be set by now, since both labels come from it: its one counter and its one
    // result value, hence each [0].
    game.ScoreLabel = AddCounters(screen, game.round->Def.counters)[0];
    game.ResultLabel = game.round->Values[0];
    AddBalloon(screen, game);
}

} // namespace chirpo::TemplateGame
