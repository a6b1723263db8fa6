/*
 * Assembles the quiz: classroom, owl, sounds, menu, game window and result window, all joined to
 * one `GameMathController`. The controller holds references to the labels, bar and answers that it
 * writes to, while the looks hang on its signals: the owl, the effects and the button colours
 * listen and leave the score alone. The blackboard's position is projected to the screen once, and
 * both the menu's sample and the live sum are placed there. The round must exist before the menu
 * and game windows are handed to it as panels.
 */
#include "minigames/maths_quiz/scene.h"

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/maths_quiz/game_math_controller.h"
#include "minigames/maths_quiz/sound_controller.h"
#include "platform/settings.h"

namespace chirpo::GameMath {
namespace {

using Quiz = GameMathController;

/// The middle of the blackboard, in the room.
constexpr Vec3 kBlackboard{0, 1.42f, 0};
constexpr Color kChalk = 0xFFFDF0;

/// Turns the time bar from green to red as it empties.
class UrgencyTint : public Component {
    void OnLateFrame() override {
        Image& bar = Self().Need<Image>();
        // Plain `kGood` from 0.6 up, `kSun` between 0.3 and 0.35, then on to `kLow` at 0; a fill
        // of 0.15 is halfway between `kLow` and `kSun`. The outer weight passes 1 above 0.3, so
        // this counts on `Lerp` clamping it.
        const Color color = Lerp(kLow, Lerp(kSun, kGood, InverseLerp(0.35f, 0.6f, bar.Fill())), bar.Fill() / 0.3f);
        bar.Tint = color.Lighter(0.25f);
        bar.TintBelow = color;
    }
};

/// Returns where the blackboard is on the screen.
Vec2 AddClassroom(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 4.5f;
    light.SunDirection = {-0.3f, 0.6f, -0.75f};
    const Camera& camera = AddCamera(scene, {.at = {0, 2.3f, -7}, .lookAt = {0, 0.98f, 0}});
    AddModel(scene, "maths_quiz/classroom", {.still = true});
    AddMusic(scene, "maths_quiz/tune");
    // Taken once the camera is placed; moving the camera later would leave the sum's label behind.
    return camera.ToScreen(kBlackboard);
}

/// The teacher, perched on the blackboard.
void AddOwl(Node& scene, Quiz& quiz) {
    Animator& owl = AddModel(scene, "maths_quiz/owl", {.at = {0, 2.03f, 0}, .scale = 0.7f}).Need<Animator>();
    quiz.AnsweredRight.Add(&owl, [&owl] { owl.Play("cheer", 0.08f); });
    quiz.AnsweredWrong.Add(&owl, [&owl] { owl.Play("puzzled", 0.08f); });
    // Either reaction falls back to idle when it ends.
    owl.Finished.Add([&owl] { owl.Play("idle", 0.15f); });
}

SoundController& AddSounds(Node& scene) {
    Node& node = scene.AddChild("Sounds");
    SoundController& sounds = node.Add<SoundController>();
    sounds.Source = node.Add<SoundSource>();
    // `playTick` plays the source's own clip, while the other sounds are one-shots.
    sounds.Source->Clip = LoadSound("maths_quiz/tick");
    sounds.wrong = LoadSound("maths_quiz/wrong");
    sounds.levelUp = LoadSound("maths_quiz/level_up");
    sounds.bestScore = LoadSound(Sounds::kSparkle);
    sounds.gameover = LoadSound("maths_quiz/school_bell");
    return sounds;
}

/// A sum with apples to count, and a hand that taps its answer.
void AddDemonstration(Node& menu, Vec2 blackboard) {
    AddLabel(menu, "1 + 2", {.at = blackboard + Vec2(0, 40), .size = {480, 170}, .fontSize = 136, .color = kChalk});
    // One apple for the 1 and two for the 2.
    for (float x : {-108.f, 72.f, 140.f}) AddIcon(menu, "🍎", blackboard + Vec2(x, -62), 66);
    const Color colors[] = {kSky, kGrass, kPink};
    for (int i = 0; i < 3; ++i) {
        // The cards read 2, 3 and 4, so the middle one is the answer: it beckons, and the hand
        // points at it.
        Node& card = AddCard(menu, {{210 + 150 * i, 500}, {126, 126}, colors[i].Lighter(0.2f), 36, colors[i]});
        AddLabel(card, std::to_string(2 + i),
                 {.size = {100, 110}, .fontSize = 84, .color = kWhite, .outline = colors[i].Darker(0.45f)});
        if (i == 1) Beckon(card);
    }
    AddHandHint(menu, {376, 462}, {376, 462});
}

Node& AddMenuWindow(Node& screen, Quiz& quiz, SoundController& sounds, Vec2 blackboard) {
    Node& menu = AddGroup(screen, "MenuWindow");
    AddDemonstration(menu, blackboard);
    AddButton(menu, "StartPlay", {.at = {360, 210}, .icon = Icons::kPlay, .color = kCoral, .size = 168, .width = 340},
              Bind(quiz, &Quiz::StartPlay));
    Button& sound = AddButton(menu, "switchSound", {.at = {644, 1204}, .icon = Icons::kSoundOn},
                              Bind(sounds, &SoundController::switchSound));
    // `SoundController` shows the switch's state on this icon from its `OnStart`, so it must be
    // set before that runs.
    sounds.soundIcon = sound.Self().Child("Icon").Need<Image>();
    if (const std::string address = Settings::Get("links.privacy"); !address.empty())
        AddButton(menu, "goToUrl", {.at = {644, 80}, .icon = "🛡", .color = kCream, .size = 96},
                  Bind(quiz, &Quiz::goToUrl, address));
    return menu;
}

void PaintButton(Node& button, Color color) {
    Image& face = button.Child("Face").Need<Image>();
    face.Tint = color.Lighter(0.22f);
    face.TintBelow = color;
    button.Child("Lip").Need<Image>().Tint = color.Darker(0.22f);
}

void AddAnswer(Node& window, Quiz& quiz, int index) {
    // Cells are 22 pixels larger than the buttons each way: 336 against 314 and 266 against 244.
    const Vec2 at = Vec2(360, 306) + GridCell(index, Quiz::kAnswers, 2, {336, 266});
    Node& button = AddButton(window, "CheckAnswer:" + std::to_string(index),
                             {.at = at, .size = 244, .width = 314, .radius = 60}, Bind(quiz, &Quiz::CheckAnswer, index))
                       .Self();
    Label& label = AddLabel(button.Child("Body"), "",
                            {.at = {0, 8}, .size = {284, 260}, .fontSize = 110, .color = kWhite, .outline = kInk});
    quiz.answers[index] = label;
    // `Generate` raises this once per button and every button hears each one, so the index picks
    // out its own. The number is already set by then, so the punch shows the new sum's answer.
    quiz.ColorDealt.Add(&button, [&button, &label, index](int dealtTo, Color color) {
        if (dealtTo != index) return;
        PaintButton(button, color);
        label.OutlineColor = color.Darker(0.45f);
        Tween::Punch(label.Self(), Vec3(0.15f), 0.3f);
    });
}

void AddAnswerEffects(Quiz& quiz) {
    // `CheckAnswer` raises this before `gotRight` deals again, so the effects start while the
    // answered sum is still up.
    quiz.AnsweredRight.Add([&quiz](int index) {
        const Vec2 button = quiz.answers[index]->Self().Position();
        PlaySound("maths_quiz/right");
        SparkleOnScreen(button);
        BurstCoins(button, quiz.coinValue->Self().Position(), 1);
        Tween::Punch(quiz.expression->Self(), Vec3(0.12f), 0.3f);
    });
    quiz.AnsweredWrong.Add([&quiz](int index) {
        Tween::Shake(quiz.answers[index]->Self(), {16, 0, 0}, 0.35f);
        Tween::Shake(*quiz.slider->Self().Parent(), {8, 3, 0}, 0.3f);
    });
    quiz.LevelledUp.Add(ThrowConfetti);
}

Node& AddGameWindow(Node& screen, Quiz& quiz, Vec2 blackboard) {
    Node& window = AddGroup(screen, "GameWindow");
    const auto counters = AddCounters(window, {{"Score", Icons::kScore}, {"Coins", Icons::kCoin}});
    // The counters are taken in the order of the list above, score first.
    quiz.scoreValue = counters[0];
    quiz.coinValue = counters[1];
    quiz.bestScoreValue = AddPill(window, "Best", Icons::kBest, {605, 1110}, 200);
    quiz.expression =
        AddLabel(window, "", {.at = blackboard, .size = {500, 230}, .fontSize = 170, .color = kChalk, .name = "Sum"});
    quiz.slider = AddBar(window, "Time", {384, 604}, {596, 48});
    quiz.slider->Self().Add<UrgencyTint>();
    AddIcon(window, Icons::kTime, {76, 606}, 88);
    // `Generate` only reorders these four, so each button gets a different one.
    quiz.randomColors = {kCoral, kSky, kGrass, kGrape};
    for (int i = 0; i < Quiz::kAnswers; ++i) AddAnswer(window, quiz, i);
    AddAnswerEffects(quiz);
    return window;
}

/// Opens on the menu; a round runs until the time bar is empty, and the result window pays its coins.
RoundDef QuizRound() {
    // `won` agrees with the controller, which ends a round with `End(false)` when time runs out.
    // The three values must keep the order of the labels given to `TakeRound`: score, coins, best.
    return {.first = RoundPhase::Menu,
            .pays = Payday::AtEnd,
            .confirmPanel = "isexitWindow",
            .result = RoundDef::ResultPanel{.name = "FailWindow",
                                            .title = "Good thinking!",
                                            .won = false,
                                            .values = {Icons::kScore, Icons::kCoin, Icons::kBest},
                                            .again = {"StartPlay", Step::Play},
                                            .home = {"BackTOSelectGameScene", Step::Leave}}};
}

void AddResultWindow(Node& scene, Quiz& quiz) {
    Round& round = AddGameRound(scene, QuizRound());
    quiz.TakeRound(round, quiz.failWindow, quiz.isexitWindow,
                   {&quiz.ResultScoreValue, &quiz.ResultCoinValue, &quiz.ResultHigthScoreValue});
    AddCloseButton({*round.ResultPanel, round.ResultPanel->Child("Card")}, "gotoMenu", round.Bound(Step::Menu));
}

} // namespace

void WireScene(Node& scene) {
    const Vec2 blackboard = AddClassroom(scene);
    Node& screen = AddCanvas(scene);
    Quiz& quiz = screen.Add<Quiz>();
    // Must come before the two panel assignments below, which go through `quiz.round`; `TakeRound`
    // supplies it.
    AddResultWindow(scene, quiz);
    AddOwl(scene, quiz);
    // The round and the quiz refer to the same node. `AddSounds` runs first, as the menu's sound
    // button binds to its result.
    quiz.round->MenuPanel = quiz.menuWindow = AddMenuWindow(screen, quiz, AddSounds(scene), blackboard);
    quiz.round->PlayPanel = quiz.gameWindow = AddGameWindow(screen, quiz, blackboard);
}

} // namespace chirpo::GameMath
