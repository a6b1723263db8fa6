#include "racing/race/race_screen.h"

#include "racing/race/touch_controls.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"

namespace chirpo::Racing {

void CountdownBeeps::OnFrame() {
    Label* label = Countdown ? Countdown.Get() : nullptr;
    if (!label) {
        if (Ref<RaceManager> race = Find<RaceManager>()) Countdown = race->StartGameCountdown;
        return;
    }
    if (label->Text == shown_) return;
    shown_ = label->Text;
    if (shown_.starts_with("Start in")) PlaySound(Beep);
}

void TestScri::Bind() {
    if (!manager || !CanvasTrans) return;
    Node& canvas = *CanvasTrans;
    const auto label = [&](std::string_view path) -> Ref<Label> {
        Node* node = canvas.FindChild(path);
        return node ? node->Get<Label>() : nullptr;
    };
    const auto button = [&](std::string_view path) -> Ref<Button> {
        Node* node = canvas.FindChild(path);
        return node ? node->GetInChildren<Button>(true) : nullptr;
    };
    RaceManager& race = *manager;
    race.StartGameCountdown = label("UI/StartGameCountdownText");
    race.EndGamePanel = canvas.FindChild("UI/EndGameCanvas");
    race.EndGameRanking = label("UI/EndGameCanvas/EndGameRanking");
    race.BackButton = button("UI/ContanierUpLeft/BackButton");
    race.RestartButton = button("UI/EndGameCanvas/RestartButton");
    race.BackToMenuButton = button("UI/EndGameCanvas/BackToMenuButton");
    race.RespawnButton = button("UI/ContanierUpLeft/RespawnButton");
    race.CameraChangeButton = button("UI/ContanierUpLeft/CameraChangeButton");
    race.ScoreText1 = label("UI/ScoreText1");
    race.ScoreText2 = label("UI/ScoreText2");
    race.ScoreText3 = label("UI/ScoreText3");
    race.TimeObj = canvas.FindChild("UI/Time");
    race.TimeText = label("UI/Time/TimeLeft");
    race.StartTimeText = label("UI/StartTime");
}

namespace {

/// A round pad in the look of a button that dims, rather than sinks, while a finger (or its key) is on it, and clicks
/// as the finger lands.
template <class Pad>
Pad& AddPad(Node& parent, const std::string& name, Vec2 at, const std::string& icon, Color color, Key key) {
    Node& node = AddButtonLook(parent, name, {.at = at, .icon = icon, .color = color, .size = 150});
    Pad& pad = node.Add<Pad>();
    pad.StandIn = key;
    pad.ButtonPressedFirstTime.Add([] { PlaySound(Sounds::kTap); });
    return pad;
}

/// A pedal: its first frame presses the car's action, every held frame holds it, and lifting lets it go.
void AddPedal(Node& parent, const std::string& name, Vec2 at, const std::string& icon, Color color, Key key,
              InputManager& input, void (InputManager::*down)(), void (InputManager::*pressed)(),
              void (InputManager::*released)()) {
    RFTouchButton& pedal = AddPad<RFTouchButton>(parent, name, at, icon, color, key);
    pedal.ButtonPressedFirstTime.Add(&input, [&input, down] { (input.*down)(); });
    pedal.ButtonPressed.Add(&input, [&input, pressed] { (input.*pressed)(); });
    pedal.ButtonReleased.Add(&input, [&input, released] { (input.*released)(); });
}

/// A steering pad, one end of the wheel's axis: held, it turns the wheel to `value`; lifted, back to the middle.
void AddSteeringPad(Node& parent, const std::string& name, Vec2 at, const std::string& icon, Key key, float value,
                    InputManager& input, void (InputManager::*released)()) {
    RFTouchAxis& pad = AddPad<RFTouchAxis>(parent, name, at, icon, kSky, key);
    pad.AxisValue = value;
    pad.ButtonPressed.Add(&input, [&input](float steering) { input.HorizontalPosition(steering); });
    pad.ButtonReleased.Add(&input, [&input, released] { (input.*released)(); });
}

/// A steering knob above the steering buttons, for a child who would rather slide than press.
void AddJoystick(Node& pedals, InputManager& input) {
    Node& pad = AddGroup(pedals, "Joystick", {200, 300}, {190, 190});
    AddBox(pad, {.size = {190, 190}, .color = kWhite.WithAlpha(0.55f)});
    AddBox(pad, {.size = {150, 150}, .color = kSky.WithAlpha(0.35f)});
    Node& knob = AddGroup(pad, "Knob", {}, {84, 84});
    AddBox(knob, {.at = {0, -5}, .size = {84, 84}, .color = kShadow});
    AddBox(knob, {.size = {84, 84}, .color = kWhite});
    AddBox(knob, {.size = {64, 64}, .color = kSky.Lighter(0.2f), .below = kSky});
    RFTouchJoystick& joystick = pad.Add<RFTouchJoystick>();
    joystick.Knob = knob;
    joystick.VerticalAxisEnabled = false;
    joystick.JoystickValue.Add(&input, [&input](Vec2 value) { input.MobileJoystickPosition(value); });
}

void AddPedals(Node& ui, InputManager& input) {
    Node& pedals = AddGroup(ui, "Pedals");
    AddSteeringPad(pedals, "LeftButton", {110, 120}, "⬅", Key::Left, -1, input, &InputManager::LeftButtonReleased);
    AddSteeringPad(pedals, "RightButton", {290, 120}, "➡", Key::Right, 1, input, &InputManager::RightButtonReleased);
    AddPedal(pedals, "BrakeButton", {990, 110}, "🛑", kLow, Key::Down, input, &InputManager::AltActionButtonDown,
             &InputManager::AltActionButtonPressed, &InputManager::AltActionButtonReleased);
    AddPedal(pedals, "GasButton", {1170, 140}, "⚡", kGood, Key::Up, input, &InputManager::MainActionButtonDown,
             &InputManager::MainActionButtonPressed, &InputManager::MainActionButtonReleased);
    AddJoystick(pedals, input);
    input.MobileTouchControls = pedals;
}

Label& AddShout(Node& parent, const std::string& name, Vec2 at, float size, Color color) {
    return AddLabel(
        parent, "",
        {.at = at, .size = {900, size * 1.4f}, .fontSize = size, .color = color, .outline = kInk, .name = name});
}

void AddEndPanel(Node& ui, RaceManager& race) {
    Node& end = AddGroup(ui, "EndGameCanvas", {640, 360}, {1280, 720});
    AddBox(end, {.size = {1280, 720}, .color = Color(0x3B2410).WithAlpha(0.45f), .radius = 0, .name = "Backdrop"});
    MakeButton(end.Child("Backdrop"));
    AddCard(end, {.size = {700, 520}, .radius = 60});
    AddIcon(end, "🏁", {0, 250}, 120);
    AddLabel(end, "", {.at = {0, 50}, .size = {620, 300}, .fontSize = 32, .name = "EndGameRanking"});
    Label& reward = AddPill(end, "Reward", Icons::kCoin, {0, -95}, 220);
    Ref<Node> pill = *reward.Self().Parent();
    pill->SetActive(false);
    // Whichever shows last is selected, for the enter key: the way home after a win, another go after a loss.
    Node& restart = AddGroup(end, "RestartButton", {-120, -200}, {130, 130});
    AddButton(restart, "RestartGame", {.icon = Icons::kAgain, .color = kSun, .size = 120}).Self().Add<FocusOnShow>();
    restart.SetActive(false);
    Node& back = AddGroup(end, "BackToMenuButton", {120, -200}, {130, 130});
    AddButton(back, "ReturnToMenu", {.icon = Icons::kHome, .color = kGood, .size = 120}).Self().Add<FocusOnShow>();
    back.SetActive(false);
    // A win shows confetti and a fanfare; a loss stays gentle.
    race.RaceEnded.Add(&race, [&race, pill, label = Ref<Label>(reward), back = Ref<Node>(back)] {
        // A won race offers only the way home, which then stands in the middle.
        back->SetLocalPosition({race.EndType == 0 ? 0.f : 120.f, -200, 0});
        if (race.EndType == 0) {
            ThrowConfetti();
            PlaySound(Sounds::kWin);
            label->Text = "+" + std::to_string(race.PaidCoins);
            pill->SetActive(true);
            pill->SetScale(0.2f);
            Tween::Scale(*pill, 1, 0.5f).With(Ease::OutBack).Delay(0.4f);
        } else {
            PlaySound(Sounds::kLose);
        }
    });
}

/// A thin strip under the ranking that fills from the left as the player's car passes checkpoints, up to the flag.
void AddProgress(Node& board, RaceManager& race) {
    constexpr Vec2 size{250, 26};
    Node& strip = AddGroup(board, "Progress", {-20, -140}, size);
    AddBox(strip, {.size = size + 10.f, .color = kWhite});
    AddBox(strip, {.size = size, .color = kTrack});
    Node& foreground = AddGroup(strip, "ForegroundBar", {-size.x / 2, 0});
    AddBox(foreground,
           {.at = {size.x / 2, 0}, .size = size, .color = kGood.Lighter(0.2f), .radius = 8, .below = kGood});
    AddIcon(strip, "🏁", {size.x / 2 + 30, 0}, 44);
    ProgressBar& bar = strip.Add<ProgressBar>();
    bar.ForegroundBar = foreground;
    bar.UpdateBar(0, 0, 1);
    RaceProgress& progress = strip.Add<RaceProgress>();
    progress.Race = race;
    progress.Bar = bar;
}

} // namespace

void RaceProgress::OnFrame() {
    if (!Race || !Bar) return;
    const float whole = static_cast<float>(std::max<size_t>(1, Race->Checkpoints.size()) * std::max(1, Race->Laps));
    for (const auto& [position, car] : Race->Players)
        if (car && car->Name == "Player") Bar->UpdateBar(std::min(static_cast<float>(car->Score()), whole), 0, whole);
}

void AddRaceScreen(Node& scene, RaceManager& race, SoundManager& sounds) {
    Node& canvas = AddCanvas(scene, "Canvas");
    Node& ui = AddGroup(canvas, "UI", {0, 0}, {0, 0});
    Node& corner = AddGroup(ui, "ContanierUpLeft");
    const Vec2 size = Screen::kLandscape;
    AddGroup(corner, "BackButton", {76, size.y - 76}, {110, 110});
    AddButton(corner.Child("BackButton"), "ReturnToMenu", {.icon = Icons::kBack, .color = kCoral}).StandIn = Key::Back;
    AddGroup(corner, "RespawnButton", {200, size.y - 76}, {110, 110});
    AddButton(corner.Child("RespawnButton"), "Respawn", {.icon = "🔁", .color = kSun});
    AddGroup(corner, "CameraChangeButton", {324, size.y - 76}, {110, 110});
    AddButton(corner.Child("CameraChangeButton"), "OnCameraChange", {.icon = "🎥", .color = kSky});

    Node& board = AddGroup(ui, "Board", {1110, 590});
    AddBox(board, {.size = {320, 220}, .color = kCream.WithAlpha(0.85f), .radius = 40});
    const auto column = [&](const std::string& name, float x, float width, Align align) {
        AddLabel(ui, "", {.at = {x, 590}, .size = {width, 200}, .fontSize = 28, .align = align, .name = name});
    };
    column("ScoreText1", 972, 40, Align::Centre);
    column("ScoreText2", 1068, 150, Align::Left);
    column("ScoreText3", 1202, 120, Align::Left);
    AddProgress(board, race);

    Node& time = AddGroup(ui, "Time", {640, 650}, {200, 90});
    AddPill(time, "Clock", "⏰", {}, 200);
    time.Child("Clock/Label").Name = "Unused";
    AddLabel(time, "", {.at = {30, 0}, .size = {96, 52}, .fontSize = 42, .name = "TimeLeft"});
    time.SetActive(false);
    AddShout(ui, "StartTime", {640, 520}, 44, kSun).Self().SetActive(false);
    AddShout(ui, "StartGameCountdownText", {640, 400}, 96, kWhite);
    AddPedals(ui, scene.Need<InputManager>());
    AddEndPanel(ui, race);

    // The board shows once there is a ranking; each second of the countdown beeps, and "GO !" sounds higher.
    board.SetActive(false);
    race.RaceStarted.Add(&board, [&board] { board.SetActive(true); });
    race.RaceStarted.Add(&sounds, [&sounds, go = LoadSound("racing/go")] { sounds.PlaySound(go, true); });
    canvas.Add<CountdownBeeps>();

    TestScri& binder = canvas.Add<TestScri>();
    binder.manager = race;
    binder.CanvasTrans = canvas;
}

} // namespace chirpo::Racing
