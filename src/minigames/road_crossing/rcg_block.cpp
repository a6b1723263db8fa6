/*
 * Answers a touch with the block's list of calls, then its animation, its removal and its sound,
 * and clears away nodes by their age or by how far they lie behind the camera.
 */
#include "minigames/road_crossing/rcg_block.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "minigames/road_crossing/messages.h"

namespace chirpo::RoadCrossing {

void RCGBlock::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag != touchTargetTag) return;
    Ref<Node> toucher = other.Self();
    for (const Types::TouchFunction& function : touchFunctions) {
        if (function.functionName.empty() || !toucher) continue;
        // The toucher itself gets this block's node as the placement and no number; a node found
        // by tag gets the number and no placement.
        if (function.targetTag == "TouchTarget") Call(*toucher, function.functionName, {.placement = &Self()});
        else if (!function.targetTag.empty())
            CallTagged(function.targetTag, function.functionName, {.number = function.functionParameter});
    }
    if (auto* animator = Self().Get<Animator>(); animator && !hitAnimation.empty()) animator->Play(hitAnimation);
    // The count falls only while `isRemovable` holds: from 1 the first touch removes the block,
    // from 3 the third. Clearing the flag keeps a further touch from making a second effect.
    if (isRemovable && --removeAfterTouches <= 0) {
        isRemovable = false;
        if (deathEffect) Spawn(deathEffect, nullptr, Self().Position());
        Self().Destroy();
    }
    if (!soundSourceTag.empty()) PlayOnTagged(soundSourceTag, soundHit);
}

void RCGRemoveAfter::OnFrame() {
    removeAfter -= Time::Delta();
    if (removeAfter <= 0) Self().Destroy();
}

void RCGRemoveAfterDistance::OnStart() {
    if (!cameraObject) cameraObject = FindTagged("MainCamera");
}

void RCGRemoveAfterDistance::OnFrame() {
    if (cameraObject && Self().Position().x < cameraObject->Position().x - distance) Self().Destroy();
}

} // namespace chirpo::RoadCrossing
