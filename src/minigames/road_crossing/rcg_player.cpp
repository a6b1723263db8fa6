/*
 * Moves the character by steering it toward one target: Move sets `targetPosition` a step away,
 * OnFrame carries the node there and lands it, then takes up a waiting hop. Keys and queued hops
 * go through the same Move. `targetPosition` and `speedMultiplier` are static, so the instances
 * share them. While the character is attached to a platform its node is the platform's child, and
 * OnFrame leaves its position alone.
 */
#include "minigames/road_crossing/rcg_player.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/road_crossing/messages.h"

#include <algorithm>

namespace chirpo::RoadCrossing {
namespace {

/// A hop has landed once it is this close to its target.
constexpr float kArrivedWithin = 0.1f;
/// How fast an attaching character closes on its platform, as a share of a second.
constexpr float kAttachCatchUp = 10;

// The unsigned char matters: std::tolower is undefined for a negative plain char.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void RCGPlayer::OnStart() {
    // Static, so a speed set in an earlier run would otherwise carry over into this one.
    speedMultiplier = 1;
    targetPosition = Self().Position();
    if (!gameController) gameController = FindTagged("GameController");
}

void RCGPlayer::PlayOnModel(const std::string& state) {
    if (animatorObject && !state.empty() && animatorObject->HasState(state)) animatorObject->Play(state);
}

// Queues, ignores or starts a hop. Case does not matter to the match, and an unknown word changes
// nothing when the character is idle.
void RCGPlayer::Move(const std::string& direction) {
    if (isVictorious) return;
    if (isMoving || moveDelay > 0) {
        nextMove = direction; // one hop waits; a later one takes its place
        return;
    }
    const std::string way = Lowered(direction);
    float yaw = 0;
    Vec3 step;
    if (way == "forward") yaw = 0, step = {1, 0, 0};
    else if (way == "backward") yaw = 180, step = {-1, 0, 0};
    else if (way == "right") yaw = 90, step = {0, 0, -1};
    else if (way == "left") yaw = -90, step = {0, 0, 1};
    else return;
    currentMove = direction;
    Detach();
    isMoving = true;
    previousPosition = Self().Position();
    Self().SetEuler({0, yaw, 0});
    // A rider at z 2.4 hopping left aims at 3.4, which the rounding below brings to 3.
    targetPosition = previousPosition + step;
    // Back on the grid, even after riding a platform.
    targetPosition.x = static_cast<float>(RoundToInt(targetPosition.x));
    targetPosition.z = static_cast<float>(RoundToInt(targetPosition.z));
    targetPosition.y = moveHeight;
    PlayOnModel(animationMove);
    if (!soundSourceTag.empty() && !soundMove.empty())
        PlayOnTagged(soundSourceTag, soundMove[Random.Int(0, static_cast<int>(soundMove.size()))]);
    Hopped.Raise();
}

void RCGPlayer::OnFrame() {
    if (isVictorious) return;
    const Vec3 at = Self().Position();
    if (moveLimits) moveLimits->SetPosition({at.x, 0, 0});
    if (moveDelay > 0) moveDelay -= Time::Delta() * speedMultiplier;
    // With time stopped, a key would still start a hop behind the pause panel.
    if (Time::Scale() > 0) ReadKeys();
    if (isMoving && !attachedToObject) {
        if (Length(targetPosition - at) > kArrivedWithin) {
            Self().SetPosition(MoveTowards(at, targetPosition, Time::Delta() * speed * speedMultiplier));
            return;
        }
        Self().SetPosition(targetPosition);
        // From x 0 the hop to 1 beats a progress of 0 and scores; stepping back and forward again
        // meets 1 > 1 and does not.
        if (Self().Position().x > static_cast<float>(moveProgress)) {
            if (gameController) Call(*gameController, "ChangeScore", {.number = static_cast<float>(moveScore)});
            ++moveProgress;
        }
        isMoving = false;
    }
    if (!isMoving && nextMove != "stop") {
        // A queued hop the same way as the last is dropped.
        const std::string queued = std::exchange(nextMove, "stop");
        // A key held through a hop queues its direction again and again; dropping the repeat keeps
        // a key released in mid-hop from adding one more.
        if (queued != currentMove) Move(queued);
    }
}

void RCGPlayer::ReadKeys() {
    const bool up = Input::KeyHeld(Key::Up), down = Input::KeyHeld(Key::Down);
    const bool right = Input::KeyHeld(Key::Right), left = Input::KeyHeld(Key::Left);
    const bool vertical = up != down, horizontal = right != left;
    if (!vertical && horizontal) Move(right ? "right" : "left");
    else if (!horizontal && vertical) Move(up ? "forward" : "backward");
}

void RCGPlayer::CancelMove(float moveDelayTime) {
    // `isMoving` stays set, so OnFrame carries the character back; the delay runs down during that
    // trip, not after it.
    targetPosition = previousPosition; // the hop turns back
    moveDelay = moveDelayTime;
    PlayOnModel("bump");
    Bounced.Raise();
}

void RCGPlayer::ChangeHeight(Node& target) {
    moveHeight = target.Position().y;
    targetPosition.y = moveHeight;
}

void RCGPlayer::AddCoin(int addValue) {
    if (gameController) Call(*gameController, "ChangeScore", {.number = static_cast<float>(addValue)});
    PlayOnModel(animationCoin);
    if (!soundSourceTag.empty() && !soundCoin.empty())
        PlayOnTagged(soundSourceTag, soundCoin[Random.Int(0, static_cast<int>(soundCoin.size()))]);
}

void RCGPlayer::Die(int deathType) {
    // Two deadly blocks in one step take one life.
    if (isInvulnerable || !Self().IsActive()) return;
    Detach();
    if (gameController) Call(*gameController, "ChangeLives", {.number = -1});
    if (!deathEffect.empty()) {
        // A type of 5 with three effects plays the last one, and a negative type the first.
        const int kind = std::clamp(deathType, 0, static_cast<int>(deathEffect.size()) - 1);
        if (deathEffect[kind]) chirpo::Spawn(deathEffect[kind], nullptr, Self().Position(), Self().Rotation());
    }
    Died.Raise(deathType);
    Self().SetActive(false);
}

void RCGPlayer::Spawn() {
    Self().SetActive(true);
    // A hop cut short by the death is not finished after it.
    isMoving = false;
    nextMove = "stop";
    moveDelay = 0;
    targetPosition = Self().Position();
    PlayOnModel(animationSpawn);
    Spawned.Raise();
}

void RCGPlayer::SetPlayerSpeed(float value) {
    speedMultiplier = value;
    if (animatorObject) animatorObject->Speed = value;
}

void RCGPlayer::AttachToThis(Node& platform) {
    attachedToObject = platform;
    Self().SetParent(&platform);
    Self().SetLocalPosition({});
    // OnFrame neither moves nor lands an attached character, so the hop has to end here.
    isMoving = false;
}

Routine RCGPlayer::AttachAnimation(Ref<Node> target) {
    // The ref is tested again after each wait, as the target may be gone by then.
    while (target && Length(target->Position() - Self().Position()) > kArrivedWithin) {
        Self().SetPosition(Slerp(Self().Position(), target->Position(), Time::Delta() * kAttachCatchUp));
        co_await NextPhysicsStep();
    }
    if (target) Self().SetPosition(target->Position());
}

void RCGPlayer::Victory() {
    isVictorious = true;
    PlayOnModel(animationVictory);
}

void RCGPlayer::Detach() {
    // Without an attachment the parent is left as it is.
    if (!std::exchange(attachedToObject, nullptr)) return;
    Self().SetParent(nullptr);
}

} // namespace chirpo::RoadCrossing
