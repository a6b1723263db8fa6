/*
 * Runs the zigzag round: it lays the road ahead of the car, moves the camera rig and lawn along,
 * counts score and coins, raises the speed and ends the run. Taps and pickups come in through
 * `TurnPlayer` and `ChangeScore`, and resuming goes through the round's signal, which restores the
 * time scale. New pieces are placed from `nextRoadSection`, the road's current end, along
 * `roadDirection`. `OnCreate` needs the round to be set already, and `OnStart` the first road
 * piece.
 */
#include "minigames/zigzag/yox_game_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/common/game_ads.h"
#include "minigames/zigzag/yox_player.h"
#include "platform/prefs.h"

namespace chirpo::Zigzag {
namespace {

/// A section is built once the car is this close to the road's end.
constexpr float kBuildAhead = 10;
/// Ground details stand this far beside the road, at the least.
constexpr float kDetailsFrom = 2;

} // namespace

std::string YOXGameController::HighScoreKey() { return Scenes::ActiveName() + kHighScoreSuffix; }

void YOXGameController::OnCreate() {
    round->Paused.Add(this, &YOXGameController::Pause);
    round->Resumed.Add(this, [this] {
        isPaused = false;
        // `gameSpeed` and not 1, so the speed gained by level-ups outlasts a pause.
        Time::SetScale(gameSpeed);
        if (!std::exchange(gameStart, true)) LevelUpEffect(); // the start message
    });
    round->GivesUp = [this] { GameOver(0); };
}

void YOXGameController::OnStart() {
    // With `score` and `highScore` both still 0 nothing is saved here, so the stored best is
    // intact for the next line.
    ChangeScore(0); // fills the labels, and counts as the round's first coin
    highScore = std::max(Prefs::GetInt(HighScoreKey()), 0);
    RefreshLabels();
    for (const Types::ItemDrop& drop : itemDrops)
        for (int i = 0; i < drop.dropChance; ++i) itemDropList.push_back(drop.droppedObject);
    for (int i = 0; i < std::ssize(playerObjects); ++i) playerObjects[i]->SetActive(i == currentPlayer);
    // Turns and straight runs alternate, starting with a turn when `roadTurn` is set: 20 sections
    // are 10 corners and 10 runs.
    createSection(precreateRoads);
    Pause();
}

void YOXGameController::Pause() {
    isPaused = true;
    Time::SetScale(0);
    if (adsCanvase) adsCanvase->SetActive(false);
}

void YOXGameController::Unpause() { round->Press(Step::Resume); }

YOXPlayer* YOXGameController::Car() const {
    if (currentPlayer < 0 || currentPlayer >= std::ssize(playerObjects) || !playerObjects[currentPlayer])
        return nullptr;
    return playerObjects[currentPlayer]->Get<YOXPlayer>();
}

void YOXGameController::TurnPlayer() {
    YOXPlayer* car = Car();
    if (!gameStart || isPaused || !car || !round->IsPlaying()) return;
    turnDirectionIndex = (turnDirectionIndex + 1) % static_cast<int>(turnDirections.size());
    turnDirection = turnDirections[turnDirectionIndex];
    car->SetTurn(turnDirection);
}

// The road.

void YOXGameController::createSection(int count) {
    for (int i = 0; i < count; ++i) {
        if (previousWasATurn || !roadTurn) {
            // With the range 0 to 5, a draw of 0.3 rounds to 0, and the next corner then follows
            // the last one directly.
            const int length = RoundToInt(Random.Range(roadSectionLength.x, roadSectionLength.y));
            // One shift for the whole run, so its pickups stand in a line.
            const float shift = Random.Range(-itemDropOffset, itemDropOffset);
            for (int piece = 0; piece < length; ++piece) PlaceStraight(shift);
            previousWasATurn = false;
        } else {
            PlaceTurn();
            previousWasATurn = true;
        }
    }
}

void YOXGameController::PlaceStraight(float shift) {
    const bool right = roadDirection != 0;
    const Vec3 step = right ? Vec3(defaultRoadSize, 0, 0) : Vec3(0, 0, defaultRoadSize);
    Node& piece = Spawn(roadStraight, nullptr, nextRoadSection->Position() + step);
    piece.SetEuler({0, right ? 90.f : 0.f, 0});
    nextRoadSection = piece;
    if (!itemDropList.empty())
        if (const Template& item = Random.Pick(itemDropList))
            Spawn(item, nullptr, piece.Position() + piece.Right() * shift);
    if (groundDetails.empty()) return;
    // The sign flips because a piece turned by 90 has its right along -z: details go to the +x
    // side of a forward road and to the +z side of one heading right.
    const float beside = Random.Range(kDetailsFrom, kDetailsFrom + detailsOffset) * (right ? -1.f : 1.f);
    const float groundHeight = groundObject ? groundObject->Position().y : 0;
    Vec3 at = piece.Position() + piece.Right() * beside;
    at.y = piece.Position().y + groundHeight;
    Spawn(Random.Pick(groundDetails), nullptr, at);
}

void YOXGameController::PlaceTurn() {
    const bool forward = roadDirection != 90;
    const Vec3 step = forward ? Vec3(0, 0, defaultRoadSize) : Vec3(defaultRoadSize, 0, 0);
    Node& corner = Spawn(roadTurn, nullptr, nextRoadSection->Position() + step);
    // The model opens at -z and +x. Turned by 180 it opens at +z and -x, which takes the road from
    // the right heading back to forward.
    corner.SetEuler({0, forward ? 0.f : 180.f, 0});
    roadDirection = forward ? 90 : 0;
    nextRoadSection = corner;
}

void YOXGameController::OnFrame() {
    if (!cameraObject || !groundObject) return;
    const Vec3 camera = cameraObject->Position();
    // A plain lawn: it goes along under the car, and the road and what stands beside it show the speed.
    groundObject->SetPosition({camera.x, groundObject->Position().y, camera.z});
}

void YOXGameController::OnLateFrame() {
    YOXPlayer* car = Car();
    // After a crash the car is inactive, and the road, camera and message anchor stay put.
    if (!car || !car->Self().IsActive()) return;
    const Vec3 at = car->Self().Position();
    // At most one section a frame; if it is a corner or an empty run, the next frame adds another
    // while the end is still near.
    if (Length(nextRoadSection->Position() - at) < kBuildAhead) createSection(1);
    if (cameraObject) cameraObject->SetPosition({at.x, cameraObject->Position().y, at.z});
    if (messageObject) messageObject->SetPosition(at);
}

// The score.

void YOXGameController::ChangeScore(int value) {
    score += value;
    // One coin a call, whatever the value.
    ++coin;
    round->Earn(1);
    if (score > highScore) {
        highScore = score;
        Prefs::SetInt(HighScoreKey(), highScore);
    }
    RefreshLabels();
    increaseCount += value;
    if (increaseCount < levelUpEveryScore) return;
    // The rest carries over: with a threshold of 500, a count of 450 plus 100 leaves 50 toward the
    // next level.
    increaseCount -= levelUpEveryScore;
    gameSpeed += levelUpSpeedIncrease;
    // In a pause the scale must stay 0; the `Resumed` handler applies the new speed.
    if (!isPaused) Time::SetScale(gameSpeed);
    LevelUpEffect();
}

void YOXGameController::LevelUpEffect() {
    if (messageText && !levelUpMessages.empty()) messageText->Text = Random.Pick(levelUpMessages);
    MessageShown.Raise();
    PlayTagged(soundLevelUp);
}

void YOXGameController::RefreshLabels() {
    if (label_score) ShowCount(*label_score, score);
    if (label_bestscore) ShowCount(*label_bestscore, highScore);
    if (label_coin) ShowCount(*label_coin, coin);
}

void YOXGameController::PlayTagged(const SoundPtr& clip) const {
    Node* speaker = FindTagged(soundSourceTag);
    SoundSource* source = speaker ? speaker->Get<SoundSource>() : nullptr;
    if (source && clip) source->PlayOneShot(clip);
}

// The end.

void YOXGameController::GameOver(float delay) {
    if (isGameOver) return;
    // A running timer means the ad call was already made for this end.
    if (!HasTimer("GameOver")) GameAds::ShowGameOverVideo();
    // "Yes" on the exit panel does not wait for a car that is still falling.
    CancelTimer("GameOver");
    if (delay <= 0) return ShowResult();
    After("GameOver", delay, &YOXGameController::ShowResult);
}

void YOXGameController::ShowResult() {
    if (std::exchange(isGameOver, true)) return;
    round->End(false);
    int& played = LittleGameData::Game_Car_Ads_Num;
    // Counts 0, 1, 2 and then stays at 2.
    played = std::min(played + 1, 2);
    youscore->SetNumber(score);
    youbestcoin->SetNumber(highScore);
    youcoin->SetNumber(coin);
    PlayTagged(soundGameOver);
}

} // namespace chirpo::Zigzag
