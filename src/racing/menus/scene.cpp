#include "racing/menus/scene.h"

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

constexpr int kLevels = 3;
struct MapLook {
    const char* icon;
    Color color;
};
constexpr std::array<MapLook, 4> kMaps{{{"🌳", kGrass}, {"🏖", kSun}, {"❄", kSky}, {"🌙", kGrape}}};
constexpr std::array<std::pair<const char*, Color>, 3> kStatLooks{{{"⚡", kCoral}, {"🔄", kSky}, {"🛑", kGrape}}};

/// The car on show, turning slowly on the garage's turntable.
Node& AddShowroom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FC8F0;
    light.SkyHorizon = 0xFFE9C8;
    light.ShadowRadius = 5;
    light.FogAmount = 0;
    AddCamera(scene, {.at = {-2.2f, 3.4f, -9.5f}, .lookAt = {0.6f, 0.9f, 0}, .fov = 36});
    AddModel(scene, "racing/garage", {.still = true});
    Node& turntable = AddModel(scene, "racing/turntable", {.at = {3.1f, 0, 0.6f}});
    Tween::Spin(turntable, {0, 360, 0}, 14).Loop(Tween::kForever, Tween::Restart);
    return turntable;
}

void AddCarPreview(Node& parent, const CarInfo& car) {
    Node& model = AddModel(parent, "Cars/" + car.CarName, {.turn = {0, 200, 0}});
    model.SetScale(0.05f);
    Tween::Scale(model, 1, 0.45f).With(Ease::OutBack);
}

Label& AddCaption(Node& parent, const std::string& text, Vec2 at, float size = 40, Vec2 box = {300, 56}) {
    return AddLabel(parent, text, {.at = at, .size = box, .fontSize = size, .color = kWhite, .outline = kInk});
}

void AddTopBar(Node& screen, UIRacerMenu& menu) {
    AddBackButton(screen, "BackToGame", Bind(menu, &UIRacerMenu::BackToGame));
    Node& level = AddGroup(screen, "Level", {330, 660});
    menu.LevelProgress = AddBar(level, "LevelBar", {40, 0}, {220, 44}, kSun);
    AddIcon(level, Icons::kStar, {-90, 0}, 96);
    menu.LevelText = AddLabel(level, "1", {.at = {-90, -4}, .size = {60, 44}, .fontSize = 34, .color = kInk});
    menu.CoinText = AddPill(screen, "RacerCoins", Icons::kCoin, {680, 660}, 240);
    AddButton(screen, "ShowPanelAds", {.at = {830, 660}, .icon = Icons::kPlus, .color = kGood, .size = 72},
              Bind(menu, &UIRacerMenu::ShowPanelAds));
}

void AddTabs(Node& screen, UIRacerMenu& menu) {
    const struct {
        const char *name, *icon;
        Color color;
        float y;
    } tabs[] = {{"Maps", "🗺", kGrass, 470}, {"Cars", "🏎", kCoral, 330}};
    for (const auto& tab : tabs) {
        Toggle& toggle = AddToggle(screen, std::string("ClickMenus:") + tab.name,
                                   {.at = {80, tab.y}, .icon = tab.icon, .color = tab.color, .size = 120}, tab.icon,
                                   tab.name == std::string("Maps"));
        toggle.Clicked.Add(Bind(menu, &UIRacerMenu::ClickMenus, std::string(tab.name)));
        menu.Toogles.push_back(toggle);
    }
}

// The maps tab.

Node& AddLevelTile(Node& parent, UIRacerMaps& maps, UIRacerLevel& levels, int level, Color color) {
    const std::string name = fmt::format("Level{}", level);
    const Vec2 at((static_cast<float>(level) - 2) * 200, 0);
    Button& button = AddButton(parent, "SelectLevel:" + name,
                               {.at = at, .color = color, .size = 170, .text = std::to_string(level), .radius = 40},
                               Bind(maps, &UIRacerMaps::SelectLevel, name));
    button.Self().Child("Label").Need<Label>().FontSize = 96;
    Node& lock = AddGroup(button.Self(), "Lock", {}, {170, 170});
    AddBox(lock, {.size = {160, 160}, .color = Color(0x3B2410).WithAlpha(0.55f), .radius = 36});
    AddIcon(lock, Icons::kLock, {}, 96);
    MakeButton(AddGroup(lock, "SelectLevelLocked:" + name, {}, {170, 170}),
               Bind(maps, &UIRacerMaps::SelectLevelLocked, name));
    lock.SetActive(false);
    levels.LevelButtons.push_back(button);
    return button.Self();
}

void AddMapsTab(Node& screen, UIRacerMenu& menu, const SoundPtr& click) {
    Node& tab = AddGroup(screen, "MapsTab", {0, 0}, {0, 0});
    Node& holder = AddGroup(tab, "Holder");
    UIRacerMaps& maps = holder.Add<UIRacerMaps>();
    maps.clickClip = click;
    AddCaption(tab, "🏁", {560, 560}, 60, {120, 80});
    for (int i = 0; i < 4; ++i) {
        Toggle& toggle = AddToggle(tab, fmt::format("SelectMap:{}", i),
                                   {.at = {340 + 150.f * static_cast<float>(i), 470},
                                    .icon = kMaps[i].icon,
                                    .color = kMaps[i].color,
                                    .size = 120},
                                   kMaps[i].icon, i == 0);
        toggle.Clicked.Add(Bind(maps, &UIRacerMaps::SelectMap, i));
        maps.Toggles.push_back(toggle);
        Node& panel = AddGroup(tab, fmt::format("Map{}", i + 1), {560, 250});
        auto& levels = panel.Add<UIRacerLevel>();
        levels.MapName = fmt::format("Map{}", i + 1);
        AddBox(panel, {.size = {660, 230}, .color = kMaps[i].color.Lighter(0.5f).WithAlpha(0.85f), .radius = 60});
        for (int level = 1; level <= kLevels; ++level) AddLevelTile(panel, maps, levels, level, kMaps[i].color);
        maps.Maps.push_back(panel);
    }
    Panel locked = AddPanel(screen, "LockedPanel", {.size = {620, 360}, .icon = Icons::kLock, .accent = kGrape});
    maps.Text_Locked = AddLabel(locked.card, "", {.at = {0, 20}, .size = {520, 180}, .fontSize = 36});
    AddCloseButton(locked, "HideLockedPanel", Bind(maps, &UIRacerMaps::HideLockedPanel));
    maps.Panel_Locked = locked.root;
    menu.Panels.push_back(tab);
}

// The cars tab.

void AddStatRow(Node& card, UIRacerCars& cars, Stat stat, float y) {
    const auto& [icon, color] = kStatLooks[static_cast<size_t>(stat)];
    UIRacerCars::StatView& view = cars.Stats[static_cast<size_t>(stat)];
    AddIcon(card, icon, {-210, y}, 64);
    view.outer = AddBar(card, fmt::format("Bar{}", static_cast<int>(stat)), {-40, y}, {250, 44}, color.Lighter(0.4f));
    Node& bar = *view.outer->Self().Parent();
    view.inner = AddBox(bar, {.size = {238, 32}, .color = color.Lighter(0.2f), .below = color, .name = "Current"});
    constexpr std::array kTypes{"Speed", "Handling", "Brake"};
    const std::string type = kTypes[static_cast<size_t>(stat)];
    Node& button = AddGroup(card, "Upgrade" + type, {175, y});
    Button& buy = AddButton(button, "Upgrade:" + type,
                            {.icon = Icons::kCoin, .color = kGood, .size = 76, .width = 150, .text = "0"});
    buy.Self().Name = "ButtonUpgrade";
    Node& upgrade = AddGroup(buy.Self(), "Upgrade:" + type, {}, {150, 76});
    MakeButton(upgrade, Bind(cars, &UIRacerCars::Upgrade, type));
    view.cost = buy.Self().Child("Label").Need<Label>();
    Node& max = AddGroup(button, "Max", {}, {150, 76});
    AddBox(max, {.size = {140, 64}, .color = kSun, .radius = 32});
    AddLabel(max, "MAX", {.size = {130, 50}, .fontSize = 36, .color = kInk});
    max.SetActive(false);
    view.button = button;
}

void AddCarsTab(Node& scene, Node& screen, UIRacerMenu& menu, Node& turntable, const SoundPtr& click) {
    Node& tab = AddGroup(screen, "CarsTab");
    Node& holder = AddGroup(tab, "Holder");
    UIRacerCars& cars = holder.Add<UIRacerCars>();
    cars.clickClip = click;
    cars.MakePreview = AddCarPreview;
    cars.CoinText = menu.CoinText;

    Node& list = AddGroup(tab, "CarList");
    cars.BG =
        AddBox(list, {.at = {560, 330}, .size = {700, 470}, .color = kCream.WithAlpha(0.9f), .radius = 60}).Self();
    Node& tiles = AddGroup(list, "Tiles");
    int index = 0;
    for (const CarInfo& car : Cars()) {
        const Vec2 at(335 + 225.f * static_cast<float>(index % 3), 440 - 215.f * static_cast<float>(index / 3));
        Button& tile = AddButton(tiles, "ClickCar:" + car.CarName,
                                 {.at = at, .color = kMaps[index % 4].color, .size = 190, .radius = 40},
                                 Bind(cars, &UIRacerCars::ClickCar, &car));
        AddIcon(tile.Self().Child("Body"), "Cars/" + car.CarName, {0, 8}, 190);
        Node& lock = AddGroup(tile.Self(), "Lock", {}, {190, 190});
        AddBox(lock, {.size = {180, 180}, .color = Color(0x3B2410).WithAlpha(0.5f), .radius = 36});
        AddIcon(lock, Icons::kLock, {0, 22}, 80);
        AddIcon(lock, Icons::kCoin, {-50, -52}, 52);
        AddLabel(lock, std::to_string(car.CarPrice),
                 {.at = {22, -52}, .size = {110, 50}, .fontSize = 38, .color = kWhite, .outline = kInk});
        cars.CarInfos.push_back(&car);
        cars.CarLocks.push_back(lock);
        ++index;
    }
    cars.Panel_Cars = tiles;

    Node& info = AddGroup(tab, "CarInfo");
    AddCard(info, {.at = {420, 300}, .size = {560, 430}, .radius = 60});
    Node& rows = AddGroup(info, "Rows", {420, 300});
    for (int i = 0; i < 3; ++i) AddStatRow(rows, cars, kStats[i], 120 - 95.f * static_cast<float>(i));
    Button& select =
        AddButton(rows, "SelectForRace",
                  {.at = {70, -160}, .icon = Icons::kYes, .color = kCoral, .size = 96, .width = 280, .text = "Select"},
                  Bind(cars, &UIRacerCars::SelectForRace));
    cars.SelectText = select.Self().Child("Label").Need<Label>();
    AddButton(rows, "ExitCarInfo", {.at = {-190, -160}, .icon = Icons::kBack, .color = kSky, .size = 96},
              Bind(cars, &UIRacerCars::ExitCarInfo));
    info.SetActive(false);
    cars.Panel_CarInfo = info;

    Node& stand = turntable.AddChild("Preview");
    stand.AddChild("CarTransPos", {0, 0.3f, 0});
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
    cars.Panel_Ads = menu.Panel_Ads;
    menu.Panels.push_back(tab);
}

void AddAdsPanel(Node& scene, UIRacerMenu& menu) {
    Panel ads = AddPanel(scene, "AdsPanel", {.size = {560, 400}, .icon = Icons::kVideo, .accent = kCoral});
    Node& reward = AddGroup(ads.card, "Reward", {0, 50});
    AddIcon(reward, Icons::kCoin, {-60, 0}, 100);
    AddLabel(reward, "+20", {.at = {60, 0}, .size = {160, 80}, .fontSize = 64, .color = kGood});
    AddButton(ads.card, "WatchAds",
              {.at = {0, -110}, .icon = Icons::kVideo, .color = kCoral, .size = 120, .width = 220},
              Bind(menu, &UIRacerMenu::WatchAds));
    AddCloseButton(ads, "HidePanelAds", Bind(menu, &UIRacerMenu::HidePanelAds));
    menu.Panel_Ads = ads.root;
}

} // namespace

void WireRacerMenu(Node& scene) {
    Screen::SetOrientation(Orientation::Landscape);
    SoundManager& sounds = scene.AddChild("SoundManager").Add<SoundManager>();
    const SoundPtr click = LoadSound(Sounds::kTap);
    Node& turntable = AddShowroom(scene);
    Node& current = turntable.AddChild("Current", {0, 0.3f, 0});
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
    for (auto* clicking : screen.AllInChildren<ClickingScreen>(true)) clicking->soundManager = sounds;
    screen.Child("CarsTab/Holder").Need<UIRacerCars>().ShowroomCar = current;
    scene.AddChild("Music").Add<BackgroundMusic>().SoundClip = LoadSound("racing/menu_tune");
}

} // namespace chirpo::Racing
