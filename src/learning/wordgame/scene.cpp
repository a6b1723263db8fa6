/*
 * Builds the word game's scene in code: garden, canvas, round, screen controller, five screens,
 * category data and effects. The Make functions are prefabs that pools, grid and board receive as
 * functions, while the Add functions run as the scene is wired. Each widget is stored in a field
 * of the component that fills it later, so the screens need not search for it by name. The order
 * in WireScene matters: the controller comes before the screens that register with it, and AddGame
 * makes the manager that ReadCategories and AddEffects work on.
 */
#include "learning/wordgame/scene.h"

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/round.h"
#include "learning/show_items.h"
#include "learning/wordgame/screens.h"
#include "learning/wordgame/word_levels.h"

namespace chirpo::WordGame {
namespace {

constexpr const char* kEnglishHub = "EnglishStudyMain";
// The board's centre on a canvas 720 wide and 1280 high, with y pointing up. With a room of 560
// the board reaches from 160 to 720 in height, between the hint buttons, which end at 152, and the
// word bubble, which starts at 734. Moving or enlarging one of them uses up these narrow gaps.
constexpr Vec2 kBoardAt{360, 440};
constexpr float kBoardRoom = 560;
constexpr Color kTileFace = 0xFFFDF4, kTileLip = 0xE9C89A, kPicked = 0xFFD65C, kLine = 0xFF8A5C;

// The letter tile and its parts, 100 wide; the board and the grid scale them.

Node& MakeLetterTile(Node& parent) {
    // Later children lie over earlier ones, so shadow, lip, face and letter have to be added in
    // this order.
    Node& node = AddGroup(parent, "LetterTile", {}, {100, 100});
    AddBox(node, {.at = {0, -5}, .size = {98, 96}, .color = kShadow, .radius = 24, .softness = 6, .name = "Shadow"});
    AddBox(node, {.at = {0, -3}, .size = {96, 94}, .color = kTileLip, .radius = 24, .name = "Lip"});
    Image& face = AddBox(node, {.at = {0, 3}, .size = {92, 86}, .color = kWhite, .radius = 22, .name = "Face"});
    Label& letter =
        AddLabel(node, "", {.at = {0, 4}, .size = {86, 80}, .fontSize = 66, .color = kWhite, .name = "Letter"});
    letter.Face = Typeface::Teaching;
    LetterTile& tile = node.Add<LetterTile>();
    tile.backgroundImage = face;
    tile.letterText = letter;
    tile.backgroundNormalColor = kTileFace;
    tile.backgroundSelectedColor = kPicked;
    tile.letterNormalColor = kInk;
    tile.letterSelectedColor = Color(kInk).Darker(0.2f);
    // Comes last, once the references and the four colours are set, so that the tile starts in its
    // unpicked look. Face and letter are both made white above and would not stand apart without
    // those colours.
    tile.SetSelected(false);
    return node;
}

/// A piece of the wooden tray under a used tile; the pieces of neighbouring tiles overlap into one tray.
Node& MakeCell(Node& parent) {
    Node& cell = AddGroup(parent, "grid_object", {}, {100, 100});
    // The wood is 122 wide on a cell of 100, so it sticks out by 11 on each side. At full scale
    // two neighbours still meet across a gap of up to 22, and the board's tileSpacing of 14 lies
    // within that; a much wider spacing would break the tray apart.
    AddBox(cell, {.at = {0, -4}, .size = {122, 122}, .color = kTileLip, .radius = 26, .name = "Wood"});
    AddBox(cell, {.size = {100, 100}, .color = Color(0x8A5A2B).WithAlpha(0.16f), .radius = 22, .name = "Socket"});
    return cell;
}

Node& MakeSlot(Node& parent) {
    // Built 100 wide like the other parts although the word grid works with a tileSize of 74,
    // because the size comes from scaling and not from the numbers here.
    Node& slot = AddGroup(parent, "Slot", {}, {100, 100});
    AddBox(slot, {.size = {100, 100}, .color = kWhite.WithAlpha(0.55f), .radius = 22, .name = "Socket"});
    AddBox(slot, {.at = {0, -26}, .size = {50, 8}, .color = Color(kGrape).WithAlpha(0.6f), .name = "Dash"});
    return slot;
}

Node& MakeLineSegment(Node& parent) {
    // One pixel long and 30 thick, so that a scale along x is the length itself: scaled by 120,
    // the segment is 120 pixels long.
    return AddBox(parent, {.size = {1, 30}, .color = Color(kLine).WithAlpha(0.8f), .name = "Line"}).Self();
}

Node& MakeLineEnd(Node& parent) {
    // At 46 it is wider than the segment's 30 and stands out by 8 on either side, which covers the
    // blunt end of a segment.
    return AddBox(parent, {.size = {46, 46}, .color = Color(kLine).WithAlpha(0.9f), .name = "LineEnd"}).Self();
}

/// A white tick on a green disc, for what is done.
Node& AddDoneMark(Node& parent, Vec2 at, float size) {
    // Disc and tick share one group, so that a list item can show or hide the whole mark with a
    // single SetActive. The tick follows the disc's size: a mark of 64 gets a tick of 44.8.
    Node& mark = AddGroup(parent, "Done", at);
    AddBox(mark, {.size = Vec2(size), .color = kGood, .below = Color(kGood).Darker(0.2f)});
    AddIcon(mark, Icons::kYes, {}, size * 0.7f);
    return mark;
}

// The garden behind every screen.

/// Seen level from so far that the garden's front, at z = 0, shows 100 pixels to the unit, as the counting board is.
constexpr float kFov = 40, kPixelsPerUnit = 100;

void AddGarden(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FD3F5;
    light.SkyHorizon = 0xE4F7FD;
    light.ShadowRadius = 10;
    // Half the screen's height in units, divided by the tangent of half the view angle, gives the
    // distance at which the height just fills the view. For 1280 pixels that is 6.4 / tan 20°,
    // about 17.6 units. The camera stands that far in front of z = 0, so a change to kFov moves it
    // and keeps the scale there.
    const float distance = Screen::kPortrait.y / 2 / kPixelsPerUnit / std::tan(Radians(kFov / 2));
    AddCamera(scene, {.at = {0, 0, -distance}, .lookAt = {0, 0, 0}, .fov = kFov});
    AddModel(scene, "word_game/garden", {.at = {0, -7.5f, 2}, .still = true});
    Sway(AddModel(scene, "word_game/sky", {.castsShadow = false}), {1.2f, 0.4f, 0}, 11);
}

// The five screens.

/// A screen of the controller's, with its back button unless it leaves by one of its own.
template <class Screen>
Screen& AddScreen(Node& canvas, UIScreenController& screens, const std::string& name, const char* id,
                  const std::string& back = "") {
    // The screen has to be listed in uiScreens, since the controller initialises, places and finds
    // only what is in that list. The id must match the constant that callers pass to Show.
    Screen& screen = AddGroup(canvas, name).Add<Screen>();
    screen.id = id;
    screens.uiScreens.push_back(screen);
    // The lambda captures the component behind the reference, not the local name, so it may
    // outlive this function. The button hangs under the screen's own node.
    if (!back.empty()) AddBackButton(screen.Self(), back, [&screen] { screen.OnBack(); });
    return screen;
}

Label& AddTitle(Node& screen, const std::string& text, float y = 1204) {
    // The card's name is part of the contract: AddCategoryLevels looks up the child "Title" to put
    // the category's icon on it. The returned label lets a caller change the text later.
    Node& card = AddCard(screen, {.at = {380, y}, .size = {420, 96}, .color = kCream, .radius = 48, .name = "Title"});
    return AddLabel(card, text, {.size = {380, 70}, .fontSize = 48});
}

void AddMain(Node& canvas, UIScreenController& screens, Round& round) {
    UIScreenMain& main = AddScreen<UIScreenMain>(canvas, screens, "Main", UIScreenController::MainScreenId);
    Node& node = main.Self();
    // Leaves the round, and with it the game, instead of going through OnBack like the buttons
    // that AddScreen makes; that is why no back name is passed above.
    AddBackButton(node, "BackStudyHome", [&round] { round.Leave(); });

    // Three letters that spell what the game is about, bobbing.
    const char* word = "ABC";
    // The tiles stand at x 240, 360 and 480 and are turned by 8, 0 and -8 degrees, like a small
    // fan. Each one starts 0.2 seconds after its neighbour, which makes the bobbing run along the
    // word. The position has to be set before the tween, whose target is 16 above the place it
    // reads.
    for (int i = 0; i < 3; ++i) {
        Node& tile = MakeLetterTile(node);
        tile.SetLocalPosition({240.f + 120 * i, 1060, 0});
        tile.SetScale(1.1f);
        tile.Need<LetterTile>().SetLetter(word[i]);
        tile.SetLocalEuler({0, 0, (i - 1) * -8.f});
        Tween::MoveLocal(tile, tile.LocalPosition() + Vec3(0, 16, 0), 0.9f).Delay(0.2f * i).Loop();
    }

    main.progressRing = AddRingGauge(node, {360, 800}, 250, kGood);
    // Covers the middle of the gauge, so that only a band is left around the percentage. It must
    // follow the gauge and come before the text and the star.
    AddBox(node, {.at = {360, 800}, .size = {204, 204}, .color = kCream, .name = "RingFace"});
    main.progressText = AddLabel(node, "0%", {.at = {360, 812}, .size = {180, 80}, .fontSize = 64});
    AddIcon(node, Icons::kStar, {360, 742}, 50);

    Button& play = AddButton(node, "OnContinueButtonClicked",
                             {.at = {360, 540}, .color = kGrass, .size = 170, .width = 560, .radius = 60},
                             Bind(main, &UIScreenMain::OnContinueButtonClicked));
    // Icon and labels go on the button's body. Their texts here are only a start:
    // UIScreenMain::OnShowing sets PLAY or CONTINUE, the level and the category's icon each time
    // the menu is shown.
    Node& body = play.Self().Child("Body");
    main.continueImage = AddIcon(body, "", {-200, 8}, 120);
    main.continueTopText = AddLabel(
        body, "PLAY",
        {.at = {60, 30}, .size = {360, 70}, .fontSize = 60, .color = kWhite, .outline = Color(kGrass).Darker(0.45f)});
    main.continueBottomText = AddLabel(
        body, "",
        {.at = {60, -34}, .size = {360, 44}, .fontSize = 32, .color = kWhite, .outline = Color(kGrass).Darker(0.45f)});
    Beckon(AddIcon(body, Icons::kPlay, {240, 6}, 56).Self());

    Button& categories =
        AddButton(node, "OnCategoryButtonClicked", {.at = {200, 300}, .icon = "📚", .color = kSky, .size = 150},
                  Bind(main, &UIScreenMain::OnCategoryButtonClicked));
    (void)categories;
    Button& daily = AddButton(node, "OnDailyPuzzleClicked",
                              {.at = {520, 300}, .icon = "word_game/daily", .color = kGrape, .size = 150},
                              Bind(main, &UIScreenMain::OnDailyPuzzleClicked));
    // The component sits on the button's node but also steers the clock card, so button, text and
    // card must all be handed to it here.
    DailyPuzzleButton& countdown = daily.Self().Add<DailyPuzzleButton>();
    countdown.button = daily;
    // A child of the screen and not of the button, so that the countdown can be hidden by itself
    // while the button stays in view.
    Node& clock =
        AddCard(node, {.at = {520, 184}, .size = {220, 64}, .color = kCream, .radius = 32, .name = "Countdown"});
    AddIcon(clock, Icons::kTime, {-80, 0}, 40);
    countdown.countdownText = AddLabel(clock, "", {.at = {22, 0}, .size = {160, 48}, .fontSize = 34});
    countdown.countdown = clock;
}

Node& MakeCategoryItem(Node& parent) {
    Node& node = AddGroup(parent, "CategoryItem", {}, {620, 170});
    Button& button = MakeButton(node);
    Node& card = AddCard(node, {.size = {620, 170}, .color = kCream, .radius = 48, .name = "Card"});
    // The card covers the whole button. Without this it would take the presses meant for the
    // button on the node beneath it.
    card.Need<Widget>().BlocksPointer = false;
    CategoryListItem& item = node.Add<CategoryListItem>();
    AddBox(card, {.at = {-220, 0}, .size = {130, 130}, .color = Color(kSky).Lighter(0.4f), .name = "IconDisc"});
    item.iconImage = AddIcon(card, "", {-220, 0}, 100);
    item.nameText = AddLabel(card, "", {.at = {50, 32}, .size = {380, 60}, .fontSize = 50, .align = Align::Left});
    item.infoText = AddLabel(
        card, "",
        {.at = {50, -32}, .size = {380, 56}, .fontSize = 28, .color = Color(kInk).Lighter(0.2f), .align = Align::Left});
    item.completedMark = AddDoneMark(card, {262, 46}, 64);
    // Connected once, when the pool makes the item. What a click leads to is changed through
    // onClick at each showing, so reusing an item does not pile up handlers.
    button.Clicked.Add(&item, &CategoryListItem::Click);
    return node;
}

void AddCategories(Node& canvas, UIScreenController& screens) {
    UIScreenCategories& list = AddScreen<UIScreenCategories>(canvas, screens, "Categories",
                                                             UIScreenController::CategoriesScreenId, "BackToMain");
    Node& node = list.Self();
    AddTitle(node, "CATEGORIES");
    // The pool's items are children of "Items", and UIScreenCategories::OnShowing walks these
    // children to hand back the ones still in use.
    list.itemPool = node.AddChild("Items").Add<NodePool>(MakeCategoryItem, 4);
    // Rows are centred at 960, 760, 560 and so on. With items 170 high, a pitch of 200 leaves 30
    // between them.
    list.firstItemAt = {360, 960};
    list.itemPitch = 200;
}

Node& MakeLevelItem(Node& parent) {
    Node& node = AddGroup(parent, "LevelItem", {}, {300, 140});
    Button& button = MakeButton(node);
    Node& card = AddCard(node, {.size = {300, 140}, .color = kCream, .radius = 40, .name = "Card"});
    card.Need<Widget>().BlocksPointer = false;
    LevelListItem& item = node.Add<LevelListItem>();
    item.iconImage = AddIcon(card, "", {-100, 0}, 84);
    item.levelText = AddLabel(card, "", {.at = {42, 0}, .size = {190, 110}, .fontSize = 30});
    item.completedMark = AddDoneMark(card, {122, 42}, 52);
    // Lies at the same place as the icon. UIScreenCategoryLevels::OnShowing switches on just one
    // of the two, depending on whether the level is locked.
    item.lockedMark = AddIcon(card, Icons::kLock, {-100, 0}, 64).Self();
    button.Clicked.Add(&item, &LevelListItem::Click);
    return node;
}

void AddCategoryLevels(Node& canvas, UIScreenController& screens) {
    UIScreenCategoryLevels& levels = AddScreen<UIScreenCategoryLevels>(
        canvas, screens, "CategoryLevels", UIScreenController::CategoryLevelsScreenId, "BackToCategories");
    Node& node = levels.Self();
    levels.titleText = AddTitle(node, "");
    // Finds the card by the name that AddTitle gave it, so the title has to be made first.
    levels.titleIcon = AddIcon(node.Child("Title"), "", {-170, 0}, 70);
    levels.itemPool = node.AddChild("Items").Add<NodePool>(MakeLevelItem, 10);
    // The first column is centred at 200 and the second at 520, so items 300 wide fill 50 to 670
    // with 20 between them. A third column would start at 690 and run off the canvas of 720. Rows
    // are 168 apart, 28 more than an item's height.
    levels.firstItemAt = {200, 1020};
    levels.itemPitch = {320, 168};
}

void AddHintButtons(Node& screen, GameManager& game) {
    Button& hint =
        AddButton(screen, "DisplayNextHint",
                  {.at = {230, 92}, .icon = "💡", .color = kSun, .size = 120, .width = 320, .text = "HINT (3)"},
                  Bind(game, &GameManager::DisplayNextHint));
    // Takes the label out of the finished button by its child names, and needs the UIScreenGame
    // already on the screen's node. The "HINT (3)" above is only a first text, as UIScreenGame
    // writes the manager's count over it in every frame.
    screen.Need<UIScreenGame>().hintText = hint.Self().Child("Body").Child("Label").Need<Label>();
    AddButton(screen, "AddHint", {.at = {436, 92}, .icon = Icons::kPlus, .color = kGood, .size = 96},
              Bind(game, &GameManager::AddHint));
    AddButton(screen, "RestartBoard", {.at = {624, 92}, .icon = Icons::kAgain, .color = kSky, .size = 120},
              Bind(game, &GameManager::RestartBoard));
}

void AddGame(Node& canvas, UIScreenController& screens, GameManager*& made) {
    UIScreenGame& ui =
        AddScreen<UIScreenGame>(canvas, screens, "Game", UIScreenController::GameScreenId, "BackFromGame");
    Node& node = ui.Self();

    Node& title =
        AddCard(node, {.at = {400, 1204}, .size = {460, 100}, .color = kCream, .radius = 50, .name = "Title"});
    ui.categoryIconImage = AddIcon(title, "", {-180, 0}, 72);
    ui.categoryNameText = AddLabel(title, "", {.at = {30, 16}, .size = {330, 50}, .fontSize = 40});
    ui.levelText =
        AddLabel(title, "", {.at = {30, -26}, .size = {330, 36}, .fontSize = 28, .color = Color(kGrape).Darker(0.2f)});

    // The answers' slots, on a paper strip.
    Node& answers = AddCard(node, {.at = {360, 990},
                                   .size = {680, 260},
                                   .color = Color(kCream).WithAlpha(0.85f),
                                   .radius = 44,
                                   .name = "Answers"});
    // The strip is only a backdrop and lets presses through. The slots are a separate group on the
    // same centre, 20 narrower at each side and 15 lower at top and bottom.
    answers.Need<Widget>().BlocksPointer = false;
    Node& slots = AddGroup(node, "WordGrid", {360, 990}, {640, 230});
    WordGrid& grid = slots.Add<WordGrid>();
    grid.tilePrefab = MakeSlot;
    grid.tileContainer = slots;
    // By these sizes a word of four letters is 4 * 74 + 3 * 6 = 314 wide, out of a room of 640.
    // The gap between words is far wider than the one between letters, so that neighbouring words
    // read apart.
    grid.tileSize = 74;
    grid.spaceBetweenLetters = 6;
    grid.spaceBetweenWords = 34;
    grid.spaceBetweenRows = 14;

    Node& boardNode = AddGroup(node, "LetterBoard", kBoardAt, Vec2(kBoardRoom));
    // The children of the board are made from back to front: the tray's cells, then the manager
    // with its letter tiles, then the line. Another order would hide the letters under the tray or
    // the line under the letters.
    Node& cells = AddGroup(boardNode, "Cells", {}, Vec2(kBoardRoom));
    LetterBoard& board = boardNode.Add<LetterBoard>();
    board.letterTileContainer = cells;
    board.gridCellPrefab = MakeCell;
    board.lineSegmentPrefab = MakeLineSegment;
    board.lineEndPrefab = MakeLineEnd;
    board.tileSpacing = 14;
    board.tileTouchOffset = 0.8f;

    // The manager holds the letter tiles over everything on this screen.
    GameManager& game = boardNode.AddChild("GameManager").Add<GameManager>();
    // The line lies over the letters, clear enough to read them through.
    board.lineContainer = AddGroup(boardNode, "Line");
    // Board and grid must be set before AddEffects subscribes to them and before
    // UIScreenGame::Initialize, which listens to the manager's letterBoard.
    game.letterBoard = board;
    game.wordGrid = grid;
    game.letterTilePrefab = MakeLetterTile;
    game.startingHints = 3;
    game.adLevelCompleteAmount = 3;
    // Handed out by reference because WireScene needs the manager for the categories and the
    // effects. The hint buttons bind to it directly, so they too can only be added from here on.
    made = &game;
    AddHintButtons(node, game);

    // What the finger spells, in a bubble over the board.
    Node& bubble =
        AddCard(node, {.at = {360, 776}, .size = {380, 84}, .color = kWhite, .radius = 42, .name = "SelectedWord"});
    bubble.Need<Widget>().BlocksPointer = false;
    ui.selectedWordBubble = bubble;
    ui.selectedWordText = AddLabel(bubble, "", {.size = {340, 66}, .fontSize = 54, .color = kInk});
    ui.selectedWordText->Face = Typeface::Teaching;
}

void AddComplete(Node& canvas, UIScreenController& screens) {
    UIScreenCompleteOverlay& overlay =
        AddScreen<UIScreenCompleteOverlay>(canvas, screens, "Complete", UIScreenController::CompleteScreenId);
    Node& node = overlay.Self();
    // The veil covers the whole canvas and takes the presses, because the game screen stays in
    // place under an overlay and its board and buttons could otherwise still be used.
    AddBox(
        node,
        {.at = {360, 640}, .size = {720, 1280}, .color = Color(kGrape).WithAlpha(0.55f), .radius = 0, .name = "Veil"})
        .Self()
        .Need<Widget>()
        .BlocksPointer = true;
    Node& card = AddCard(node, {.at = {360, 660}, .size = {600, 640}, .color = kCream, .radius = 64, .name = "Card"});
    // Stars at x -150, 0 and 150; the middle one sits 30 higher and is 130 instead of 100 in size.
    for (int i = -1; i <= 1; ++i) {
        Image& star = AddIcon(card, Icons::kStar, {i * 150.f, 205 + (i == 0 ? 30.f : 0)}, i == 0 ? 130.f : 100.f);
        Tween::Punch(star.Self(), Vec3(0.15f), 1.2f).Loop();
    }
    overlay.categoryIconImage = AddIcon(card, "", {0, 40}, 190);
    overlay.categoryNameText = AddLabel(card, "", {.at = {0, -95}, .size = {520, 70}, .fontSize = 56});
    overlay.levelText =
        AddLabel(card, "", {.at = {0, -158}, .size = {520, 56}, .fontSize = 44, .color = Color(kGrape).Darker(0.25f)});
    Node& extra = AddCard(card, {.at = {0, -240}, .size = {360, 96}, .color = kSun, .radius = 48, .name = "ExtraHint"});
    AddIcon(extra, "💡", {-120, 0}, 64);
    overlay.extraHintText = AddLabel(
        extra, "+1 HINT",
        {.at = {30, 0}, .size = {240, 64}, .fontSize = 46, .color = kWhite, .outline = Color(kSun).Darker(0.5f)});
    // The whole card, not only its text, so that the overlay can hide it when no hint was awarded.
    overlay.extraHint = extra;
}

void ReadCategories(GameManager& game) {
    std::string why;
    // Parsing gives the complete list or nothing. On failure the reason is logged and the
    // manager's lists stay as they were, with no half-read category in them.
    const std::optional<WordLevels> levels = WordLevels::Parse(Assets::Read(WordLevels::kFile), &why);
    if (!levels) {
        Log::Error("The word game's list {} does not read: {}", WordLevels::kFile, why);
        return;
    }
    for (const WordLevels::Category& category : levels->categories) {
        CategoryInfo info{category.name, category.description, category.icon, {}};
        for (const WordLevels::Words& words : category.levels) info.levelInfos.push_back({words});
        game.categoryInfos.push_back(std::move(info));
    }
    // Daily puzzles go into a list of their own and not into categoryInfos.
    for (const WordLevels::Words& words : levels->dailyPuzzles) game.dailyPuzzles.push_back({words});
    game.dailyPuzzleIcon = "word_game/daily";
}

void AddEffects(Node& scene, GameManager& game) {
    game.letterBoard->TileSelected.Add(&game, [](LetterTile& tile, int count) {
        // Each further letter sounds two semitones higher. The first plays at rate 1, the fourth
        // at 2^(6/12), about 1.41, and the seventh at 2, one octave up.
        PlaySound("word_game/pick", 0.8f, std::exp2(static_cast<float>(count - 1) / 12 * 2));
        Tween::Punch(tile.Self(), Vec3(0.12f), 0.25f);
    });
    game.WordAccepted.Add(&game, [](const std::string&) { PlaySound("word_game/found"); });
    game.letterBoard->PressMissed.Add(&game, [](Vec2) { PlaySound(Sounds::kTap, 0.6f); });
    game.letterBoard->SelectionDropped.Add(&game, [](const std::vector<Ref<LetterTile>>& tiles) {
        PlaySound(Sounds::kWrong, 0.6f);
        // The tiles come as weak entries that may be empty, so each is tested before it is shaken.
        for (const Ref<LetterTile>& tile : tiles)
            if (tile) Tween::Shake(tile->Self(), {8, 0, 0}, 0.3f);
    });
    // A new board's tiles pop up one after another, row by row.
    game.letterBoard->BoardLaidOut.Add(&game, [](const std::vector<Ref<LetterTile>>& tiles) {
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (!tiles[i]) continue;
            Node& tile = tiles[i]->Self();
            // The full scale has to be read before the tile is shrunk, as it is the tween's
            // target. Tile i waits 0.025 * i seconds: the ninth, with i = 8, starts after 0.2
            // seconds and is full size at 0.5. Empty entries are skipped but still take up their
            // share of the delay.
            const Vec3 full = tile.Scale();
            tile.SetScale(full * 0.01f);
            Tween::Scale(tile, full, 0.3f).With(Ease::OutBack).Delay(0.025f * static_cast<float>(i));
        }
    });
    game.HintsRunOut.Add(&game, [] {
        PlaySound(Sounds::kWrong, 0.5f);
        // Looks for the button by the name that AddHintButtons gives it. If the two names drift
        // apart, the sound remains but the button no longer moves.
        if (Node* more = FindNode("AddHint")) Tween::Punch(*more, Vec3(0.25f), 0.5f);
    });
    game.wordGrid->LetterShown.Add(&game, [](Node& tile, bool byHint) {
        // Letters of a word the player found are left out here, since WordAccepted already has its
        // own sound; only hinted letters sparkle.
        if (!byHint) return;
        PlaySound(Sounds::kSparkle);
        SparkleOnScreen(Vec2(tile.Position()));
    });
    game.BoardCompleted.Add(&game, [](bool) { ThrowConfetti(); });
    // The scene's one sound source, which the manager plays as a board is done.
    SoundSource& win = scene.AddChild("BoardCompleteSound").Add<SoundSource>();
    win.Clip = LoadSound("word_game/complete");
    game.gameWinAudio = win;
}

} // namespace

void WireScene(Node& scene) {
    AddGarden(scene);
    Node& canvas = AddCanvas(scene);

    // The way out is the English hub if that scene exists, else the scene the player came from.
    const std::string home = Scenes::Exists(kEnglishHub) ? kEnglishHub : PreviousScene();
    Round& round = AddRound(scene, {.first = RoundPhase::Menu,
                                    .back = {Step::Leave, Step::Nothing, Step::Nothing, Step::Nothing},
                                    .leaveTo = home,
                                    .byAd = false,
                                    .exitButton = "",
                                    .yes = ""});

    UIScreenController& screens = canvas.Add<UIScreenController>();
    GameManager* game = nullptr;
    AddMain(canvas, screens, round);
    AddCategories(canvas, screens);
    AddCategoryLevels(canvas, screens);
    AddGame(canvas, screens, game);
    AddComplete(canvas, screens);
    // The pointer is null until AddGame has run, so both calls that dereference it must stay below
    // it.
    ReadCategories(*game);
    AddEffects(scene, *game);

    // The back key is offered to the controller, whose answer says whether it was used up. It
    // answers true during a slide or under an overlay, so the round does not act on the key then.
    round.TakesBackKey = [&screens] { return screens.OnBackKey(); };
    // ScreenShown can name the game screen again while a round is running, as when the overlay is
    // hidden, so IsPlaying keeps Play from being called twice. Showing the completion overlay
    // raises no event, and the round goes on playing beneath it.
    screens.ScreenShown.Add(&round, [&round](const std::string& id) {
        if (id == UIScreenController::GameScreenId) {
            if (!round.IsPlaying()) round.Play();
        } else if (round.IsPlaying()) {
            round.Menu();
        }
    });
}

} // namespace chirpo::WordGame
