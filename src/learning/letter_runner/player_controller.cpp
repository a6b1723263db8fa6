/*
 * Moves the runner and turns touches into crashes, powers and the finish. OnPhysicsStep is the
 * centre: input methods only change the lane, the body box or the vertical speed, and the step
 * turns these into motion. CurrentState picks the branch, with flight replacing the whole ground
 * movement. OnTriggerEnter switches powers on, while the switchOff and Reset methods undo them.
 * Crash stops the run until RespwanPlayer starts Revive, and ShowLetterPanel leads through
 * FinishRun to the win.
 */
#include "learning/letter_runner/player_controller.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "learning/english_menu_ui.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/obstacles.h"
#include "learning/letter_runner/saved.h"
#include "learning/letter_runner/sound_controller.h"
#include "platform/prefs.h"

namespace chirpo::Runner {
namespace {

// A roll lasts the larger of kRollSeconds and kStandUpAfter, here 0.7 s.
constexpr float kDownEvery = 1, kStandUpAfter = 0.2f, kRollSeconds = 0.7f, kSideProbe = 2;
constexpr float kFinishBoost = 1.2f, kFinishRun = 1, kBoardDelay = 0.5f, kJetpackClearDelay = 1;

void CountDown(const std::string& counter) { Saved::Add(counter, -1); }

} // namespace

// Matches part of the tag text, so one node can carry several tags. A tag whose text contains
// another tag matches both, which makes the order of tests in OnTriggerEnter matter.
bool HasTag(const Node& node, std::string_view tag) { return node.Tag.find(tag) != std::string::npos; }

void PlayerController::OnStart() {
    for (Node* worn : {powerObj_JetPack.Get(), powerObj_Magnet.Get(), shoe1.Get(), shoe2.Get()})
        if (worn) worn->SetActive(false);
    isPlayerDead = false;
    // Pick-ups of an earlier run end with it, bars and all.
    powerJump = false;
    doubleJump = false;
    // Coins read this flag as they start, so a value left from an earlier run would give them wide
    // boxes without a magnet.
    coinControl::isONMagetPower = false;
    CurrentState = PlayerStates::PlayerAlive;
    Time::SetScale(1);
    // Both start at the lane's own x, so the runner does not slide sideways at the start.
    lanePosition = targetLanePosition = LanesPositions.at(static_cast<int>(currentLane));
    if (playerAnimator) playerAnimator->SetTrigger("Run");
}

bool PlayerController::Plays(const std::string& state) const {
    // False without an animator. A plain jump needs the run state, so without an animator only a
    // spring makes the runner jump.
    return playerAnimator && playerAnimator->Next().name == state;
}

void PlayerController::OnPhysicsStep() {
    const float step = Time::Delta();
    if (CurrentState == PlayerStates::PlayerDead) {
        if (playerAnimator && !Plays(deadState)) playerAnimator->Play(deadState, 0.05f);
        // The dead state lasts a single step: it starts the animation once and hands over to Idle,
        // where the runner stays until Revive makes it alive again.
        CurrentState = PlayerStates::Idle;
        return;
    }
    if (CurrentState == PlayerStates::fly) {
        // Refreshed in flight as well, because collected coins steer by this static position.
        thisPosition = Self().Position();
        Flying(step);
        return;
    }
    if (!IsAlive()) return;
    thisPosition = Self().Position();
    // A pause asked for in this frame stays a pause.
    if (Time::Scale() > 0) Time::SetScale(Clamp(Time::Scale() + step * kTimeScaleGrowth, 0, kTopTimeScale));
    // Runs before Jumping, so a spring found under the runner can launch it in the same step.
    isPlayerOnGround();
    PlayerLaneChanging(step);
    if (rolling_ && Time::Now() >= standUpAt_) StandUp();

    const bool grounded = !controller || controller->IsGrounded();
    if (grounded) {
        // Drops the fall speed gathered so far, which would otherwise keep growing while the
        // runner stands. An upward speed is kept, so a jump just begun is not cancelled.
        if (moveDirection.y < 0) moveDirection.y = 0;
        Jumping();
    }
    moveDirection.y -= gravity * step;
    // The distance grows with the square of both speed and step: 1.2 times the speed gives 1.44
    // times the way. Flying uses the same formula, so change both together.
    const float forward = kForwardFactor * speed * speed * step * step;
    // The sideways part is the whole gap to lanePosition, so any drift from a collision is made up
    // in the next step.
    const Vec3 motion(lanePosition - Self().Position().x, moveDirection.y * step, forward);
    if (controller) controller->Move(motion);
    else Self().Move(motion);
    if (playerAnimator) playerAnimator->SetBool("Grounded", !controller || controller->IsGrounded());
}

void PlayerController::isPlayerOnGround() {
    // The ray starts half a unit above the feet, so a hit at 0.5 means a drop of 0. With no hit
    // the drop counts as the full ray length.
    const Ray down{Self().Position() + kUp * 0.5f, -kUp};
    const auto ground = Raycast(down, kGroundRay, kAllLayers, false);
    const float drop = ground ? ground->distance - 0.5f : kGroundRay;
    // The time check keeps a long fall from setting the trigger at every step; a second has to
    // pass between two.
    if (drop > kHighDrop && Plays(runState) && Time::Now() - lastDownTime_ >= kDownEvery) {
        lastDownTime_ = Time::Now();
        if (playerAnimator) playerAnimator->SetTrigger("Down");
    }
    if (const auto spring = Raycast(down, kGroundRay, kAllLayers, true);
        spring && HasTag(spring->collider->Self(), Tags::kDoubleJump))
        TouchDoubleJump(*spring->collider);
}

void PlayerController::TouchDoubleJump(Collider& spring) {
    // Switched off at once because both the ray in isPlayerOnGround and OnTriggerEnter can find
    // the same spring.
    spring.SetEnabled(false);
    doubleJump = true;
    wantsJump_ = true;
    PlayRunnerSound("jumpTrigger");
}

void PlayerController::PlayerLaneChanging(float) {
    targetLanePosition = LanesPositions.at(static_cast<int>(currentLane));
    // Covers a fixed share of the remaining gap per step. With laneShiftSpeed 0.5, a gap of 1.8
    // shrinks to 0.9, then 0.45. The clamp prevents overshooting the lane.
    lanePosition += (targetLanePosition - lanePosition) * Clamp01(laneShiftSpeed);
}

void PlayerController::Jumping() {
    // The two flags differ: doubleJump launches the runner by itself and is used up, while
    // powerJump only strengthens jumps that are asked for and stays until PowerJumpReset.
    const bool strong = doubleJump || powerJump;
    if (doubleJump || (wantsJump_ && Plays(runState))) {
        if (strong) {
            moveDirection.y = jumpSpeed + powerJumpSpeed;
            if (playerAnimator) playerAnimator->SetTrigger("JumpPower");
            doubleJump = false;
        } else {
            moveDirection.y = jumpSpeed;
            if (playerAnimator) playerAnimator->SetTrigger("Jump");
            PlayRunnerSound("Jump");
            CountDown("MissionJumpCount");
        }
        // A jump ends a roll early, or the runner would rise with the low body box.
        if (rolling_) StandUp();
        Jumped.Raise();
    }
    // Cleared at each grounded step, jump or not. A wish made in the air therefore waits for the
    // landing, and is dropped if the run state is not playing by then.
    wantsJump_ = false;
}

void PlayerController::Flying(float step) {
    if (cameraScript()) cameraScript()->flyMode = true;
    // Overwrites the running speed at every step; OnTriggerEnter has kept it in presentSpeed for
    // JetPackPowerReset.
    speed = TopSpeed;
    flyHeight += (kFlyHeight - flyHeight) * Clamp01(flySpeed);
    PlayerLaneChanging(step);
    const Vec3 at = Self().Position();
    const float forward = kForwardFactor * speed * speed * step * step;
    // Sets the position directly instead of going through the controller, so neither gravity nor
    // the ground takes part in the flight.
    Self().SetPosition({lanePosition, flyHeight, at.z + forward});
    Self().SetLocalEuler({0, lanePosition * tilt, 0});
    if (bodyBox) bodyBox->Centre = flyPosition;
    // No vertical speed builds up in flight, so the fall afterwards starts from rest.
    moveDirection.y = 0;
    if (playerAnimator && Plays(runState)) playerAnimator->SetTrigger("JetPackJump");
}

PlayerCamera* PlayerController::cameraScript() const {
    return GameController::Static ? GameController::Static->cameraScript.Get() : nullptr;
}

bool PlayerController::PlayerObstacleCheck(float side) const {
    const Vec3 from = Self().Position();
    // Two heights are probed, so an obstacle that only the lower or only the upper ray meets still
    // blocks the side.
    for (float height : {0.4f, 1.1f}) {
        const Ray ray{from + Vec3(0, height, 0), {side, 0, 0}};
        if (const auto hit = Raycast(ray, kSideProbe, kAllLayers, true);
            hit && HasTag(hit->collider->Self(), Tags::kObstacle) && !hit->collider->Self().IsInside(Self()))
            return true;
    }
    return false;
}

void PlayerController::RightSideMoving() { ChangeLane(1); }

void PlayerController::LeftSideMoving() { ChangeLane(-1); }

void PlayerController::ChangeLane(int side) {
    // Flight is not excluded, so lanes can also be changed in the air.
    if (CurrentState == PlayerStates::PlayerDead || CurrentState == PlayerStates::Idle ||
        CurrentState == PlayerStates::PlayerWin)
        return;
    const int next = static_cast<int>(currentLane) + side;
    // Lanes run from 0 to 2: from lane 2 a step right gives 3 and is refused like a blocked side.
    // The lane then stays, and SideHit is raised.
    if (PlayerObstacleCheck(static_cast<float>(side)) || next < 0 || next > 2) {
        if (Plays(runState) && playerAnimator) playerAnimator->SetTrigger(side > 0 ? "RightSideHit" : "LeftSideHit");
        SideHit.Raise();
        return;
    }
    lastLane = currentLane;
    // Only the target changes here; PlayerLaneChanging slides the runner over in the following
    // steps.
    currentLane = static_cast<PlayerLane>(next);
    PlayRunnerSound("swipe");
    LaneChanged.Raise();
}

void PlayerController::RollPlayer() {
    if (CurrentState == PlayerStates::powerJump || !IsAlive()) return;
    CountDown("MissionRoll/SlideCount");
    Slide_Roll();
}

void PlayerController::Slide_Roll() {
    // A second roll during one goes on with it: a trigger left waiting would roll again after.
    if (playerAnimator && !Plays(downStateValue2)) playerAnimator->SetTrigger("Roll");
    if (bodyBox) {
        bodyBox->Size.y = DownHeight;
        bodyBox->Centre = DownPosistion;
    }
    // A roll in the air brings the runner down to it.
    if (moveDirection.y > 0) moveDirection.y = -jumpSpeed;
    rolling_ = true;
    // A second roll moves the end on: begun at 10.0 it would end at 10.7, but rolling again at
    // 10.4 makes that 11.1.
    standUpAt_ = Time::Now() + std::max(kRollSeconds, kStandUpAfter);
    PlayRunnerSound("swipe");
    Rolled.Raise();
}

void PlayerController::StandUp() {
    rolling_ = false;
    if (!bodyBox) return;
    bodyBox->Size.y = StandingHeight;
    bodyBox->Centre = StandingPosition;
}

void PlayerController::Crash() {
    // Several obstacles may report the same collision; after the first the runner is no longer
    // alive, so the sound and the screen come once.
    if (IgnoreCollisions || !IsAlive()) return;
    if (controller) controller->SetEnabled(false);
    CurrentState = PlayerStates::PlayerDead;
    // Also stops ObstacleGenerator, which makes no groups while this is set.
    isPlayerDead = true;
    PlayRunnerSound("Crash");
    Crashed.Raise();
    After("ContinueScreen", continueDelay, [] {
        if (Zuvo_IngameUiControl::Static) Zuvo_IngameUiControl::Static->ContinueScreen();
    });
}

void PlayerController::RespwanPlayer() {
    IgnoreCollisions = true;
    GameController::DestroyTaggedDestroy();
    // Has to come before Run, or it would stop the Revive routine it is meant to make room for.
    StopRoutines();
    Run(Revive());
    Time::SetScale(1);
    Revived.Raise();
}

Routine PlayerController::Revive() {
    // Back on the ground of its lane, facing ahead.
    const Vec3 at = Self().Position();
    Self().SetPosition({LanesPositions.at(static_cast<int>(currentLane)), 0, at.z});
    Self().SetLocalEuler({});
    moveDirection = {};
    StandUp();
    // The shield is timed from here, before the wait, so kReviveDelay uses up part of it. With a
    // shield of 3 s and a delay of 1 s, 2 s of protected running would remain.
    After("Shield", kReviveShield, [this] { IgnoreCollisions = false; });
    co_await Wait(kReviveDelay);
    if (playerAnimator) playerAnimator->SetTrigger("Run");
    // Set only after the wait; until then OnPhysicsStep leaves the runner where it was put.
    CurrentState = PlayerStates::PlayerAlive;
    isPlayerDead = false;
    if (controller) controller->SetEnabled(true);
    if (ObstacleGenerator::Static) ObstacleGenerator::Static->resetObstacles();
}

void PlayerController::ShowLetterPanel() {
    speed *= kFinishBoost;
    PlayerPrefsKey::isLetterRunnerWin = true;
    if (GameController::Static) GameController::Static->ONGameEnd();
    Run(FinishRun());
}

Routine PlayerController::FinishRun() {
    co_await Wait(kFinishRun);
    // Undoes the boost from ShowLetterPanel by dividing by the same factor, so both must use
    // kFinishBoost.
    speed /= kFinishBoost;
    co_await Wait(kBoardDelay);
    CurrentState = PlayerStates::PlayerWin;
    if (playerAnimator) playerAnimator->SetTrigger("Win");
    gameEnded.Raise();
    if (EnglishMenuUI::main) EnglishMenuUI::main->StudyNumber();
}

void PlayerController::GameEnd() {
    if (Zuvo_IngameUiControl::Static) Zuvo_IngameUiControl::Static->GameEnd();
}

Routine PlayerController::DestroyAheadLater() {
    co_await Wait(kJetpackClearDelay);
    GameController::DestroyTaggedDestroy();
}

void PlayerController::OnTriggerEnter(Collider& other) {
    Node& touched = other.Self();
    auto* ui = Zuvo_IngameUiControl::Static.Get();
    auto* game = GameController::Static.Get();
    // Shared by the powers that have a bar: shows the text, counts the mission and removes the
    // pick-up. The effect itself is switched on in each branch.
    const auto powerUp = [&](const std::string& text, const std::string& counter) {
        if (ui) ui->ShowPowerIndicatorAnim(text);
        PlayRunnerSound("PickUp");
        CountDown(counter);
        touched.Destroy();
    };
    if (HasTag(touched, Tags::kCoin)) {
        // The tagged collider may be a child of the coin, so the component is searched for upward.
        if (auto* coin = touched.GetInParents<coinControl>()) coin->Collect();
    } else if (HasTag(touched, Tags::kMagnet)) {
        powerUp("Magnet Power", "MissionMagnetPowerCount");
        if (powerObj_Magnet) powerObj_Magnet->SetActive(true);
        if (ui && ui->magnetIndicator) ui->magnetIndicator->SetActive(true);
        isMagnetIndicator = true;
        // The flag serves coins that start later, the signal those already on the road. Both are
        // needed.
        coinControl::isONMagetPower = true;
        switchOnMagnetPower.Raise();
    } else if (HasTag(touched, Tags::kMultiplier)) {
        powerUp(" Score Multiplier", "Mission2XPowerCount");
        if (ui && ui->multiplierIndicator) ui->multiplierIndicator->SetActive(true);
        // Pick-ups stack: from 1, two of them give 4. switchOffMultiplier therefore reloads the
        // saved value instead of halving.
        if (ui) ui->multiplierValue *= 2;
        isMultiplierIndicator = true;
    } else if (HasTag(touched, Tags::kProjectilePack) || touched.Name.find("Projectile") != std::string::npos) {
        if (touched.Name.starts_with("Projectile")) return; // a thrown one, never a pack
        if (game) game->AddProjectiles(GameController::kPackProjectiles);
        PlayRunnerSound("PickUp");
        touched.SetActive(false);
        touched.Destroy();
    } else if (HasTag(touched, Tags::kJumpShoes)) {
        powerUp("Jump Shoe", "MissionJumpPowerCount");
        powerJump = true;
        for (Node* shoe : {shoe1.Get(), shoe2.Get()})
            if (shoe) shoe->SetActive(true);
        if (ui && ui->jumpIndicator) ui->jumpIndicator->SetActive(true);
        isJumpModeIndicator = true;
    } else if (HasTag(touched, Tags::kJetPack)) {
        powerUp(" JetPack Power", "MissionFlyPowerCount");
        // A second jetpack in flight does not start the flight again.
        if (isFlyModeIndicator || CurrentState != PlayerStates::PlayerAlive) return;
        if (powerObj_JetPack) powerObj_JetPack->SetActive(true);
        // Must be stored before the first flying step replaces speed with TopSpeed. The check
        // above keeps a second jetpack from storing TopSpeed here.
        presentSpeed = speed;
        // The climb starts from the present height, so the runner does not jump up at take-off.
        flyHeight = Self().Position().y;
        CurrentState = PlayerStates::fly;
        if (SoundController::Static && SoundController::Static->jetPackSound) {
            SoundController::Static->jetPackSound->Volume = 0.5f;
            if (!SoundController::Static->jetPackSound->IsPlaying()) SoundController::Static->jetPackSound->Play();
        }
        Run(DestroyAheadLater());
        if (ui && ui->flyIndicator) ui->flyIndicator->SetActive(true);
        isFlyModeIndicator = true;
        if (playerAnimator) playerAnimator->SetTrigger("JetPackJump");
        if (game) {
            game->GenerateCoins_FlyMode();
            game->stopObsticalIns = true;
        }
        if (ObstacleGenerator::Static) ObstacleGenerator::Static->index = 0;
    } else if (HasTag(touched, Tags::kDoubleJump)) {
        TouchDoubleJump(other);
    } else if (HasTag(touched, Tags::kFinish)) {
        // Keeps the finish from being crossed twice, which would boost the speed again.
        other.SetEnabled(false);
        ShowLetterPanel();
    }
}

void PlayerController::switchOffMagnet() {
    // The flag goes down before the signal, so a coin starting later keeps its normal box.
    coinControl::isONMagetPower = false;
    if (powerObj_Magnet) powerObj_Magnet->SetActive(false);
    if (auto* ui = Zuvo_IngameUiControl::Static.Get(); ui && ui->magnetIndicator) ui->magnetIndicator->SetActive(false);
    isMagnetIndicator = false;
    switchOFFMagnetPower.Raise();
}

void PlayerController::switchOffMultiplier() {
    if (auto* ui = Zuvo_IngameUiControl::Static.Get()) {
        if (ui->multiplierIndicator) ui->multiplierIndicator->SetActive(false);
        ui->multiplierValue = static_cast<float>(Saved::Power("MultiplierCount_Ingame"));
    }
    isMultiplierIndicator = false;
}

void PlayerController::JetPackPowerReset() {
    if (cameraScript()) cameraScript()->flyMode = false;
    if (auto* ui = Zuvo_IngameUiControl::Static.Get(); ui && ui->flyIndicator) ui->flyIndicator->SetActive(false);
    if (powerObj_JetPack) powerObj_JetPack->SetActive(false);
    if (playerAnimator) playerAnimator->SetTrigger("JetPackLand");
    // The sound is muted, not stopped. The next jetpack raises the volume again and calls Play
    // only if it is no longer playing.
    if (SoundController::Static && SoundController::Static->jetPackSound)
        SoundController::Static->jetPackSound->Volume = 0;
    isFlyModeIndicator = false;
    // A state other than flight, such as the win, is left as it is.
    if (CurrentState == PlayerStates::fly) CurrentState = PlayerStates::PlayerAlive;
    speed = presentSpeed;
    Self().SetLocalEuler({});
    if (bodyBox) bodyBox->Centre = StandingPosition;
    // The marker moves first, measured from where the flight ended; only then are new obstacles
    // allowed again.
    if (ObstacleGenerator::Static) ObstacleGenerator::Static->resetObstacles();
    // The rest of the course, the finish included, is still to be made.
    if (auto* game = GameController::Static.Get()) game->stopObsticalIns = false;
    DestroyUpCoins.Raise();
}

void PlayerController::PowerJumpReset() {
    // Later jumps use the plain speed again, unless a spring launches them.
    powerJump = false;
    for (Node* shoe : {shoe1.Get(), shoe2.Get()})
        if (shoe) shoe->SetActive(false);
    if (auto* ui = Zuvo_IngameUiControl::Static.Get(); ui && ui->jumpIndicator) ui->jumpIndicator->SetActive(false);
    isJumpModeIndicator = false;
}

} // namespace chirpo::Runner
