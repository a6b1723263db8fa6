/*
 * Holds the camera at one of several points and turns it towards a follow point that eases onto
 * the target each frame. A routine cuts to another point after every interval, and a cut either
 * puts the follow point on the target or knocks it aside for the frames to ease back. OnEnable
 * finds the target that all of this reads.
 */
#include "rooms/dance/camera_switcher.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace chirpo {

void CameraSwitcher::OnEnable() {
    target = Self().Parent()->Child(targetName);
    followPoint = target->Position();
    if (autoChange) StartAutoChange();
}

void CameraSwitcher::OnFrame() {
    // The share of the gap that remains: at speed 2, half a second leaves about 0.37 of it,
    // however many frames that takes.
    const float left = std::min(std::exp(-rotationSpeed * Time::Delta()), 1.f);
    followPoint = target->Position() + (followPoint - target->Position()) * left;
    Self().LookAt(followPoint);
}

void CameraSwitcher::StartAutoChange() {
    // Without this a second start would leave two routines cutting by turns.
    StopAutoChange();
    if (!points.empty()) Run(AutoChange());
}

Routine CameraSwitcher::AutoChange() {
    Ref<Node> current = points.front();
    ChangePosition(*current);
    while (true) {
        co_await Wait(interval);
        const Ref<Node> next = ChooseAnotherPoint(current);
        if (&*next != &*current) ChangePosition(*next);
        current = next;
    }
}

void CameraSwitcher::ChangePosition(const Node& destination, bool forceStable) {
    if (!IsEnabled()) return;
    Self().SetPosition(destination.Position());
    if (CosmeticRandom.Chance(stability) || forceStable) followPoint = target->Position();
    else followPoint += CosmeticRandom.InsideSphere();
    Self().LookAt(followPoint);

    const auto [from, to] = fovCurve;
    // With ends at 1 and 10, a distance of 5.5 gives 0.5. The two distances must differ, since
    // their difference divides.
    const float along = Clamp01((Distance(target->Position(), Self().Position()) - from.x) / (to.x - from.x));
    Self().GetInChildren<Camera>()->Fov = std::lerp(from.y, to.y, along);
}

Ref<Node> CameraSwitcher::ChooseAnotherPoint(Ref<Node> current) const {
    std::vector<Ref<Node>> others = points;
    std::erase_if(others, [&](const Ref<Node>& point) {
        return &*point == &*current || Distance(point->Position(), target->Position()) <= minDistance;
    });
    return others.empty() ? current : CosmeticRandom.Pick(others);
}

} // namespace chirpo
