#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"
#include "racing/cars/car_controller.h"

#include <map>

/// A race: the field of cars on the grid, the countdown, the clock in timer mode, the live ranking, the end panel with
/// its rewards and race-end ad, and the ways back to the racer menu or round again.
///
///     RaceManager& race = scene.AddChild("RaceManager").Add<RaceManager>();
///     race.StartPositions = track.Grid(4);
///     race.Checkpoints = ...;          // triggers tagged "Checkpoint", in order
///     race.LoadVehicle = ...;          // builds "vehicles/<name>"
///
/// A race scene's name is its map's prefix and its level, and also the saved key of its first win.
namespace chirpo::Racing {

class CameraController;

struct LocalLobbyPlayer {
    int Position = 0;
    std::string Name;
    /// The car model's resource name.
    std::string VehicleName;
    /// -1: the model is loaded by its name.
    int VehicleSelectedIndex = -1;
    bool IsBot = false;
};

/// The players of one race scene, by starting position. It is empty whenever a race scene starts.
class LocalLobbyManager {
public:
    void AddPlayer(const LocalLobbyPlayer& player) { players_[player.Position] = player; }
    const LocalLobbyPlayer* GetPlayer(int position) const;
    const std::map<int, LocalLobbyPlayer>& Players() const { return players_; }
    void Clear() { players_.clear(); }

private:
    std::map<int, LocalLobbyPlayer> players_;
};

/// What a robot car's model says about its driver.
class VehicleInformation : public Component {
public:
    /// Never holds "Player", by which a win is told.
    std::string LobbyName = "Robo";
};

/// Picks the robots' car models among the cars that the player owns.
class RobotCar : public Component {
public:
    std::vector<const CarInfo*> Cars;
    std::vector<const CarInfo*> CarUnlcok;

    /// Resource names, "vehicles/" and a car's name; repeats allowed.
    std::vector<std::string> GetRobotCar(int number) const;

private:
    void OnCreate() override;
};

class RaceManager : public Component, public VideoAdsShowListener {
public:
    std::vector<Vec3> StartPositions;
    int StartAngleDegree = 0;
    bool BotsFirstInStartingLine = true;
    bool DynamicCameras = false;
    std::vector<Ref<CameraController>> CameraControllers;
    bool IsTimerMode = false;
    int RaceTime = 10;
    int EndType = 0;
    int RewardCoin = 50, RewardExp = 50, RewardExpRepeat = 50;
    Ref<Label> StartGameCountdown;
    Ref<Node> EndGamePanel;
    Ref<Label> EndGameRanking;
    Ref<Button> BackButton, RestartButton, BackToMenuButton, CameraChangeButton, RespawnButton;
    Ref<Label> ScoreText1, ScoreText2, ScoreText3;
    Ref<Node> TimeObj;
    Ref<Label> TimeText, StartTimeText;
    bool ClosedLoopTrack = true;
    bool FirstFinisherEndsRace = true;
    int Laps = 3;
    int StartGameCountDownTime = 3;
    bool NoCollisions = false;
    std::vector<Ref<Node>> Checkpoints;
    std::vector<Vec3> AIWaypoints;
    std::vector<std::string> TestHumanPlayers, TestBotPlayers;
    std::map<int, Ref<BaseController>> Players;

    /// Builds the car model of a resource name under the scene, or returns null for an unknown one.
    std::function<Node*(const std::string& resource)> LoadVehicle;
    /// Raised as the race starts and ends, for the screen's sounds and looks.
    Signal<> RaceStarted, RaceEnded;

    float currentGameTime = 0;
    int currentCamera = 0;
    std::vector<Ref<CameraController>> cameraControllersAvailable;
    bool isPlaying = false;
    int currentFinisherRank = 1;
    int currentTime = 0;
    /// What the race just ended paid, for the end panel to show.
    int PaidCoins = 0;

    static LocalLobbyManager& Lobby();

    void InitTestMode();
    void ManagerStart();
    void UpdateNoPlayersCollisions();
    void InitPlayers();
    void ChangeActiveCameraController(int index);
    void InitRespawnButton(BaseController& vehicle);
    std::vector<BaseController*> UpdatePlayersList() const;
    /// Finished cars first, by place; then by score, and nearest the next checkpoint.
    std::vector<BaseController*> Ranking() const;
    void ShowFinalRanking(const std::vector<BaseController*>& playersRank);
    void ShowEndGameScreen(const std::string& text);
    void ReturnToMenu();
    void RestartGame();
    void UpdateCountdownText(const std::string& text);
    void EnableControlForPlayers();
    void DisableControlForPlayers();
    void DisableControlForPlayer(BaseController& controller);
    void OnCameraChange();
    void TimeCountdown();
    void DelayShowAds();
    void AdsCall();
    void DelayEndCall();

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    Routine RunStartCountdown();
    void Rebind(const Ref<Button>& button, void (RaceManager::*action)());
    void WriteScores(const std::vector<BaseController*>& ranking);
};

/// Steers a robot car along the track's way points, and puts it back when it is stuck.
class VehicleAI : public Component {
public:
    bool Active = false;
    float TimeBeforeStuck = 5;
    int MinimalDistanceToNextWaypoint = 10;
    float FullThrottle = 1, SmallThrottle = 0.3f;
    bool OverrideSteringSpeed = false;
    int SteeringSpeed = 300;

    int TargetIndex() const { return index_; }
    void ResetAIWaypointToClosest();

private:
    static constexpr float kLargeAngle = 90, kSmallAngle = 5, kMinimalSpeedForBraking = 0.5f, kStuckDistance = 0.5f;

    void OnStart() override;
    void OnLateFrame() override;

    std::vector<Vec3> waypoints_;
    Ref<BaseController> car_;
    Ref<SolidController> solid_;
    int index_ = 0;
    Vec3 target_;
    float targetAngle_ = 0, side_ = 1;
    float stuckSince_ = 0;
    Vec3 lastPosition_;
};

/// Hands the on-screen controls' presses to the car in each input slot.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;
    /// The on-screen controls, shown every frame while a car has a slot.
    Ref<Node> MobileTouchControls;

    void SetPlayer(int controllerId, BaseController& car) { players_[controllerId] = car; }
    void DisablePlayer(int controllerId) { players_.erase(controllerId); }
    BaseController* Player(int controllerId) const;

    void MainActionButtonDown() { Each(&BaseController::MainActionDown); }
    void MainActionButtonPressed() { Each(&BaseController::MainActionPressed); }
    void MainActionButtonReleased() { Each(&BaseController::MainActionReleased); }
    void AltActionButtonDown() { Each(&BaseController::AltActionDown); }
    void AltActionButtonPressed() { Each(&BaseController::AltActionPressed); }
    void AltActionButtonReleased() { Each(&BaseController::AltActionReleased); }
    void LeftButtonPressed() { Each(&BaseController::LeftPressed); }
    void LeftButtonReleased() { Each(&BaseController::LeftReleased); }
    void RightButtonPressed() { Each(&BaseController::RightPressed); }
    void RightButtonReleased() { Each(&BaseController::RightReleased); }
    void UpButtonPressed() { Each(&BaseController::UpPressed); }
    void DownButtonPressed() { Each(&BaseController::DownPressed); }
    void MobileJoystickPosition(Vec2 value) {
        if (BaseController* car = Player(0)) car->MobileJoystickPosition(value);
    }
    void HorizontalPosition(float value) {
        if (BaseController* car = Player(0)) car->HorizontalPosition(value);
    }
    void VerticalPosition(float value) {
        if (BaseController* car = Player(0)) car->VerticalPosition(value);
    }
    void RespawnActionButtonPressed(BaseController& car) { car.RespawnActionPressed(); }
    void RespawnActionButtonDown(BaseController& car) { car.RespawnActionDown(); }
    void RespawnActionButtonReleased(BaseController& car) { car.RespawnActionReleased(); }

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void Each(void (BaseController::*action)());

    std::map<int, Ref<BaseController>> players_;
};

/// Sets the scene's gravity when it is created; the next scene has its own.
class GravityManager : public Component {
public:
    Vec3 SceneGravity{0, -29.4f, 0};

private:
    void OnCreate() override { Physics3D::SetGravity(SceneGravity); }
};

/// A zone of the track that puts a car that falls into it back on the road.
class DeathGround : public Component {
public:
    std::function<void(Vec3)> Explosion;

private:
    void OnTriggerEnter(Collider& other) override;

    /// A car enters with each of its colliders in one step; it falls once.
    Ref<BaseController> lastCar_;
    int64_t lastFrame_ = -1;
};

} // namespace chirpo::Racing
