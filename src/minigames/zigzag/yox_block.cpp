/*
 * Handles a touch on a block: it sends the block's named messages to tagged nodes, plays a hit
 * animation, counts down to removal and plays a sound. `Send` maps a message name to a method of
 * the controller or the car, so a new name needs a branch there.
 */
#include "minigames/zigzag/yox_block.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "minigames/zigzag/yox_game_controller.h"
#include "minigames/zigzag/yox_player.h"

namespace chirpo::Zigzag {
namespace {

/// The messages that touch objects send, by name.
void Send(Node& target, const Types::TouchFunction& function) {
    if (function.functionName == "ChangeScore") {
        if (auto* game = target.Get<YOXGameController>()) return game->ChangeScore(function.functionParameter);
    } else if (function.functionName == "Die") {
        if (auto* car = target.Get<YOXPlayer>()) return car->Die(function.functionParameter);
    }
    Log::Warn("{} has no receiver for {}", target.Path(), function.functionName); // a missing receiver is harmless
}

} // namespace

void YOXBlock::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag != touchTargetTag) return;
    for (const Types::TouchFunction& function : touchFunctions) {
        if (function.targetTag.empty() || function.functionName.empty()) continue;
        if (Node* target = FindTagged(function.targetTag)) Send(*target, function);
    }
    if (auto* animator = Self().Get<Animator>(); animator && !hitAnimation.empty()) animator->Play(hitAnimation);
    // With `removeAfterTouches` 1 the first touch brings the count to 0. Clearing `isRemovable`
    // below keeps a further touch from spawning the effect again.
    if (isRemovable && --removeAfterTouches <= 0) {
        if (deathEffect) Spawn(deathEffect, nullptr, Self().Position() + Vec3(0, 0.5f, 0));
        Self().Destroy();
        isRemovable = false;
    }
    // The sound plays on the tagged node's source, because the block itself may be going.
    Node* speaker = FindTagged(soundSourceTag);
    if (speaker && soundHit)
        if (auto* source = speaker->Get<SoundSource>()) source->PlayOneShot(soundHit);
}

} // namespace chirpo::Zigzag
