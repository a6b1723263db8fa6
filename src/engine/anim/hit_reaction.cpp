/*
 * Turns a hit into damped swings of the struck bone and its listed ancestors, laid over each
 * frame's animated pose until they age out.
 */
#include "engine/anim/hit_reaction.h"

#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kSeconds = 1.3f, kHz = 2.2f, kDamping = 4.5f;
/// What each bone passes on to the next one up.
constexpr float kPassedOn = 0.35f;

} // namespace

void HitReaction::Hit(const Collider& collider, Vec3 force, Vec3 point) {
    float degrees = DegreesPerForce * Length(force);
    // Unlisted nodes on the way up neither swing nor weaken the hit. At 42 degrees, the listed
    // bones get 42, 14.7 and about 5.1.
    for (Node* node = &collider.Self(); node; node = node->Parent()) {
        if (std::ranges::none_of(Bones, [node](const Ref<Node>& bone) { return bone.Get() == node; })) continue;
        const Vec3 axis = Normalized(Cross(point - node->Position(), force));
        wobbles_.push_back({*node, axis == Vec3(0) ? node->Right() : axis, degrees});
        degrees *= kPassedOn;
    }
}

void HitReaction::OnIk() {
    std::erase_if(wobbles_, [](const Wobble& wobble) { return !wobble.bone || wobble.age > kSeconds; });
    for (Wobble& wobble : wobbles_) {
        wobble.age += Time::Delta();
        // The sine starts at zero, so a hit causes no jump, and the swing peaks near 0.63 after
        // about 0.09 seconds.
        const float swing = std::sin(2 * kPi * kHz * wobble.age) * std::exp(-kDamping * wobble.age);
        wobble.bone->SetRotation(AngleAxis(wobble.degrees * swing, wobble.axis) * wobble.bone->Rotation());
    }
}

} // namespace chirpo
