#include "engine/scene/scenes.h"
#include "kit/panels.h"
#include "rooms/ui_out_door.h"
#include "scenes/ads.h"
#include "scenes/dance.h"
#include "scenes/yard.h"
#include "scenes/yard_toys.h"

namespace chirpo {
namespace {

constexpr float kButtonSize = 96, kColumnPitch = 108;
constexpr float kLeftColumn = 64, kActionRow = 212;
constexpr Vec2 kRateAt{656, 794}, kNativeAdAt{656, 682}, kPromoAt{656, 546};
/// Beside the columns, since the lawn below them belongs to the toy box.
constexpr Vec2 kDanceAt{172, 1010}, kPhotoAt{548, 1010};

struct Trip {
    const char *scene, *operation, *icon;
    Color color;
    void (UIOutDoor::*go)();
};

const std::array<Trip, 10> kTrips{{
    {"SmallGamesScene", "SmallGames", "🎮", kGrape, &UIOutDoor::SmallGames},
    {"SceneLivingRoom", "GoLivingRoom", "🏠", kSky, &UIOutDoor::GoLivingRoom},
    {"SceneKitchen", "GoKitChen", "🍳", kSun, &UIOutDoor::GoKitChen},
    {"SceneBedRoom", "GoBedRoom", "🛏", kPink, &UIOutDoor::GoBedRoom},
    {"SceneFarm", "GoFarm", "farm/barn", kGrass, &UIOutDoor::GoFarm},
    {"LoadingRacer", "GoRacer", "🏎", kSun, &UIOutDoor::GoRacer},
    {"EnglishStudyMain", "StudyEnglish", "📚", kSky, &UIOutDoor::StudyEnglish},
    {"MathMenu", "GoMath", "🔢", kGrass, &UIOutDoor::GoMath},
    {"SceneZoo", "GoZoo", "🦓", kGrass, &UIOutDoor::GoZoo},
    {"SceneDressUp", "GoDressUp", "🎩", kPink, &UIOutDoor::GoDressUp},
}};

/// Down the left edge. What does not fit there goes along the top, over the pet's head.
void AddTripButtons(UIOutDoor& screen) {
    constexpr int kInColumn = 6;
    int place = 0;
    for (const Trip& trip : kTrips) {
        if (!Scenes::Exists(trip.scene)) continue;
        const Vec2 steps = place < kInColumn ? Vec2(0, -place) : Vec2(place - kInColumn + 2, 0);
        ++place;
        AddButton(*screen.MenuPanel, trip.operation,
                  {Vec2(kLeftColumn, kSettingsAt.y) + steps * kColumnPitch, trip.icon, trip.color, kButtonSize},
                  Bind(screen, trip.go));
    }
}

void AddActionButtons(UIOutDoor& screen) {
    constexpr std::array kIcons{"🤸", "🌀", "🤧", "🙌", "🎵"};
    constexpr std::array kColors{kSky, kSun, kCoral, kGrape, kPink};
    for (int i = 0; i < 5; ++i) {
        const std::string action = std::to_string(i + 1);
        const Vec2 at(360 + (i - 2) * 116, kActionRow);
        Button& button =
            AddButton(*screen.MenuPanel, "ClickPlayerAni:" + action,
                      {.at = at, .icon = kIcons[i], .color = kColors[i], .size = kButtonSize, .radius = 32},
                      Bind(screen, &UIOutDoor::ClickPlayerAni, action));
        button.Self().Child("Icon").SetScale(1.2f);
    }
}

void AddMoreAppPanel(UIOutDoor& screen) {
    const Panel panel = AddPanel(screen.Self(), "MoreAppPanel", {{620, 800}, "🐾", "More friends"});
    const std::vector<Advert> pets = OtherPetAdverts();
    const int count = static_cast<int>(pets.size());
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        screen.moreApp.push_back(StoreLink(pets[i].packageId));
        const Vec2 at = GridCell(i, count, 3, {186, 186}) - Vec2(0, 74);
        Button& button = AddButton(panel.card, "ClickMoreApp:" + index,
                                   {.at = at, .icon = pets[i].icon, .color = pets[i].color, .size = 172, .radius = 44},
                                   Bind(screen, &UIOutDoor::ClickMoreApp, index));
        button.Self().Child("Icon").SetScale(1.35f);
    }
    AddCloseButton(panel, "CloseMoreApp", Bind(screen, &UIOutDoor::CloseMoreApp));
    screen.MoreAppPanel = panel.root;
}

void AddRatePanel(UIOutDoor& screen) {
    const Panel panel = AddPanel(screen.Self(), "RatePanel", {{600, 620}, "💖", "Do you like Chirpo?", kPink});
    const auto add = [&](const char* name, float y, const char* icon, const char* text, Color color,
                         void (UIOutDoor::*action)()) -> Button& {
        return AddButton(panel.card, name, {.at = {0, y}, .icon = icon, .color = color, .width = 460, .text = text},
                         Bind(screen, action));
    };
    add("Rate", 60, "👍", "Rate", kGrass, &UIOutDoor::Rate);
    add("Share", -68, "💬", "Share", kSky, &UIOutDoor::Share);
    add("ShowMoreApp", -196, "🐾", "More friends", kSun, &UIOutDoor::CloseRatePanel)
        .Clicked.Add(&screen, &UIOutDoor::ShowMoreApp);
    AddCloseButton(panel, "CloseRatePanel", Bind(screen, &UIOutDoor::CloseRatePanel));
    screen.RatePanel = panel.root;
}

} // namespace

void AddYardScreen(Node& scene, const Room& yard, UIHUD& hud) {
    UIOutDoor& screen = AddCanvas(scene, "UIOutDoor").Add<UIOutDoor>();
    screen.playerSet = yard.pet->Need<PlayerAniController>();
    screen.CoinObj = hud.Self().Child("Coins");
    screen.CoinLabel = screen.CoinObj->GetInChildren<Label>();
    Node& menu = AddGroup(screen.Self(), "Panel_Menu");
    screen.MenuPanel = menu;
    hud.RoomLeft.Add(&screen, &UIOutDoor::ExitOutScene);
    hud.RoomEntered.Add(&menu, [&menu](RoomId room) { menu.SetActive(room == RoomId::OutDoor); });
    Lifecycle::Paused.Add(&screen, &UIOutDoor::SetNitifi);
    Lifecycle::Quitting.Add(&screen, &UIOutDoor::SetNitifi);

    AddTripButtons(screen);
    AddActionButtons(screen);
    AddButton(menu, "ShowRatePanel", {kRateAt, "💖", kCream, kButtonSize}, Bind(screen, &UIOutDoor::ShowRatePanel));
    AddHubNativeAd(menu, kNativeAdAt);
    AddPromoButton(menu, kPromoAt);
    AddDanceMode(yard, screen, kDanceAt);

    AddMoreAppPanel(screen);
    AddRatePanel(screen);
    AddPhotoButton(screen, yard, kPhotoAt);
    AddToyBox(screen, yard, hud);
    screen.ExitPanel =
        AddConfirmPanel(screen.Self(), "ExitPanel", "👋", "Say goodbye?", {"Exit", Bind(screen, &UIOutDoor::Exit)},
                        {"HideExitPanel", Bind(screen, &UIOutDoor::HideExitPanel)})
            .root;
}

} // namespace chirpo
