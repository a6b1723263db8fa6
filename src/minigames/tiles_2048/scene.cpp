/*
 * Builds the 2048 scene: a beach, the board, its labels, a swipe hint, effects and the round.
 * `Game` makes its tiles and cells from the templates given here and raises signals as moves are
 * shown; sounds, sparkles and the end of the hint hang on those, so the game itself knows nothing
 * of them. The beach's camera is also used to find where on the screen a merged tile is, for the
 * coins that fly from it.
 */
#include "minigames/tiles_2048/scene.h"

#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/tiles_2048/game.h"

namespace chirpo::Tiles2048 {
namespace {

/// The board stands upright in the world, so the beach does too: "above" it is towards -z.
Camera& AddBeach(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SunDirection = {-0.4f, 0.42f, -0.82f};
    light.FogAmount = 0;
    light.ShadowRadius = 8;
    AddModel(scene, "tiles_2048/beach", {.still = true});
    Sway(AddModel(scene, "tiles_2048/sea", {.castsShadow = false}), {0.15f, -0.3f, 0}, 2.4f);
    Sway(AddModel(scene, "tiles_2048/crab", {.at = {-1.1f, -3.35f, 0.2f}, .turn = {-50, 0, 0}}), {1.2f, 0, 0}, 3);
    Node& ring = AddModel(scene, "tiles_2048/swim_ring", {.at = {-2.1f, 4.75f, 0.15f}, .castsShadow = false});
    Sway(ring, {4.2f, 0, 0}, 17);
    AddMusic(scene, "tiles_2048/tune");
    return AddCamera(scene, {.at = {0.05f, -3.6f, -15}, .lookAt = {0.05f, 0.3f, 0}});
}

Node& MakeTile(Node& parent) {
    Node& tile = parent.AddChild("Tile");
    // This scale and the block's cancel out, so the model keeps its own size under a node at
    // `kTileScale`. Change them together.
    tile.SetScale(kTileScale);
    AddModel(tile, "tiles_2048/block", {.name = "Block"}).SetScale(1.f / kTileScale);
    tile.Add<Tile>();
    tile.Add<TileAnimator>();
    return tile;
}

Node& MakeCell(Node& parent) { return AddModel(parent, "tiles_2048/cell", {.castsShadow = false}); }

void AddEffects(Game& game, const Camera& camera) {
    game.Slid.Add([] { PlaySound("tiles_2048/slide"); });
    game.Blocked.Add([] { PlaySound("tiles_2048/bump"); });
    game.Merged.Add(&camera, [&game, &camera](Tile& tile, int coins) {
        // The tile already has its doubled value here. A 32 gives 5, so a pitch of 2^(3/6) = 1.41
        // and a sparkle of 1.7; the smallest merge, to 4, gives a pitch of 1.
        const float doublings = std::log2(static_cast<float>(tile.Value()));
        const Vec3 at = tile.Self().Position();
        PlaySound("tiles_2048/merge", 0.7f, std::exp2((doublings - 2) / 6)); // a tone higher each time
        Tween::Punch(tile.Self(), Vec3(0.22f), 0.35f);
        // Moved towards the camera, so that it shows in front of the tile.
        Sparkle(at - kForward * 0.6f, 1.1f + 0.12f * doublings);
        // Merges to 4, 8 or 16 earn nothing, so they throw no coins.
        if (coins > 0) BurstCoins(camera.ToScreen(at), game._text_coin->Self().Position(), coins);
    });
}

/// Two equal tiles that a hand swipes together, until the child has made a move.
void AddSwipeHint(Node& screen, Game& game) {
    Node& hint = AddCard(screen, {.at = {360, 1028}, .size = {420, 124}, .radius = 40, .name = "Hint"});
    Image& resting = AddIcon(hint, "tiles_2048/hint_2", {140, 0}, 96);
    Image& sliding = AddIcon(hint, "tiles_2048/hint_2", {-140, 0}, 96);
    const auto show = [&resting, &sliding](float t) {
        // By 0.72 the sliding tile is at about 137 of 140, so it can vanish as the other turns
        // into a 4 without a visible jump.
        const bool merged = t > 0.72f;
        sliding.Self().SetLocalPosition({Lerp(-140, 140, SmoothStep(0.25f, 0.75f, t)), 0, 0});
        sliding.Opacity = merged ? 0 : 1;
        resting.Show(merged ? "tiles_2048/hint_4" : "tiles_2048/hint_2");
    };
    // Linear, because `show` eases the slide itself and its times are shares of the whole 1.7.
    Tween::Custom(hint, 1.7f, show).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart).Unscaled();
    AddHandHint(hint, {-140, -24}, {140, -24});
    // `Slid` is raised when at least one tile has moved, so a blocked swipe leaves the hint in
    // place.
    game.Slid.Add(&hint, &Node::DestroyNow);
}

void AddLabels(Node& screen, Game& game) {
    // Read back by index, so the two lines below depend on the order of this list.
    const auto counters = AddCounters(screen, {{"Score", Icons::kScore}, {"Coins", Icons::kCoin}});
    game._text_Score = counters[0];
    game._text_coin = counters[1];
    game._text_Best = AddPill(screen, "Best", Icons::kBest, {150, 156}, 230);
}

/// A round runs until the board is stuck; its coins are paid on leaving, and a fresh round forgets them.
void AddGameOver(Node& scene, Game& game) {
    Round& round =
        AddGameRound(scene, {.banner = true,
                             .confirmPanel = "Game_IsExit",
                             .result = RoundDef::ResultPanel{.name = "Game_Over",
                                                             .title = "Nice sliding!",
                                                             .won = false,
                                                             .values = {Icons::kScore, Icons::kCoin, Icons::kBest},
                                                             .again = {"RestartGame", Step::Play},
                                                             .home = {"ExitGame", Step::Leave}}});
    // The labels stand in the order of `values` above: score, coins, best. Change one list and the
    // other must follow, or numbers land beside the wrong icons.
    game.TakeRound(round, game.Game_Over, game.Game_IsExit,
                   {&game._text_over_score, &game._text_over_coin, &game._text_over_bestscore});
}

} // namespace

void WireScene(Node& scene) {
    Camera& view = AddBeach(scene);
    Game& game = scene.AddChild("Board").Add<Game>();
    // `Game::OnStart` spawns the sixteen cells, so the templates have to be set before it runs.
    game.slider = MakeTile;
    game.cell = MakeCell;
    // Serves as the switch for input: `Game` turns it off on pause and at the end of a round, and
    // on again when play resumes or a new round starts.
    game.PlayerCamera = view.Self().AddChild("PlayerCamera").Add<Camera>();
    game.PlayerCamera->Overlay = true;
    game.PlayerCamera->Mask = 0; // it draws nothing, so the beach stays in view while it is off

    Node& screen = AddCanvas(scene);
    AddLabels(screen, game);
    AddSwipeHint(screen, game);
    AddEffects(game, view);
    AddGameOver(scene, game);
}

} // namespace chirpo::Tiles2048
