/*
 * Builds the HUD shared by the hub and the single-room scenes: a row of room doors with need
 * gauges, the level gauge, the wallet and the coin offer. AddHud walks the door table, skips rooms
 * the scene lacks, and stores each room's root, pet and gauge in the UIHUD fields that the table
 * points to. After that the parts react to the HUD's RoomEntered and RoomLeft signals. What hangs
 * under _game_obj can be hidden as one group; the wallet and its panel hang from the HUD's own
 * node instead.
 */
#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "core/ui/pet_name_panels.h"
#include "core/ui/ui_living_room.h"
#include "engine/render/screen.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "scenes/level_panels.h"
#include "scenes/rooms.h"
#include "scenes/wallet.h"

namespace chirpo {
namespace {

constexpr float kGaugeRow = 80, kGaugeSize = 128, kGaugePitch = 140;

/// How one room appears in the HUD.
struct Door {
    RoomId room;
    const char *operation, *icon;
    // Pointers to members let one loop in AddHud fill a different set of UIHUD fields for each
    // room.
    void (UIHUD::*open)();
    Ref<StatGauge> UIHUD::*gauge;
    Ref<Node> UIHUD::*camera, UIHUD::*player;
};

// The doors stand from left to right in this order, whatever the order of the rooms passed to
// AddHud.
const std::array<Door, 5> kDoors{{
    {RoomId::OutDoor, "OpenOutDoorScene", "🌳", &UIHUD::OpenOutDoorScene, &UIHUD::button_outdoor, &UIHUD::outdoor_camera,
     &UIHUD::outdoor_player},
    {RoomId::LivingRoom, "OpenLivingRoomScene", "🛋", &UIHUD::OpenLivingRoomScene, &UIHUD::button_indoor,
     &UIHUD::livingroom_camera, &UIHUD::livingroom_player},
    {RoomId::Kitchenroom, "OpenKitchenScene", "🍎", &UIHUD::OpenKitchenScene, &UIHUD::button_kitchenroom,
     &UIHUD::kitchen_camera, &UIHUD::kitchen_player},
    {RoomId::BathRoom, "OpenBathRoomScene", "🛁", &UIHUD::OpenBathRoomScene, &UIHUD::button_bathroom,
     &UIHUD::bathroom_camera, &UIHUD::bathroom_player},
    {RoomId::BedRoom, "OpenBedRoomScene", "🌙", &UIHUD::OpenBedRoomScene, &UIHUD::button_bedroom, &UIHUD::bedroom_camera,
     &UIHUD::bedroom_player},
}};

// Builds the button, then hands its warning, fill and value parts to a StatGauge on the same node,
// which the caller stores in the HUD.
StatGauge& AddDoor(UIHUD& hud, const Door& door, float x) {
    const NeedButton need =
        AddNeedButton(*hud._game_obj, door.operation, door.icon, {x, kGaugeRow}, kGaugeSize, Bind(hud, door.open));
    Node& place = need.place;
    Image& face = need.face;
    StatGauge& gauge = place.Add<StatGauge>();
    gauge.Good = kGood;
    gauge.Low = kLow;
    gauge.SpriteProgressBg = need.warning;
    gauge.SpriteProgress = need.fill;
    gauge.CurrentValue = need.value;

    // The captured references name the node and the image themselves, so they outlast the local
    // need. The room is copied. Each door hears each change and decides for itself whether it is
    // the one entered: that door turns sunny and grows to 1.06, the others turn cream and shrink
    // to 0.94.
    hud.RoomEntered.Add(&place, [&place, &face, room = door.room](RoomId entered) {
        face.Tint = entered == room ? kSun.Lighter(0.35f) : kCream;
        Tween::Scale(place, entered == room ? 1.06f : 0.94f, 0.3f).With(Ease::OutBack).Unscaled();
    });
    return gauge;
}

void AddLevel(UIHUD& hud, float left) {
    Node& level = AddGroup(*hud._game_obj, "Level", {left, kHudTopRow});
    LevelGauge& gauge = level.Add<LevelGauge>();
    gauge.pro_currentExp = AddBar(level, "Experience", {176, 0}, {190, 48}, kGrape);
    // Starts empty until the LevelGauge is given real progress.
    gauge.pro_currentExp->SetFill(0);
    AddIcon(level, Icons::kStar, {54, 2}, 112);
    gauge.current_level = AddLabel(level, "1", {.at = {54, -4}, .size = {54, 48}, .fontSize = 42, .name = "Number"});
    hud.LevelFill = gauge;
    // A tap area with no picture, 256 wide around x = 128, laid over the star and most of the bar
    // so that both open the level panel.
    MakeButton(AddGroup(level, "ShowPanelLevel", {128, 0}, {256, 104}), UIPanelLevel::Show);
}

void AddFullSleepOffer(UIHUD& hud) {
    Button& offer = AddButton(*hud._game_obj, "ButtonFullSleep", {.at = {76, 260}, .icon = "💤", .color = kGrape},
                              Bind(hud, &UIHUD::ButtonFullSleep));
    offer.Clicked.Add([] {
        PlaySound(Sounds::kSparkle);
        SparkleOnScreen(Screen::Size() / 2.f, kGrape);
    });
    // The price hangs from the button's Body, so it moves and scales along with it.
    Node& price = AddCard(offer.Self().Child("Body"), {.at = {0, -62}, .size = {116, 50}, .name = "Price"});
    AddIcon(price, Icons::kCoin, {-28, 0}, 40);
    AddLabel(price, std::to_string(UIHUD::kFullSleepPrice), {.at = {18, 0}, .size = {52, 38}, .fontSize = 32});
    hud._panelfullsleep = offer.Self();
}

/// Outside what the HUD hides, since the furniture picker needs both the balance and the panel.
void AddWallet(UIHUD& hud) {
    // The label's parent is the pill itself, which is where the plus sign and its tap area have to
    // go.
    Node& pill = *AddWalletPill(hud.Self(), kCoinsAt, 250).coinLabel->Self().Parent();

    // The wallet's own way to the coin offer, only where there are ads to watch.
    if (AdStage::HasFill()) {
        // Decided once, while the HUD is built; ads that turn up later don't add the button.
        Node& more = AddGroup(pill, "ShowAdsPanel", {}, {260, 96});
        MakeButton(more, Bind(hud, &UIHUD::ShowAdsPanel));
        AddIcon(AddCard(more, {.at = {-62, -26}, .size = {44, 44}, .color = kGood}), Icons::kPlus, {}, 24);
    }

    // Where a room opens the offer and no video is there, the tick says so rather than doing nothing.
    const auto watch = [&hud] {
        // Readiness is read before WatchAds runs, so the message reflects what was there at the
        // moment of the tap, whatever that call changes. No ads manager at all counts as no video.
        const MobileAdsManager* ads = MobileAdsManager::Instance ? MobileAdsManager::Instance.Get() : nullptr;
        const bool ready = ads && ads->IsCanShowReward();
        hud.WatchAds();
        if (ready) return;
        PlaySound(Sounds::kWrong);
        Desktop::Toasted.Raise({"No video right now", "icons/no_video"});
    };
    const std::string question = "Watch a video\nfor " + std::to_string(UIHUD::kCoinsForAnAd) + " coins?";
    hud.WatchAdsPanel = AddConfirmPanel(hud.Self(), "WatchAdsPanel", Icons::kCoin, question, {"WatchAds", watch},
                                        {"CancelAdsPanel", Bind(hud, &UIHUD::CancelAdsPanel)})
                            .root;
}

// ExitLiving is connected to RoomLeft without a filter here, whereas EnterLiving is called just
// when the room entered is the living room.
void FollowRoomChanges(UIHUD& hud, UILivingRoom& screen) {
    hud.RoomLeft.Add(&screen, &UILivingRoom::ExitLiving);
    hud.RoomEntered.Add(&screen, [&screen](RoomId entered) {
        if (entered == RoomId::LivingRoom) screen.EnterLiving();
    });
}

} // namespace

UIHUD& AddHud(Node& scene, const std::vector<Room>& rooms) {
    // Rooms' own canvases come and go, and must not end up over the HUD.
    UIHUD& hud = AddCanvas(scene, "Hud", kScreenOrder + 1).Add<UIHUD>();
    hud._game_obj = AddGroup(hud.Self(), "Root");
    // The first room is the starting one, so rooms must not be empty.
    hud.CurrentRoom = rooms.front().id;

    // Centres the row for the number of rooms given. On a screen 720 wide, five doors run from
    // (720 - 560) / 2 = 80 to 640, and a single door stands at 360.
    float x = (Screen::Size().x - kGaugePitch * static_cast<float>(rooms.size() - 1)) / 2;
    for (const Door& door : kDoors) {
        const auto room = std::ranges::find(rooms, door.room, &Room::id);
        // Skipping before x is advanced leaves no gap in the row for a missing room.
        if (room == rooms.end()) continue;
        hud.*door.camera = room->root;
        hud.*door.player = room->pet;
        hud.*door.gauge = AddDoor(hud, door, std::exchange(x, x + kGaugePitch));
        // Leaves the starting room as the one active room.
        room->root.SetActive(door.room == hud.CurrentRoom);
        if (door.room == RoomId::BathRoom) hud.bathroom_statetrgger = room->stateTrigger;
        if (auto* screen = room->canvas.Get<UILivingRoom>()) FollowRoomChanges(hud, *screen);
        if (door.room == RoomId::BedRoom) AddFullSleepOffer(hud);
    }
    // Outside the yard the gauge starts 128 further right; the kitchen's own scene, for one, adds
    // a back button to the same group.
    AddLevel(hud, hud.CurrentRoom == RoomId::OutDoor ? 8 : 136);
    AddWallet(hud);
    // The scene must already have a Stats child carrying the PLayerStateManager.
    AddLevelPanels(scene, scene.Child("Stats").Need<PLayerStateManager>());
    return hud;
}

} // namespace chirpo
