/*
 * Lays out the yard's screen: the left column of buttons, the map of places, the row of five
 * actions, and the panels for more apps, rating and leaving. AddYardScreen creates the UIOutDoor
 * component, connects it to the pet, the HUD and the app's pause and quit events, then calls the
 * helpers. The helpers bind buttons to UIOutDoor's methods and store the panels they build in its
 * fields, so it can open and close them. Buttons in the menu group show only in the yard, while
 * the panels hang from the screen itself.
 */
#include "engine/scene/scenes.h"
#include "kit/panels.h"
#include "platform/product.h"
#include "rooms/mute_beep.h"
#include "rooms/ui_more_app.h"
#include "rooms/ui_out_door.h"
#include "scenes/ads.h"
#include "scenes/chat.h"
#include "scenes/dance.h"
#include "scenes/guide.h"
#include "scenes/species_props.h"
#include "scenes/weather_picker.h"
#include "scenes/yard.h"
#include "scenes/yard_toys.h"

namespace chirpo {
namespace {

// A pitch of 108 leaves a gap of 12 between buttons of 96. Slot 0 is level with kSettingsAt, and
// each further slot is one pitch lower.
constexpr float kButtonSize = 96, kColumnPitch = 108;
constexpr float kLeftColumn = 64, kActionRow = 212;
constexpr Vec2 kRateAt{656, 794}, kNativeAdAt{656, 682}, kPromoAt{656, 546};
constexpr Vec2 kPhotoAt{548, 1010};
/// Between the level and the coins.
constexpr Vec2 kChatScreenAt{353, kHudTopRow};

/// The left edge, from the top, holds the map of places, then what a child goes to most.
constexpr Vec2 InLeftColumn(int slot) { return {kLeftColumn, kSettingsAt.y - kColumnPitch * static_cast<float>(slot)}; }
// Slots are fixed places, not an order of filling: a button that is left out leaves a gap, and the
// others stay where they are.
constexpr int kPlacesSlot = 0, kGamesSlot = 1, kDressUpSlot = 2, kDanceSlot = 3;
/// Kept for the guide's help button. The chat's slot holds its talk button.
[[maybe_unused]] constexpr int kHelpSlot = 4;
// The weather has the last slot because just one species gets it, so its absence leaves no hole in
// the column.
constexpr int kChatSlot = 5, kWeatherSlot = 6;

// The scene name only decides whether the button is made; where a tap leads is up to the method in
// `go`. The operation is the button's node name.
struct Trip {
    const char *scene, *operation, *icon, *caption;
    Color color;
    void (UIOutDoor::*go)();
};

// These two have buttons of their own in the left column, so they are not repeated on the map.
const Trip kGamesTrip{"SmallGamesScene", "SmallGames", "🎮", "Games", kGrape, &UIOutDoor::SmallGames};
const Trip kDressUpTrip{"SceneDressUp", "GoDressUp", "🎩", "Dress up", kPink, &UIOutDoor::GoDressUp};

/// On the map, in this order.
const std::array<Trip, 8> kPlaces{{
    {"SceneLivingRoom", "GoLivingRoom", "🏠", "Home", kSky, &UIOutDoor::GoLivingRoom},
    {"SceneKitchen", "GoKitChen", "🍳", "Kitchen", kSun, &UIOutDoor::GoKitChen},
    {"SceneBedRoom", "GoBedRoom", "🛏", "Bedtime", kPink, &UIOutDoor::GoBedRoom},
    {"SceneFarm", "GoFarm", "farm/barn", "Farm", kGrass, &UIOutDoor::GoFarm},
    {"SceneZoo", "GoZoo", "🦓", "Zoo", kGrass, &UIOutDoor::GoZoo},
    {"LoadingRacer", "GoRacer", "🏎", "Racing", kCoral, &UIOutDoor::GoRacer},
    {"EnglishStudyMain", "StudyEnglish", "📚", "Letters", kSky, &UIOutDoor::StudyEnglish},
    {"MathMenu", "GoMath", "🔢", "Numbers", kGrape, &UIOutDoor::GoMath},
}};

void AddTripButton(UIOutDoor& screen, const Trip& trip, int slot) {
    if (!Scenes::Exists(trip.scene)) return;
    AddButton(*screen.MenuPanel, trip.operation, {InLeftColumn(slot), trip.icon, trip.color, kButtonSize},
              Bind(screen, trip.go));
}

/// A card of big picture tiles, each with a word under it, for the places beyond the yard.
void AddPlacesPanel(UIOutDoor& screen) {
    // Pointers into kPlaces stay valid because that table lives as long as the program.
    std::vector<const Trip*> places;
    for (const Trip& trip : kPlaces)
        if (Scenes::Exists(trip.scene)) places.push_back(&trip);
    // With nowhere to go, neither the panel nor the button that opens it is made, and
    // screen.PlacesPanel is left unset.
    if (places.empty()) return;

    constexpr float kTile = 164, kColumns = 3;
    constexpr Vec2 kPitch{196, 236};
    // Rounds up to whole rows: 6 places take 2 rows, 7 or 8 take 3. The 3 here has to change
    // together with kColumns.
    const int count = static_cast<int>(places.size()), rows = (count + 2) / 3;
    // The card grows with its rows: three rows give 250 + 3 * 236 = 958.
    const Vec2 size{640, 250 + kPitch.y * static_cast<float>(rows)};
    const Panel panel = AddPanel(screen.Self(), "PlacesPanel", {size, "🗺", "Let's go!", kGrass});
    // The first row sits under the title.
    const float drop = GridCell(0, count, kColumns, kPitch).y - (size.y / 2 - 300);
    for (int i = 0; i < count; ++i) {
        const Trip& trip = *places[i];
        // Shifts the grid so that its first row sits 300 below the card's top edge, however many
        // rows there are. On a card 958 tall that is y = 179.
        const Vec2 at = GridCell(i, count, kColumns, kPitch) - Vec2(0, drop);
        Button& tile = AddButton(panel.card, trip.operation,
                                 {.at = at, .icon = trip.icon, .color = trip.color, .size = kTile, .radius = 44},
                                 Bind(screen, trip.go));
        tile.Self().Child("Icon").SetScale(1.3f);
        AddLabel(panel.card, trip.caption, {.at = at - Vec2(0, kTile / 2 + 26), .size = {190, 44}, .fontSize = 32});
    }
    AddCloseButton(panel, "ClosePlaces", Bind(screen, &UIOutDoor::ClosePlaces));
    screen.PlacesPanel = panel.root;
    // Made last and only once the panel exists, so a tap on it has something to show.
    Button& open = AddButton(*screen.MenuPanel, "ShowPlaces", {InLeftColumn(kPlacesSlot), "🗺", kGrass, kButtonSize},
                             Bind(screen, &UIOutDoor::ShowPlaces));
    open.Self().Child("Icon").SetScale(1.15f);
}

void AddActionButtons(UIOutDoor& screen) {
    const std::array<const char*, 5> kIcons = ActionIcons();
    constexpr std::array kColors{kSky, kSun, kCoral, kGrape, kPink};
    for (int i = 0; i < 5; ++i) {
        // Actions count from 1, the same numbers that the yard's action effects are keyed by. The
        // number travels to ClickPlayerAni as text.
        const std::string action = std::to_string(i + 1);
        // Centred on 360 with a pitch of 116, which puts the buttons at x = 128, 244, 360, 476 and
        // 592.
        const Vec2 at(360 + (i - 2) * 116, kActionRow);
        Button& button =
            AddButton(*screen.MenuPanel, "ClickPlayerAni:" + action,
                      {.at = at, .icon = kIcons[i], .color = kColors[i], .size = kButtonSize, .radius = 32},
                      Bind(screen, &UIOutDoor::ClickPlayerAni, action));
        button.Self().Child("Icon").SetScale(1.2f);
    }
}

/// All our apps, a tile and a name each, in a list that scrolls. The more-apps panel opens it.
Node& AddMoreAppList(UIOutDoor& screen, const std::vector<OurApp>& apps) {
    constexpr Vec2 kSize{660, 1120}, kPitch{204, 236};
    constexpr float kTile = 156;
    const Panel panel = AddPanel(screen.Self(), "MoreAppList", {kSize, "🐾", "Even more friends", kGrape});
    // This list has its own component with its own links, separate from those that the smaller
    // panel keeps on the screen.
    UIMoreApp& more = panel.root.Add<UIMoreApp>();
    ScrollList& list = AddScrollList(panel.card, "Apps", {0, -84}, {620, 860});
    const int count = static_cast<int>(apps.size());
    for (int i = 0; i < count; ++i) {
        const OurApp& app = apps[static_cast<size_t>(i)];
        const std::string index = std::to_string(i);
        // Links go in by the same index that the tile passes to ClickMoreApp. Skipping an app here
        // without skipping its tile would send later tiles to the wrong link.
        more.moreApp.push_back(StoreLink(app.packageId));
        Node& cell = AddGroup(*list.Content, "App" + index, GridCell(i, count, 3, kPitch), kPitch - Vec2(8));
        Button& tile = AddButton(cell, "ClickMoreApp:" + index,
                                 {.at = {0, 28}, .icon = app.icon, .color = app.color, .size = kTile, .radius = 44},
                                 Bind(more, &UIMoreApp::ClickMoreApp, index));
        tile.Self().Child("Icon").SetScale(1.3f);
        AddLabel(cell, app.animal, {.at = {0, -84}, .size = {kPitch.x - 8, 44}, .fontSize = 32});
    }
    // Holds a Ref to the root because the local panel is gone by the time the button is tapped.
    AddCloseButton(panel, "CloseMoreAppList", [root = Ref(panel.root)] { root->SetActive(false); });
    screen.MoreAppList = panel.root;
    return panel.root;
}

void AddMoreAppPanel(UIOutDoor& screen) {
    constexpr Vec2 kSize{620, 1060}, kPitch{180, 170};
    const std::vector<OurApp> apps = OurApps();
    const Panel panel = AddPanel(screen.Self(), "MoreAppPanel", {kSize, "🐾", "More friends"});
    // The panel takes the first kYardApps apps, or fewer if there are not that many, while the
    // scrolling list below gets the whole set.
    const int count = std::min(kYardApps, static_cast<int>(apps.size()));
    for (int i = 0; i < count; ++i) {
        const OurApp& app = apps[static_cast<size_t>(i)];
        const std::string index = std::to_string(i);
        // Position i must match the index given to the button, as ClickMoreApp receives just that
        // number.
        screen.moreApp.push_back(StoreLink(app.packageId));
        const Vec2 at = GridCell(i, count, 3, kPitch) - Vec2(0, 10);
        Button& button = AddButton(panel.card, "ClickMoreApp:" + index,
                                   {.at = at, .icon = app.icon, .color = app.color, .size = 156, .radius = 44},
                                   Bind(screen, &UIOutDoor::ClickMoreApp, index));
        button.Self().Child("Icon").SetScale(1.3f);
    }
    AddCloseButton(panel, "CloseMoreApp", Bind(screen, &UIOutDoor::CloseMoreApp));
    screen.MoreAppPanel = panel.root;
    // The rest of our apps, at the foot.
    Ref<Node> list = AddMoreAppList(screen, apps);
    AddButton(panel.card, "ShowMoreAppList",
              {.at = {0, -kSize.y / 2 + 98},
               .icon = Icons::kPlus,
               .color = kGrape,
               .size = 104,
               .width = 280,
               .text = "More"},
              [list] {
                  // The list is a separate node under the screen, so the reference is checked at
                  // the time of the tap.
                  if (list) list->SetActive(true);
              });
}

/// The panel's backdrop darkens from clear as the panel opens.
ColorTween& AddBackFade(const Panel& panel) {
    Node& back = panel.root.Child("Backdrop");
    ColorTween& fade = back.Add<ColorTween>();
    // The tint as built becomes the end of the fade, so this must be read before anything changes
    // it. The start is the same colour with no alpha, which keeps the hue steady as it darkens.
    fade.To = back.Need<Widget>().Tint;
    fade.From = fade.To.WithAlpha(0);
    return fade;
}

void AddRatePanel(UIOutDoor& screen) {
    const Panel panel = AddPanel(screen.Self(), "RatePanel", {{600, 620}, "💖", "Do you like Chirpo?", kPink});
    // Captures by reference, which is sound because it is used only within this function. The
    // three calls below step down by 128: 60, -68 and -196.
    const auto add = [&](const char* name, float y, const char* icon, const char* text, Color color,
                         void (UIOutDoor::*action)()) -> Button& {
        return AddButton(panel.card, name, {.at = {0, y}, .icon = icon, .color = color, .width = 460, .text = text},
                         Bind(screen, action));
    };
    add("Rate", 60, "👍", "Rate", kGrass, &UIOutDoor::Rate);
    add("Share", -68, "💬", "Share", kSky, &UIOutDoor::Share);
    // Two handlers on one button: the first closes this panel and the second opens the more-apps
    // panel, so the two do not stay open together.
    add("ShowMoreApp", -196, "🐾", "More friends", kSun, &UIOutDoor::CloseRatePanel)
        .Clicked.Add(&screen, &UIOutDoor::ShowMoreApp);
    AddCloseButton(panel, "CloseRatePanel", Bind(screen, &UIOutDoor::CloseRatePanel));
    screen.RatePanel = panel.root;
    screen.RateBack = AddBackFade(panel);
}

} // namespace

// The order matters: MenuPanel is set before the helpers that add buttons to it, and the pet must
// already carry a PlayerAniController.
void AddYardScreen(Node& scene, const Room& yard, UIHUD& hud) {
    scene.AddChild("MuteBeep").Add<MuteBeep>();
    UIOutDoor& screen = AddCanvas(scene, "UIOutDoor").Add<UIOutDoor>();
    screen.playerSet = yard.pet->Need<PlayerAniController>();
    screen.CoinObj = hud.Self().Child("Coins");
    // Looks inside the HUD's "Coins" node for its label, so CoinObj has to be set first.
    screen.CoinLabel = screen.CoinObj->GetInChildren<Label>();
    Node& menu = AddGroup(screen.Self(), "Panel_Menu");
    screen.MenuPanel = menu;
    hud.RoomLeft.Add(&screen, &UIOutDoor::ExitOutScene);
    // Shows the menu only in the yard. Panels are children of the screen instead, so this switch
    // does not hide them.
    hud.RoomEntered.Add(&menu, [&menu](RoomId room) { menu.SetActive(room == RoomId::OutDoor); });
    // Pausing and quitting both lead to the same method, so it has to cope with being called more
    // than once in a session.
    Lifecycle::Paused.Add(&screen, &UIOutDoor::SetNitifi);
    Lifecycle::Quitting.Add(&screen, &UIOutDoor::SetNitifi);

    AddPlacesPanel(screen);
    AddTripButton(screen, kGamesTrip, kGamesSlot);
    AddTripButton(screen, kDressUpTrip, kDressUpSlot);
    AddActionButtons(screen);
    AddButton(menu, "ShowRatePanel", {kRateAt, "💖", kCream, kButtonSize}, Bind(screen, &UIOutDoor::ShowRatePanel));
    AddHubNativeAd(menu, kNativeAdAt);
    AddPromoButton(menu, kPromoAt);
    AddDanceMode(yard, screen, InLeftColumn(kDanceSlot));
    AddHelpButton(menu, InLeftColumn(kHelpSlot));
    // The picker also adds the weathers to the yard, so other species get neither the button nor
    // the weathers.
    if (Product::Pet() == "Dalmatian") AddWeatherPicker(screen, yard, hud, InLeftColumn(kWeatherSlot));

    AddMoreAppPanel(screen);
    AddRatePanel(screen);
    AddPhotoButton(screen, yard, kPhotoAt);
    AddToyBox(screen, yard, hud);
    AddYardChat(screen, yard, kChatScreenAt, InLeftColumn(kChatSlot));
    const Panel exit =
        AddConfirmPanel(screen.Self(), "ExitPanel", "👋", "Say goodbye?", {"Exit", Bind(screen, &UIOutDoor::Exit)},
                        {"HideExitPanel", Bind(screen, &UIOutDoor::HideExitPanel)});
    // The screen keeps the panel's root and its fade in separate fields, as it does for the rate
    // panel.
    screen.ExitPanel = exit.root;
    screen.ExitBack = AddBackFade(exit);
}

} // namespace chirpo
