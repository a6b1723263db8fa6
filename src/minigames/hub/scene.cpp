/*
 * Builds the funfair hub from a list of games. The length of the list fixes the `Stall`
 * measurements, and both the 3D view and the tiles are placed from them, so the pet stands above
 * the stall however many rows it has. `LoadPlayer` spawns the pet through `MakeTicklishPet` at
 * start, while the tiles and the back button call one shared `CommonGamesControl`.
 */
#include "minigames/hub/scene.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "kit/widgets.h"
#include "minigames/hub/common_games_control.h"
#include "minigames/hub/load_player.h"

namespace chirpo {
namespace {

/// How the tiles share the stall: a few large ones, or many small ones.
struct Stall {
    int count, columns;
    float pitch;

    explicit Stall(int games) : count(games), columns(games <= 6 ? 3 : 4), pitch(games <= 6 ? 218 : 146) {}
    // Rounds the rows up: 7 games take 4 columns, so (7 + 3) / 4 = 2 rows and a height of 292.
    float Height() const { return pitch * static_cast<float>((count + columns - 1) / columns); }
    Vec2 Middle() const { return {360, kBannerHeight + 14 + Height() / 2}; }
    float Top() const { return Middle().y + Height() / 2; }
};

/// The pet's feet stand `feetY` pixels up the screen.
void AddFunfair(Node& scene, float feetY) {
    constexpr float kHeadroom = 1.9f, kFocalLength = 1758; // of the default camera, in pixels
    // Fits the headroom between the feet and pixel 1240, but at no more than 240 pixels a unit.
    // With the feet at 860 that is 380 / 1.9 = 200, which puts the camera 1758 / 200 = 8.79 units
    // back.
    const float pixelsPerUnit = std::min((1240 - feetY) / kHeadroom, 240.f);
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 3.5f;
    light.SkyHorizon = 0xB4E2FF;
    light.FogAmount = 0.45f;
    AddCamera(scene, {.at = {0, 0.9f, -kFocalLength / pixelsPerUnit}, .lookAt = {0, (640 - feetY) / pixelsPerUnit, 0}});
    AddModel(scene, "funfair/grounds", {.still = true});
    AddModel(scene, "funfair/wheel", {.at = {-3.1f, -0.2f, 16}, .turn = {0, -15, 0}, .castsShadow = false});
    AddModel(scene, "welcome/balloons", {.at = {1.3f, -0.22f, 1.6f}, .scale = 0.6f});
    Sway(AddModel(scene, "welcome/clouds", {.at = {0, -0.6f, 6}, .castsShadow = false}), {2, 0, 0}, 12);
    AddMusic(scene, "funfair/tune");
}

// Every collider under the root gets the handler, so each of those parts can be tapped. The
// handler copies the rig, since the local one is gone by the time a click comes.
Node& MakeTicklishPet(Node& parent, const std::string& species) {
    const PetRig pet = AddPet(parent, {.species = species});
    for (Collider* part : pet.root->AllInChildren<Collider>())
        part->Self().Clicked.Add([pet] {
            if (Input::IsOverWidget()) return;
            pet.animator->SetTrigger("Cheer");
            pet.voice->Play(pet.sounds.cheer);
        });
    return *pet.root;
}

void AddStall(Node& screen, const Stall& stall) {
    const float top = stall.Top() + 40;
    AddBox(screen, {{360, top / 2}, {720, top}, 0xF3D49A, 0, kCream, 0, "Stall"}).BlocksPointer = true;
    AddBox(screen, {{360, 44}, {720, 88}, 0xE3A868, 0, Color(0xC98A4B), 0, "Counter"});
    AddBox(screen, {{360, 88}, {760, 20}, 0xF2C183, 0, Color(0xD39352), 0, "Counter"});
    Image& awning = AddIcon(screen, "funfair/awning", {360, top + 12}, 0);
    awning.Size = {720, 90};
}

void AddTile(Node& screen, CommonGamesControl& hub, const HubTile& game, const Stall& stall, int index) {
    // A short last row is laid out by its own count: with 5 games in 3 columns, index 4 falls in
    // row 1 with `inRow` = min(3, 5 - 3) = 2.
    const int row = index / stall.columns, inRow = std::min(stall.columns, stall.count - row * stall.columns);
    const float size = stall.pitch - 14, gap = stall.columns == 3 ? stall.pitch + 8 : stall.pitch + 22;
    const Vec2 at(360 + GridCell(index % stall.columns, inRow, inRow, Vec2(gap)).x,
                  stall.Top() - stall.pitch * (static_cast<float>(row) + 0.5f));
    Node& tile = AddButton(screen, "LoadSmallGames:" + game.scene,
                           {.at = at, .icon = game.picture, .color = game.color, .size = size, .radius = size * 0.24f},
                           Bind(hub, &CommonGamesControl::LoadSmallGames, game.scene))
                     .Self();
    Image& picture = tile.Child("Icon").Need<Image>();
    picture.Size = Vec2(size * 0.8f);
    const float beat = static_cast<float>(index);
    Sway(picture.Self(), {0, 4, 0}, 0.9f + 0.07f * beat);
    // Tiles start small and pop in one after another, index 5 starting 0.2 seconds after index 0.
    tile.SetScale(0.8f);
    Tween::Scale(tile, 1, 0.35f).With(Ease::OutBack).Delay(0.04f * beat).Unscaled();
}

} // namespace

void WireSmallGamesScene(Node& scene, const std::vector<HubTile>& games) {
    const Stall stall(static_cast<int>(games.size()));

    AddFunfair(scene, std::max(stall.Top() + 130, 680.f));
    Node& stage = scene.AddChild("Player");
    // `LoadPlayer` clears the pet's own rotation, so this half turn decides which way the pet
    // faces.
    stage.SetLocalEuler({0, 180, 0});
    stage.Add<LoadPlayer>().MakePet = MakeTicklishPet;

    Node& screen = AddCanvas(scene);
    CommonGamesControl& hub = screen.Add<CommonGamesControl>();
    hub.AudioSet = screen.Add<SoundSource>();
    hub.ClickButtonSound = LoadSound(Sounds::kPop);
    AddStall(screen, stall);
    for (int i = 0; i < stall.count; ++i) AddTile(screen, hub, games[i], stall, i);
    AddBackButton(screen, "BackToScene", Bind(hub, &CommonGamesControl::BackToScene));
    AddPill(screen, "Coins", Icons::kCoin, {600, 1204}, 200).SetNumber(PlayerPrefsKey::GetGameCoins());
}

} // namespace chirpo
