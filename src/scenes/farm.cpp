/*
 * Builds two scenes that share the list of crop kinds: the farm with its beds, and the farm house
 * where the harvested plants are shown with their counts. In the farm, presses on beds, coins and
 * the sign go to Farm and FarmField, while buttons on the canvas go to UIFarm or straight to a
 * field. A field's tools, markers, effects and coins start hidden and are handed to it. Things on
 * the canvas that belong to a spot in the world are placed by projecting that spot once, so the
 * camera must come first and stay where it is.
 */
#include "scenes/farm.h"

#include "core/hud/gauges.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "kit/widgets.h"
#include "rooms/farm/farm.h"
#include "rooms/farm/farm_house.h"
#include "scenes/dress_up.h"
#include "scenes/wallet.h"

namespace chirpo {
namespace {

// The index is the plant kind that links models, seed buttons and harvest counts. A kind added to
// Farm without a name here would be a null pointer, and Crop cannot make a string from that.
constexpr std::array<const char*, Farm::kKinds> kKinds{"beets",  "corn", "wheat", "orange", "pink",
                                                       "purple", "red",  "white", "yellow"};
constexpr int kFields = 6, kCoinsOfAField = 3;
constexpr float kTopRow = 1204;

// Gives the stem of a file name: kind 1 is "farm/corn", to which callers add a stage number,
// "_icon" or "_bunch".
std::string Crop(int kind) { return std::string("farm/") + kKinds[kind]; }

Vec2 OnScreen(const Camera& camera, Vec3 world) {
    const Vec3 at = camera.ToScreen(world);
    return {at.x, at.y};
}

/// A press that lands on a button is not also for what lies behind it.
void OnTouch(Node& node, Callback action) {
    // The test runs at the moment of the press, because a button may be shown over the spot then
    // that was hidden at building.
    node.Pressed.Add([action = std::move(action)] {
        if (!Input::IsOverWidget()) action();
    });
}

Node& AddSpray(Node& parent, Vec3 at, ParticleDef def) {
    Node& spray = parent.AddChild("Spray", at);
    spray.Add<Particles>(std::move(def));
    return spray;
}

// Takes gravity as a positive pull and turns it downwards here. At 60 drops a second and at most
// 0.6 of life, about 36 are in the air at once.
ParticleDef Shower(Vec3 direction, Vec2 size, float gravity, std::vector<Color> colors) {
    return {.rate = 60,
            .life = {0.45f, 0.6f},
            .speed = {0.8f, 2},
            .size = size,
            .direction = direction,
            .spread = 28,
            .gravity = {0, -gravity, 0},
            .colors = std::move(colors)};
}

ParticleDef Stars(float rate, int burst, Vec2 speed, Color color) {
    return {.picture = "fx/star",
            .burst = burst,
            .rate = rate,
            .speed = speed,
            .size = {0.2f, 0.38f},
            .growth = 0.3f,
            .spread = 35,
            .area = {1.6f, 0.2f, 1.1f},
            .spin = 200,
            .colors = {color, color.Lighter(0.5f), kWhite}};
}

// The shower is a child of the tool, so hiding the tool takes it along, and the mouth is measured
// from the tool. The can at (0.7, 1.55, 0) with its mouth at (-0.62, -0.15, 0) pours from (0.08,
// 1.4, 0), almost over the middle of the bed.
Node& AddTool(Node& bed, const std::string& name, Vec3 at, Vec3 mouth, ParticleDef shower) {
    Node& tool = AddModel(bed, "farm/" + name, {.at = at});
    AddSpray(tool, mouth, std::move(shower));
    return StartHidden(tool);
}

void AddToolsAndEffects(FarmField& field) {
    Node& bed = field.Self();
    field.water = AddTool(bed, "can", {0.7f, 1.55f, 0}, {-0.62f, -0.15f, 0},
                          Shower({-0.6f, -1, 0}, {0.08f, 0.15f}, 4, {kSky, 0xC8F0FF}));
    field.fertilization = AddTool(bed, "sack", {0.45f, 1.7f, 0}, {-0.35f, -0.25f, 0},
                                  Shower({-0.4f, -1, 0}, {0.08f, 0.16f}, 4, {kCream, kSun, kGrass}));
    // Larger, see-through drops under a quarter of the can's pull hang like a mist.
    field.insecticide =
        AddTool(bed, "sprayer", {0.8f, 1.1f, 0}, {-0.35f, 0.3f, 0},
                Shower({-1, -0.4f, 0}, {0.25f, 0.5f}, 1, {kGrape.WithAlpha(0.4f), kWhite.WithAlpha(0.5f)}));
    field.sunlight = AddTool(bed, "sun", {0, 1.9f, 0}, {0, -0.4f, 0}, Shower(-kUp, {0.1f, 0.22f}, 2, {kSun, 0xFFF2A0}));
    field.sell = StartHidden(AddModel(bed, "farm/basket", {.at = {0, 0.3f, 0}, .scale = 1.2f}));
    field.effect_upgrade1 = StartHidden(AddSpray(bed, kUp * 0.3f, Stars(30, 4, {0.8f, 1.6f}, 0x9BF05A)));
    field.effect_upgrade2 = StartHidden(AddSpray(bed, kUp * 0.3f, Stars(30, 20, {1.5f, 2.8f}, kSun)));
    field.effect_ripe = StartHidden(AddSpray(bed, kUp * 1.1f, Stars(5, 10, {0.2f, 0.6f}, kSun)));
    field.clickcoineffect = StartHidden(AddSpray(bed, {},
                                                 {.picture = "fx/star",
                                                  .burst = 12,
                                                  .size = {0.2f, 0.35f},
                                                  .growth = 0.2f,
                                                  .drag = 2,
                                                  .colors = {kSun, kWhite}}));
}

void AddMarkers(FarmField& field, Node& screen, Vec2 at) {
    // The markers are given no place of their own within the group, so they lie on one spot and
    // cover each other when more than one is shown; the sway moves the whole group.
    Node& markers = AddGroup(screen, field.Self().Name + "Markers", at);
    Sway(markers, {0, 10, 0}, 0.6f);
    const auto add = [&](const char* name, const char* picture, Color color, void (FarmField::*action)()) -> Node& {
        Node& marker = AddButton(markers, name, {.icon = picture, .color = color}, Bind(field, action)).Self();
        marker.Child("Icon").SetScale(1.25f);
        return StartHidden(marker);
    };
    field.objwater = add("PlantToWatering", "farm/can", kCream, &FarmField::PlantToWatering);
    field.objfertilization = add("PlantToFertilization", "farm/sack", kCream, &FarmField::PlantToFertilization);
    field.objinsecticide = add("PlantToInsecticide", "farm/sprayer", kCream, &FarmField::PlantToInsecticide);
    field.objsunlight = add("PlantToSunlight", "farm/sun", kSky, &FarmField::PlantToSunlight);
    field.objsell = add("SellThePlant", "farm/basket", kSky, &FarmField::SellThePlant);
    AddIcon(*field.objsell, Icons::kCoin, {40, 40}, 52);
    // The seed picture is a child of the screen and not of the markers, so their sway does not
    // move it.
    field.seed = StartHidden(AddIcon(screen, "farm/seeds", {}, 84).Self());
}

FarmField& AddField(Farm& farm, Node& screen, const Camera& camera, int index) {
    // Even indexes stand on the left, odd ones on the right, and each pair lies 2.35 further back:
    // index 0 is at (-1.2, 0, -1.75) and index 5 at (1.2, 0, 2.95).
    const Vec3 at(index % 2 ? 1.2f : -1.2f, 0, -1.75f + 2.35f * static_cast<float>(index / 2));
    // WireSceneFarm asks GetFameIsUse by this name, so a renamed bed would be looked up under
    // another key.
    Node& bed = farm.Self().AddChild("Field" + std::to_string(index + 1), at);
    FarmField& field = bed.Add<FarmField>();
    bed.Add<SoundSource>();
    bed.Add<BoxCollider>(Vec3(2.1f, 0.4f, 1.8f), kUp * 0.2f);
    // An upright slab up to 1.1 high, which catches presses on what stands above the flat box of
    // 0.4.
    bed.Add<BoxCollider>(Vec3(1.5f, 1.1f, 0.1f), Vec3(0, 0.55f, 0.2f));
    OnTouch(bed, Bind(farm, &Farm::SetCurrentFarmField, &field));

    field.select_field = AddModel(bed, "farm/bed", {.still = true});
    field.select_field_materal = {0xFFE45C, 0xDDA05E};
    field.obj_lock = AddModel(bed, "farm/locked");
    AddToolsAndEffects(field);
    AddMarkers(field, screen, OnScreen(camera, at + Vec3(0.62f, 0.45f, -0.2f)));
    for (int i = 0; i < kCoinsOfAField; ++i) {
        Node& coin =
            AddModel(bed, "farm/coin",
                     {.at = {0.66f * static_cast<float>(i - 1), 0.6f, -0.45f}, .name = "Coin" + std::to_string(i + 1)});
        coin.Add<SphereCollider>(0.38f);
        OnTouch(coin, Bind(field, &FarmField::ClickCoin, &coin));
        field.coins.push_back(StartHidden(coin));
    }

    field.clipseed = LoadSound("farm/sow");
    field.clipwater = LoadSound("farm/pour");
    field.clipfertilization = LoadSound("farm/shake");
    field.clipinstiticde = LoadSound("farm/spray");
    field.clipsun = LoadSound("farm/shine");
    field.planeuopgrade = LoadSound("farm/grow");
    field.clipsell = LoadSound("farm/sell");
    field.audio_coin = LoadSound(Sounds::kCoin);
    return field;
}

void AddSeedTray(Farm& farm, UIFarm& ui) {
    Node& tray = AddCard(ui.Self(), {.at = {360, 132}, .size = {696, 250}, .radius = 48, .name = "Seeds"});
    Node& halo = AddBox(tray, {.size = {130, 130}, .color = kCoral, .name = "Chosen"}).Self();
    Beckon(halo);
    for (int kind = 0; kind < Farm::kKinds; ++kind) {
        const std::string label = std::to_string(kind + 1);
        // Five seeds above, from -268 to 268, and the rest below, where four run from -201 to 201
        // and so stay centred.
        const Vec2 at = kind < 5 ? Vec2(134 * (kind - 2), 56) : Vec2(134 * (kind - 5) - 201, -54);
        Node& button = AddButton(tray, "ButtonSelectPlant:" + label,
                                 {.at = at, .icon = Crop(kind) + "_icon", .color = kSky.Lighter(0.3f), .size = 104},
                                 Bind(ui, &UIFarm::ButtonSelectPlant, label))
                           .Self();
        button.Child("Icon").SetScale(1.3f);
        // Pushed in the order of kinds, since the SeedChosen listener below takes the kind as the
        // index.
        farm.uiplant.push_back(button);
        // Counts up to and including kRipe, so a kind has kRipe + 1 models, from names such as
        // "farm/corn0" upwards.
        for (int stage = 0; stage <= FarmField::kRipe; ++stage)
            farm.StagesOf(kind)[stage] = Crop(kind) + std::to_string(stage);
    }
    farm.SeedChosen.Add(&halo, [&farm, &halo](int kind) {
        Tween::MoveLocal(halo, farm.uiplant[kind]->LocalPosition() - kUp * 3.f, 0.2f).With(Ease::OutBack);
    });
}

void AddExperience(Farm& farm, UIFarm& ui) {
    constexpr float kMiddle = 334, kWidth = 320;
    farm.uiprogress = AddBar(ui.Self(), "Experience", {kMiddle, kTopRow + 16}, {kWidth, 52});
    AddIcon(ui.Self(), Icons::kStar, {kMiddle - kWidth / 2, kTopRow + 20}, 68);
    const auto mark = [&](const char* picture, float cost) -> Node& {
        // The 12 takes 6 off either end of the bar. Cost 0 then falls at x 180, half of kMaxExp at
        // 334 and the whole at 488.
        const Vec2 at(kMiddle + (kWidth - 12) * (cost / Farm::kMaxExp - 0.5f), kTopRow - 32);
        Node& card = AddCard(ui.Self(), {.at = at, .size = {60, 60}, .name = "Cost"});
        AddIcon(card, picture, {}, 44);
        return card;
    };
    ui.spritegrow = mark("🌱", Farm::kPlantingCost);
    ui.spritereclanimed = mark("farm/sign", Farm::kOpeningCost);

    // Has the same place and size as the seed tray, so that it takes the tray's spot while it is
    // shown.
    Node& alarm = AddCard(ui.Self(), {.at = {360, 132}, .size = {696, 250}, .radius = 48, .name = "Alarm"});
    AddIcon(alarm, "🌱", {-220, 36}, 104);
    AddIcon(alarm, "farm/basket", {0, 36}, 128);
    AddIcon(alarm, Icons::kStar, {220, 36}, 112);
    for (const float x : {-114.f, 114.f}) AddIcon(alarm, Icons::kNext, {x, 36}, 56).Tint = kCoral;
    AddLabel(alarm, "Grow and sell to earn stars!", {.at = {0, -72}, .size = {640, 60}, .fontSize = 42});
    ui.labelalarm = StartHidden(alarm);
}

} // namespace

void WireSceneFarm(Node& scene) {
    Environment& outdoors = scene.Add<Environment>();
    outdoors.ShadowRadius = 7.5f;
    outdoors.ShadowCentre = {0, 0, 2.5f};
    outdoors.FogStart = 20;
    const Camera& camera = AddCamera(scene, {.at = {0, 9.5f, -10.5f}, .lookAt = {0, 0, 0.9f}});
    AddModel(scene, "farm/land", {.still = true});
    AddModel(scene, "farm/windmill", {.at = {-2.6f, 0, 6}});
    const PetRig pet = AddPet(scene, {.at = {-1.05f, 0, 4.9f}, .yaw = 172, .scale = 0.95f, .start = "idle"});
    AddStoredOutfit(pet);
    AnswerTaps(pet);
    AddMusic(scene, "farm/tune");

    Node& screen = AddCanvas(scene);
    UIFarm& ui = screen.Add<UIFarm>();
    Farm& farm = scene.AddChild("Farm").Add<Farm>();
    farm.Self().Add<SoundSource>();
    farm.newfield = LoadSound(Sounds::kWin);
    farm.clipselectfield = LoadSound(Sounds::kPop);
    farm.clipunselectfield = LoadSound("farm/knock");
    ui.farm = farm;
    ui.audiosource = screen.Add<SoundSource>();
    ui.clipclick = Sounds::kTick;
    ui.alarm_clip = LoadSound(Sounds::kWrong);

    AddSeedTray(farm, ui);
    for (int i = 0; i < kFields; ++i) {
        FarmField& field = AddField(farm, screen, camera, i);
        // The hand hint belongs to the first bed alone, and is left out once GetFameIsUse holds
        // for it.
        if (i > 0 || PlayerPrefsKey::GetFameIsUse(field.Self().Name)) continue;
        const Vec2 bed = OnScreen(camera, field.Self().Position() + kUp * 0.3f);
        // Start and end are the same point, so the hand stays over the bed; the first sowing takes
        // it away.
        field.Sown.Add(&AddHandHint(screen, bed, bed), &Node::DestroyNow);
    }
    Node& sign = AddModel(scene, "farm/sign", {.name = "OpenNewField", .touchable = true});
    OnTouch(sign, Bind(farm, &Farm::OpenNewField));
    sign.Pressed.Add([&sign] { Tween::Punch(sign, {0.15f, -0.15f, 0}, 0.5f); });
    farm.nextfarmfieldsige = sign;
    farm.openfarmfield = StartHidden(AddSpray(scene, {}, Stars(40, 30, {2, 4}, kPink)));

    AnswersBackKey(AddBackButton(screen, "ButtonClose", Bind(ui, &UIFarm::ButtonClose)));
    AddButton(screen, "ButtonFarmHouse", {.at = {648, 1090}, .icon = "farm/beets_bunch", .color = kSun},
              Bind(ui, &UIFarm::ButtonFarmHouse))
        .Self()
        .Child("Icon")
        .SetScale(1.2f);
    // A box without a model of its own; a press on it does what the farm house button does.
    Node& barn = scene.AddChild("Barn", {0.9f, 1, 6.4f});
    barn.Add<BoxCollider>(Vec3(2.2f, 2, 1.5f));
    OnTouch(barn, Bind(ui, &UIFarm::ButtonFarmHouse));
    AddWalletPill(screen, {616, kTopRow + 16}, 180);
    AddExperience(farm, ui);
}

void WireSceneFarmHouse(Node& scene) {
    Environment& indoors = scene.Add<Environment>();
    indoors.ShadowCentre = {0, 2, 1.5f};
    indoors.SunDirection = {-0.25f, 0.35f, -0.9f};
    const Camera& camera = AddCamera(scene, {.at = {0, 3.1f, -7.6f}, .lookAt = {0, 2.4f, 2}});
    AddModel(scene, "farm/pantry", {.still = true});
    const PetRig pet = AddPet(scene, {.at = {-0.7f, 0, 0.9f}, .yaw = 168, .scale = 0.8f, .start = "idle"});
    AddStoredOutfit(pet);
    AnswerTaps(pet);
    AddMusic(scene, "farm/tune");

    Node& screen = AddCanvas(scene);
    AnswersBackKey(AddBackButton(screen, "ButtonClose", Bind(screen.Add<UIFarmHouse>(), &UIFarmHouse::ButtonClose)));
    for (int kind = 0; kind < Farm::kKinds; ++kind) {
        // Three columns, filled from the top row down: kind 0 is at x -1.15 and height 4.1, kind 8
        // at x 1.15 and height 1.7.
        const Vec3 at(1.15f * static_cast<float>(kind % 3 - 1), 4.1f - 1.2f * static_cast<float>(kind / 3), 2.05f);
        PlantNum& harvest = scene.AddChild(std::string("Harvest:") + kKinds[kind]).Add<PlantNum>();
        Node& plant = AddModel(harvest.Self(), Crop(kind) + "_bunch", {.at = at, .scale = 0.66f, .touchable = true});
        // The kind is captured by value, as the loop variable is gone at the time of a press; the
        // last argument of PlaySound climbs with it from 0.8 to 1.44.
        plant.Pressed.Add([&plant, kind] {
            Tween::Punch(plant, {-0.2f, 0.25f, -0.2f}, 0.6f);
            PlaySound(Sounds::kPop, 1, 0.8f + 0.08f * static_cast<float>(kind));
        });
        // Each crate bears a picture of what belongs in it.
        AddIcon(screen, Crop(kind) + "_icon", OnScreen(camera, at + Vec3(-0.2f, -0.05f, -0.28f)), 50);
        // The group gets no position here; the card keeps 42 to the right and 12 below wherever
        // the group stands.
        Node& badge = AddGroup(screen, std::string("Count:") + kKinds[kind]);
        AddLabel(AddCard(badge, {.at = {42, -12}, .size = {72, 56}, .color = kSun}), "",
                 {.size = {60, 48}, .fontSize = 38});
        harvest.plane_tag = kind;
        harvest.plant = plant;
        harvest.uinum = badge;
    }
}

} // namespace chirpo
