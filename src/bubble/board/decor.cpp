// The bee and the owl that fly round the bubble scene.
#include "bubble/board/decor.h"

#include "engine/scene/node.h"
#include "engine/time/tween.h"

#include <algorithm>

namespace chirpo::BubbleShooter {

void PathFlyer::Complete() {
    flyModel += 1;
    Blinked.Raise();
    FlyStep();
}

void PathFlyer::FlyStep() {
    const std::vector<Leg> legs = Legs();
    // A flyer without a path to fly stays where it is.
    if (std::ranges::none_of(legs, [](const Leg& leg) { return leg.path->size() >= 2; })) return;
    Node& flyer = Self();
    if (flyModel < 1 || flyModel > int(legs.size())) {
        // Round again from the first path, facing forward.
        flyer.SetScale({setScale, setScale, 1});
        flyModel = 0;
        return Complete();
    }
    const Leg& leg = legs[size_t(flyModel - 1)];
    // It turns round at the step the table says, and keeps facing so until it starts again.
    if (leg.back) flyer.SetScale({-setScale, setScale, 1});
    if (leg.path->size() < 2) return Complete();
    Tween::Path(flyer, *leg.path, leg.seconds, {.local = true}).Then([this] { Complete(); });
}

} // namespace chirpo::BubbleShooter
