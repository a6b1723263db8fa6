#include "racing/race/race_screen.h"

#include "racing/race/standings.h"
#include "racing/race/touch_controls.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "platform/product.h"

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

void AddProgress(Node& board, RaceManager& race, Vec2 at);

constexpr const char *kSteerLeft = "icons/steer_left", *kSteerRight = "icons/steer_right", *kSteer = "icons/steer",
                     *kPedalGo = "icons/pedal_go", *kPedalStop = "icons/pedal_stop";
/// Every pad of the race, the joystick's included, is this big.
constexpr float kPadSize = 150;

/// A round pad in the look of a button that dims, rather than sinks, while a finger (or its key) is on it, and clicks
/// as the finger lands.
template <class Pad>
Pad& AddPad(Node& parent, const std::string& name, Vec2 at, const std::string& icon, Color color, Key key) {
    Node& node = AddButtonLook(parent, name, {.at = at, .icon = icon, .color = color, .size = kPadSize});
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

/// A steering wheel above the steering pads, for a child who would rather slide than press: a pad of the same look
/// with the two arrows at its sides, and a knob that carries the wheel. It clicks as the finger lands, like the pads.
void AddJoystick(Node& pedals, InputManager& input) {
    Node& pad = AddButtonLook(pedals, "Joystick", {.at = {200, 300}, .color = kSky, .size = kPadSize + 40});
    for (const auto& [icon, x] : {std::pair{kSteerLeft, -62.f}, std::pair{kSteerRight, 62.f}})
        AddIcon(pad, icon, {x, 8}, 52).Opacity = 0.85f;
    Node& knob = AddGroup(pad, "Knob", {}, {84, 84});
    AddBox(knob, {.at = {0, -5}, .size = {84, 84}, .color = kShadow});
    AddBox(knob, {.size = {84, 84}, .color = kWhite});
    AddBox(knob, {.size = {68, 68}, .color = kSky.Lighter(0.2f), .below = kSky});
    AddIcon(knob, kSteer, {}, 56);
    RFTouchJoystick& joystick = pad.Add<RFTouchJoystick>();
    joystick.Knob = knob;
    joystick.VerticalAxisEnabled = false;
    joystick.JoystickValue.Add(&input, [&input](Vec2 value) { input.MobileJoystickPosition(value); });
    joystick.Grabbed.Add([] { PlaySound(Sounds::kTap); });
}

void AddPedals(Node& ui, InputManager& input) {
    Node& pedals = AddGroup(ui, "Pedals");
    AddSteeringPad(pedals, "LeftButton", {110, 110}, kSteerLeft, Key::Left, -1, input,
                   &InputManager::LeftButtonReleased);
    AddSteeringPad(pedals, "RightButton", {290, 110}, kSteerRight, Key::Right, 1, input,
                   &InputManager::RightButtonReleased);
    AddPedal(pedals, "BrakeButton", {990, 110}, kPedalStop, kLow, Key::Down, input, &InputManager::AltActionButtonDown,
             &InputManager::AltActionButtonPressed, &InputManager::AltActionButtonReleased);
    AddPedal(pedals, "GasButton", {1170, 140}, kPedalGo, kGood, Key::Up, input, &InputManager::MainActionButtonDown,
             &InputManager::MainActionButtonPressed, &InputManager::MainActionButtonReleased);
    AddJoystick(pedals, input);
    input.MobileTouchControls = pedals;
}

Label& AddShout(Node& parent, const std::string& name, Vec2 at, float size, Color color) {
    return AddLabel(
        parent, "",
        {.at = at, .size = {900, size * 1.4f}, .fontSize = size, .color = color, .outline = kInk, .name = name});
}

std::string PetFace() { return "pets/" + Product::Pet() + "_face"; }

/// A car's face for the standings: the pet for the player's own, the car's picture for a robot's.
Node& AddFace(Node& parent, const BaseController& car, float size) {
    const bool player = IsPlayerCar(car);
    Node& face = AddGroup(parent, player ? "PlayerFace" : "Face", {}, Vec2(size));
    AddBox(face, {.at = {0, -4}, .size = Vec2(size), .color = kShadow});
    AddBox(face, {.size = Vec2(size), .color = player ? kSun : kWhite});
    AddBox(face, {.size = Vec2(size - 10), .color = kCream});
    AddIcon(face, player ? PetFace() : "Cars/" + car.Self().Name, {}, size * (player ? 0.92f : 0.8f));
    return face;
}

/// The board at the top right: the faces in their places with the player's medal, a flag for each lap, the ranking's
/// own words under them, and the player's way to the finish.
Node& AddBoard(Node& ui, RaceManager& race) {
    const bool laps = race.ClosedLoopTrack && race.Laps > 1;
    const float height = laps ? 290 : 240;
    const Vec2 centre(1098, 712 - height / 2);
    Node& board = AddGroup(ui, "Board", centre);
    AddBox(board, {.size = {352, height}, .color = kCream.WithAlpha(0.88f), .radius = 40});
    const float top = height / 2;
    Node& row = AddGroup(board, "Faces", {0, top - 50});
    StandingsFaces& faces = row.Add<StandingsFaces>();
    faces.Race = race;
    const int cars = static_cast<int>(race.TestBotPlayers.size()) + 1;
    faces.Gap = std::min(70.f, 300.f / static_cast<float>(cars));
    faces.MakeFace = [size = faces.Gap - 6, faces = Ref(faces)](Node& parent, const BaseController& car) -> Node& {
        if (!IsPlayerCar(car)) return AddFace(parent, car, size);
        Node& face = AddFace(parent, car, size + 12);
        // The medal of its place hangs from the player's face.
        Node& medal = AddGroup(face, "Medal", {size * 0.45f, -size * 0.4f}, {52, 52});
        faces->Medal = AddIcon(medal, "", {}, 52);
        faces->MedalNumber =
            AddLabel(medal, "", {.size = {52, 52}, .fontSize = 34, .color = kWhite, .outline = kInk, .name = "Place"});
        return face;
    };
    float y = top - 104;
    if (laps) {
        const float gap = std::min(56.f, 280.f / static_cast<float>(race.Laps));
        for (int i = 0; i < race.Laps; ++i)
            faces.LapFlags.emplace_back(
                AddIcon(board, "🏁", {gap * (static_cast<float>(i) - static_cast<float>(race.Laps - 1) / 2), y}, 44));
        y -= 40;
    }
    // The ranking's words, small, for a grown-up who reads along; found under the canvas by their paths.
    const auto column = [&](const std::string& name, float x, float width, Align align) {
        AddLabel(ui, "",
                 {.at = centre + Vec2(x, y - 52), .size = {width, 110}, .fontSize = 20, .align = align, .name = name});
    };
    column("ScoreText1", -140, 30, Align::Centre);
    column("ScoreText2", -40, 160, Align::Left);
    column("ScoreText3", 110, 100, Align::Left);
    AddProgress(board, race, {-20, -top + 30});
    return board;
}

/// The clock of a race against time: the seconds left in a face whose ring runs out with them.
void AddClock(Node& ui, RaceManager& race) {
    Node& time = AddGroup(ui, "Time", {640, 640}, {130, 130});
    AddBox(time, {.at = {0, -5}, .size = {130, 130}, .color = kShadow, .softness = 6});
    AddBox(time, {.size = {130, 130}, .color = kWhite});
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * kPi / 6;
        AddBox(time, {.at = Vec2(std::sin(angle), std::cos(angle)) * 40.f,
                      .size = Vec2(i % 3 ? 6.f : 10.f),
                      .color = kInk.WithAlpha(0.5f)});
    }
    RaceClock& clock = time.Add<RaceClock>();
    clock.Race = race;
    clock.Ring = AddRingGauge(time, {}, 118, kSun);
    AddIcon(time, "⏰", {-58, 52}, 46);
    AddLabel(time, "", {.at = {0, 0}, .size = {80, 56}, .fontSize = 44, .name = "TimeLeft"});
    time.SetActive(false);
}

/// Three lamps over the countdown's words, lit one by one and green at "GO !".
void AddStartLights(Label& countdown) {
    Node& lights = AddGroup(countdown.Self(), "StartLights", {0, 130}, {260, 100});
    AddBox(lights, {.at = {0, -5}, .size = {260, 100}, .color = kShadow, .softness = 6});
    AddBox(lights, {.size = {260, 100}, .color = Color(0x2E2E36)});
    StartLights& lamps = lights.Add<StartLights>();
    lamps.Countdown = countdown;
    for (int i = 0; i < 3; ++i)
        lamps.Lamps.emplace_back(AddBox(lights, {.at = {static_cast<float>(i - 1) * 80, 0}, .size = {66, 66}}));
}

/// The steps of the podium, second, first and third from the left, and how high each is.
constexpr struct {
    float x, height;
    Color color;
} kSteps[] = {{-150, 110, 0xD8DEE8}, {0, 150, kSun}, {150, 80, 0xE8A868}};
constexpr float kPodiumFoot = -150, kCarSize = 150;

/// The cars on the podium in their final places, the others beside it, and the pet over the player's car; after a
/// race against time that ran out, the clock instead.
void FillPodium(Node& podium, const RaceManager& race) {
    podium.DestroyChildren();
    if (race.EndType == 2) {
        AddIcon(podium, "⏰", {0, -20}, 220);
        Node& pet = AddFace(podium, *race.Players.begin()->second, 110);
        pet.SetLocalPosition({130, -90, 0});
        return;
    }
    const std::vector<BaseController*> ranking = race.Ranking();
    for (size_t place = 0; place < ranking.size(); ++place) {
        const BaseController& car = *ranking[place];
        const bool stepped = place < 3;
        const int step = place == 0 ? 1 : place == 1 ? 0 : 2;
        const Vec2 at = stepped ? Vec2(kSteps[step].x - 130, kPodiumFoot + kSteps[step].height + kCarSize * 0.32f)
                                : Vec2(140 + 95 * static_cast<float>(place - 3), kPodiumFoot + 34);
        const float size = stepped ? kCarSize : kCarSize * 0.6f;
        Node& spot = AddGroup(podium, IsPlayerCar(car) ? "PlayerCar" : "Car", at, Vec2(size));
        AddIcon(spot, "Cars/" + car.Self().Name, {}, size);
        if (IsPlayerCar(car)) {
            Node& pet = AddFace(spot, car, stepped ? 90 : 70);
            pet.SetLocalPosition({0, size * 0.55f, 0});
            Beckon(pet);
        }
        spot.SetScale(0.1f);
        Tween::Scale(spot, 1, 0.45f)
            .With(Ease::OutBack)
            .Delay(0.3f + 0.25f * static_cast<float>(ranking.size() - place));
    }
}

void AddEndPanel(Node& ui, RaceManager& race) {
    Node& end = AddGroup(ui, "EndGameCanvas", {640, 360}, {1280, 720});
    AddBox(end, {.size = {1280, 720}, .color = Color(0x3B2410).WithAlpha(0.45f), .radius = 0, .name = "Backdrop"});
    MakeButton(end.Child("Backdrop"));
    AddCard(end, {.size = {1000, 600}, .radius = 60});
    AddIcon(end, "🏁", {-130, 230}, 90);
    for (const auto& step : kSteps) {
        Node& block = AddGroup(end, "Step", {step.x - 130, kPodiumFoot + step.height / 2}, {146, step.height});
        AddBox(block, {.size = {146, step.height},
                       .color = step.color.Lighter(0.15f),
                       .radius = 18,
                       .below = step.color.Darker(0.1f)});
        const int place = &step == &kSteps[1] ? 1 : &step == &kSteps[0] ? 2 : 3;
        AddLabel(block, std::to_string(place),
                 {.size = {100, 70}, .fontSize = 56, .color = kWhite, .outline = kInk, .name = "Place"});
    }
    Node& podium = AddGroup(end, "Podium");
    // The Part's words stay, small, beside the pictures.
    AddLabel(end, "",
             {.at = {335, 70}, .size = {270, 330}, .fontSize = 21, .align = Align::Left, .name = "EndGameRanking"});
    Label& reward = AddPill(end, "Reward", Icons::kCoin, {335, -130}, 200);
    Ref<Node> pill = *reward.Self().Parent();
    pill->SetActive(false);
    // Whichever shows last is selected, for the enter key: the way home after a win, another go after a loss.
    Node& restart = AddGroup(end, "RestartButton", {-120, -235}, {130, 130});
    AddButton(restart, "RestartGame", {.icon = Icons::kAgain, .color = kSun, .size = 120}).Self().Add<FocusOnShow>();
    restart.SetActive(false);
    Node& back = AddGroup(end, "BackToMenuButton", {120, -235}, {130, 130});
    AddButton(back, "ReturnToMenu", {.icon = Icons::kHome, .color = kGood, .size = 120}).Self().Add<FocusOnShow>();
    back.SetActive(false);
    // A win shows confetti and a fanfare; a loss stays gentle.
    race.RaceEnded.Add(&race,
                       [&race, podium = Ref<Node>(podium), pill, label = Ref<Label>(reward), back = Ref<Node>(back)] {
                           if (podium && !race.Players.empty()) FillPodium(*podium, race);
                           // A won race offers only the way home, which then stands in the middle.
                           back->SetLocalPosition({race.EndType == 0 ? 0.f : 120.f, -235, 0});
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
void AddProgress(Node& board, RaceManager& race, Vec2 at) {
    constexpr Vec2 size{250, 26};
    Node& strip = AddGroup(board, "Progress", at, size);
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
    const Vec2 size = Screen::kLandscape;
    Node& board = AddBoard(ui, race);
    AddClock(ui, race);
    Label& notice = AddShout(ui, "StartTime", {640, 470}, 40, kSun);
    AddIcon(notice.Self(), "⏰", {0, 80}, 90);
    notice.Self().SetActive(false);
    AddStartLights(AddShout(ui, "StartGameCountdownText", {640, 380}, 80, kWhite));
    AddPedals(ui, scene.Need<InputManager>());
    AddEndPanel(ui, race);
    // Over the end panel's backdrop, so that the way back works in every state of the race.
    Node& corner = AddGroup(ui, "ContanierUpLeft");
    AddGroup(corner, "BackButton", {76, size.y - 76}, {110, 110});
    AddButton(corner.Child("BackButton"), "ReturnToMenu", {.icon = Icons::kBack, .color = kCoral}).StandIn = Key::Back;
    AddGroup(corner, "RespawnButton", {200, size.y - 76}, {110, 110});
    AddButton(corner.Child("RespawnButton"), "Respawn", {.icon = "🔁", .color = kSun});
    AddGroup(corner, "CameraChangeButton", {324, size.y - 76}, {110, 110});
    AddButton(corner.Child("CameraChangeButton"), "OnCameraChange", {.icon = "🎥", .color = kSky});

    // The board shows once there is a ranking; each second of the countdown beeps, and "GO !" sounds higher. Once
    // the race is over, only the way back stays over the end panel.
    board.SetActive(false);
    race.RaceStarted.Add(&board, [&board] { board.SetActive(true); });
    race.RaceStarted.Add(&sounds, [&sounds, go = LoadSound("racing/go")] { sounds.PlaySound(go, true); });
    race.RaceEnded.Add(&corner, [&corner] {
        for (const char* button : {"RespawnButton", "CameraChangeButton"}) corner.Child(button).SetActive(false);
    });
    canvas.Add<CountdownBeeps>();

    TestScri& binder = canvas.Add<TestScri>();
    binder.manager = race;
    binder.CanvasTrans = canvas;
}

} // namespace chirpo::Racing
