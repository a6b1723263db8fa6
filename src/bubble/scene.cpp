/*
 * Builds the bubble game's whole screen in code, from the meadow and board to the HUD, panels and
 * effects, and ties it to the game through events and factory callbacks. WireScene runs the
 * builders in an order that matters: the manager exists before anything subscribes to it, the HUD
 * before the garland that flies to its counter, and the panel controller before the round whose
 * buttons call it. Afterwards control comes back through events: LevelBuilt resets what a level
 * shows, shots and pops start animations, and Lost and WinPanel open the result panels. Handlers
 * read the current level from CommonDataBubble when they run, not when they are wired. Many
 * capture nodes by reference, so those nodes must live as long as the game raises its events.
 */
#include "bubble/scene.h"

#include "ads/mobile_ads_manager.h"
#include "bubble/board/audio_manager.h"
#include "bubble/board/board_props.h"
#include "bubble/board/constants.h"
#include "bubble/board/decor.h"
#include "bubble/board/game_data_manager.h"
#include "bubble/board/hud.h"
#include "bubble/board/main_layer_manager.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/effects.h"

#include "minigames/common/game_ads.h"
#include <fmt/format.h>

namespace chirpo::BubbleShooter {
namespace {

/// The board's origin on the screen and its scale: 462 board units across fill the screen's width but a margin, and
/// twelve rows stand between the launcher and the HUD.
constexpr Vec2 kBoardAt{360, 470};
// 462 * 1.4 is 646.8, which leaves about 37 units on either side of a 720-wide screen. A board
// point p lands at kBoardAt + p * 1.4, so the launcher at (0, -190) stands at (360, 204).
constexpr float kBoardScale = 1.4f;
/// The launcher and the next bubble, in board units.
constexpr Vec3 kLauncher{0, -190, 0}, kNextAt{-122, -238, 0};

/// The sparkle of each colour's pop, as bright as its bubble.
constexpr Color kSparkles[] = {0xF0553F, 0xFFC94A, 0x3E9BF0, 0x3FB838, 0xB78CFF, 0xFF8C1A, 0xFF6FB5, 0x2EC4C4};

std::string PictureOf(int code) {
    // These codes have a picture of their own and must be tested first; the fallbacks below take
    // what remains.
    if (Codes::IsColour(code) || Codes::IsBooster(code) || code == Codes::Animal || (code >= 81 && code <= 88) ||
        Codes::IsMonster(code) || (code >= 73 && code <= 78))
        return "bubble/ball_" + std::to_string(code);
    // Specials whose own looks come with their handlers stand as the colour they carry, or as the first colour.
    if (code >= 21 && code <= 28) return "bubble/ball_" + std::to_string(code - 20);
    // Code 65 shows ball_5, as 25 does above. Codes outside the listed ranges end up as ball_1.
    if (code >= 61 && code <= 68) return "bubble/ball_" + std::to_string(code - 60);
    return "bubble/ball_1";
}

/// What a level asks, as a picture: beat the clock, clear the top row, free the chicks, or clear the board.
std::string TargetPicture(int type) {
    switch (type) {
    case 1: return Icons::kTime;
    case 2: return "bubble/target_top";
    case 3:
    case 5:
    case 51:
    // Types 3, 5, 51 and 52 share the chick picture. Types without a case of their own, 6 among
    // them, ask for a cleared board.
    case 52: return "bubble/ball_51";
    default: return "bubble/target_clear";
    }
}

/// Copies keep their template's name, which the pots read: monsters, the animal, and the plain bubble.
std::string TemplateName(int code) {
    // Monsters have no underscore before the number and the animal has one. The spelling must
    // match what the pots look for.
    if (Codes::IsMonster(code)) return "Ball" + std::to_string(code);
    return code == Codes::Animal ? "Ball_51" : "ball";
}

// The factory handed to the manager as `game.ball`. The picture is two radii wide, so neighbours
// in a row just touch.
Bubble& MakeBubble(Node& parent, int code) {
    Node& node = parent.AddChild(TemplateName(code));
    node.Add<Image>(Vec2(2 * G::radius)).Show(PictureOf(code));
    return node.Add<Bubble>();
}

Node& MakeDot(Node& parent) { return AddIcon(parent, "bubble/dot", {}, 14).Self(); }

/// The aim dots in the shooter's colour, for colours 1 to 6; gold for every other type.
void DotLook(Node& dot, int type) { dot.Need<Image>().Tint = type >= 1 && type <= 6 ? kSparkles[type - 1] : kSun; }

void AddMeadow(Node& screen) {
    Node& back = screen.AddChild("Meadow", {360, 640, 0});
    back.Add<Image>(Vec2{720, 1280}).Show("bubble/meadow");
}

/// A bee over the meadow and an owl high up, flying their paths behind the board.
void AddFlyers(Node& screen) {
    Node& bee = screen.AddChild("TheBees", {-60, 330, 0});
    bee.Add<Image>(Vec2(70)).Show("bubble/bee");
    TheBeesPath& bees = bee.Add<TheBeesPath>();
    // Between the board's foot and the launcher, where nothing hides it and no finger needs it.
    bees.path_one = {{-60, 330, 0}, {160, 420, 0}, {420, 360, 0}, {650, 420, 0}};
    // Each path starts where the one before it ended, and path_five returns to the bee's starting
    // point, so the bee never jumps. When changing an end point, change the next path's start as
    // well.
    bees.path_two = {{650, 420, 0}, {600, 300, 0}, {680, 330, 0}};
    // x 780 lies beyond the right edge of the 720-wide screen, so the bee leaves the view and
    // comes back on path_four.
    bees.path_three = {{680, 330, 0}, {780, 380, 0}};
    bees.path_four = {{780, 380, 0}, {520, 440, 0}, {240, 320, 0}, {40, 410, 0}};
    bees.path_five = {{40, 410, 0}, {-20, 360, 0}, {-60, 330, 0}};
    bees.Blinked.Add(&bees, [&bee] { Tween::Punch(bee, {0.15f, -0.15f, 0}, 0.3f); });
    Node& owl = screen.AddChild("TheOwl", {-80, 1030, 0});
    owl.Add<Image>(Vec2(64)).Show("bubble/owl");
    TheowlPath& owls = owl.Add<TheowlPath>();
    // The owl keeps between y 960 and 1040, below the HUD band that begins at 1090. Its four paths
    // join end to end like the bee's and close at x -80, out of sight on the left.
    owls.path_one = {{-80, 1030, 0}, {200, 1000, 0}, {480, 1040, 0}};
    owls.path_two = {{480, 1040, 0}, {620, 1010, 0}};
    owls.path_three = {{620, 1010, 0}, {360, 960, 0}, {90, 1010, 0}};
    owls.path_four = {{90, 1010, 0}, {-80, 1030, 0}};
    owls.Blinked.Add(&owls, [&owl] { Tween::Punch(owl, {0.1f, 0.1f, 0}, 0.3f); });
}

/// The board's frame: a pale pane between two rails, from the foot of the board up under the HUD.
void AddFrame(Node& board) {
    constexpr float kWidth = 2 * G::radius * G::cols, kFoot = -6, kTop = 500;
    // The pane runs from -6 to 500, so it is 506 high around 247. On the screen its top comes to
    // 470 + 500 * 1.4 = 1170, behind the HUD band, which starts at 1090 and is added later.
    const float middle = (kFoot + kTop) / 2, height = kTop - kFoot;
    AddBox(board, {.at = {0, middle},
                   .size = {kWidth + 6, height},
                   .color = kWhite.WithAlpha(0.35f),
                   .radius = 18,
                   .name = "Pane"});
    // With cells 462 wide, a rail is centred at 238 and covers 232 to 244, just outside the last
    // cell's edge at 231.
    for (float side : {-1.f, 1.f})
        AddBox(board, {.at = {side * (kWidth / 2 + 7), middle},
                       .size = {12, height},
                       .color = Color(0xE9B27A),
                       .radius = 6,
                       .below = Color(0xC98A4B),
                       .name = "Rail"});
    AddBox(
        board,
        {.at = {0, kFoot - 3}, .size = {kWidth + 26, 8}, .color = kWhite.WithAlpha(0.6f), .radius = 4, .name = "Line"});
}

/// Type 2's garland: a pennant hangs in each cleared cell of the top row, and one flies from each cleared cell to the
/// target counter.
void AddTopMarkers(BubbleManager& game, Node& counter) {
    // Static because the callback below uses the table long after this function has returned.
    static constexpr Color kPennants[] = {kCoral, kSun, kSky, kGrass, kGrape, kPink};
    // The counter lives inside the callback, so the colours go round in order and carry on from
    // level to level: the seventh pennant is coral again, like the first.
    game.SavaAnimation_dogbone = [n = 0](Node& parent) mutable -> Node& {
        Node& marker = parent.AddChild("SavaAnimation_dogbone");
        Image& flag = marker.Add<Image>(Vec2{2 * G::radius, 2.6f * G::radius});
        flag.Show("bubble/pennant");
        flag.Tint = kPennants[size_t(n++) % std::size(kPennants)];
        return marker;
    };
    game.SavaAnimation_dogbone2 = [](Node& parent) -> Node& {
        Node& flyer = parent.AddChild("SavaAnimation_dogbone2");
        // Multiplied by the board's scale, so that outside the scaled board the flyer is as large
        // as a pennant that hangs in a cell.
        Image& flag = flyer.Add<Image>(Vec2{2 * G::radius * kBoardScale, 2.6f * G::radius * kBoardScale});
        flag.Show("bubble/pennant");
        flag.Tint = kSun;
        return flyer;
    };
    // The flyers' goal is the target counter's block, which is why the HUD has to be built first.
    game.SavaAnimationEndPos = counter;
}

void AddLauncher(Node& board, BubbleManager& game) {
    Node& end = board.AddChild("bullend", kLauncher);
    Node& begin = board.AddChild("bullbegin", kNextAt);
    // The manager is given nodes rather than coordinates, so moving kLauncher or kNextAt moves the
    // game's own reference points with the picture.
    game.bullend = end;
    game.bullbegin = begin;
    AddIcon(board, "bubble/base", Vec2(kLauncher) + Vec2{0, -34}, 120).Self().Name = "Base";
    // The port sits exactly on the launcher and the barrel 30 above it, so turning the port swings
    // the barrel about the launcher instead of about the barrel's own middle.
    Node& port = board.AddChild("ShootPort", kLauncher);
    Node& barrel = port.AddChild("Barrel", {0, 30, 0});
    barrel.Add<Image>(Vec2{36, 72}).Show("bubble/turret");
    game.ShootPort = port;
    Node& owl = board.AddChild("Plane_animation", {150, -205, 0});
    owl.Add<Image>(Vec2(110)).Show("bubble/owl");
    Sway(owl, {0, 0, 4}, 1.8f);
    // Keyed to the game, while the owl is captured by reference; both belong to the same scene.
    game.Fired.Add(&game, [&owl](Vec3) { Tween::Punch(owl, {0.12f, -0.1f, 0}, 0.3f); });
    // It leans with each throw, to the side the shot goes.
    game.Thrown.Add(&game, [&owl](int side) {
        // The sine is 0 at both ends, so the owl finishes upright. Halfway it leans 10 degrees,
        // and the sign of `side` picks the direction.
        Tween::Custom(owl, 0.45f, [&owl, side](float t) {
            owl.SetLocalEuler({0, 0, -10 * float(side) * std::sin(t * kPi)});
        }).With(Ease::OutQuad);
    });
    // The win's pose: a happy wiggle that lasts while the board is swept; the lost level's: a slow droop and back.
    game.Cheered.Add(&game, [&owl] {
        // Four full swings in 4 s, one a second under linear easing. The factor (1 - t) shrinks
        // them until the owl stands still and upright.
        Tween::Custom(owl, 4, [&owl](float t) {
            owl.SetLocalEuler({0, 0, 14 * std::sin(t * 8 * kPi) * (1 - t)});
        }).With(Ease::Linear);
        Tween::Punch(owl, {0.25f, -0.2f, 0}, 0.6f);
    });
    game.Lost.Add(&game, [&owl] {
        // Half a sine wave: down to 12 degrees in the middle and back to 0 at the end, so nothing
        // has to reset the pose for the next try.
        Tween::Custom(owl, 1.6f, [&owl](float t) {
            owl.SetLocalEuler({0, 0, -12 * std::sin(t * kPi)});
        }).With(Ease::InOutSine);
    });
}

/// Five pots along the foot of the screen with pegs between them, on the levels that score what falls.
void AddPots(Node& board, BubbleManager& game) {
    Node& pots = board.AddChild("Pots");
    constexpr int kScores[] = {300, 100, 500, 100, 300};
    constexpr float kPitch = 92, kPotY = -292, kPegY = -258;
    for (int i = 0; i < 5; ++i) {
        // Counted from the middle pot: x is -184, -92, 0, 92 and 184.
        const Vec3 at{(float(i) - 2) * kPitch, kPotY, 0};
        Node& node = pots.AddChild("Pot" + std::to_string(i + 1), at);
        node.Add<Image>(Vec2{86, 58}).Show("bubble/pot");
        AddLabel(node, std::to_string(kScores[i]),
                 {.at = {0, -6}, .size = {80, 30}, .fontSize = 22, .color = kWhite, .outline = kInk});
        Pot& pot = node.Add<Pot>();
        pot.game = game;
        pot.score = kScores[i];
        // The catching width is 80 of the 92 between pots, which leaves a gap of 12 between
        // neighbours.
        pot.halfWidth = 40;
    }
    for (int i = 0; i < 4; ++i) {
        // The half step puts the pegs at -138, -46, 46 and 138, midway between the pots and 34
        // units above them.
        Node& node = pots.AddChild("Pen" + std::to_string(i + 1), {(float(i) - 1.5f) * kPitch, kPegY, 0});
        node.Add<Image>(Vec2(20)).Show("bubble/peg");
        node.Add<TrigerPen>().game = game;
    }
    // Reads the type at each call, because the same pots serve every level and the type changes
    // with the level.
    const auto countsByRescue = [] {
        const int type = CommonDataBubble::current_game_type;
        return type == 5 || type == 51 || type == 52;
    };
    // Off until the first LevelBuilt decides, so the pots do not flash up on a level without them.
    pots.SetActive(false);
    game.LevelBuilt.Add(&game, [&pots, countsByRescue] { pots.SetActive(countsByRescue()); });
    // Three digits at least: 50 shows as "050", 300 as it is. The label lifts by 80 board units in
    // half a second and then removes itself, so several may be on the board at once.
    const auto pop = [&board](Vec3 at, int score) {
        Label& label = AddLabel(board, fmt::format("{:03}", score),
                                {.at = Vec2(at) + Vec2{0, 30},
                                 .size = {90, 40},
                                 .fontSize = 30,
                                 .color = kSun,
                                 .outline = kInk,
                                 .name = "ScorePop"});
        Tween::MoveLocal(label.Self(), label.Self().LocalPosition() + Vec3{0, 80, 0}, 0.5f).Then([&label] {
            label.Self().Destroy();
        });
    };
    // Pots and pegs share one pop-up, which needs only a place and a score.
    for (Pot* pot : pots.AllInChildren<Pot>(true)) pot->Scored.Add(&game, pop);
    for (TrigerPen* peg : pots.AllInChildren<TrigerPen>(true)) peg->Scored.Add(&game, pop);
}

void AddHud(Node& screen, BubbleManager& game) {
    AddBox(screen, {.at = {360, 1190},
                    .size = {760, 200},
                    .color = Color(0x5FD0F5),
                    .radius = 0,
                    .below = Color(0x3EB4E0),
                    .name = "HudBand"});
    AddBox(screen,
           {.at = {360, 1091}, .size = {760, 10}, .color = kWhite.WithAlpha(0.7f), .radius = 5, .name = "HudEdge"});
    Hud& hud = screen.Add<Hud>();
    hud.game = game;
    hud.Shots = AddPill(screen, "ShootBallNumber", "bubble/ball_3", {262, 1204}, 190);
    hud.ShotsBlock = hud.Shots->Self().Parent();
    // The same place and width as the shots pill, so showing both blocks at once would draw one
    // over the other. The HUD holds both blocks to switch them.
    hud.Time = AddPill(screen, "TimeShow", Icons::kTime, {262, 1204}, 190);
    hud.TimeBlock = hud.Time->Self().Parent();
    // Eight lights round the clock of timed levels, going out as the time runs down, clockwise from the top.
    TimeShowControl& timer = hud.Time->Self().Add<TimeShowControl>();
    timer.text_num = hud.Time;
    Node& clock = hud.TimeBlock->Child("Icon");
    for (int i = 0; i < 8; ++i) {
        // Starts at the top and goes clockwise: light 0 at 90 degrees, light 2 at 0 on the right,
        // light 4 at -90 at the bottom.
        const float turn = Radians(90 - 45 * float(i));
        const Vec2 at = Vec2(clock.LocalPosition()) + 48.f * Vec2{std::cos(turn), std::sin(turn)};
        // The order in the list is the order round the clock, which the countdown depends on.
        // Lights inserted elsewhere would go out of turn.
        timer.image_list.push_back(
            AddBox(*hud.TimeBlock,
                   {.at = at, .size = {16, 16}, .color = kSun, .below = Color(0xE0A020), .name = "Light"})
                .Self());
    }
    hud.Target = AddPill(screen, "LevelTarget", "bubble/ball_51", {470, 1204}, 210);
    hud.TargetBlock = hud.Target->Self().Parent();
    hud.TargetIcon = hud.TargetBlock->Child("Icon").Get<Image>();
    hud.Level = AddPill(screen, "ShowLevel", "🚩", {110, 1124}, 170);
    // The level's flag waves now and then.
    LevelEffect& wave = hud.Level->Self().Parent()->Child("Icon").Add<LevelEffect>();
    wave.rot = {0, 0, 12};
    wave.EffectDuration = 0.6f;
    hud.ScoreFill = AddBar(screen, "p_change", {452, 1124}, {440, 56}, kSun);
    hud.Score = AddLabel(screen, "0", {.at = {452, 1124}, .size = {300, 44}, .fontSize = 34, .name = "levelScore"});
    for (int star = 0; star < 3; ++star) {
        // The bar runs from 232 to 672, and the stars mark its thirds at about 379 and 525. The
        // last would be centred on the very end, so it is pulled in by 24, to 648.
        const float x = 452 - 220 + 440 * float(star + 1) / 3 - (star == 2 ? 24 : 0);
        hud.Stars[size_t(star)] = AddIcon(screen, "bubble/star_off", {x, 1124}, 62);
    }
    // Types 1 and 6 get no picture in the HUD, although TargetPicture has one for each, which the
    // start panel does show.
    hud.targetPicture = [](int type) -> std::string { return type == 1 || type == 6 ? "" : TargetPicture(type); };
    // The manager and the HUD share these widgets, so a change of text by either is seen at once
    // and there is no second copy to keep in step.
    game.levelScore = hud.Score;
    game.ShootBallNumber = hud.Shots;
    game.n_change = hud.Target;
    game.p_change = hud.ScoreFill;
}

/// The streak bar beside the launcher, which slides in from the right edge; and the shot-count pop-ups.
void AddStreak(Node& screen, BubbleManager& game) {
    constexpr Vec2 kAt{582, 340};
    // Starts at x 882, which is also the out-of-view place. The badge reaches 127 to the left, to
    // 755, so nothing of the bar shows on the 720-wide screen.
    Node& holder = AddGroup(screen, "RewardProgress", kAt + Vec2{300, 0});
    RewardProgress& bar = holder.Add<RewardProgress>();
    bar.inView = {kAt.x, kAt.y, 0};
    bar.outOfView = {kAt.x + 300, kAt.y, 0};
    bar.pro = AddBar(holder, "pro", {20, 0}, {190, 44}, kWhite);
    bar.badge =
        AddBox(holder, {.at = {-88, 0}, .size = {78, 78}, .color = kWhite, .below = Color(0xC8C0B0), .name = "Badge"});
    bar.streakNumber = AddLabel(
        holder, "x2",
        {.at = {-88, 0}, .size = {70, 50}, .fontSize = 40, .color = kWhite, .outline = kInk, .name = "streakNumber"});
    const auto sparkles = [&holder](const char* name, int count, float size) -> Node& {
        Node& group = AddGroup(holder, name);
        for (int i = 0; i < count; ++i) {
            const float turn = 2 * kPi * float(i) / float(count);
            // The stars lie on a flat ellipse round the middle of the bar, 110 to either side and
            // 34 up and down.
            Image& star = AddIcon(group, "fx/star", {20 + 110 * std::cos(turn), 34 * std::sin(turn)}, size);
            star.Tint = i % 2 ? kWhite : kSun;
            // Each star turns 0.2 s slower than the one before, 1.5 s, 1.7 s and so on, so that
            // they do not spin in step.
            Tween::Spin(star.Self(), {0, 0, 360}, 1.5f + 0.2f * float(i))
                .With(Ease::Linear)
                .Loop(Tween::kForever, Tween::Restart);
            Beckon(star.Self());
        }
        // The tweens are set up once here; the streak bar only has to switch a group on or off.
        group.SetActive(false);
        return group;
    };
    bar.smallParticle = sparkles("smallParticle", 4, 26);
    bar.bigParticle = sparkles("bigParticle", 8, 40);
    // The bar itself is the key of this subscription, as it is for the LevelBuilt handler below.
    game.Streak.Add(&bar, &RewardProgress::setValue);
    game.LevelBuilt.Add(&bar, [&bar] {
        if (!bar.moveOut) bar.decreaseReaward();
    });

    game.popNumPrefab = [](Node& parent) -> Label& {
        return AddLabel(parent, "3",
                        {.size = {120, 70}, .fontSize = 56, .color = kGood, .outline = kWhite, .name = "popNumPrefab"});
    };
}

/// On the first level, until the first shot, a hand shows the gesture: a finger above the launcher, drawn up towards
/// the bubbles.
void AddGuideHand(Node& screen, BubbleManager& game) {
    // The launcher's place on the screen, (360, 204), because the hand is a child of the screen
    // and not of the scaled board. The hand moves from (400, 354) to (270, 624).
    const Vec2 launcher = kBoardAt + Vec2(kLauncher) * kBoardScale;
    Node& hand = AddHandHint(screen, launcher + Vec2{40, 150}, launcher + Vec2{-90, 420});
    hand.Name = "GuideHand";
    hand.SetActive(false);
    game.LevelBuilt.Add(&game, [&hand] { hand.SetActive(false); });
    // Changed may be raised at many points, so the whole condition is worked out afresh each time:
    // level 1, gamecanstar not yet set, a bubble in the launcher and no pause.
    game.Changed.Add(&game, [&hand, &game] {
        const bool first = CommonDataBubble::level_number == 1 && !game.gamecanstar && game._shooter &&
                           !CommonDataBubble::game_is_pause;
        // Switched only when the answer differs, so repeated events leave a hand that already
        // shows alone.
        if (hand.IsActiveSelf() != first) hand.SetActive(first);
    });
    // Hides the hand as soon as aiming begins; the next handler covers a shot that comes without
    // that event.
    game.AimBegan.Add(&game, [&hand] { hand.SetActive(false); });
    game.Fired.Add(&game, [&hand](Vec3) { hand.SetActive(false); });
}

void AddButtons(Node& screen, Round& round) {
    AddButton(screen, "gamepause", {.at = {652, 1204}, .icon = Icons::kPause, .color = kSun, .size = 100},
              round.Bound(Step::Pause));
    // The next bubble stands at about (189, 137) on the screen, which puts the swap button at
    // about (71, 137), to its left.
    const Vec2 next = kBoardAt + Vec2(kNextAt) * kBoardScale;
    // The controller is found through "UI Root" at each press, and WireScene finds this button by
    // the name "ExchangeBull". Renaming either breaks its lookup.
    Button& swap = AddButton(screen, "ExchangeBull",
                             {.at = next + Vec2{-118, 0}, .icon = "bubble/swap", .color = kGrape, .size = 100},
                             [&screen] { screen.Child("UI Root").Need<MainLayerManager>().ExchangeBull(); });
    Sway(swap.Self().Child("Body/Icon"), {0, 0, 10}, 1.2f);
}

/// Pops sparkle, chains of more than seven cheer, and the win throws confetti.
void AddEffects(Node& screen, BubbleManager& game) {
    // The game's events give places in board units, while the effects are drawn on the screen, so
    // positions pass through this first.
    const auto onScreen = [&game](Vec3 at) { return game.BoardToScreen(Vec2(at)); };
    game.Popped.Add(&game, [onScreen](Vec3 at, int code) {
        // The table has eight entries and the index is code - 1, so the codes that IsColour
        // accepts must stay within 1 to 8. Other codes sparkle gold.
        SparkleOnScreen(onScreen(at), Codes::IsColour(code) ? kSparkles[code - 1] : kSun);
    });
    game.Perfect.Add(&game, [&screen, onScreen](Vec3 at) {
        Label& perfect = AddLabel(screen, "Perfect!",
                                  {.at = onScreen(at) + Vec2{0, 40},
                                   .size = {400, 80},
                                   .fontSize = 64,
                                   .color = kSun,
                                   .outline = kInk,
                                   .name = "PrefectPop"});
        perfect.Self().SetScale(0.3f);
        // Growing takes 0.35 s and the rise a full second, the time after which the label is
        // destroyed.
        Tween::Scale(perfect.Self(), 1.2f, 0.35f).With(Ease::OutBack);
        Tween::MoveLocal(perfect.Self(), perfect.Self().LocalPosition() + Vec3{0, 120, 0}, 1);
        perfect.Self().Destroy(1);
    });
    game.Won.Add(&game, [] { ThrowConfetti(); });
    // The win's white flash.
    game.Cheered.Add(&game, [&screen] {
        // 760 by 1320 overlaps the 720 by 1280 screen by 20 on each side, so no edge shows.
        Image& flash =
            AddBox(screen, {.at = {360, 640}, .size = {760, 1320}, .color = kWhite, .radius = 0, .name = "winWhite"});
        flash.Opacity = 0.8f;
        // The flash lies over the whole screen, so it is destroyed once faded instead of being
        // left there invisible.
        Tween::Value(flash.Self(), flash.Opacity, 0, 0.3f).Then([&flash] { flash.Self().Destroy(); });
    });
    game.Firework.Add(&game, [&screen, onScreen](Vec3 at, int kind) {
        constexpr Color kBig[] = {0x3E9BF0, 0xFF8C1A, 0x3FB838, 0xF0553F};
        constexpr Color kSmall[] = {kSun, kPink, kSky, kGrass};
        // Kinds 0 to 3 are the big rockets and index kBig directly, so a negative kind must not
        // come here. Higher kinds are small bursts, coloured by the remainder: kind 6 gives 2,
        // sky.
        if (kind >= 4) return SparkleOnScreen(onScreen(at), kSmall[size_t(kind) % std::size(kSmall)]);
        // A big one rises from the meadow on a spark, bursts in its colour, and crackles white after.
        const Vec2 burst = onScreen(at);
        const Color colour = kBig[kind];
        // The spark starts 40 to the right of the burst, so it climbs at a slant.
        Image& rocket = AddIcon(screen, "fx/star", {burst.x + 40, 260}, 30);
        rocket.Tint = colour;
        Tween::Spin(rocket.Self(), {0, 0, 720}, 0.5f);
        // The place and colour are captured by value, since the handler's own variables are gone
        // when the spark arrives half a second later.
        Tween::Move(rocket.Self(), {burst, 0}, 0.5f).With(Ease::OutQuad).Then([&rocket, burst, colour] {
            SparkleOnScreen(burst, colour);
            SparkleOnScreen(burst + Vec2{0, 10}, colour.Lighter(0.4f));
            rocket.Self().Destroy();
        });
        rocket.Self().Destroy(0.9f);
    });
    // The garland sways in the breeze while the board is swept.
    game.Cheered.Add(&game, [&game] {
        // A cell of the top row may have no pennant, so empty references are passed over.
        for (size_t i = 0; i < game.top_nume.size(); ++i)
            if (Node* pennant = game.top_nume[i].Get())
                Tween::Custom(*pennant, 4.4f, [pennant, phase = float(i) * 0.6f](float t) {
                    // Each pennant is 0.6 radians ahead of the one before, which makes the sway
                    // run along the row. As t nears 1 the factor (1 - t) brings them all to rest
                    // upright.
                    pennant->SetLocalEuler({0, 0, 12 * std::sin(phase + t * 9 * kPi) * (1 - t)});
                }).With(Ease::Linear);
    });
    game.Combo.Add(&game, [&screen, onScreen](Vec3 at, int combo) {
        Label& label = AddLabel(screen, "x" + std::to_string(combo),
                                {.at = onScreen(at) + Vec2{0, 60},
                                 .size = {160, 70},
                                 .fontSize = 56,
                                 .color = kCoral,
                                 .outline = kWhite,
                                 .name = "ComboPop"});
        label.Self().SetScale(0.4f);
        Tween::Scale(label.Self(), 1, 0.3f).With(Ease::OutBack);
        Tween::MoveLocal(label.Self(), label.Self().LocalPosition() + Vec3{0, 90, 0}, 0.9f);
        // The same 0.9 s as the rise, so the label goes when it reaches the top.
        label.Self().Destroy(0.9f);
    });
    game.Boosted.Add(&game, [onScreen](Vec3 at, int code) {
        // Three sparkles side by side, at -60, 0 and 60 from the place.
        for (int ring = 0; ring < 3; ++ring)
            SparkleOnScreen(onScreen(at) + Vec2{float(ring - 1) * 60, 0}, code == Codes::Bomb ? kCoral : kSun);
    });
    // The game only names a clip; playing it is left to the audio manager, as are the button
    // clicks.
    game.Sound.Add(&game, [](const std::string& clip) { AudioManager::Instance().PlaySound(clip); });
}

// The pause panel's again button calls gamePauseAgain, so the heart test applies there too. The
// layer is held by pointer and has to outlive the round.
RoundDef BubbleRound(MainLayerManager& layer) {
    return {.back = {Step::Leave, Step::Confirm, Step::Resume, Step::Leave},
            .byAd = false,
            .pays = Payday::DuringPlay,
            .confirmPanel = "planquit",
            .yes = "gameExitBack",
            .no = "gameexitcontinue",
            .pause =
                RoundDef::PausePanel{.name = "planpause",
                                     .icon = "bubble/ball_3",
                                     .home = {"gameexit", Step::Confirm},
                                     .resume = {"gamepausecontinue", Step::Resume},
                                     .again = {"gamePauseAgain", Step::Play, [l = &layer] { l->gamePauseAgain(); }}}};
}

/// Seconds between the win panel's stars.
constexpr float kStarDelay = 0.35f;

/// The win panel shows the stars and the coins of the level; the lose panel offers the level again.
void AddResultPanels(Node& scene, BubbleManager& game, Round& round, MainLayerManager& layer) {
    MainLayerManager* l = &layer;
    const ResultPanel win = AddResultPanel(scene, "Panelwin",
                                           {.title = "Well done!",
                                            .won = true,
                                            .values = {"bubble/star", Icons::kCoin},
                                            .again = {"gamenext", [l] { l->gamenext(); }},
                                            .home = {"gameExitBack", round.Bound(Step::Leave)}});
    const ResultPanel lose = AddResultPanel(scene, "Panellose",
                                            {.title = "Try again!",
                                             .won = false,
                                             .again = {"gameLoseAgain", [l] { l->gameLoseAgain(); }},
                                             .home = {"gameFaildBack", round.Bound(Step::Leave)}});
    // On to the next level, not the same again; and the level's stars as stars.
    win.card.Child("gamenext/Body/Icon").Need<Image>().Show(Icons::kNext);
    // The pill made for a number is reused as the holder of three star pictures, so its own label
    // and icon are switched off first.
    Node& starPill = *win.values[0]->Self().Parent();
    win.values[0]->Self().SetActive(false);
    starPill.Child("Icon").SetActive(false);
    std::array<Ref<Image>, 3> stars;
    for (int i = 0; i < 3; ++i) stars[size_t(i)] = AddIcon(starPill, "bubble/star_off", {float(i - 1) * 90, 0}, 66);
    // References are captured by value because `win` and `stars` are locals of this function,
    // while the handler runs at every win.
    game.WinPanel.Add(&game, [&round, root = Ref<Node>(win.root), stars, coins = win.values[1]] {
        // The stars earned come one after another, each with its own chime.
        const int earned = CommonDataBubble::current_game_star;
        // Only a warning: 0 leaves three unlit stars and anything above 3 lights all three, and
        // the panel still opens.
        if (earned < 1 || earned > 3) D::warn("winstar Num is error");
        for (int i = 0; i < 3; ++i) {
            const bool lit = i < earned;
            stars[size_t(i)]->Show(lit ? "bubble/star" : "bubble/star_off");
            // Shrunk again at each win, because the panel is reused and the stars still have their
            // full size from the last time.
            stars[size_t(i)]->Self().SetScale(0.2f);
            // The stars start after 0.5, 0.85 and 1.2 s. Unlit ones grow too, but without a chime.
            Tween& pop = Tween::Scale(stars[size_t(i)]->Self(), 1, 0.4f).Delay(0.5f + kStarDelay * float(i));
            pop.With(Ease::OutBack);
            if (lit) pop.Then([i] { AudioManager::Instance().PlaySound("one" + std::to_string(i + 1)); });
        }
        // The figure shown is the level's coins plus 10, so 25 reads as 35. Nothing is added to
        // the wallet here.
        coins->SetNumber(CommonDataBubble::current_level_add_coin + 10);
        round.Open(*root);
    });
    // The level again for a rewarded video, offered while one is ready, between home and the level again.
    Node& home = lose.card.Child("gameFaildBack");
    Node& again = lose.card.Child("gameLoseAgain");
    // Remembered at build time because the Lost handler moves both buttons sideways and must keep
    // their height.
    const float buttonsY = home.LocalPosition().y;
    Button& video = AddButton(lose.card, "gameLoseReward",
                              {.at = {0, buttonsY}, .icon = Icons::kVideo, .color = kGrape, .size = 120},
                              [l] { l->gameLoseReward(); });
    layer.loseRewardButton = video.Self();
    // The controller needs these roots so that NoLife can close the result panel before it opens
    // its own.
    layer.planlose = lose.root;
    layer.planwin = win.root;
    game.Lost.Add(&game,
                  [&round, root = Ref<Node>(lose.root), button = Ref<Node>(video.Self()), &home, &again, buttonsY] {
                      const MobileAdsManager* ads = MobileAdsManager::Instance.Get();
                      // Either network will do, as gameLoseReward can use both. It is tested at
                      // each loss, so the offer reflects that moment.
                      const bool offered = ads && (ads->IsRewardedVideoReady() || ads->IsRewardedAdReady());
                      button->SetActive(offered);
                      // With the offer the buttons stand at -190, 0 and 190; without it the outer
                      // two move in to -120 and 120 to close the gap.
                      const float apart = offered ? 190 : 120;
                      home.SetLocalPosition({-apart, buttonsY, 0});
                      again.SetLocalPosition({apart, buttonsY, 0});
                      round.Open(*root);
                  });
    // Without a heart the level cannot start again: back to the games.
    const Panel nolife = AddPanel(scene, "plan_nolife",
                                  {.size = {520, 460}, .icon = "❤️", .title = "No hearts left", .accent = kCoral});
    AddIcon(nolife.card, "💔", {0, 10}, 130);
    AddButton(nolife.card, "NoLifeOk", {.at = {0, -140}, .icon = Icons::kHome, .color = kSky, .size = 120},
              [l] { l->NoLifeOk(); });
    layer.plan_nolife = nolife.root;
}

/// The pause is a flag of the game's, not the time scale: the panel's tweens and the music's pause go on.
void AddPause(BubbleManager& game, Round& round) {
    round.Paused.Add(&game, [] {
        CommonDataBubble::game_is_pause = true;
        AudioManager::Instance().PauseMusic();
    });
    round.Resumed.Add(&game, [&game] {
        AudioManager::Instance().UnpauseMusic();
        // The music returns at once but the flag only after 0.3 s, so the tap on the resume button
        // does not count as aiming.
        game.After("resume", 0.3f, [] { CommonDataBubble::game_is_pause = false; });
    });
    // At most one interstitial a run, before the pause of an even level, and only if one is ready then.
    round.Def.adBeforePause = true;
    round.Services.afterInterstitial = [](const Object& owner, Callback next) {
        const MobileAdsManager* ads = MobileAdsManager::Instance.Get();
        const bool even = CommonDataBubble::level_number % 2 == 0;
        // Each path passes `next` on, called here or given to GameAds below. Dropping it would
        // leave the pause waiting for good.
        if (!even || *CommonDataBubble::isAdsShowed || !ads || !ads->IsInterstitialReady()) return next();
        // Marked before the ad is shown, so another pause finds it taken even if this ad has not
        // finished.
        CommonDataBubble::isAdsShowed = true;
        GameAds::AfterInterstitial(owner, std::move(next));
    };
    round.GivesUp = [&round] {
        // The music is stopped before the round is left.
        AudioManager::Instance().stopMusic();
        round.Leave();
    };
}

} // namespace

/// A button with the stock that it spends on a badge at its corner.
Label& AddStockButton(Node& parent, const std::string& name, const std::string& icon, Vec2 at, Callback action) {
    // Returns the badge's label, not the button, because the stock is what changes later:
    // RefreshStocks writes it. The disc is added before the label so that the number lies on top.
    Button& button = AddButton(parent, name, {.at = at, .icon = icon, .color = kCream, .size = 104}, action);
    Node& badge = AddGroup(button.Self(), "Badge", {36, -36});
    AddBox(badge, {.size = {52, 52}, .color = kCoral, .below = Color(0xD04030), .name = "Disc"});
    return AddLabel(badge, "0", {.size = {48, 40}, .fontSize = 30, .color = kWhite, .name = "Label"});
}

/// A price on a green button: the coin and the number.
void AddPriceButton(Node& card, const std::string& name, Vec2 at, int price, Callback action) {
    // The price is only text here. The action does the charging, so the caller must pass the same
    // constant that the action takes from the wallet.
    AddButton(
        card, name,
        {.at = at, .icon = Icons::kCoin, .color = kGrass, .size = 120, .width = 240, .text = std::to_string(price)},
        action);
}

Node& AddBuyBall(Node& scene, MainLayerManager& layer, const std::string& name, int code, Callback buy,
                 Callback close) {
    const Panel panel = AddPanel(scene, name,
                                 {.size = {560, 560},
                                  .icon = "bubble/ball_" + std::to_string(code),
                                  .title = code == Codes::Colour ? "Rainbow ball" : "Clean ball",
                                  .accent = kGrape});
    AddIcon(panel.card, "bubble/ball_" + std::to_string(code), {0, 30}, 150);
    AddPriceButton(panel.card, "Buttonbuy", {0, -170}, G::price_props, std::move(buy));
    // The locked twin of the buy button, in the same place and with no action. ExchangeShootBull
    // finds both by name and shows the one that the wallet allows.
    Button& poor = AddButton(panel.card, "NagtiveButton",
                             {.at = {0, -170},
                              .icon = Icons::kLock,
                              .color = kTrack,
                              .size = 120,
                              .width = 240,
                              .text = std::to_string(G::price_props)});
    poor.Self().SetActive(false);
    AddCloseButton(panel, name == "plan_clour" ? "ClosePlanBuyClour" : "ClosePlanBuyClean", std::move(close));
    (void)layer;
    return panel.root;
}

/// A line of an offer: a picture and a number beside it, in the child label "TextEdit".
Node& AddStillToDo(Node& card, const std::string& name, const std::string& picture, Color tint = kWhite) {
    Node& line = AddGroup(card, name, {0, -50});
    AddIcon(line, picture, {-44, 0}, 64).Tint = tint;
    AddLabel(line, "0", {.at = {34, 0}, .size = {110, 60}, .fontSize = 52, .name = "TextEdit"});
    // Hidden until OfferMore fills in the number, so a level without such a count never shows a
    // bare 0.
    line.SetActive(false);
    return line;
}

void AddPanels(Node& scene, Node& screen, MainLayerManager& layer) {
    MainLayerManager* l = &layer;
    // Both booster buttons hang on this group, so OnLevel shows or hides them with one switch.
    Node& daoju = AddGroup(screen, "DaoJU");
    layer.DaoJU = daoju;
    // The 12 passed to ExchangeShootBull has to equal Codes::Colour, which it is compared with;
    // the 11 below then falls to the clean ball.
    layer.clourNumber =
        AddStockButton(daoju, "ExchangeShootBull_12", "bubble/ball_12", {66, 420}, [l] { l->ExchangeShootBull(12); });
    layer.cleanNumber =
        AddStockButton(daoju, "ExchangeShootBull_11", "bubble/ball_11", {66, 300}, [l] { l->ExchangeShootBull(11); });
    layer.plan_clour = AddBuyBall(
        scene, layer, "plan_clour", Codes::Colour, [l] { l->Plan_buy_clour(); }, [l] { l->ClosePlanBuyClour(); });
    layer.plan_clean = AddBuyBall(
        scene, layer, "plan_clean", Codes::Clean, [l] { l->Plan_buy_Clean(); }, [l] { l->ClosePlanBuyClean(); });

    // This panel has no button: the two-second timer in BuyWithCoins closes it and goes on to the
    // lose flow.
    const Panel poor =
        AddPanel(scene, "plan_no_coin",
                 {.size = {520, 420}, .icon = Icons::kCoin, .title = "Not enough coins", .accent = kCoral});
    AddIcon(poor.card, Icons::kLock, {0, -40}, 120);
    layer.plan_no_coin = poor.root;

    const Panel shots = AddPanel(
        scene, "plan_bubble", {.size = {580, 600}, .icon = "bubble/ball_3", .title = "5 more shots?", .accent = kSky});
    AddLabel(shots.card, "+5", {.at = {0, 40}, .size = {200, 110}, .fontSize = 96, .color = kGood});
    // price_bubbles is also what BuyWithCoins tests and takes, so the label and the charge agree.
    AddPriceButton(shots.card, "Plan_buy_bubbles", {-130, -150}, G::price_bubbles, [l] { l->Plan_buy_bubbles(); });
    // Left on all the time, because OfferMore opens this panel only when a video is ready.
    AddButton(shots.card, "SetButton", {.at = {150, -150}, .icon = Icons::kVideo, .color = kGrape, .size = 120},
              [l] { l->BuyBubbleReward(); });
    AddCloseButton(shots, "cancelPlanBuy", [l] { l->cancelPlanBuy(); });
    layer.plan_bubble = shots.root;
    layer.loseText2 = AddStillToDo(shots.card, "loseText2", "bubble/pennant", kCoral);

    const Panel time = AddPanel(
        scene, "plan_time", {.size = {580, 600}, .icon = Icons::kTime, .title = "20 more seconds?", .accent = kSky});
    AddLabel(time.card, "+20", {.at = {0, 40}, .size = {240, 110}, .fontSize = 96, .color = kGood});
    AddPriceButton(time.card, "Plan_buy_times", {-130, -150}, G::price_bubbles, [l] { l->Plan_buy_times(); });
    // OfferMore looks this button up by name to hide it without a video, as the time panel can
    // open on coins alone.
    AddButton(time.card, "SetButton", {.at = {150, -150}, .icon = Icons::kVideo, .color = kGrape, .size = 120},
              [l] { l->BuyTimeReward(); });
    AddCloseButton(time, "cancelPlanBuy", [l] { l->cancelPlanBuy(); });
    layer.plan_time = time.root;
    layer.loseText1 = AddStillToDo(time.card, "loseText1", "bubble/target_clear");

    const Panel settings = AddPanel(scene, "planset", {.size = {520, 480}, .icon = Icons::kSettings, .accent = kSun});
    // The starting state is read once, here. Afterwards ToggleMusic flips the stored flag and
    // ignores the switch's own value, so the two agree only as long as the flag is changed by this
    // switch alone.
    Toggle& music =
        AddToggle(settings.card, "Buttonmusic", {.at = {-110, -20}, .icon = "🎵", .color = kGrape, .size = 140}, "🔇",
                  CommonDataBubble::game_music == 1);
    music.Changed.Add(&layer, [l](bool) { l->ToggleMusic(); });
    Toggle& sound =
        AddToggle(settings.card, "Buttonsound", {.at = {110, -20}, .icon = Icons::kSoundOn, .color = kSky, .size = 140},
                  Icons::kSoundOff, CommonDataBubble::game_sound == 1);
    sound.Changed.Add(&layer, [l](bool) { l->ToggleSound(); });
    AddCloseButton(settings, "gamesetcontinue", [l] { l->gamesetcontinue(); });
    layer.planset = settings.root;
}

/// The level-start panel: the level's number, its best stars, what the level asks, and a free booster while a
/// rewarded video is ready.
void AddLevelStart(Node& scene, MainLayerManager& layer, BubbleManager& game) {
    MainLayerManager* l = &layer;
    const Panel start = AddPanel(scene, "PanelPlay", {.size = {580, 640}, .icon = "🚩", .accent = kGrass});
    Label& number = AddLabel(start.card, "1", {.at = {0, 170}, .size = {300, 90}, .fontSize = 72, .name = "stageNum"});
    std::array<Ref<Image>, 3> stars;
    for (int i = 0; i < 3; ++i) stars[size_t(i)] = AddIcon(start.card, "bubble/star_off", {float(i - 1) * 110, 70}, 96);
    Image& target = AddIcon(start.card, "bubble/ball_1", {0, -60}, 120);
    target.Self().Name = "TempType";
    AddButton(start.card, "buttonplayclose", {.at = {0, -210}, .icon = Icons::kPlay, .color = kGrass, .size = 140},
              [l] { l->buttonplayclose(); });
    Button& free =
        AddButton(start.card, "RewardSpecialBall",
                  {.at = {175, -215}, .icon = "bubble/ball_13", .color = kGrape, .size = 120}, [l] { l->FreeBoost(); });
    layer.PanelPlay = start.root;
    layer.rewardButton = free.Self();
    // The stars are copied as references because the array is a local; the number and the target
    // are nodes of the panel and are captured directly.
    game.LevelBuilt.Add(&game, [&number, stars, &target] {
        const int level = CommonDataBubble::level_number;
        number.SetNumber(level);
        // The best result so far, not the current run: a best of 2 lights the first two stars.
        const int best = GameDataManager::Instance().getLevelStar(level);
        for (int i = 0; i < 3; ++i) stars[size_t(i)]->Show(i < best ? "bubble/star" : "bubble/star_off");
        const int type = CommonDataBubble::current_game_type;
        target.Show(TargetPicture(type));
    });
}

void WireScene(Node& scene) {
    Node& screen = AddCanvas(scene);
    // Meadow and flyers come before the board, so that the board is drawn over them.
    AddMeadow(screen);
    AddFlyers(screen);
    Node& board = AddGroup(screen, "Board", kBoardAt);
    // Everything added to the board from here on is measured in board units and scaled with it.
    board.SetScale(kBoardScale);
    AddFrame(board);
    Node& controller = screen.AddChild("Controller");
    controller.Add<BubbleGrid>();
    BubbleManager& game = controller.Add<BubbleManager>();
    game.Board = board;
    game.ball_parent = board.AddChild("ball_parent");
    Node& meshes = board.AddChild("-Meshes");
    // An inactive parent keeps the template node beneath it out of sight.
    meshes.SetActive(false);
    game.Meshes = meshes;
    game.Ball = meshes.AddChild("-Ball");
    game.lineMesh = board.AddChild("lineMesh");
    // The manager makes its bubbles and aim dots through these callbacks, so their looks can be
    // changed here without touching the rules of the game.
    game.ball = MakeBubble;
    game.LineQiu = MakeDot;
    game.sprite_qiu = DotLook;
    AddLauncher(board, game);
    AddPots(board, game);
    AddHud(screen, game);
    AddTopMarkers(game, *screen.Need<Hud>().TargetBlock);
    AddStreak(screen, game);
    AddGuideHand(screen, game);
    // Made before the round, because BubbleRound keeps this component's address for the pause
    // panel.
    MainLayerManager& layer = screen.AddChild("UI Root").Add<MainLayerManager>();
    Round& round = AddGameRound(scene, BubbleRound(layer));
    game.round = round;
    AddButtons(screen, round);
    AddResultPanels(scene, game, round, layer);
    // The controller's OnCreate uses `bullemanage` without a test, so it must be set before that
    // runs.
    layer.bullemanage = game;
    layer.round = round;
    layer.musicOwner = scene;
    // Found by name, so AddButtons must have run by now.
    layer.Exchange = screen.Child("ExchangeBull");
    AddPanels(scene, screen, layer);
    AddLevelStart(scene, layer, game);
    // The pause panel comes from AddGameRound, so the settings button can only be put on its card
    // afterwards.
    AddButton(round.PausePanel->Child("Card"), "gameset",
              {.at = {235, 120}, .icon = Icons::kSettings, .color = kSun, .size = 100}, [l = &layer] { l->gameset(); });
    AddPause(game, round);
    scene.AddChild("ShowFPS").Add<ShowFPS>();
    AddEffects(screen, game);
    // Every build starts the level's tune, which also replaces the win music that the handler
    // below puts on.
    game.LevelBuilt.Add(&game, [&scene] { AudioManager::Instance().PlayMusic(scene, "bubble/gamebgclip1"); });
    game.Won.Add(&game, [&scene] { AudioManager::Instance().PlayMusic(scene, "bubble/win_end_bg"); });
}

} // namespace chirpo::BubbleShooter
