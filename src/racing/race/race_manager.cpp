/*
 * Runs a race from grid to end panel, and drives the robots in it. The lobby's players become cars
 * in InitPlayers, which stay without control until the countdown coroutine lets them go and sets
 * isPlaying. From then on OnFrame ranks the cars and looks for finishers, while timer mode also
 * counts down once a second. Either way of ending goes through ShowEndGameScreen, which reads
 * EndType, so that has to be set first. It pays the reward, and after a delay comes an ad or
 * directly the panel's buttons. VehicleAI steers through the same controller calls that
 * InputManager makes for a person.
 */
#include "racing/race/race_manager.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "racing/race/cameras.h"

#include <fmt/core.h>

#include <algorithm>

namespace chirpo::Racing {
namespace {

constexpr const char* kTimeUp = "Time Up, Upgrade your car to get higher speed";
// Seconds between the end panel and the ad or, without one, the buttons.
constexpr float kEndButtonsDelay = 3;

/// Half to even, as the engine rounds.
std::string TwoDecimals(float seconds) {
    // A tie goes to the even hundredth: 0.125 gives 12.5, which rounds to 12 and prints as 0.12.
    const double hundredths = std::nearbyint(static_cast<double>(seconds) * 100);
    return fmt::format("{:.2f}", hundredths / 100);
}

} // namespace

const LocalLobbyPlayer* LocalLobbyManager::GetPlayer(int position) const {
    const auto found = players_.find(position);
    return found == players_.end() ? nullptr : &found->second;
}

LocalLobbyManager& RaceManager::Lobby() {
    static LocalLobbyManager lobby;
    // A static, so the handler is added once, on the first call, however often the lobby is asked
    // for. It empties the lobby as a scene unloads, so players do not carry over into the next
    // one.
    [[maybe_unused]] static const auto kEmptied = Scenes::Unloaded.Add([] { lobby.Clear(); });
    return lobby;
}

// Robots.

void RobotCar::OnCreate() {
    for (const CarInfo* car : Cars)
        if (car && IsOwned(*car)) CarUnlcok.push_back(car);
    // With two owned cars or fewer, the second and third of the list join the draw, so that robots
    // have some choice. One that is owned already is then in the list twice and is drawn more
    // often.
    if (CarUnlcok.size() <= 2 && Cars.size() > 2) {
        CarUnlcok.push_back(Cars[1]);
        CarUnlcok.push_back(Cars[2]);
    }
}

std::vector<std::string> RobotCar::GetRobotCar(int number) const {
    std::vector<std::string> picks;
    // Each pick is independent, so one car can come up several times. With nothing to pick from,
    // the result is empty, whatever the number asked for.
    for (int i = 0; i < number && !CarUnlcok.empty(); ++i)
        picks.push_back(std::string(kVehicles) + Random.Pick(CarUnlcok)->CarName);
    return picks;
}

// The race.

void RaceManager::OnCreate() {
    if (Checkpoints.empty()) Log::Warn("{}: the list of checkpoints is empty", Self().Path());
    if (StartPositions.empty())
        Log::Warn("List of StartPositions is empty. You should provide at least one start position.");
    if (!ClosedLoopTrack && Laps > 1)
        Log::Warn("{}: an open track is driven once, so its {} laps are ignored", Self().Path(), Laps);
    // Logic stays at the engine's 60 frames a second, which every other scene shares.
}

void RaceManager::OnDestroy() {
    Lobby().Clear();
    // Landscape belongs to the racing scenes, which turn the screen again as they are made.
    Screen::SetOrientation(Orientation::Portrait);
}

void RaceManager::Rebind(const Ref<Button>& button, void (RaceManager::*action)()) {
    if (!button) return;
    // Earlier listeners go first, so a press runs this one action alone.
    button->Clicked.Clear();
    button->Clicked.Add(this, [this, action] { (this->*action)(); });
}

void RaceManager::OnStart() {
    isPlaying = false;
    if (EndGamePanel) EndGamePanel->SetActive(false);
    Rebind(CameraChangeButton, &RaceManager::OnCameraChange);
    for (const Ref<Label>& column : {ScoreText1, ScoreText2, ScoreText3})
        if (column) column->Text.clear();
    // Hidden before ManagerStart, because InitRespawnButton, called from there, shows it again for
    // a car that can use it.
    if (RespawnButton) RespawnButton->Self().SetActive(false);
    Players.clear();
    Rebind(BackButton, &RaceManager::ReturnToMenu);
    Rebind(BackToMenuButton, &RaceManager::ReturnToMenu);
    Rebind(RestartButton, &RaceManager::RestartGame);
    // A lobby that was filled beforehand is raced as it is; only an empty one gets the selected
    // car and the test robots.
    if (Lobby().Players().empty()) InitTestMode();
    ManagerStart();
    // This has to follow ManagerStart, which fills the list of usable cameras. With one or none
    // there is nothing to switch to.
    if (cameraControllersAvailable.size() <= 1 && CameraChangeButton) CameraChangeButton->Self().SetActive(false);
}

// Fills the lobby with the selected car and the robots. Each model is built only to see whether it
// has the components it needs and is destroyed at once; InitPlayers builds the racing cars later.
// The position goes up only for accepted cars, so the positions run from 0 without gaps.
void RaceManager::InitTestMode() {
    const std::string human = std::string(kVehicles) + SelectedCarName();
    Node* model = LoadVehicle ? LoadVehicle(human) : nullptr;
    int position = 0;
    if (model && model->Get<BaseController>()) {
        Lobby().AddPlayer(
            {.Position = position++, .Name = "Player", .VehicleName = human.substr(kVehicles.size()), .IsBot = false});
    } else {
        Log::Warn("{}: the car {} has no controller, so only robots race", Self().Path(), human);
    }
    if (model) model->DestroyNow();
    // Only the length of the configured list counts when a RobotCar is present: three names there
    // become three random picks. Without one, the names are used as they stand.
    if (!TestBotPlayers.empty())
        if (RobotCar* robots = Self().Get<RobotCar>())
            TestBotPlayers = robots->GetRobotCar(static_cast<int>(TestBotPlayers.size()));
    for (const std::string& robot : TestBotPlayers) {
        Node* bot = LoadVehicle ? LoadVehicle(robot) : nullptr;
        if (bot && bot->Get<BaseController>() && bot->Get<VehicleAI>()) {
            const VehicleInformation* info = bot->Get<VehicleInformation>();
            // Numbered from 1 by position: behind a human at position 0, the first robot is at
            // position 1 and is called "Robo2" by default.
            const std::string name = (info ? info->LobbyName : "Robo") + std::to_string(position + 1);
            Lobby().AddPlayer(
                {.Position = position++, .Name = name, .VehicleName = robot.substr(kVehicles.size()), .IsBot = true});
        } else {
            Log::Warn("{}: the robot car {} has no controller or driver, so it stays out", Self().Path(), robot);
        }
        if (bot) bot->DestroyNow();
    }
}

void RaceManager::ManagerStart() {
    InitPlayers();
    UpdateNoPlayersCollisions();
    // The cars exist only after InitPlayers, and must not drive before RunStartCountdown enables
    // them.
    DisableControlForPlayers();
    Run(RunStartCountdown());
    if (IsTimerMode) {
        if (StartTimeText) {
            StartTimeText->Text = fmt::format("Complete the race in {} seconds", RaceTime);
            StartTimeText->Self().SetActive(true);
        }
        currentTime = RaceTime;
    }
}

void RaceManager::UpdateNoPlayersCollisions() {
    if (NoCollisions) Physics3D::SetLayersMeet(LayerNamed("Actors"), LayerNamed("Actors"), false);
}

void RaceManager::InitPlayers() {
    std::vector<LocalLobbyPlayer> order;
    for (const auto& [position, player] : Lobby().Players()) order.push_back(player);
    // A stable sort keeps the lobby's order within each group. With a human at position 0 and
    // robots at 1 and 2, the grid becomes robot, robot, human; the human still has key 0 in
    // Players.
    if (BotsFirstInStartingLine)
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.IsBot && !b.IsBot; });
    // With too few places no car is built at all, rather than only some of the field.
    if (StartPositions.size() < order.size()) {
        Log::Warn("You only have {} start positions in your scene but have {} players ready to start. Either remove "
                  "players or add more Start positions in your scene.",
                  StartPositions.size(), order.size());
        return;
    }
    std::vector<Ref<Node>> humans, robots;
    for (size_t i = 0; i < order.size(); ++i) {
        const LocalLobbyPlayer& player = order[i];
        Node* car = LoadVehicle ? LoadVehicle(std::string(kVehicles) + player.VehicleName) : nullptr;
        if (!car) continue;
        car->SetPosition(StartPositions[i]);
        car->SetRotation(AngleAxis(static_cast<float>(StartAngleDegree), kUp));
        BaseController& controller = car->Need<BaseController>();
        controller.Name = player.Name;
        Players[player.Position] = controller;
        // A car model may carry a driver even when a person uses it, so the driver is switched on
        // only for robots.
        if (VehicleAI* robot = car->Get<VehicleAI>()) robot->Active = player.IsBot;
        if (InitCar* init = car->Get<InitCar>()) player.IsBot ? init->InitRobotState() : init->InitCarState();
        (player.IsBot ? robots : humans).emplace_back(*car);
    }
    for (const Ref<CameraController>& camera : CameraControllers) {
        if (!camera) return;
        camera->Self().SetActive(false);
        // A camera that follows one car cannot serve two or more humans, so it stays off and out
        // of the usable list.
        if (humans.size() >= 2 && camera->IsSinglePlayerCamera()) continue;
        camera->HumanPlayers = humans;
        camera->BotPlayers = robots;
        cameraControllersAvailable.push_back(camera);
    }
    if (humans.size() == 1) InitRespawnButton(humans.front()->Need<BaseController>());
    if (!DynamicCameras) return;
    if (cameraControllersAvailable.empty())
        return Log::Error(
            "No camera available found. Please ensure at least one camera is configurated in RaceManager inspector.");
    ChangeActiveCameraController(0);
}

// Counts down, starts the race and, in timer mode, the clock. Starting from 3, the loop ends once
// 1 is reached, so the wait is about two seconds. The loop's last text is replaced by "GO !"
// before another frame passes.
Routine RaceManager::RunStartCountdown() {
    // Without an end panel there is no countdown, and the race starts straight away.
    float remaining = EndGamePanel ? static_cast<float>(StartGameCountDownTime) : 0;
    while (remaining > 1) {
        co_await NextFrame();
        remaining -= Time::Delta();
        UpdateCountdownText(fmt::format("Start in {}", static_cast<int>(std::floor(remaining))));
    }
    isPlaying = true;
    for (const Ref<CameraController>& camera : cameraControllersAvailable)
        if (camera) camera->GameHasStarted = true;
    EnableControlForPlayers();
    UpdateCountdownText("GO !");
    // Zeroed at the start signal, since this time is printed as the winner's result.
    currentGameTime = 0;
    RaceStarted.Raise();
    co_await Wait(1);
    UpdateCountdownText("");
    // The clock begins only after "GO !" has stood for a second, while the cars are already
    // driving.
    if (!IsTimerMode) co_return;
    if (StartTimeText) StartTimeText->Self().SetActive(false);
    if (TimeObj) TimeObj->SetActive(true);
    if (TimeText) TimeText->Text = std::to_string(RaceTime);
    Every("TimeCountdown", 1, 1, &RaceManager::TimeCountdown);
}

// One tick of the timer. From 10, the first nine ticks show 9 down to 1, and the tenth shows 0 and
// ends the race. This end skips ShowFinalRanking: EndType 2 pays nothing, whatever the order of
// the cars.
void RaceManager::TimeCountdown() {
    --currentTime;
    if (currentTime > 0) {
        if (TimeText) TimeText->Text = std::to_string(currentTime);
        return;
    }
    CancelTimer("TimeCountdown");
    if (TimeText) TimeText->Text = "0";
    DisableControlForPlayers();
    isPlaying = false;
    EndType = 2;
    ShowEndGameScreen(kTimeUp);
}

std::vector<BaseController*> RaceManager::UpdatePlayersList() const {
    std::vector<BaseController*> list;
    for (const auto& [position, car] : Players)
        if (car) list.push_back(car.Get());
    return list;
}

std::vector<BaseController*> RaceManager::Ranking() const {
    std::vector<BaseController*> ranking = UpdatePlayersList();
    std::stable_sort(ranking.begin(), ranking.end(), [](const BaseController* a, const BaseController* b) {
        const bool aDone = a->FinalRank() != 0, bDone = b->FinalRank() != 0;
        // A FinalRank of 0 means not finished, so it is settled before the ranks are compared;
        // otherwise 0 would sort ahead of first place. Ranks 2, 0 and 1 come out as 1, 2, 0.
        if (aDone != bDone) return aDone;
        if (a->FinalRank() != b->FinalRank()) return a->FinalRank() < b->FinalRank();
        if (a->Score() != b->Score()) return a->Score() > b->Score();
        return a->DistanceToNextWaypoint() < b->DistanceToNextWaypoint();
    });
    return ranking;
}

void RaceManager::WriteScores(const std::vector<BaseController*>& ranking) {
    // The three columns belong together, so one missing label leaves all of them unwritten.
    if (!ScoreText1 || !ScoreText2 || !ScoreText3) return;
    std::string places, names, laps;
    for (size_t i = 0; i < ranking.size(); ++i) {
        places += std::to_string(i + 1) + "\r\n";
        names += fmt::format("| {0}\r\n", ranking[i]->Name);
        // CurrentLap counts from 0, hence the 1 added. The limit keeps a car that has completed 3
        // of 3 laps at "lap 3/3" instead of "lap 4/3".
        if (ClosedLoopTrack) laps += fmt::format("lap {0}/{1}\r\n", std::min(ranking[i]->CurrentLap + 1, Laps), Laps);
    }
    // Only a change is laid out again.
    for (auto [label, text] :
         {std::pair{ScoreText1.Get(), &places}, {ScoreText2.Get(), &names}, {ScoreText3.Get(), &laps}})
        if (label->Text != *text) label->Text = std::move(*text);
}

void RaceManager::OnFrame() {
    if (!isPlaying) return;
    currentGameTime += Time::Delta();
    // Without an end panel the time still runs, but nothing is ranked and no finish is looked for.
    if (!EndGamePanel) return;
    const std::vector<BaseController*> ranking = Ranking();
    if (ranking.empty()) return;
    WriteScores(ranking);
    bool over = false;
    if (FirstFinisherEndsRace) {
        over = ranking.front()->HasJustFinished(1);
    } else {
        // Cars are asked in ranking order, each with the next free place. Of two that finish in
        // the same frame, the one ranked ahead is therefore asked first, with the lower number.
        for (BaseController* car : ranking)
            if (car->HasJustFinished(currentFinisherRank)) {
                DisableControlForPlayer(*car);
                ++currentFinisherRank;
            }
        over = std::ranges::all_of(ranking, [](const BaseController* car) { return car->FinalRank() != 0; });
    }
    if (!over) return;
    DisableControlForPlayers();
    isPlaying = false;
    // Ranked afresh, because the list above was sorted before this frame's finishers were noted.
    ShowFinalRanking(Ranking());
}

void RaceManager::EnableControlForPlayers() {
    // Relies on positions running from 0 without gaps, as InitTestMode gives them out. A human at
    // position 0 gets controller 0, while an active robot gets -1 in place of its position.
    for (int position = 0; position < static_cast<int>(Players.size()); ++position) {
        const auto found = Players.find(position);
        if (found == Players.end() || !found->second) continue;
        const VehicleAI* robot = found->second->Self().Get<VehicleAI>();
        found->second->EnableControls(robot && robot->Active ? -1 : position);
    }
}

void RaceManager::DisableControlForPlayers() {
    for (const auto& [position, car] : Players)
        if (car) car->DisableControls();
}

void RaceManager::DisableControlForPlayer(BaseController& controller) { controller.DisableControls(); }

void RaceManager::UpdateCountdownText(const std::string& text) {
    if (!StartGameCountdown) return;
    StartGameCountdown->Text = text;
    // An empty text hides the label, which is how the countdown takes "GO !" away.
    StartGameCountdown->Self().SetActive(!text.empty());
}

void RaceManager::OnCameraChange() {
    if (CameraControllers.empty()) return;
    currentCamera = (currentCamera + 1) % static_cast<int>(CameraControllers.size());
    ChangeActiveCameraController(currentCamera);
}

void RaceManager::ChangeActiveCameraController(int index) {
    for (size_t i = 0; i < cameraControllersAvailable.size(); ++i)
        if (cameraControllersAvailable[i])
            cameraControllersAvailable[i]->Self().SetActive(static_cast<int>(i) == index);
}

// Only a SolidController gets the button; for another kind of car it stays hidden, as OnStart left
// it.
void RaceManager::InitRespawnButton(BaseController& vehicle) {
    if (!RespawnButton) return;
    RespawnButton->Clicked.Clear();
    if (auto* solid = dynamic_cast<SolidController*>(&vehicle)) {
        RespawnButton->Clicked.Add(solid, [solid] { solid->Respawn(); });
        RespawnButton->Self().SetActive(true);
    }
}

// The end.

void RaceManager::ShowFinalRanking(const std::vector<BaseController*>& playersRank) {
    std::string text;
    // A win is told by the leader's name containing "Player", so a robot's name must not contain
    // it.
    if (!playersRank.empty() && playersRank.front()->Name.find("Player") != std::string::npos) {
        EndType = 0;
        text = "--- Finished in " + TwoDecimals(currentGameTime) + " secs. ---";
    } else {
        EndType = 1;
        text = "--- Failed, Upgrade your car to get higher speed ";
    }
    for (const BaseController* car : playersRank) text += "\r\n" + car->Name;
    ShowEndGameScreen(text);
}

void RaceManager::ShowEndGameScreen(const std::string& text) {
    // A race won before the time is up would otherwise keep ticking, and TimeCountdown would end
    // it a second time.
    CancelTimer("TimeCountdown");
    if (EndGameRanking) EndGameRanking->Text = text;
    if (EndGamePanel) EndGamePanel->SetActive(true);
    PaidCoins = 0;
    if (EndType == 0) {
        const std::string key = Scenes::ActiveName();
        const bool before = Prefs::GetInt(key) != 0;
        // The scene's name is the saved key of its first win. With the default of 50, that win
        // pays 50 and later ones 5; whole-number division pays nothing for rewards under 10.
        PaidCoins = before ? RewardCoin / 10 : RewardCoin;
        AddRacerCoins(PaidCoins);
        if (!before) Prefs::SetInt(key, 1);
        PlayerPrefsKey::AddExp(before ? RewardExpRepeat : RewardExp);
    }
    // Raised after PaidCoins is set, so that a listener can show the amount.
    RaceEnded.Raise();
    After("DelayShowAds", kEndButtonsDelay, &RaceManager::DelayShowAds);
}

// Shows one ad, or goes straight on to the buttons. raceAdsCallNumber counts the race ends without
// an ad since the last one shown, and goes back to 0 when one is. Every path leads to
// DelayEndCall, either directly or when the ad reports back.
void RaceManager::DelayShowAds() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!PlayerPrefsKey::CanShowRaceAds() || !ads) {
        PlayerPrefsKey::raceAdsCallNumber = PlayerPrefsKey::raceAdsCallNumber + 1;
        return DelayEndCall();
    }
    const auto showInterstitial = [&] {
        PlayerPrefsKey::raceAdsCallNumber = 0;
        PlayerPrefsKey::raceAdsShowNumber = PlayerPrefsKey::raceAdsShowNumber + 1;
        // Added before the ad is shown, so that its closing cannot be missed.
        ads->InterstitialClosed.Add(this, &RaceManager::AdsCall);
        ads->ShowInterstitial();
    };
    // Gives 0 or 1, as the upper end is left out. On 0 a ready interstitial goes first; otherwise
    // a ready video does, with the interstitial as the fallback.
    const int r = Random.Int(0, 2);
    if (r == 0 && ads->IsInterstitialReady()) return showInterstitial();
    if (ads->IsVideoReady()) {
        PlayerPrefsKey::raceAdsCallNumber = 0;
        PlayerPrefsKey::raceAdsShowNumber = PlayerPrefsKey::raceAdsShowNumber + 1;
        return VideoNetwork::Show(ads->VideoPlacement, *this);
    }
    if (ads->IsInterstitialReady()) return showInterstitial();
    PlayerPrefsKey::raceAdsCallNumber = PlayerPrefsKey::raceAdsCallNumber + 1;
    DelayEndCall();
}

void RaceManager::AdsCall() {
    // Taken off again, so that an interstitial closed later does not run this a second time.
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->InterstitialClosed.Remove(this);
    DelayEndCall();
}

void RaceManager::DelayEndCall() {
    if (!EndGamePanel) return;
    // The way home first, so that a restart beside it, shown last, is the one that a panel selects as it shows.
    if (Node* back = EndGamePanel->FindChild("BackToMenuButton")) back->SetActive(true);
    // Only a lost or timed-out race offers a restart; after a win the way back to the menu stands
    // alone.
    if (Node* restart = EndGamePanel->FindChild("RestartButton")) restart->SetActive(EndType == 1 || EndType == 2);
}

void RaceManager::ReturnToMenu() { Scenes::Load("RacerMenu"); }
void RaceManager::RestartGame() { Scenes::Load(Scenes::ActiveName()); }

void RaceManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    Log::Info("Race: video {} failed to show: {} {}", placementId, error, message);
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    // A failed video must still bring up the buttons, or the end panel would stay without them.
    DelayEndCall();
}

void RaceManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    Log::Info("Race: video {} ended as {}", placementId, static_cast<int>(state));
    // The way the video ended is only logged: a skipped one leads on just like one watched to the
    // end.
    DelayEndCall();
}

void RaceManager::OnVideoAdsShowStart(const std::string& placementId) {
    Log::Info("Race: video {} started", placementId);
}
void RaceManager::OnVideoAdsShowClick(const std::string& placementId) {
    Log::Info("Race: video {} clicked", placementId);
}

// The robot driver.

void VehicleAI::OnStart() {
    car_ = Self().Get<BaseController>();
    solid_ = Self().Get<SolidController>();
    if (Ref<RaceManager> race = Find<RaceManager>(); race && !race->AIWaypoints.empty()) {
        // The robot drives by its own copy of the points, so later changes to the race's list do
        // not reach it.
        waypoints_ = race->AIWaypoints;
        index_ = 0;
        target_ = waypoints_.front();
    }
    // After a respawn the old target may lie behind the car, so a new one is chosen.
    if (solid_) solid_->OnRespawn.Add(this, &VehicleAI::ResetAIWaypointToClosest);
    lastPosition_ = Self().Position();
}

void VehicleAI::OnLateFrame() {
    if (!car_ || !car_->IsPlaying() || !Active || waypoints_.empty()) return;
    if (OverrideSteringSpeed) car_->SteeringSpeed = static_cast<float>(SteeringSpeed);
    const Vec3 at = Self().Position();
    if (TimeBeforeStuck > 0) {
        // Measured from the last position noted, not from the previous frame, so slow creeping
        // adds up. With the defaults, a car that has not got 0.5 away from it for over 5 seconds
        // is respawned. A TimeBeforeStuck of 0 turns this off.
        if (Length(at - lastPosition_) < kStuckDistance) {
            // Zero means not stuck, so a stop noted at time 0 is stored as a tiny positive time.
            if (stuckSince_ == 0) stuckSince_ = std::max(Time::Now(), 1e-3f);
            else if (Time::Now() - stuckSince_ > TimeBeforeStuck) {
                stuckSince_ = 0;
                car_->Respawn();
                return;
            }
        } else {
            lastPosition_ = at;
            stuckSince_ = 0;
        }
    }
    // Height is left out, so a point floating above the road still counts as reached.
    const Vec2 flat(target_.x - at.x, target_.z - at.z);
    if (Length(flat) < static_cast<float>(MinimalDistanceToNextWaypoint)) {
        // Wraps round: of 4 points, index 3 is followed by 0.
        index_ = (index_ + 1) % static_cast<int>(waypoints_.size());
        target_ = waypoints_[static_cast<size_t>(index_)];
    }
    // Outside this band the angle and side are not measured anew, and the last ones go on
    // steering.
    if (!solid_ || (solid_->HorizontalAngle() > 0.9f && solid_->HorizontalAngle() < 1.1f)) {
        Vec3 f = Self().Forward(), d = target_ - at;
        f.y = d.y = 0;
        const float lengths = Length(f) * Length(d);
        // The clamp matters because rounding can push the quotient just past 1, where acos gives
        // no number. A car standing on its target counts as facing it.
        targetAngle_ = lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(f, d) / lengths, -1, 1)));
        // Facing +z with the target towards +x, this is positive and gives side 1, the car's
        // right.
        side_ = d.x * f.z - d.z * f.x < 0 ? -1.f : 1.f;
    }
    float steering = 0, gas = FullThrottle;
    // A target 120 degrees to the right gives steering -1, with full reverse throttle above the
    // braking speed and 0.3 below it. At 30 degrees the car steers 1 with 0.3, and at 5 or less it
    // goes straight at full throttle.
    if (targetAngle_ > kLargeAngle) {
        steering = -side_;
        gas = car_->Speed() > kMinimalSpeedForBraking ? -FullThrottle : SmallThrottle;
    } else if (targetAngle_ > kSmallAngle) {
        steering = side_;
        gas = SmallThrottle;
    }
    car_->VerticalPosition(gas);
    car_->HorizontalPosition(steering);
}

// Chooses the nearest point in front of the car. Facing +z, with points 2 behind and 6 ahead, it
// takes the one ahead although the other is closer. With none ahead, the present target stays.
void VehicleAI::ResetAIWaypointToClosest() {
    const Vec3 at = Self().Position(), forward = Self().Forward();
    int best = -1;
    float nearest = 1e30f;
    for (size_t i = 0; i < waypoints_.size(); ++i) {
        const Vec3 offset = waypoints_[i] - at;
        if (Dot(offset, forward) <= 0 || Length(offset) >= nearest) continue;
        nearest = Length(offset);
        best = static_cast<int>(i);
    }
    if (best < 0) return;
    index_ = best;
    target_ = waypoints_[static_cast<size_t>(best)];
    Log::Debug("indexChoosen == {}", best);
}

// Input.

BaseController* InputManager::Player(int controllerId) const {
    const auto found = players_.find(controllerId);
    return found == players_.end() ? nullptr : found->second.Get();
}

void InputManager::Each(void (BaseController::*action)()) {
    // On-screen presses go to slot 0 alone; with no car there they are dropped.
    if (BaseController* car = Player(0)) (car->*action)();
}

void InputManager::OnFrame() {
    if (MobileTouchControls) MobileTouchControls->SetActive(true);
}

void DeathGround::OnTriggerEnter(Collider& other) {
    // The collider may sit on a child of the car, so the body is looked for upwards from it.
    // Things without a car controller fall through unnoticed.
    Body* body = other.Self().GetInParents<Body>();
    BaseController* car = body ? body->Self().Get<BaseController>() : nullptr;
    if (!car || (lastCar_ == car && lastFrame_ == Time::Frame())) return;
    lastCar_ = car;
    lastFrame_ = Time::Frame();
    // Called before the respawn, so that it gets the place where the car fell.
    if (Explosion) Explosion(car->Self().Position());
    car->Respawn();
}

} // namespace chirpo::Racing
