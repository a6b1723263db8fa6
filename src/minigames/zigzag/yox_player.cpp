/*
 * Drives the car: while time runs, each frame closes the turn toward `turnDirection`, leans the
 * car and moves it along its new heading. `SetTurn` sets the target and plays a sound, and `Die`
 * reports to the controller before it switches the car off.
 */
#include "minigames/zigzag/yox_player.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/zigzag/yox_game_controller.h"

namespace chirpo::Zigzag {
namespace {

constexpr float kSnapWithin = 5, kDeathDelay = 2;

/// The way from `from` to `to` in (-180, 180].
float TurnBetween(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20.
    float turn = std::fmod(to - from, 360.f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

SoundSource* TaggedSource(const std::string& tag) {
    Node* node = FindTagged(tag);
    return node ? node->Get<SoundSource>() : nullptr;
}

} // namespace

void YOXPlayer::OnFrame() {
    if (Time::Scale() <= 0) return;
    const Vec3 pose = Self().LocalEuler();
    // At the default `turnSpeed` of 100, a frame of 0.01 s or longer gives a share of 1, so the
    // whole turn closes at once.
    const float share = Clamp01(Time::Delta() * turnSpeed), left = TurnBetween(pose.y, turnDirection);
    const float heading = std::abs(left) < kSnapWithin ? turnDirection : pose.y + left * share;
    // The lean aims at half the turn still left. A roll over 180 is read as negative, so that it
    // takes the short way.
    const float roll = Lerp(pose.z > 180 ? pose.z - 360 : pose.z, TurnBetween(heading, turnDirection) / 2, share);
    Self().SetLocalEuler({0, heading, roll});
    Self().SetPosition(Self().Position() + Self().Forward() * speed * Time::Delta());
}

void YOXPlayer::SetTurn(float heading) {
    turnDirection = heading;
    SoundSource* source = TaggedSource(soundSourceTag);
    if (source && !soundTurn.empty()) source->PlayOneShot(Random.Pick(soundTurn));
}

void YOXPlayer::Die(int) {
    if (!Self().IsActive()) return; // two roadside triggers in one step
    if (Node* controller = FindTagged("GameController"))
        if (auto* game = controller->Get<YOXGameController>()) game->GameOver(kDeathDelay);
    if (deathEffect) Spawn(deathEffect, nullptr, Self().Position(), Self().Rotation());
    Self().SetActive(false);
}

} // namespace chirpo::Zigzag
