/*
 * Builds the racer menu scene in code: a 3D garage with a turning car, and over it a landscape
 * canvas with the top bar, the maps tab and the cars tab. WireRacerMenu runs the helpers in turn;
 * they create the widgets, store them in the fields of UIRacerMenu, UIRacerMaps and UIRacerCars,
 * and bind the buttons to those components' methods. Order counts, because the cars tab copies
 * fields that earlier helpers set on the menu, and because tabs, panels, maps and cars are paired
 * by their index in parallel vectors. The turntable joins the two halves: the chosen car and the
 * stand for previews are both its children.
 */
#include "racing/menus/scene.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "racing/menus/racer_menu.h"

#include <fmt/core.h>

namespace chirpo::Racing {
namespace {

constexpr const char *kPointerLeft = "icons/pointer_left", *kPointerRight = "icons/pointer_right";

// The tiles are placed around level 2, so a different count also needs a new centre in
// AddLevelTile.
constexpr int kLevels = 3;
// `picture` is a base name: the tile shows it as it is, and the map's panel adds "_wide", so each
// entry needs both images.
struct MapLook {
    const char *picture, *title;
    Color color;
};
// The index here is the number passed to SelectMap and, plus one, the number in the names "Map1"
// to "Map4". AddMapsTab and the car tiles count with a literal 4, so a change in length has to be
// made there too.
constexpr std::array<MapLook, 4> kMaps{{{"racing/map_meadow", "Meadow", kGrass},
                                        {"racing/map_beach", "Beach", kSun},
                                        {"racing/map_snow", "Snow", kSky},
                                        {"racing/map_town", "Night Town", kGrape}}};
/// The panels keep to the left of the turntable, which fills the screen's right third.
constexpr float kPanelX = 478, kPanelWidth = 600;
// Indexed by the integer value of Stat, in the same order as kTypes in AddStatRow.
constexpr std::array<std::pair<const char*, Color>, 3> kStatLooks{{{"⚡", kCoral}, {"🔄", kSky}, {"🛑", kGrape}}};

/// Where the turntable stands in the garage, as the garage's art places it: right of the panels.
constexpr Vec3 kStage{3.2f, 0, 0.8f};

/// The car on show, turning slowly on the garage's turntable under two lamps.
Node& AddShowroom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0xFFE2B0;
    light.SkyHorizon = 0xFFE9C8;
    light.SunDirection = {-0.3f, 0.85f, -0.45f};
    light.Sun = 0xD8C4A0;
    light.AmbientUp = 0xD6CCC4;
    light.AmbientDown = 0xC8A888;
    light.ShadowRadius = 5;
    light.ShadowCentre = kStage;
    light.FogAmount = 0;
    // The camera aims well to the left of kStage (x -1.6 against 3.2), which pushes the turntable
    // to the right of the picture and leaves the left free for the panels.
    AddCamera(scene, {.at = {2.4f, 4.4f, -12}, .lookAt = {-1.6f, 1.9f, 2}, .fov = 40});
    AddModel(scene, "racing/garage", {.still = true});
    AddModel(scene, "racing/turntable_base", {.at = kStage, .still = true});
    AddModel(scene, "racing/garage_lamps", {.still = true, .castsShadow = false});
    // Unlike the base below it, this model is not marked still, because it spins; whatever is
    // added under it turns along.
    Node& turntable = AddModel(scene, "racing/turntable", {.at = kStage});
    // A full turn ends in the pose it began with, so restarting the loop shows no jump.
    Tween::Spin(turntable, {0, 360, 0}, 14).Loop(Tween::kForever, Tween::Restart);
    return turntable;
}

// The car starts at a twentieth of its size and pops up to full size, slightly overshooting on the
// way. The turn of 200 matches the chosen car's in WireRacerMenu, so both face the same way on the
// turntable.
void AddCarPreview(Node& parent, const CarInfo& car) {
    Node& model = AddModel(parent, "Cars/" + car.CarName, {.turn = {0, 200, 0}});
    model.SetScale(0.05f);
    Tween::Scale(model, 1, 0.45f).With(Ease::OutBack);
}

// Fills LevelProgress, LevelText and CoinText; AddCarsTab copies CoinText, so this has to run
// before it.
void AddTopBar(Node& screen, UIRacerMenu& menu) {
    AddBackButton(screen, "BackToGame", Bind(menu, &UIRacerMenu::BackToGame));
    Node& level = AddGroup(screen, "Level", {330, 660});
    menu.LevelProgress = AddBar(level, "LevelBar", {40, 0}, {220, 44}, kSun);
    AddIcon(level, Icons::kStar, {-90, 0}, 96);
    menu.LevelText = AddLabel(level, "1", {.at = {-90, -4}, .size = {60, 44}, .fontSize = 34, .color = kInk});
    menu.CoinText = AddPill(screen, "RacerCoins", Icons::kCoin, {680, 660}, 240);
    AddButton(screen, "ShowPanelAds", {.at = {862, 660}, .icon = Icons::kPlus, .color = kGood, .size = 96},
              Bind(menu, &UIRacerMenu::ShowPanelAds));
}

/// A sun-coloured ring round a toggle while it is on, so that the chosen tab or map stands out.
void RingWhenOn(Toggle& toggle, Vec2 size, float radius) {
    // The box reaches 8 beyond the toggle on every side and its corner radius grows by the same 8,
    // which keeps the gap even round the corners: a 120 toggle of radius 60 gets a 136 box of
    // radius 68.
    Image& ring =
        AddBox(toggle.Self(), {.size = size + Vec2(16), .color = kSun, .radius = radius + 8, .name = "Chosen"});
    ring.Ring = 8;
    Node& shown = ring.Self();
    // Changed reports later switches only, so the starting state is read here; otherwise a toggle
    // created on would begin with the wrong ring.
    shown.SetActive(toggle.IsOn());
    // Capturing the reference binds to the node itself, not to the local name, so the handler
    // stays valid after this function returns, for as long as the node lives.
    toggle.Changed.Add(&shown, [&shown](bool on) { shown.SetActive(on); });
}

// The order of the array gives the toggles their index, Maps 0 and Cars 1. The panels are pushed
// in that same order by AddMapsTab and then AddCarsTab, so a new or moved tab has to change in
// both places.
void AddTabs(Node& screen, UIRacerMenu& menu) {
    const struct {
        const char *name, *icon;
        Color color;
        float y;
    } tabs[] = {{"Maps", "🗺", kGrass, 470}, {"Cars", "🏎", kCoral, 320}};
    for (const auto& tab : tabs) {
        // The comparison goes through std::string to compare the letters rather than two pointers.
        // Maps is the tab that starts switched on.
        Toggle& toggle = AddToggle(screen, std::string("ClickMenus:") + tab.name,
                                   {.at = {80, tab.y}, .icon = tab.icon, .color = tab.color, .size = 120}, tab.icon,
                                   tab.name == std::string("Maps"));
        toggle.Clicked.Add(Bind(menu, &UIRacerMenu::ClickMenus, std::string(tab.name)));
        RingWhenOn(toggle, {120, 120}, 60);
        menu.Toogles.push_back(toggle);
    }
}

// The maps tab.

/// The pictures beside the words of the locked-level panel, one row for each way a level opens.
struct LockedPictures {
    Ref<Node> winFirst, ownMore;
};

// Builds one level's tile with its lock on top, and appends its button to the map's LevelButtons.
// `map` counts from 0 but `level` from 1.
Node& AddLevelTile(Node& parent, UIRacerMaps& maps, UIRacerLevel& levels, int map, int level, Color color,
                   const LockedPictures& pictures) {
    const std::string name = fmt::format("Level{}", level);
    // Levels 1, 2 and 3 land at x -180, 0 and 180; with tiles 150 wide that leaves gaps of 30.
    const Vec2 at((static_cast<float>(level) - 2) * 180, -22);
    Button& button = AddButton(parent, "SelectLevel:" + name,
                               {.at = at, .color = color, .size = 150, .text = std::to_string(level), .radius = 40},
                               Bind(maps, &UIRacerMaps::SelectLevel, name));
    button.Self().Child("Label").Need<Label>().FontSize = 84;
    // UIRacerLevel expects this child under the name "Lock".
    Node& lock = AddGroup(button.Self(), "Lock", {}, {150, 150});
    AddBox(lock, {.size = {140, 140}, .color = Color(0x3B2410).WithAlpha(0.6f), .radius = 34});
    // How it opens, for a child who cannot read the panel: the first maps' levels open one after the other, so the
    // lock points at the one before; the later maps' open with a better car.
    const bool chained = map < 2;
    // The padlock moves aside for the second picture: to the right of the pointer for maps 0 and
    // 1, up and to the right of the car for maps 2 and 3.
    AddIcon(lock, Icons::kLock, {chained ? 14.f : 18.f, chained ? 0.f : 14.f}, chained ? 76.f : 70.f);
    if (chained) AddIcon(lock, kPointerLeft, {-64, 0}, 64).Tint = kSun;
    else AddIcon(lock, "Cars/Car_2A", {-34, -42}, 76);
    // The lock carries its own button, as large as the tile, so that a tap on a locked level goes
    // to SelectLevelLocked instead of SelectLevel.
    Button& locked = MakeButton(AddGroup(lock, "SelectLevelLocked:" + name, {}, {150, 150}),
                                Bind(maps, &UIRacerMaps::SelectLevelLocked, name));
    // The pictures are captured by value because the struct is a local of AddMapsTab, gone by the
    // time of a tap. Both rows are set on every tap, since one panel serves all the maps and may
    // still show the other row from last time.
    locked.Clicked.Add([pictures, chained] {
        if (pictures.winFirst) pictures.winFirst->SetActive(chained);
        if (pictures.ownMore) pictures.ownMore->SetActive(!chained);
    });
    lock.SetActive(false);
    // Called with rising levels, so level n ends up at index n - 1.
    levels.LevelButtons.push_back(button);
    return button.Self();
}

/// Over the locked panel's words: a won level (its tile with the flag) pointing on to the lock; or a new car and a
/// higher star opening it.
LockedPictures AddLockedPictures(Node& card) {
    const auto tile = [](Node& row, Vec2 at, const std::string& text, Color color) -> Node& {
        Node& group = AddGroup(row, "Tile", at, {110, 110});
        AddBox(group, {.size = {110, 110}, .color = color.Lighter(0.2f), .radius = 30, .below = color});
        if (!text.empty())
            AddLabel(group, text,
                     {.size = {90, 90}, .fontSize = 60, .color = kWhite, .outline = kInk, .name = "Number"});
        return group;
    };
    const auto lockTile = [&](Node& row, Vec2 at) {
        Node& locked = tile(row, at, "", Color(0x6B5A4A));
        AddIcon(locked, Icons::kLock, {}, 70);
    };
    Node& winFirst = AddGroup(card, "WinFirst", {0, 70});
    AddIcon(tile(winFirst, {-130, 0}, "1", kGrass), "🏁", {34, 40}, 56);
    AddIcon(winFirst, kPointerRight, {0, 0}, 70).Tint = kSun;
    lockTile(winFirst, {130, 0});
    Node& ownMore = AddGroup(card, "OwnMore", {0, 70});
    AddIcon(ownMore, "Cars/Car_2A", {-180, 0}, 120);
    AddIcon(ownMore, Icons::kStar, {-60, 0}, 90);
    AddIcon(ownMore, kPointerRight, {50, 0}, 70).Tint = kSun;
    lockTile(ownMore, {170, 0});
    // Both rows stand at the same spot in the card, so one has to be hidden; a tap on a lock then
    // picks the right one.
    ownMore.SetActive(false);
    return {winFirst, ownMore};
}

/// A map's tile: a picture of its place, on a card of its colour.
Toggle& AddMapTile(Node& tab, UIRacerMaps& maps, int i) {
    constexpr Vec2 kTile{140, 118};
    const MapLook& look = kMaps[i];
    // Subtracting 1.5 centres four tiles on the panel: x is 250, 402, 554 and 706. At 140 wide
    // they leave gaps of 12, of which the chosen ring takes 8.
    Toggle& toggle = AddToggle(tab, fmt::format("SelectMap:{}", i),
                               {.at = {kPanelX + (static_cast<float>(i) - 1.5f) * 152, 490},
                                .icon = look.picture,
                                .color = look.color,
                                .size = kTile.y,
                                .width = kTile.x,
                                .radius = 26},
                               look.picture, i == 0);
    // The toggle's icon is reshaped to fill the card with a margin of 9 on each side, 122 by 100.
    // The path relies on the child names AddToggle gives.
    Image& picture = toggle.Self().Child("Body/Icon").Need<Image>();
    picture.Size = kTile - Vec2(18);
    picture.Self().SetLocalPosition({0, 3, 0});
    toggle.Clicked.Add(Bind(maps, &UIRacerMaps::SelectMap, i));
    RingWhenOn(toggle, kTile, 26);
    return toggle;
}

void AddMapsTab(Node& screen, UIRacerMenu& menu, const SoundPtr& click) {
    Node& tab = AddGroup(screen, "MapsTab", {0, 0}, {0, 0});
    // WireRacerMenu finds the component by the path "MapsTab/Holder", so these names have to stay
    // in step with it.
    Node& holder = AddGroup(tab, "Holder");
    UIRacerMaps& maps = holder.Add<UIRacerMaps>();
    maps.clickClip = click;
    // Built ahead of the level tiles, because their lock handlers take copies of its picture rows.
    Panel locked = AddPanel(screen, "LockedPanel", {.size = {620, 420}, .icon = Icons::kLock, .accent = kGrape});
    const LockedPictures pictures = AddLockedPictures(locked.card);
    for (int i = 0; i < 4; ++i) {
        Toggle& tile = AddMapTile(tab, maps, i);
        // Toggles and Maps each grow by one per pass, so toggle i always belongs to panel i.
        maps.Toggles.push_back(tile);
        Node& panel = AddGroup(tab, fmt::format("Map{}", i + 1), {kPanelX, 250});
        tile.Clicked.Add(&panel, [&panel] { Tween::Punch(panel, Vec3(0.05f), 0.3f); });
        auto& levels = panel.Add<UIRacerLevel>();
        // Names count from 1 while SelectMap counts from 0: the map at index 0 is "Map1".
        levels.MapName = fmt::format("Map{}", i + 1);
        AddCard(panel, {.size = {kPanelWidth, 250}, .color = kMaps[i].color, .radius = 44});
        // The size is overridden because the picture is wide, not square: 582 by 232 leaves a rim
        // of 9 of the 600 by 250 card showing.
        AddIcon(panel, std::string(kMaps[i].picture) + "_wide", {}, 232).Size = {kPanelWidth - 18, 232};
        Node& title = AddGroup(panel, "Title", {0, 104});
        AddBox(title, {.size = {260, 56}, .color = kCream, .below = kCream.Darker(0.06f)});
        AddLabel(title, kMaps[i].title, {.size = {230, 46}, .fontSize = 36, .color = kInk});
        for (int level = 1; level <= kLevels; ++level)
            AddLevelTile(panel, maps, levels, i, level, kMaps[i].color, pictures);
        maps.Maps.push_back(panel);
    }
    maps.Text_Locked = AddLabel(locked.card, "", {.at = {0, -84}, .size = {540, 150}, .fontSize = 32});
    AddCloseButton(locked, "HideLockedPanel", Bind(maps, &UIRacerMaps::HideLockedPanel));
    maps.Panel_Locked = locked.root;
    // Pushed before the cars tab, which makes this panel 0, the partner of the Maps toggle.
    menu.Panels.push_back(tab);
}

// The cars tab.

void AddStatRow(Node& card, UIRacerCars& cars, Stat stat, float y) {
    const auto& [icon, color] = kStatLooks[static_cast<size_t>(stat)];
    // The members are references to fields of `cars`, so the assignments through `view` below
    // store the widgets in the component, even though `view` itself is const.
    const UIRacerCars::StatWidgets view = cars.WidgetsOf(stat);
    AddIcon(card, icon, {-225, y}, 68);
    view.outer = AddBar(card, fmt::format("Bar{}", static_cast<int>(stat)), {-50, y}, {250, 44}, color.Lighter(0.4f));
    // The present step's bar goes under the same parent as the best step's, so the two overlap. At
    // 238 by 32 inside 250 by 44 it leaves a margin of 6 all round.
    Node& bar = *view.outer->Self().Parent();
    view.inner = AddBox(bar, {.size = {238, 32}, .color = color.Lighter(0.2f), .below = color, .name = "Current"});
    // These words are what Upgrade receives as its type, and they also form the node names, so
    // they have to match what that method accepts.
    constexpr std::array kTypes{"Speed", "Handling", "Brake"};
    const std::string type = kTypes[static_cast<size_t>(stat)];
    Node& button = AddGroup(card, "Upgrade" + type, {180, y});
    Button& buy = AddButton(button, "Upgrade:" + type,
                            {.icon = Icons::kCoin, .color = kGood, .size = 96, .width = 170, .text = "0"});
    // Renamed after creation, because UIRacerCars expects the child "ButtonUpgrade"; the name
    // "Upgrade:" plus the type passes to the child below, which carries the action.
    buy.Self().Name = "ButtonUpgrade";
    Node& upgrade = AddGroup(buy.Self(), "Upgrade:" + type, {}, {170, 96});
    MakeButton(upgrade, Bind(cars, &UIRacerCars::Upgrade, type));
    view.cost = buy.Self().Child("Label").Need<Label>();
    // A sibling of the buy button rather than its child, so that either can be shown while the
    // other is hidden.
    Node& max = AddGroup(button, "Max", {}, {170, 96});
    AddBox(max, {.size = {160, 76}, .color = kSun, .radius = 38, .below = kSun.Darker(0.15f)});
    AddLabel(max, "MAX", {.size = {140, 56}, .fontSize = 40, .color = kInk});
    max.SetActive(false);
    // This is the group holding both "ButtonUpgrade" and "Max", not the button itself.
    view.button = button;
}

void AddCarsTab(Node& scene, Node& screen, UIRacerMenu& menu, Node& turntable, const SoundPtr& click) {
    Node& tab = AddGroup(screen, "CarsTab");
    Node& holder = AddGroup(tab, "Holder");
    UIRacerCars& cars = holder.Add<UIRacerCars>();
    cars.clickClip = click;
    cars.MakePreview = AddCarPreview;
    // Shares the top bar's label instead of making a second one, so the menu's CoinText has to be
    // set by now.
    cars.CoinText = menu.CoinText;

    Node& list = AddGroup(tab, "CarList");
    cars.BG = AddCard(list, {.at = {kPanelX, 345}, .size = {kPanelWidth, 430}, .color = kCream, .radius = 50});
    Node& tiles = AddGroup(list, "Tiles");
    int index = 0;
    // The addresses of these entries are kept in CarInfos and in the click handlers, so the list
    // behind Cars() has to stay in place for as long as the menu lives.
    for (const CarInfo& car : Cars()) {
        // Three columns, filled row by row; the integer division gives the row. Index 4 is column
        // 1, row 1, so it lands at x 478, y 252.
        const Vec2 at(kPanelX + 186.f * static_cast<float>(index % 3 - 1), 448 - 196.f * static_cast<float>(index / 3));
        Button& tile = AddButton(tiles, "ClickCar:" + car.CarName,
                                 {.at = at, .color = kMaps[index % 4].color, .size = 176, .radius = 38},
                                 Bind(cars, &UIRacerCars::ClickCar, &car));
        AddIcon(tile.Self().Child("Body"), "Cars/" + car.CarName, {0, 8}, 176);
        Node& lock = AddGroup(tile.Self(), "Lock", {}, {176, 176});
        AddBox(lock, {.size = {166, 166}, .color = Color(0x3B2410).WithAlpha(0.5f), .radius = 34});
        AddIcon(lock, Icons::kLock, {0, 22}, 76);
        AddIcon(lock, Icons::kCoin, {-50, -50}, 50);
        AddLabel(lock, std::to_string(car.CarPrice),
                 {.at = {22, -50}, .size = {110, 48}, .fontSize = 36, .color = kWhite, .outline = kInk});
        // CarInfos and CarLocks are pushed together, so lock i always covers car i.
        cars.CarInfos.push_back(&car);
        cars.CarLocks.push_back(lock);
        ++index;
    }
    // Only the tiles: the card behind them is held separately as BG.
    cars.Panel_Cars = tiles;

    Node& info = AddGroup(tab, "CarInfo");
    AddCard(info, {.at = {kPanelX, 335}, .size = {kPanelWidth, 480}, .radius = 50});
    Node& rows = AddGroup(info, "Rows", {kPanelX, 335});
    // The rows stand at y 165, 57 and -51, in the order of kStats.
    for (int i = 0; i < 3; ++i) AddStatRow(rows, cars, kStats[i], 165 - 108.f * static_cast<float>(i));
    Button& select =
        AddButton(rows, "SelectForRace",
                  {.at = {70, -172}, .icon = Icons::kYes, .color = kCoral, .size = 96, .width = 280, .text = "Select"},
                  Bind(cars, &UIRacerCars::SelectForRace));
    cars.SelectText = select.Self().Child("Label").Need<Label>();
    AddButton(rows, "ExitCarInfo", {.at = {-190, -172}, .icon = Icons::kBack, .color = kSky, .size = 96},
              Bind(cars, &UIRacerCars::ExitCarInfo));
    // The card covers the same area as the car list, so it stays hidden until a car is looked at.
    info.SetActive(false);
    cars.Panel_CarInfo = info;

    Node& stand = turntable.AddChild("Preview");
    // The same height as "Current" in WireRacerMenu, so a previewed car stands exactly where the
    // chosen one does.
    stand.AddChild("CarTransPos", {0, 0.38f, 0});
    stand.SetActive(false);
    cars.CarParentTrans = stand;

    Panel buy = AddPanel(scene, "BuyCarPanel", {.size = {560, 460}, .icon = Icons::kCoin, .accent = kSun});
    cars.BuyCarPicture = AddIcon(buy.card, "Cars/Car_1A", {0, 70}, 170);
    Node& price = AddGroup(buy.card, "Price", {0, -25});
    AddIcon(price, Icons::kCoin, {-70, 0}, 70);
    cars.BuyCarText = AddLabel(price, "0", {.at = {40, 0}, .size = {180, 70}, .fontSize = 54});
    AddButton(buy.card, "BuyCar", {.at = {-110, -140}, .icon = Icons::kYes, .color = kGood, .size = 110},
              Bind(cars, &UIRacerCars::BuyCar));
    AddButton(buy.card, "CancelBuy", {.at = {110, -140}, .icon = Icons::kClose, .color = kLow, .size = 110},
              Bind(cars, &UIRacerCars::CancelBuy));
    cars.Panel_BuyCar = buy.root;
    // Copied at this moment, so AddAdsPanel has to have run already.
    cars.Panel_Ads = menu.Panel_Ads;
    menu.Panels.push_back(tab);
}

void AddAdsPanel(Node& scene, UIRacerMenu& menu) {
    Panel ads = AddPanel(scene, "AdsPanel", {.size = {560, 400}, .icon = Icons::kVideo, .accent = kCoral});
    Node& reward = AddGroup(ads.card, "Reward", {0, 50});
    AddIcon(reward, Icons::kCoin, {-60, 0}, 100);
    // Plain text that does not read UIRacerMenu::kCoinsForVideo, also 20; a new reward has to be
    // changed in both.
    AddLabel(reward, "+20", {.at = {60, 0}, .size = {160, 80}, .fontSize = 64, .color = kGood});
    AddButton(ads.card, "WatchAds",
              {.at = {0, -110}, .icon = Icons::kVideo, .color = kCoral, .size = 120, .width = 220},
              Bind(menu, &UIRacerMenu::WatchAds));
    AddCloseButton(ads, "HidePanelAds", Bind(menu, &UIRacerMenu::HidePanelAds));
    menu.Panel_Ads = ads.root;
}

/// The back key closes the topmost panel, then the car's card, and then leaves.
class RacerMenuBackKey : public Component {
public:
    // OnFrame uses these three without a null check, so they have to be set before the first back
    // key press.
    Ref<UIRacerMenu> menu;
    Ref<UIRacerCars> cars;
    Ref<UIRacerMaps> maps;

private:
    // A panel that was never set counts as hidden, so the key falls through to the next choice.
    static bool Shown(const Ref<Node>& node) { return node && node->IsActive(); }

    void OnFrame() override {
        if (!Input::KeyPressed(Key::Back)) return;
        // One press takes one step: with the ads panel over the buy dialog over a car's card,
        // three presses close them in that order and the fourth leaves.
        if (Shown(menu->Panel_Ads)) menu->HidePanelAds();
        else if (Shown(maps->Panel_Locked)) maps->HideLockedPanel();
        else if (Shown(cars->Panel_BuyCar)) cars->CancelBuy();
        else if (Shown(cars->Panel_CarInfo)) cars->ExitCarInfo();
        else menu->BackToGame();
    }
};

} // namespace

void WireRacerMenu(Node& scene) {
    Screen::SetOrientation(Orientation::Landscape);
    SoundManager& sounds = scene.AddChild("SoundManager").Add<SoundManager>();
    const SoundPtr click = LoadSound(Sounds::kTap);
    Node& turntable = AddShowroom(scene);
    Node& current = turntable.AddChild("Current", {0, 0.38f, 0});
    // If no car matches the saved name, the turntable starts empty, but the "Current" node still
    // exists for ShowroomCar to point at.
    if (const CarInfo* car = FindCar(SelectedCarName()))
        AddModel(current, "Cars/" + car->CarName, {.turn = {0, 200, 0}});

    Node& screen = AddCanvas(scene);
    UIRacerMenu& menu = screen.Add<UIRacerMenu>();
    menu.clickClip = click;
    menu.soundManager = sounds;
    AddTopBar(screen, menu);
    AddTabs(screen, menu);
    AddAdsPanel(scene, menu);
    AddMapsTab(screen, menu, click);
    AddCarsTab(scene, screen, menu, turntable, click);
    // Runs after both tabs are built, since it reaches only the screens already under the canvas;
    // one added later would need its sound manager set by hand.
    for (auto* clicking : screen.AllInChildren<ClickingScreen>(true)) clicking->soundManager = sounds;
    UIRacerCars& cars = screen.Child("CarsTab/Holder").Need<UIRacerCars>();
    cars.ShowroomCar = current;
    RacerMenuBackKey& back = screen.Add<RacerMenuBackKey>();
    back.menu = menu;
    back.cars = cars;
    back.maps = screen.Child("MapsTab/Holder").Need<UIRacerMaps>();
    scene.AddChild("Music").Add<BackgroundMusic>().SoundClip = LoadSound("racing/menu_tune");
}

} // namespace chirpo::Racing
