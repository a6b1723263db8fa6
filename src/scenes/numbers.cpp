#include "scenes/numbers.h"

#include "ads/mobile_ads_manager.h"
#include "core/ui/hide_coin.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "learning/math_knowledge.h"
#include "learning/math_menu_ui.h"
#include "scenes/wallet.h"

namespace chirpo {
namespace {

/// The camera looks level at the board from so far that its face, at z = 0, shows 100 pixels to the unit.
constexpr float kPixelsPerUnit = 100, kFov = 40;
const float kCameraDistance = Screen::kPortrait.y / 2 / kPixelsPerUnit / std::tan(Radians(kFov / 2));

Vec3 OnBoard(Vec2 pixel, float depth = -0.3f) {
    const Vec2 centred = (pixel - Screen::kPortrait / 2.f) / kPixelsPerUnit;
    return {centred, depth};
}

constexpr Vec2 kBoardAt{360, 745};
/// The board is drawn taller than its model, to hold a sum over three rows of things.
constexpr Vec3 kBoardScale{0.96f, 1.22f, 1};
/// The board's rows, from the top: the numbers of a sum, then three rows of things.
constexpr float kNumberRow = 958, kTopThings = 818, kThingPitch = 126;
/// Columns of things: the first operand's three on the left, the second's on the right, a gap between.
constexpr std::array<float, 6> kThingColumns{78, 188, 298, 422, 532, 642};
constexpr float kThingSize = 1.0f, kDigitScale = 1.3f;
constexpr std::array<float, 5> kSumColumns{130, 245, 360, 475, 590};

/// The things that are counted: three made for the board, and three from the kitchen and the toy box.
constexpr std::array<const char*, 6> kThings{"numbers/things/chick", "numbers/things/ladybird", "numbers/things/duck",
                                             "food/apple",           "food/strawberry",         "props/ball"};

/// The board's places go down each column in turn, so that the first nine make the left block, the last eight all
/// but the top corner of the right one, and those counted alone (5 to 13) the middle.
Vec2 ThingPlace(int index) {
    return {kThingColumns[static_cast<size_t>(index / 3)], kTopThings - kThingPitch * static_cast<float>(index % 3)};
}

/// A model scaled to fill `size` units across, standing on its node.
Node& AddFitted(Node& parent, const std::string& model, float size) {
    Node& holder = parent.AddChild("Fit");
    Node& thing = AddModel(holder, model, {.touchable = true});
    auto& box = thing.Need<BoxCollider>();
    const float scale = size / std::max({box.Size.x, box.Size.y, 0.01f});
    thing.SetScale(scale);
    thing.SetLocalPosition(-box.Centre * scale);
    box.Remove();
    return holder;
}

Template Thing(const char* model) {
    return [model](Node& parent) -> Node& {
        Node& thing = parent.AddChild("Thing");
        AddFitted(thing, model, kThingSize).SetLocalEuler({0, CosmeticRandom.Range(-20, 20), 0});
        return thing;
    };
}

Template Digit(int number) {
    return [number](Node& parent) -> Node& {
        Node& digit = parent.AddChild("Digit" + std::to_string(number));
        AddModel(digit, "numbers/digit" + std::to_string(number), {.scale = kDigitScale});
        return digit;
    };
}

void AddMeadow(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 9;
    AddCamera(scene, {.at = {0, 0, -kCameraDistance}, .lookAt = {0, 0, 0}, .fov = kFov});
    AddModel(scene, "numbers/meadow", {.at = {0, -7.5f, 2}, .still = true});
    Sway(AddModel(scene, "numbers/clouds", {.castsShadow = false}), {1.5f, 0, 0}, 14);
    AddMusic(scene, "numbers/tune");
}

/// The board's space for a count, below its number: the things counted alone fill it, centred, in even rows.
constexpr Vec2 kCountMiddle{360, 665};
constexpr Vec2 kCountArea{640, 450};
/// A thing alone may grow to this many times its size, but no larger, so that one chick is still a chick.
constexpr float kLargestThing = 2.4f;

/// Where each of `count` things stands, and how large, for a count of things alone: one large in the middle, two side
/// by side, and then rows of three or four, the last row centred.
std::vector<std::pair<Vec2, float>> CountLayout(int count) {
    const int columns = count <= 3 ? count : count == 4 ? 2 : count <= 9 ? 3 : 4;
    const int rows = (count + columns - 1) / std::max(columns, 1);
    const float cell = std::min(kCountArea.x / static_cast<float>(columns), kCountArea.y / static_cast<float>(rows));
    const float scale = std::min(cell / kPixelsPerUnit * 0.8f, kLargestThing);
    std::vector<std::pair<Vec2, float>> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * cell;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cell;
        places.push_back({kCountMiddle + Vec2(x, y), scale});
    }
    return places;
}

/// While things are counted alone, each new one makes room: those on the board slide to the count's layout.
void ArrangeCount(Node& placed) {
    std::vector<Node*> things;
    for (Node* node : FindAllTagged(MathKnowledge::kTag))
        if (node->Name == "Thing") things.push_back(node);
    if (std::ranges::find(things, &placed) == things.end()) things.push_back(&placed);
    const std::vector<std::pair<Vec2, float>> places = CountLayout(static_cast<int>(things.size()));
    for (size_t i = 0; i < things.size(); ++i) {
        Node& thing = *things[i];
        const auto& [at, scale] = places[i];
        if (&thing == &placed) {
            thing.SetPosition(OnBoard(at));
            thing.SetScale(0.2f * scale);
        } else {
            Tween::Move(thing, OnBoard(at), 0.3f).With(Ease::OutQuad);
        }
        Tween::Scale(thing, scale, 0.35f).With(Ease::OutBack);
    }
}

/// Each placed thing pops in with a soft chime, and a digit with a sparkle.
void AddPlacingLooks(MathKnowledge& lesson) {
    lesson.Placed.Add([&lesson](Node& placed) {
        PlaySound("numbers/place", 0.8f, 0.9f + CosmeticRandom.Range(0, 0.3f));
        if (placed.Name == "Thing" && lesson.CurrentLevel != MathKnowledge::LevelArithmetic) {
            ArrangeCount(placed);
        } else {
            placed.SetScale(0.2f);
            Tween::Scale(placed, 1, 0.35f).With(Ease::OutBack);
        }
        if (placed.Name.starts_with("Digit")) Sparkle(placed.Position() + Vec3(0, 0, -0.6f), 1.2f);
    });
    lesson.TakenAway.Add([](Node& taken) {
        PlaySound(Sounds::kWhoosh, 0.7f);
        Sparkle(taken.Position() + Vec3(0, 0.4f, -0.5f), 0.6f, kSky);
    });
    lesson.AnsweredRight.Add([](int) { PlaySound(Sounds::kRight); });
    lesson.AnsweredWrong.Add([](int) { PlaySound(Sounds::kWrong, 0.8f); });
}

void AddBoard(Node& scene, MathKnowledge& lesson) {
    AddModel(scene, "numbers/board", {.at = OnBoard(kBoardAt, 0.12f), .still = true}).SetScale(kBoardScale);
    Node& places = scene.AddChild("Places");
    for (int i = 0; i < MathKnowledge::kPlaces; ++i)
        lesson.ItemPos[static_cast<size_t>(i)] = places.AddChild("ItemPos" + std::to_string(i), OnBoard(ThingPlace(i)));
    const auto place = [&](const char* name, Vec2 at) -> Ref<Node> {
        return places.AddChild(name, OnBoard(at, -0.15f));
    };
    lesson.NumberLearnPos = place("NumberLearnPos", {360, kNumberRow});
    lesson.NumberTestPos = place("NumberTestPos", {360, kNumberRow});
    lesson.LeftNumberPos = place("LeftNumberPos", {kSumColumns[0], kNumberRow});
    lesson.RightNumberPos = place("RightNumberPos", {kSumColumns[2], kNumberRow});
    lesson.ResultPos = place("ResultPos", {kSumColumns[4], kNumberRow});
    const auto sign = [&](const char* name, const char* model, float x) -> Ref<Node> {
        return StartHidden(
            AddModel(scene, model, {.at = OnBoard({x, kNumberRow}, -0.25f), .scale = 1.1f, .name = name}));
    };
    lesson.AddObj = sign("AddObj", "numbers/plus", kSumColumns[1]);
    lesson.MinusObj = sign("MinusObj", "numbers/minus", kSumColumns[1]);
    lesson.EqualObj = sign("EqualObj", "numbers/equals", kSumColumns[3]);
    for (int i = 0; i < 10; ++i) lesson.Numbers[static_cast<size_t>(i)] = Digit(i);
    for (const char* thing : kThings) lesson.ShowItems.push_back(Thing(thing));
}

/// Digits 1 to 5 over 6 to 9 and 0, each in its numeral's colour.
void AddDigitButtons(Node& panel, const std::string& operation, MathKnowledge& lesson,
                     void (MathKnowledge::*answer)(int)) {
    constexpr std::array<Color, 10> kColors{0xFF6F91, 0xFF7A66, 0xFFB238, 0xF2C230, 0x7CC84B,
                                            0x3FC3A0, 0x5FB4F5, 0x8C8CFF, 0xB78CFF, 0xFF8CC6};
    for (int slot = 0; slot < 10; ++slot) {
        const int digit = (slot + 1) % 10;
        const Vec2 at(104 + 128 * static_cast<float>(slot % 5), slot < 5 ? 330 : 196);
        Button& button = AddButton(panel, operation + ":" + std::to_string(digit),
                                   {.at = at, .color = kColors[static_cast<size_t>(digit)], .size = 116},
                                   Bind(lesson, answer, digit));
        AddLabel(button.Self().Child("Body"), std::to_string(digit),
                 {.at = {0, 4}, .size = {90, 90}, .fontSize = 76, .color = kWhite, .outline = kInk});
    }
}

void AddPanels(Node& screen, MathKnowledge& lesson) {
    Node& learn = StartHidden(AddGroup(screen, "LevelLearnPanel"));
    Node& board = AddGroup(learn, "ResetCognize", kBoardAt, {680, 660});
    MakeButton(board, Bind(lesson, &MathKnowledge::ResetCognize));
    Node& guide = StartHidden(AddGroup(learn, "LearnGuide"));
    AddHandHint(guide, {440, 650}, {440, 650});
    lesson.LearnGuide = guide;
    lesson.LevelLearnPanel = learn;

    Node& test = StartHidden(AddGroup(screen, "LevelTestPanel"));
    AddDigitButtons(test, "ClickTestNumberList", lesson, &MathKnowledge::ClickTestNumberList);
    lesson.LevelTestPanel = test;
    Node& sums = StartHidden(AddGroup(screen, "LevelArithmeticPanel"));
    AddDigitButtons(sums, "ClickArithList", lesson, &MathKnowledge::ClickArithList);
    lesson.LevelArithmeticPanel = sums;

    // A wrong digit shakes, a right one swells.
    for (Node* panel : {&test, &sums}) {
        const auto button = [panel](int digit) -> Node* {
            for (Node* child : panel->Children())
                if (child->Name.ends_with(":" + std::to_string(digit))) return child;
            return nullptr;
        };
        lesson.AnsweredWrong.Add(panel, [button](int digit) {
            if (Node* pressed = button(digit)) Tween::Shake(*pressed, {10, 0, 0}, 0.4f);
        });
        lesson.AnsweredRight.Add(panel, [button](int digit) {
            if (Node* pressed = button(digit)) {
                Tween::Punch(*pressed, Vec3(0.25f), 0.5f);
                SparkleOnScreen(pressed->Position(), kGood);
            }
        });
    }
}

/// Where the reward coin leaps up.
constexpr Vec2 kCoinAt{360, 760};

void AddTopBar(Node& screen, MathKnowledge& lesson) {
    AddBackButton(screen, "BackToMenu", Bind(lesson, &MathKnowledge::BackToMenu));
    lesson.round = AddLessonRound(screen, "MathMenu", false);
    lesson.round->TakesBackKey = [&lesson] {
        lesson.BackToMenu();
        return true;
    };
    Node& bar = AddCard(screen, {.at = {330, 1216}, .size = {300, 72}, .name = "ProgressCard"});
    lesson.Progress = AddBar(bar, "Progress", {-18, 0}, {230, 30}, kGood);
    AddIcon(bar, Icons::kStar, {122, 2}, 64);
    GameCoinLabel& wallet = AddWalletPill(screen, {620, 1216}, 180);
    lesson.CoinLabel = wallet.coinLabel;

    // The coin leaps up over the board and flies to the wallet, which it pays as it lands: once a flight.
    Node& coin = StartHidden(AddIcon(screen, Icons::kCoin, kCoinAt, 170).Self());
    coin.Name = "MoveCoin";
    HideCoin& reward = coin.Add<HideCoin>();
    reward.CoinLabel = wallet.coinLabel;
    lesson.MoveCoin = coin;
    const Vec3 walletAt = wallet.coinLabel->Self().Parent()->Position();
    lesson.CoinShown.Add(&reward, [&coin, &reward, walletAt] {
        Tween::KillAll(coin);
        PlaySound(Sounds::kCoin);
        SparkleOnScreen(kCoinAt);
        coin.SetLocalPosition({kCoinAt, 0});
        coin.SetScale(0.2f);
        Tween::Scale(coin, 1, 0.4f).With(Ease::OutBack);
        Tween::Scale(coin, 0.4f, 0.7f).Delay(0.7f);
        Tween::Move(coin, walletAt, 0.7f).With(Ease::InOutSine).Delay(0.7f).Then([&coin, &reward] {
            if (!coin.IsActiveSelf()) return;
            PlaySound(Sounds::kCoin);
            reward.Hide();
        });
    });
}

} // namespace

Round& AddLessonRound(Node& scene, const std::string& leaveTo, bool byAd) {
    constexpr Step kLeave = Step::Leave;
    return AddRound(scene,
                    {.first = RoundPhase::Play,
                     .back = {kLeave, kLeave, kLeave, kLeave},
                     .leaveTo = leaveTo,
                     .byAd = byAd,
                     .click = "",
                     .exitButton = "",
                     .yes = ""},
                    {.changeScene = LoadSceneAfterAd, .hideBanners = HideBanners});
}

void WireMathMenu(Node& scene) {
    AddMeadow(scene);
    AddModel(scene, "numbers/board", {.at = OnBoard({360, 640}, 0.35f), .scale = 0.96f, .still = true});
    Node& screen = AddCanvas(scene);
    MathMenuUI& menu = screen.Add<MathMenuUI>();
    AddBackButton(screen, "BackToOutDoor", Bind(menu, &MathMenuUI::BackToOutDoor));
    menu.round = AddLessonRound(screen, "GameScene", true);
    AddWalletPill(screen, {620, 1216}, 180);

    struct Way {
        const char *name, *picture, *caption;
        Color color;
        Callback go;
    };
    const std::array<Way, 4> ways{{
        {"GoMathScene:One", "numbers/learn", "Count", kSun, Bind(menu, &MathMenuUI::GoMathScene, std::string("One"))},
        {"GoMathScene:Two", "numbers/test", "Find", kGrass, Bind(menu, &MathMenuUI::GoMathScene, std::string("Two"))},
        {"GoMathScene:Three", "numbers/sums", "Sums", kSky, Bind(menu, &MathMenuUI::GoMathScene, std::string("Three"))},
        {"GoToWhackMole", "whack/tile", "Moles", kCoral, Bind(menu, &MathMenuUI::GoToWhackMole)},
    }};
    for (int i = 0; i < 4; ++i) {
        const Way& way = ways[static_cast<size_t>(i)];
        if (std::string_view(way.name) == "GoToWhackMole" && !Scenes::Exists("WhackMole")) continue;
        const Vec2 at = Vec2(360, 650) + GridCell(i, 4, 2, {300, 290});
        Button& button = AddButton(
            screen, way.name, {.at = at, .icon = way.picture, .color = way.color, .size = 236, .radius = 56}, way.go);
        button.Self().Child("Icon").SetScale(1.45f);
        AddLabel(button.Self(), way.caption, {.at = {0, -96}, .size = {240, 56}, .fontSize = 44, .outline = kCream});
    }
    Node& title = AddCard(screen, {.at = {360, 1040}, .size = {380, 110}, .name = "Title"});
    AddLabel(title, "1 2 3", {.size = {340, 90}, .fontSize = 70, .color = kCoral});
}

void WireMath(Node& scene) {
    AddMeadow(scene);
    Node& screen = AddCanvas(scene);
    MathKnowledge& lesson = screen.Add<MathKnowledge>();
    AddBoard(scene, lesson);
    AddPlacingLooks(lesson);
    AddPanels(screen, lesson);
    AddTopBar(screen, lesson);
}

} // namespace chirpo
