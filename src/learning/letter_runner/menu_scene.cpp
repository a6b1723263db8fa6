/*
 * Builds the runner's menu as a tree of nodes: a 3D backdrop, a canvas with the main buttons, and
 * one panel for each further screen. WireMenuScene drives it, creating the controller components
 * and passing them by reference to the builders, which fill in the controllers' node references
 * and bind buttons to them. Many of the buttons hand their own name to a shared click handler, so
 * those strings are part of the wiring. The order of calls matters: settings come before the main
 * panel, the coin pill before the steering panel, and the list of other screens last. Nothing here
 * runs per frame; after wiring, the controllers and signals carry the menu.
 */
#include "learning/letter_runner/menu_scene.h"

#include "ads/mobile_ads_manager.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/lists.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "kit/pet/pet_rig.h"
#include "learning/english_menu_ui.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/menu.h"
#include "learning/letter_runner/missions.h"
#include "learning/letter_runner/runner_look.h"
#include "learning/letter_runner/zuvo.h"
#include "platform/advert.h"
#include "rooms/ui_more_app.h"

namespace chirpo::Runner {
namespace {

// The camera is placed here and aimed at this point plus (0, -0.5, 6.4), which is (0, 1.5, 0),
// just above the spot where the pet stands. Moving this constant moves the aim with it, and the
// runners' camera places as well.
constexpr Vec3 kMenuCamera{0, 2, -6.4f};
// Runner i stands at x = 10 + 3 * i, so the first three are at 10, 13 and 16, well to the side of
// the pet at x = 0.
constexpr float kCharacterPitch = 3, kCharactersAt = 10;

// The name is all that tells MainMenu which button was pressed, as every button bound here shares
// the one handler. A renamed button needs the same change in OnButtunClick.
Callback Click(MainMenu& menu, const char* name) { return Bind(menu, &MainMenu::OnButtunClick, std::string(name)); }

// Besides building the view, this fills in the camera, home, runners and places of the character
// screen, so the Playerselection component has to exist first.
void AddBackdrop(Node& scene, Playerselection& characters) {
    Environment& light = AddMeadowLight(scene);
    // Fog starts beyond the props: the camera is at z = -6.4, so the balloons at z = 8 are 14.4
    // away and the arch at z = 14 is 20.4 away, both short of 25. The road pieces placed at z = 30
    // and 60 lead into the haze.
    light.FogStart = 25;
    light.FogEnd = 80;
    light.ShadowRadius = 8;
    Camera& camera = AddCamera(
        scene, {.at = kMenuCamera, .lookAt = kMenuCamera + Vec3(0, -0.5f, 6.4f), .fov = 48, .name = "Main Camera"});
    // Shadows are tied to the camera's node and not to a fixed point. A radius of 8 around the
    // starting position would not reach the runners, who begin at x = 10.
    light.ShadowFocus = camera.Self();
    characters.camera = camera.Self();
    // Home is the same point the camera starts from, so returning to it restores the menu's view.
    characters.home = kMenuCamera;

    Node& road = scene.AddChild("Road");
    // Pieces lie at z = 0, 30 and 60, numbered 1 to 3. The step of 30 has to agree with the length
    // of a road piece, or gaps or overlaps would show.
    for (int i = 0; i < 3; ++i) AddRoadPiece(road, i + 1, {.at = {0, 0, 30.f * i}, .turn = {0, 180, 0}, .still = true});
    AddModel(road, "letter_runner/finish", {.at = {0, 0, 14}, .still = true});
    for (int i = 0; i < 4; ++i) {
        // The four balloons centre on x = 0, at -2.4, -0.8, 0.8 and 2.4, and alternate between
        // heights 3.4 and 3.7.
        Node& balloon = AddModel(road, "letter_runner/balloon", {.at = {-2.4f + 1.6f * i, 3.4f + 0.3f * (i % 2), 8}});
        // The colour list is indexed without a bounds check, so it needs at least as many entries
        // as the loop has balloons.
        Tint(balloon, std::array{kCoral, kSun, kGrass, kGrape}[static_cast<size_t>(i)]);
        // The last argument differs from balloon to balloon, running 1.3, 1.5, 1.7, 1.9, which
        // keeps them from bobbing in step.
        Sway(balloon, {0, 0.25f, 0}, 1.3f + 0.2f * i);
    }

    const PetRig pet = AddPet(scene, {.at = {0, 0, 0}, .yaw = 180, .start = "idle"});
    AnswerTaps(pet);
    // PlayerIndex counts in the same numbering as the row of runners below, so this pet wears the
    // headband of the runner with that index.
    WearHeadband(*pet.root, *Playerselection::PlayerIndex);
    // The runners to choose from stand in a row off to the side, where the character screen's camera goes.
    Node& runners = scene.AddChild("Runners");
    characters.runners = runners;
    for (int i = 0; i < Playerselection::kCount; ++i) {
        const float x = kCharactersAt + kCharacterPitch * i;
        const PetRig runner =
            AddPet(runners, {.at = {x, 0, 0}, .yaw = 180, .name = "Runner" + std::to_string(i), .start = "idle"});
        WearHeadband(*runner.root, i);
        // Entry i is the camera's place for runner i, so the order of pushing has to follow the
        // runner index. For runner 1, x is 13 and the place is (13, 2, -5.8): straight in front,
        // and 0.6 nearer than the menu's own view.
        characters.places.push_back(kMenuCamera + Vec3(x, 0, 0.6f));
    }
    // The row is built in full and then switched off as one node; Playerselection holds that node
    // in its runners field.
    runners.SetActive(false);
}

// Needs the settings manager and the study hub already made, since two of its buttons bind
// straight to them and bypass MainMenu.
Node& AddMainPanel(Node& screen, MainMenu& menu, EnglishMenuUI& english, SettingManager& settings) {
    Node& main = AddGroup(screen, "MainMenu");
    Label& title = AddLabel(
        main, "Letter Run",
        {.at = {360, 1060}, .size = {600, 120}, .fontSize = 96, .color = kSun, .outline = kInk, .name = "Title"});
    Tween::Punch(title.Self(), Vec3(0.06f), 1.2f).Loop();
    Button& play = AddButton(main, "Play", {.at = {360, 330}, .icon = Icons::kPlay, .color = kGrass, .size = 200},
                             Click(menu, "Play"));
    Beckon(play.Self());
    constexpr Color kColours[] = {kSun, kSky, kGrape, kPink};
    // The first string serves as both the node's name and the argument of the click handler.
    // Entries pair with kColours by position, so the two lists have to stay equally long and in
    // the same order.
    const std::pair<const char*, const char*> row[] = {
        {"Store", "🛒"}, {"Missions", "📋"}, {"Characters", "🥷"}, {"Credits", "⭐"}};
    // The buttons land at x = 135, 285, 435 and 585, which is symmetrical about 360, the x of the
    // play button.
    for (int i = 0; i < 4; ++i)
        AddButton(main, row[i].first,
                  {.at = {135 + 150.f * i, 150}, .icon = row[i].second, .color = kColours[i], .size = 116},
                  Click(menu, row[i].first));
    AddButton(main, "ShowSettingPanel", {.at = {646, 1206}, .icon = Icons::kSettings, .color = kGrape, .size = 100},
              Bind(settings, &SettingManager::ShowSettingPanel));
    // Beside the play button, clear of the pet, the arch and the balloons: sharing and rating on the left, our other
    // apps and the way out on the right.
    const struct {
        // As in the row above, name is both the node's name and what OnButtunClick receives, so it
        // is not free text.
        const char *name, *icon;
        Vec2 at;
        Color color;
    } sides[] = {{"Share", "💬", {86, 470}, kSky},
                 {"Review", "👍", {86, 340}, kGrass},
                 {"More", "🐾", {634, 470}, kSun},
                 {"Exit", "🚪", {634, 340}, kCoral}};
    for (const auto& side : sides)
        AddButton(main, side.name, {.at = side.at, .icon = side.icon, .color = side.color, .size = 100},
                  Click(menu, side.name));
    // The way back to the study menu is offered only where that scene exists; without the check
    // the button would lead to a scene that cannot be loaded.
    if (Scenes::Exists("EnglishStudyMain"))
        AddBackButton(main, "BackStudyHome", Bind(english, &EnglishMenuUI::BackStudyHome));
    return main;
}

// Gives back two things: the panel's node as the result, for showing and hiding, and the StoreMenu
// component through made, which the caller needs for its further references.
Node& AddStore(Node& scene, StoreMenu*& made) {
    const Panel panel =
        AddPanel(scene, "Store", {.size = {660, 920}, .icon = "🛒", .title = "Power-ups", .accent = kSun});
    StoreMenu& store = panel.root.Add<StoreMenu>();
    const auto click = [&store](const std::string& name) { return Bind(store, &StoreMenu::OnButtonClick, name); };
    // Pictures match StoreMenu::Upgrades() by index. A new upgrade needs a picture here too, as
    // the loop below runs to the number of upgrades.
    const char* icons[] = {"🧲", "⭐", "🚀", "👟"};
    for (size_t i = 0; i < StoreMenu::Upgrades().size(); ++i) {
        // Rows step down by 150 from y = 200: 200, 50, -100, -250. With cards 130 high that leaves
        // 20 between them.
        const float y = 200 - 150.f * static_cast<float>(i);
        Node& row = AddCard(
            panel.card,
            {.at = {0, y}, .size = {600, 130}, .color = kWhite, .radius = 40, .name = "Row" + std::to_string(i)});
        AddIcon(row, icons[i], {-240, 0}, 84);
        for (int pip = 0; pip < StoreMenu::kLevels; ++pip) {
            // Pips are 34 wide and 42 apart, so 8 separates them: x = -150, -108, -66 and so on.
            const Vec2 at(-150 + 42.f * pip, 0);
            AddBox(row, {.at = at, .size = {34, 34}, .color = kTrack, .name = "Pip"});
            // The bought mark sits exactly over the empty one and starts hidden. Showing the first
            // n marks of row i draws level n without moving or recolouring anything.
            store.pips[i][pip] =
                StartHidden(AddBox(row, {.at = at, .size = {34, 34}, .color = kGood, .name = "Bought"}).Self());
        }
        store.prices[i] = AddPill(row, "Price", Icons::kCoin, {92, 0}, 180);
        // The upgrade's own button string is used for the node and for the click, which keeps the
        // store's handler and this layout in agreement.
        AddButton(row, StoreMenu::Upgrades()[i].button,
                  {.at = {220, 0}, .icon = Icons::kPlus, .color = kGrass, .size = 104},
                  click(StoreMenu::Upgrades()[i].button));
    }
    AddButton(panel.card, "Back", {.at = {0, -390}, .icon = Icons::kBack, .color = kCoral, .size = 110}, click("Back"));
    // The signal's number is ignored, so every purchase gets the same sound and sparkle.
    store.Bought.Add(&store, [&panel = panel.root](int) {
        PlaySound(Sounds::kWin);
        SparkleOnScreen({360, 640});
    });
    made = &store;
    return panel.root;
}

/// The mission list lives on the menu itself, which counts its tasks every frame; the panel only shows it.
Node& AddMissions(Node& scene, Node& screen, MainMenuScreens& screens) {
    const Panel panel =
        AddPanel(scene, "MissionPanel", {.size = {660, 820}, .icon = "📋", .title = "Missions", .accent = kSky});
    Missions& missions = screen.Add<Missions>();
    // The component is not on the panel it controls, so it needs this reference to hide it when
    // "Close" is pressed.
    missions.panel = panel.root;
    Label& number = AddPill(panel.card, "Mission", "🏅", {-170, 200}, 200);
    missions.missionNumber = number;
    missions.rewardText = AddPill(panel.card, "Reward", Icons::kCoin, {150, 200}, 230);
    for (size_t i = 0; i < 3; ++i) {
        Node& line = AddCard(panel.card, {.at = {0, 70 - 130.f * i},
                                          .size = {600, 116},
                                          .color = kWhite,
                                          .radius = 36,
                                          .name = "Line" + std::to_string(i)});
        // The text starts empty because Missions::Refresh writes it from the saved counters, at
        // the start and on each frame.
        missions.lines[i] =
            AddLabel(line, "", {.at = {30, 0}, .size = {360, 96}, .fontSize = 30, .align = Align::Left});
        missions.ticks[i] = StartHidden(AddIcon(line, "✅", {240, 0}, 72).Self());
        // The coin is a starting picture. Refresh swaps it as soon as it differs from the picture
        // of the task's counter.
        missions.icons[i] = AddIcon(line, Icons::kCoin, {-240, 0}, 72);
    }
    AddButton(panel.card, "Close", {.at = {0, -330}, .icon = Icons::kBack, .color = kCoral, .size = 110},
              [&missions, &screens] {
                  // This call plays the click and hides the panel. The main menu is brought back
                  // next, and currentScreen is set last, so that mainmenu is the value left
                  // standing.
                  missions.OnButtonClick("Close");
                  screens.ShowMainMenu();
                  MainMenuScreens::currentScreen = MenuScreens::mainmenu;
              });
    // This is only the celebration. The reward itself is not paid here: CheckCompleted leaves it
    // in the saved value "AddMissionCoins".
    missions.Completed.Add(&missions, [](int) {
        PlaySound(Sounds::kWin);
        ThrowConfetti();
    });
    return panel.root;
}

Node& AddCredits(Node& scene, MainMenuScreens& screens) {
    const Panel panel =
        AddPanel(scene, "Credits", {.size = {600, 560}, .icon = "⭐", .title = "Credits", .accent = kGrape});
    // The thanks fade in each time the panel opens.
    Node& thanks = AddGroup(panel.card, "Thanks");
    AddLabel(thanks, "Made with love by the Chirpo team", {.at = {0, 30}, .size = {500, 120}, .fontSize = 36});
    const char* pictures[] = {"🎨", "💛", "🎵"};
    for (int i = 0; i < 3; ++i) AddIcon(thanks, pictures[i], {(i - 1) * 110.f, -80}, 80);
    thanks.Add<ZuvoUIFadeOutNIn>().TimeToFadeIN = 1.5f;
    // Nothing here hides the panel itself; the one call goes to MainMenuScreens, which receives
    // this panel in its list of others.
    AddButton(panel.card, "Back", {.at = {0, -200}, .icon = Icons::kBack, .color = kCoral, .size = 110},
              [&screens] { screens.ShowMainMenu(); });
    return panel.root;
}

/// Eight of our other apps, three to a row, and the maker's page at the foot.
MorePanelController& AddMorePanel(Node& scene, MainMenuScreens& screens) {
    constexpr Vec2 kSize{640, 980}, kPitch{190, 190};
    const Panel panel = AddPanel(scene, "MorePanel", {kSize, "🐾", "More friends", kSun});
    MorePanelController& more = panel.root.Add<MorePanelController>();
    more.panel = panel.root;
    const std::vector<OurApp> apps = OurApps();
    // Whichever is smaller wins, the grid's capacity or the number of apps, so a short list gives
    // a smaller grid and an empty one gives no app buttons.
    const int count = std::min(MorePanelController::kApps, static_cast<int>(apps.size()));
    for (int i = 0; i < count; ++i) {
        const OurApp& app = apps[static_cast<size_t>(i)];
        const std::string index = std::to_string(i);
        // Links are pushed in the same order as the buttons. The button named "OpenApp:2" hands
        // over "2", which is the position of its link, so skipping an app in this loop would have
        // to skip both.
        more.links.push_back(StoreLink(app.packageId));
        Button& button = AddButton(panel.card, "OpenApp:" + index,
                                   {.at = GridCell(i, count, 3, kPitch) - Vec2(0, 20),
                                    .icon = app.icon,
                                    .color = app.color,
                                    .size = 156,
                                    .radius = 44},
                                   Bind(more, &MorePanelController::OpenApp, index));
        button.Self().Child("Icon").SetScale(1.3f);
    }
    // All of the maker's apps, on its own page.
    ButtonDef maker{.at = {0, 98 - kSize.y / 2}, .icon = Icons::kPlus, .color = kGrape, .size = 104};
    maker.width = 280, maker.text = "More";
    AddButton(panel.card, "OpenMakerPage", maker, Bind(more, &MorePanelController::OpenMakerPage));
    AddCloseButton(panel, "ClosePanel", [&more, &screens] {
        more.ClosePanel();
        screens.ShowMainMenu();
    });
    // The controller is returned and not the node, because the caller stores it in the menu and
    // also reads its panel.
    return more;
}

// Fills a group that already carries the Playerselection component, and hands that component each
// label and button it has to update.
Node& AddCharacterScreen(Node& group, Playerselection& characters) {
    const auto click = [&characters](const char* name) {
        return Bind(characters, &Playerselection::OnButtonClick, std::string(name));
    };
    AddBackButton(group, "Back", click("Back"));
    AddButton(group, "Previous", {.at = {70, 640}, .icon = Icons::kBack, .color = kSky, .size = 110},
              click("Previous"));
    AddButton(group, "Next", {.at = {650, 640}, .icon = Icons::kNext, .color = kSky, .size = 110}, click("Next"));
    Node& plate = AddCard(group, {.at = {360, 1080}, .size = {520, 170}, .name = "NamePlate"});
    characters.nameText = AddLabel(plate, "", {.at = {0, 30}, .size = {480, 70}, .fontSize = 52});
    characters.descriptionText =
        AddLabel(plate, "", {.at = {0, -40}, .size = {480, 50}, .fontSize = 30, .color = kGrape});
    characters.lockSign = AddIcon(group, Icons::kLock, {360, 900}, 110).Self();
    characters.costText = AddPill(group, "Cost", Icons::kCoin, {360, 350}, 300);
    // Select and Buy occupy the same spot, (360, 230), so no more than one of them should be
    // visible at a time. Playerselection keeps both nodes for that reason.
    characters.playButton =
        AddButton(group, "Select",
                  {.at = {360, 230}, .icon = Icons::kPlay, .color = kGrass, .size = 150, .width = 300, .text = "Run"},
                  click("Select"))
            .Self();
    characters.buyButton =
        AddButton(group, "Buy",
                  {.at = {360, 230}, .icon = Icons::kCoin, .color = kSun, .size = 150, .width = 300, .text = "BUY"},
                  click("Buy"))
            .Self();
    // The label on the buy button doubles as the price text. It is looked up through buyButton, so
    // this line has to follow the assignment above.
    characters.priceText = characters.buyButton->Child("Label").Get<Label>();
    return group;
}

/// The road to run, then how to steer: swipes, or buttons on the screen too. Either starts the run.
void AddRoadAndControls(Node& scene, MainMenu& menu, MainMenuScreens& screens, Node& characterScreen) {
    const Panel road =
        AddPanel(scene, "LevelSelection", {.size = {600, 620}, .icon = "🛣️", .title = "Road", .accent = kGrass});
    levelSelection& levels = road.root.Add<levelSelection>();
    levels.panel = road.root;
    levels.playerSelection = characterScreen;
    Button& meadow = AddButton(road.card, "Level1", {.at = {0, -20}, .icon = "🌳", .color = kGrass, .size = 220},
                               Bind(levels, &levelSelection::OnButtonClick, std::string("Level1")));
    Beckon(meadow.Self());
    AddButton(road.card, "BACK", {.at = {0, -230}, .icon = Icons::kBack, .color = kCoral, .size = 110},
              Bind(levels, &levelSelection::OnButtonClick, std::string("BACK")));

    const Panel steer =
        AddPanel(scene, "ControlSelection", {.size = {640, 620}, .icon = "🕹️", .title = "Steer", .accent = kSky});
    ControlSelection& controls = steer.root.Add<ControlSelection>();
    controls.panel = steer.root;
    // This takes the coin panel as it is now. WireMenuScene therefore sets screens.coinPanel
    // before calling this function; a later change would not reach the steering panel.
    controls.coinPanel = screens.coinPanel;
    controls.levelSelection = road.root;
    controls.menu = menu;
    // The two panels refer to each other, so this half of the link has to wait until the steering
    // panel exists.
    levels.controlSelection = steer.root;
    const auto click = [&controls](const char* name) {
        return Bind(controls, &ControlSelection::OnButtonClick, std::string(name));
    };
    Button& swipes =
        AddButton(steer.card, "AccelarationMode", {.at = {-140, -10}, .icon = Icons::kHand, .color = kSun, .size = 200},
                  click("AccelarationMode"));
    // Only the icon swings, to suggest a swipe; the button around it stays put.
    Sway(swipes.Self().Child("Icon"), {24, 0, 0}, 1);
    Node& pads =
        AddButton(steer.card, "ButtonMode", {.at = {140, -10}, .color = kGrape, .size = 200}, click("ButtonMode"))
            .Self();
    // A little pad of arrows, as the run will show.
    const std::pair<Vec2, float> arrows[] = {{{-42, 0}, 0}, {{42, 0}, 180}, {{0, 42}, -90}, {{0, -42}, 90}};
    // One left-pointing picture serves all four directions: unturned on the left, 180 on the
    // right, -90 at the top and 90 at the bottom.
    for (const auto& [at, turn] : arrows) AddIcon(pads, Icons::kBack, at, 52).Self().SetLocalEuler({0, 0, turn});
    AddButton(steer.card, "Back", {.at = {0, -230}, .icon = Icons::kBack, .color = kCoral, .size = 110}, click("Back"));

    screens.levelSelection = road.root;
    screens.controlSelection = steer.root;
    Node& group = characterScreen;
    // This button belongs to the character screen but is added here, since it opens the road panel
    // made in this function.
    AddButton(group, "OpenRoads", {.at = {620, 230}, .icon = "🛣️", .color = kGrass, .size = 110},
              Bind(levels, &levelSelection::Open));
}

SettingManager& AddSettings(Node& scene) {
    const Panel panel = AddPanel(scene, "SettingPanel",
                                 {.size = {560, 480}, .icon = Icons::kSettings, .title = "Settings", .accent = kGrape});
    SettingManager& settings = panel.root.Add<SettingManager>();
    settings.panel = panel.root;
    // Both lists hold the "on" picture first and the "off" picture second. The buttons below are
    // created with the first entry of each.
    settings.soundSprites = {Icons::kSoundOn, Icons::kSoundOff};
    settings.musicSprites = {"🎵", "🔇"};
    Button& sound =
        AddButton(panel.card, "SoundButton", {.at = {-110, -20}, .icon = Icons::kSoundOn, .color = kSky, .size = 140},
                  Bind(settings, &SettingManager::SoundButton));
    Button& music = AddButton(panel.card, "MusicButton", {.at = {110, -20}, .icon = "🎵", .color = kGrass, .size = 140},
                              Bind(settings, &SettingManager::MusicButton));
    // The manager is given the icon's Image inside each button, so it can change the picture
    // without rebuilding the button.
    settings.soundSprite = sound.Self().Child("Icon").Get<Image>();
    settings.musicSprite = music.Self().Child("Icon").Get<Image>();
    AddCloseButton(panel, "CloseSettingPanel", Bind(settings, &SettingManager::CloseSettingPanel));
    return settings;
}

void AddSounds(Node& scene) {
    Node& node = scene.AddChild("SoundController");
    SoundController& sounds = node.Add<SoundController>();
    sounds.audioSources = {node.Add<SoundSource>(), node.Add<SoundSource>()};
    // ClipsName and Clips are parallel lists, so each pass pushes to both. The names are what
    // callers ask for, such as PlayRunnerSound("Click"), and their letter case differs: "Click"
    // but "swipe".
    for (const auto& [name, clip] : {std::pair{"Click", Sounds::kTick}, {"swipe", "letter_runner/swipe"}}) {
        sounds.ClipsName.push_back(name);
        sounds.Clips.push_back(LoadSound(clip));
    }
    sounds.bgSound = AddMusic(node.AddChild("Music"), "letter_runner/tune");
}

} // namespace

void WireMenuScene(Node& scene) {
    AddSounds(scene);
    Node& screen = AddCanvas(scene, "Menu");
    MainMenuScreens& screens = screen.Add<MainMenuScreens>();
    MainMenu& menu = screen.Add<MainMenu>();
    menu.screens = screens;
    TotalCoins& coins = screen.Add<TotalCoins>();
    Node& english = scene.AddChild("EnglishMenuUI");
    EnglishMenuUI& hub = english.Add<EnglishMenuUI>();

    Node& group = AddGroup(screen, "PlayerSelection");
    // Switched off before it is filled, so the menu opens on the main panel and not on the
    // character screen.
    group.SetActive(false);
    Playerselection& characters = group.Add<Playerselection>();
    characters.screens = screens;
    AddBackdrop(scene, characters);

    SettingManager& settings = AddSettings(scene);
    screens.mainMenu = AddMainPanel(screen, menu, hub, settings);
    // The pill hangs on the canvas and not inside the main panel, so hiding the main panel does
    // not take the coin count with it.
    Label& coinLabel = AddPill(screen, "CoinPanel", Icons::kCoin, {430, 1206}, 250);
    coins.TotalCoinstext = coinLabel;
    // AddPill returns the label inside the pill; its parent is the node to show or hide as a
    // whole.
    screens.coinPanel = coinLabel.Self().Parent();

    StoreMenu* store = nullptr;
    // AddStore sets the store pointer during this call, so the lines that use store have to come
    // after it.
    menu.store = screens.store = AddStore(scene, store);
    store->screens = screens;
    menu.missions = AddMissions(scene, screen, screens);
    menu.credits = AddCredits(scene, screens);
    menu.playerSelection = screens.playerSelection = AddCharacterScreen(group, characters);
    screens.loading = AddLoadingScreen(scene);
    AddRoadAndControls(scene, menu, screens, group);

    const Panel exit = AddConfirmPanel(scene, "ExitParent", "🚪", "Leave the game?", {"Yes", [] { Lifecycle::Quit(); }},
                                       {"No", [&screens] {
                                            screens.ShowMainMenu();
                                            MainMenuScreens::currentScreen = MenuScreens::InnAppmenu;
                                        }});
    menu.exitParent = exit.root;

    // The button's callback outlives this function, so it captures the screens component alone and
    // none of the locals.
    const auto notEnough = [&](const std::string& name, const std::string& ok) -> Node& {
        const Panel panel = AddPanel(
            scene, name, {.size = {560, 460}, .icon = Icons::kCoin, .title = "Not enough coins", .accent = kLow});
        AddIcon(panel.card, "❌", {0, 0}, 90);
        AddButton(panel.card, ok, {.at = {0, -150}, .icon = Icons::kYes, .color = kGrass, .size = 120}, [&screens] {
            screens.ShowMainMenu();
            MainMenuScreens::currentScreen = MenuScreens::mainmenu;
        });
        return panel.root;
    };
    Node& tooFew = notEnough("UnsufficentCoinsMenu", "Ok");
    // The store and MainMenuScreens share one notice, while the character screen gets its own
    // below.
    screens.unSufficentCoins = tooFew;
    store->unSufficentCoins = tooFew;
    characters.unSufficentCoins = notEnough("UnsufficentCoinsForPlayerselection", "ok");
    const Panel buy = AddConfirmPanel(scene, "BuyPopUp", Icons::kCoin, "Buy this runner?",
                                      {"YES", Bind(characters, &Playerselection::OnBuyClick, std::string("YES"))},
                                      {"NO", Bind(characters, &Playerselection::OnBuyClick, std::string("NO"))});
    characters.buyPopUp = screens.buyPopUp = buy.root;
    menu.morePanel = AddMorePanel(scene, screens);
    // Gathers the panels that have no field of their own in MainMenuScreens. It comes last because
    // every entry must already be set; a new panel without such a field belongs in this list too.
    screens.others = {menu.missions,  menu.credits,         exit.root, characters.unSufficentCoins,
                      settings.panel, menu.morePanel->panel};
}

} // namespace chirpo::Runner
