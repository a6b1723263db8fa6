#pragma once

#include "engine/anim/animator.h"
#include "engine/base/per_run.h"
#include "engine/physics/character_controller.h"

namespace chirpo::Runner {

class PlayerCamera;

enum class PlayerStates { PlayerAlive, PlayerDead, fly, powerJump, empty, Tutorial, Idle, PlayerWin };
enum class PlayerLane { one, two, three };

/// The pet running down the letter runner's road: it keeps to one of three lanes, jumps, rolls, flies on a jetpack,
/// crashes and is revived. Forward motion, gravity and the lane glide all happen in physics steps.
///
/// What it touches is dispatched by tag (`OnTriggerEnter`): coins, power-ups, projectile packs, jump springs and the
/// finish. Obstacles crash it through `Crash`, which the obstacle's own component calls.
class PlayerController : public Component {
public:
    static constexpr float kForwardFactor = 10, kFlyHeight = 10, kGroundRay = 5, kHighDrop = 2.8f;
    static constexpr float kTimeScaleGrowth = 0.001f, kTopTimeScale = 1.4f, kReviveShield = 3, kReviveDelay = 1;

    bool IgnoreCollisions = false;
    Ref<Animator> playerAnimator;
    float speed = 10, TopSpeed = 10;
    float increaseSpeedTime = 0;
    float jumpSpeed = 8, powerJumpSpeed = 3;
    float gravity = 20;
    Vec3 moveDirection;
    Ref<CharacterController> controller;
    /// The body's box: its height and centre standing, rolling and flying.
    float StandingHeight = 1.5f, DownHeight = 0.7f;
    Vec3 StandingPosition{0, 0.75f, 0}, DownPosistion{0, 0.35f, 0}, flyPosition{0, 0.75f, 0};
    int Coin = 0;
    Ref<Node> powerObj_JetPack, powerObj_Magnet, shoe1, shoe2;
    PlayerStates CurrentState = PlayerStates::PlayerAlive;
    /// The animator states that the code compares with.
    std::string runState = "Run", downStateValue2 = "Roll", downStateValue1 = "Slide", downStateValue3 = "Down",
                Double_Jump = "JumpPower", deadState = "CrashBack", flyState = "JetPackFly", leftTurn = "Left_Turn",
                rightTurn = "Right_Turn";
    float presentSpeed = 10;
    float MinimumWorldHeight = 0.99f;
    /// Turn in flight per unit of lane position, in degrees; the height now; the share of the way up per step.
    float tilt = 2, flyHeight = 0, flySpeed = 0.05f;
    std::vector<float> LaneLimits;
    std::vector<float> LanesPositions{-1.8f, 0, 1.8f};
    float laneShiftSpeed = 0.25f, targetLanePosition = 0, lanePosition = 0;
    PlayerLane currentLane = PlayerLane::two, lastLane = PlayerLane::two;
    bool isMagnetIndicator = false, isMultiplierIndicator = false, isFlyModeIndicator = false,
         isJumpModeIndicator = false;
    /// How long the crash is seen before the continue screen asks.
    float continueDelay = 1.2f;
    /// The body's box, whose size and centre the roll changes.
    Ref<BoxCollider> bodyBox;

    static inline Vec3 thisPosition;
    static inline PerRun<bool> doubleJump, powerJump, isPlayerDead;
    static inline Signal<> switchOnMagnetPower, switchOFFMagnetPower, gameEnded, DestroyUpCoins;

    /// For the scene: the run's effects.
    Signal<> Jumped, Rolled, LaneChanged, SideHit, Crashed, Revived;

    void RightSideMoving();
    void LeftSideMoving();
    void RollPlayer();
    void Slide_Roll();
    /// A jump asked for by a swipe, the space bar or the jump button: it happens at the next step on the ground.
    void Jump() { wantsJump_ = true; }
    /// What an obstacle does on touching the runner, unless it is shielded after a revive.
    void Crash();
    void RespwanPlayer();
    void ShowLetterPanel();
    void GameEnd();
    bool IsAlive() const {
        return CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::powerJump;
    }

    // Power-ups (see `ProgressBar`).
    void switchOffMagnet();
    void switchOffMultiplier();
    void JetPackPowerReset();
    void PowerJumpReset();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void isPlayerOnGround();
    void PlayerLaneChanging(float step);
    void Jumping();
    void Flying(float step);
    /// One lane to the right (1) or left (-1), unless something is beside the runner or the road ends there.
    void ChangeLane(int side);
    bool PlayerObstacleCheck(float side) const;
    void TouchDoubleJump(Collider& spring);
    void StandUp();
    Routine Revive();
    Routine FinishRun();
    Routine DestroyAheadLater();
    bool Plays(const std::string& state) const;
    PlayerCamera* cameraScript() const;

    bool wantsJump_ = false;
    float lastDownTime_ = -10;
    float standUpAt_ = 0;
    bool rolling_ = false;
};

/// Touches of the runner by what the obstacle groups carry, compared with "contains".
namespace Tags {
constexpr const char *kCoin = "GameTag2", *kMagnet = "GameTag3", *kMultiplier = "GameTag4",
                     *kProjectilePack = "GameTag5", *kJumpShoes = "GameTag6", *kJetPack = "GameTag7",
                     *kFinish = "RunnerEnd", *kPlayer = "Player", *kDoubleJump = "DoubleJump", *kObstacle = "Obstacle",
                     *kDestroy = "Destroy", *kBarrel = "Barrel", *kPots = "Pots";
}

bool HasTag(const Node& node, std::string_view tag);

} // namespace chirpo::Runner
