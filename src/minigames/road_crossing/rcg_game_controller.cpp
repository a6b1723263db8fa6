/*
 * Runs a round of the hopper: score, lives, power-ups, the lanes laid ahead of the camera and the
 * death line that pushes on along x. `OnCreate` hooks into the pauses of `round`, `OnStart` fills
 * the bags that lanes and drops are drawn from and leaves time stopped, and `OnFrame` lays lanes,
 * then moves the camera and the line. A lost life leads through `ChangeLives` to a video and
 * `SpawnPlayer`, or to `GameOver`. `GameOver` and `Victory` share the flag `ending`, so that one
 * of them reaches `ShowEnd`. While the character is inactive, an active `respawnObject` takes its
 * moves and the camera.
 */
#include "minigames/road_crossing/rcg_game_controller.h"

#include "ads/mobile_ads_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "minigames/road_crossing/messages.h"
#include "platform/prefs.h"

namespace chirpo::RoadCrossing {
namespace {

/// How fast the camera closes on the character, and the death line on its target, as shares of a second.
constexpr float kCameraCatchUp = 3, kDeathLineCatchUp = 0.5f;

void ShowIf(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The label of a panel's child of that name, or of the pill that it is.
Label* LabelOf(Node& panel, std::string_view name) {
    Node* text = panel.FindBelow(name);
    return text ? text->GetInChildren<Label>() : nullptr;
}

} // namespace

std::string RCGGameController::HighScoreKey() { return Scenes::ActiveName() + kHighScoreSuffix; }

// Null for a number out of range, an empty slot or a character that is switched off; callers take
// null as the sign to try `respawnObject`.
Node* RCGGameController::ActivePlayer() const {
    if (currentPlayer < 0 || currentPlayer >= std::ssize(playerObjects)) return nullptr;
    Node* player = playerObjects[currentPlayer];
    return player && player->IsActive() ? player : nullptr;
}

void RCGGameController::OnCreate() {
    round->Paused.Add(this, [this] {
        isPaused = true;
        Time::SetScale(0);
        ShowIf(gameCanvas, false);
    });
    round->Resumed.Add(this, [this] {
        isPaused = false;
        // Back to `gameSpeed`, not to 1, so that a changed speed still holds after a pause.
        Time::SetScale(gameSpeed);
        ShowIf(pauseCanvas, false);
        ShowIf(gameCanvas, true);
    });
    round->GivesUp = [this] {
        // Already ending: let the end that is under way come.
        if (ending) return round->Resume();
        Run(GameOver(0));
    };
}

void RCGGameController::OnStart() {
    ChangeScore(0);
    Run(ChangeLives(0));
    ShowIf(gameOverCanvas, false);
    ShowIf(victoryCanvas, false);
    highScore = Prefs::GetInt(HighScoreKey(), 0);
    BuildBags();
    currentPlayer = Prefs::GetInt("CurrentPlayer", currentPlayer);
    if (currentPlayer < 0 || currentPlayer >= std::ssize(playerObjects)) {
        // A choice of a character this scene lacks plays the first one, and the stored choice stays as it was.
        Log::Warn("{} has no character {}; the first one plays", Self().Path(), currentPlayer);
        currentPlayer = 0;
    }
    SetPlayer(currentPlayer);
    if (!cameraObject) cameraObject = FindTagged("MainCamera");
    if (!lanesList.empty())
        for (int i = 0; i < precreateLanes; ++i) TryCreateLane();
    // The scene gives a power-up's length in `duration`. From here on that field is the time left,
    // with 0 for not running, and the length is kept in `durationMax`. Without this step
    // `ActivatePowerup` would take a power-up for running already and never call its start
    // operations.
    for (Types::Powerup& powerup : powerups) {
        powerup.durationMax = powerup.duration;
        powerup.duration = 0;
        ShowIf(powerup.icon, false);
    }
    if (swipeControls) ShowIf(moveButtonsObject, false);
    // The target starts where the line stands, so the line does not lurch as the round opens.
    if (deathLineObject) deathLineTargetPosX = deathLineObject->Position().x;
    // The round opens paused, under the start panel whose tap calls `Unpause`.
    isPaused = true;
    Time::SetScale(0);
    ShowIf(gameCanvas, false);

    if (victoryLane && lanesToVictory <= 0)
        Log::Warn("If you want the victory lane to appear you must set the number of lanes to victory higher than 0");
    if (lanesToVictory > 0 && !victoryLane)
        Log::Warn("You must assign a victory lane which will appear after you passed the number of lanes to victory");
    if (victoryLane && lanesToVictory > 0 && !victoryCanvas)
        Log::Warn("You must set a victory canvas from the scene that will appear when you win the game ( similar to "
                  "how the game over canvas is set )");
}

// The score and the lives.

void RCGGameController::ChangeScore(int changeValue) {
    score += changeValue * scoreMultiplier;
    if (scoreText) ShowCount(*scoreText, score);
    // Levels count without the multiplier, so doubled coins do not bring them sooner. A call
    // raises one level at most and the rest carries over: with `levelUpEveryCoins` at 5, a count
    // of 4 and a change of 2 make 6, which gives one level and leaves 1.
    increaseCount += changeValue;
    if (increaseCount < levelUpEveryCoins || levelUpEveryCoins <= 0) return;
    increaseCount -= levelUpEveryCoins;
    LevelUp();
}

void RCGGameController::LevelUp() {
    const float raised = deathLineSpeed + deathLineSpeedIncrease;
    // A step that would reach or pass the maximum is dropped, not trimmed: at speed 1.4 with an
    // increase of 0.2 and a maximum of 1.5, the speed stays 1.4. The sound and the event come all
    // the same.
    if (deathLineSpeedMax > raised) deathLineSpeed = raised;
    PlayTagged(soundLevelUp);
    LeveledUp.Raise();
}

void RCGGameController::ShowLives() {
    if (livesText) ShowCount(*livesText, std::max(lives, 0));
}

// A change of 0, as from `OnStart`, just refreshes the label, unless no lives are left, which ends
// the run.
Routine RCGGameController::ChangeLives(int changeValue) {
    lives += changeValue;
    ShowLives();
    const bool characterExists =
        currentPlayer >= 0 && currentPlayer < std::ssize(playerObjects) && playerObjects[currentPlayer];
    if (changeValue < 0) LifeLost.Raise();
    if (lives <= 0) {
        Run(GameOver(0.5f));
    } else if (characterExists && changeValue < 0) {
        // The revive offer: it comes at every death while lives are left, and without a video the run ends.
        MobileAdsManager* ads = MobileAdsManager::Instance;
        if (ads && ads->IsRewardedVideoReady()) VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
        else Run(GameOver(0.5f));
    }
    co_await NextFrame();
}

// `ChangeLives` has started neither a respawn nor an end when it shows a video, so this callback
// has to carry the round on, even though nothing was watched.
void RCGGameController::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                              const std::string& message) {
    Log::Info("the revive video failed to show: {} {}", error, message);
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    Run(SpawnPlayer());
}

// The state is only logged; the respawn follows whichever it is.
void RCGGameController::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    Log::Info("the revive video ended: {}", static_cast<int>(state));
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    Run(SpawnPlayer());
}

// Puts `respawnObject` where the character was for `respawnTime` seconds, then swaps the two. The
// line's target is drawn back to the camera before the wait.
Routine RCGGameController::SpawnPlayer() {
    if (stopPowerupsOnDeath) StopPowerups();
    if (currentPlayer < 0 || currentPlayer >= std::ssize(playerObjects) || !playerObjects[currentPlayer]) co_return;
    Ref<Node> player = playerObjects[currentPlayer];
    if (respawnObject) {
        respawnObject->SetActive(true);
        respawnObject->SetPosition(player->Position());
        respawnObject->SetRotation(player->Rotation());
        Call(*respawnObject, "Spawn");
    }
    ResetDeathLine();
    co_await Wait(respawnTime);
    // The wait may have changed things: the character may be gone, `Victory` may have switched it
    // on already, or the result may be showing. In each case the swap must not happen.
    if (!player || player->IsActive() || isGameOver) co_return;
    player->SetActive(true);
    Call(*player, "Spawn");
    if (respawnObject) {
        player->SetPosition(respawnObject->Position());
        player->SetRotation(respawnObject->Rotation());
        respawnObject->SetActive(false);
    }
}

// The end.

void RCGGameController::StopPowerups() {
    // Only the time left is cleared. Each running `ActivatePowerup` leaves its loop when it next
    // wakes, and itself calls the end operations and hides the icon.
    for (Types::Powerup& powerup : powerups) powerup.duration = 0;
}

Routine RCGGameController::GameOver(float delay) {
    // The first end wins. `ending` is set before the wait and `isGameOver` only in `ShowEnd`, so a
    // finish line touched in the half second after the last life changes nothing.
    if (std::exchange(ending, true)) co_return;
    StopPowerups();
    co_await Wait(delay);
    ShowEnd(false);
}

Routine RCGGameController::Victory(float delay) {
    if (std::exchange(ending, true)) co_return;
    StopPowerups();
    if (currentPlayer >= 0 && currentPlayer < std::ssize(playerObjects) && playerObjects[currentPlayer]) {
        Node& player = *playerObjects[currentPlayer];
        player.SetActive(true);
        if (respawnObject && respawnObject->IsActive()) {
            player.SetPosition(respawnObject->Position());
            respawnObject->SetActive(false);
        }
        Call(player, "Victory");
    }
    co_await Wait(delay);
    ShowEnd(true);
}

void RCGGameController::ShowEnd(bool won) {
    isGameOver = true;
    ShowIf(pauseCanvas, false);
    ShowIf(gameCanvas, false);
    // Comes before the labels are written, so that a new record shows in the high score at once.
    // An equal score is not stored again.
    if (score > highScore) {
        highScore = score;
        Prefs::SetInt(HighScoreKey(), highScore);
    }
    // The run's score is its coins, paid as the result shows.
    round->Earn(score);
    round->End(won);
    if (Node* panel = won ? victoryCanvas : gameOverCanvas) {
        if (Label* label = LabelOf(*panel, "TextScore")) label->Text = "SCORE " + std::to_string(score);
        if (Label* label = LabelOf(*panel, "TextHighScore")) label->Text = "HIGH SCORE " + std::to_string(highScore);
    }
    PlayTagged(won ? soundVictory : soundGameOver);
    RunEnded.Raise(won);
}

// Pause, restart and leaving.

void RCGGameController::Pause() {
    // Asks `round` for the pause; `isPaused` and the time scale change in the handler that
    // `OnCreate` added.
    if (!isGameOver) round->Press(Step::Pause);
}

void RCGGameController::Unpause() {
    if (!isGameOver) round->Press(Step::Resume);
}

void RCGGameController::Restart() { round->Press(Step::Reload); }

void RCGGameController::MainMenu() {
    // The destination has to be in place before the press that leaves.
    round->Def.leaveTo = mainMenuLevelName;
    round->Press(Step::Leave);
}

// The character.

void RCGGameController::MovePlayer(const std::string& moveDirection) {
    if (isPaused || isGameOver) return;
    if (Node* player = ActivePlayer()) return Call(*player, "Move", {.text = moveDirection});
    if (respawnObject && respawnObject->IsActive()) Call(*respawnObject, "Move", {.text = moveDirection});
}

void RCGGameController::SetPlayer(int playerNumber) {
    ShowIf(respawnObject, false);
    for (int i = 0; i < std::ssize(playerObjects); ++i) ShowIf(playerObjects[i], i == playerNumber);
}

void RCGGameController::SetGameSpeed(float speed) {
    gameSpeed = speed;
    if (!isPaused) Time::SetScale(speed);
    // The pitch flips between 1 and 0.5 at each call, whatever the speed, so it comes back to 1
    // only when calls come in pairs, as a power-up's start and end operations can.
    if (auto* source = Self().Get<SoundSource>()) source->Pitch = source->Pitch == 1 ? 0.5f : 1;
}

void RCGGameController::SetPlayerSpeed(float speed) {
    if (Node* player = ActivePlayer()) return Call(*player, "SetPlayerSpeed", {.number = speed});
    if (respawnObject && respawnObject->IsActive()) Call(*respawnObject, "SetPlayerSpeed", {.number = speed});
}

void RCGGameController::ResetDeathLine() {
    // Moves the target alone; the line itself eases towards it in `MoveDeathLine`.
    if (deathLineObject && cameraObject) deathLineTargetPosX = cameraObject->Position().x;
}

// Power-ups.

void RCGGameController::CallOperation(const std::string& name, float parameter) {
    if (!name.empty()) Call(Self(), name, {.number = parameter});
}

Routine RCGGameController::ActivatePowerup(int powerupIndex) {
    if (powerupIndex < 0 || powerupIndex >= std::ssize(powerups)) {
        Log::Warn("{} has no power-up {}", Self().Path(), powerupIndex);
        co_return;
    }
    // This reference is held across frames, so `powerups` must not grow or shrink while a power-up
    // runs.
    Types::Powerup& powerup = powerups[powerupIndex];
    if (powerup.duration > 0) {
        powerup.duration = powerup.durationMax; // running: it lasts longer instead of stacking
        co_return;
    }
    ShowIf(powerup.icon, true);
    CallOperation(powerup.startFunctionA, powerup.startParamaterA);
    CallOperation(powerup.startFunctionB, powerup.startParamaterB);
    powerup.duration = powerup.durationMax;
    Image* fill = nullptr;
    if (powerup.icon)
        if (Node* amount = powerup.icon->FindChild("FillAmount")) fill = amount->Get<Image>();
    while (powerup.duration > 0) {
        co_await NextFrame();
        powerup.duration -= Time::Delta();
        // The share of time left: 2 seconds of 8 fill a quarter. The check on `durationMax` keeps
        // the division from a zero length.
        if (fill && powerup.durationMax > 0) fill->SetFill(powerup.duration / powerup.durationMax);
    }
    CallOperation(powerup.endFunctionA, powerup.endParamaterA);
    CallOperation(powerup.endFunctionB, powerup.endParamaterB);
    ShowIf(powerup.icon, false);
}

// The lanes.

void RCGGameController::BuildBags() {
    // Each entry goes in as many times as its chance, so an even draw becomes a weighted one. The
    // weights in `Lanes()` make 14 entries, 5 of them roads, so a road comes 5 times in 14; a
    // chance of 0 leaves an entry out.
    lanesList.clear();
    for (const Types::Lane& lane : lanes)
        for (int i = 0; i < lane.laneChance; ++i) lanesList.push_back(lane);
    objectDropList.clear();
    for (const Types::ObjectDrop& drop : objectDrops)
        for (int i = 0; i < drop.dropChance; ++i) objectDropList.push_back(drop.droppedObject);
}

void RCGGameController::TryCreateLane() {
    // With a victory lane and `lanesToVictory` at 50, counts 0 to 49 give ordinary lanes, 50 gives
    // the victory lane, and at 51 this stops.
    if (!victoryLane || (lanesToVictory > 0 && lanesToVictory >= lanesCreated)) CreateLane();
}

void RCGGameController::CreateLane() {
    if (victoryLane && lanesToVictory > 0 && lanesCreated >= lanesToVictory) {
        Spawn(victoryLane, nullptr, Vec3(nextLanePosition, 0, 0), Quat());
        ++lanesCreated;
        return;
    }
    if (lanesList.empty()) return;
    const Types::Lane& lane = lanesList[Random.Int(0, static_cast<int>(lanesList.size()))];
    const Vec3 at(nextLanePosition, 0, 0);
    if (lane.laneObject) Spawn(lane.laneObject, nullptr, at, Quat());
    if (Random.Value() < lane.itemChance && !objectDropList.empty()) {
        const int slots = static_cast<int>(objectDropList.size());
        // In sequence the index steps on only when a drop is due, and wraps: with 15 slots, 14 is
        // followed by 0. The order is then that of `objectDrops`, repeats included.
        currentDrop = dropInSequence ? (currentDrop + 1) % slots : Random.Int(0, slots);
        const float across = static_cast<float>(Random.Int(-objectDropOffset, objectDropOffset));
        if (const Template& drop = objectDropList[currentDrop]) Spawn(drop, nullptr, at + Vec3(0, 0, across));
    }
    nextLanePosition += lane.laneWidth;
    ++lanesCreated;
}

// Every frame.

void RCGGameController::OnFrame() {
    if (isGameOver && Input::KeyPressed(Key::Enter)) return Restart();
    if (swipeControls && !isGameOver) ReadSwipes();
    // Compares a distance along x with a number of lanes, so the strip reaches `precreateLanes`
    // units ahead, whatever the lanes' widths. At most one lane is added a frame.
    if (!lanesList.empty() && cameraObject && nextLanePosition - cameraObject->Position().x < precreateLanes)
        TryCreateLane();
    FollowWithCamera();
    MoveDeathLine();
}

void RCGGameController::ReadSwipes() {
    if (swipeTimeoutCount > 0) swipeTimeoutCount -= Time::Delta();
    for (const Touch& touch : Input::Touches()) {
        const Vec3 point(touch.position, 0);
        if (touch.phase == Touch::Began) {
            swipeStart = swipeEnd = point;
            swipeTimeoutCount = swipeTimeout;
        } else if (touch.phase == Touch::Moved || touch.phase == Touch::Stationary) {
            swipeEnd = point;
        } else if (touch.phase == Touch::Ended && swipeTimeoutCount > 0) {
            swipeEnd = point;
            // Directions are diagonals, and both axes must pass the distance, so a straight swipe
            // does nothing. With a distance of 50, a swipe from (300, 200) to (220, 290) gives dx
            // 80 and dy -90: "left". All touches share one start point, so a second finger that
            // lands replaces the first one's.
            const float dx = swipeStart.x - swipeEnd.x, dy = swipeStart.y - swipeEnd.y, d = swipeDistance;
            if (dx > d && dy < -d) MovePlayer("left");
            else if (dx < -d && dy > d) MovePlayer("right");
            else if (dx < -d && dy < -d) MovePlayer("forward");
            else if (dy > d && dx > d) MovePlayer("backward");
        }
    }
}

void RCGGameController::FollowWithCamera() {
    if (!cameraObject) return;
    Node* target = ActivePlayer();
    if (!target && respawnObject && respawnObject->IsActive()) target = respawnObject;
    if (!target) return;
    // At 60 frames a second this is 0.05 of the gap each frame. The clamp makes a frame longer
    // than a third of a second land on the target instead of shooting past it.
    const float share = Clamp01(kCameraCatchUp * Time::Delta());
    const Vec3 from = cameraObject->Position(), to = target->Position();
    cameraObject->SetPosition({Lerp(from.x, to.x, share), 0, Lerp(from.z, to.z, share)});
}

void RCGGameController::MoveDeathLine() {
    if (!deathLineObject) return;
    // The target never lags behind the camera, so running ahead does not leave the line behind for
    // good. `OnFrame` moves the camera first, so this sees its new place.
    if (cameraObject && cameraObject->Position().x > deathLineTargetPosX)
        deathLineTargetPosX = cameraObject->Position().x;
    // While the friend is away, watching the revive video, the storm waits: else it would stand where the friend
    // comes back, and take it again at once.
    const bool away = !ActivePlayer() && !(respawnObject && respawnObject->IsActive());
    if (!isGameOver && !away) deathLineTargetPosX += deathLineSpeed * Time::Delta();
    const Vec3 at = deathLineObject->Position();
    // The line covers a share of the gap, so it is faster the further behind it is: 4 units
    // behind, a frame of 0.02 seconds moves it 0.04.
    deathLineObject->SetPosition(Lerp(at, Vec3(deathLineTargetPosX, at.y, at.z), kDeathLineCatchUp * Time::Delta()));
}

void RCGGameController::PlayTagged(const SoundPtr& clip) const { PlayOnTagged(soundSourceTag, clip); }

} // namespace chirpo::RoadCrossing
