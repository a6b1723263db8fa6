#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"

namespace chirpo {

/// One zoo animal's manners: it comes walking in, eats, and answers a touch with its own voice and a little show.
/// It sits on the animal's node; `Body` is the model below it that walks and is animated.
///
/// Its animator takes the bool "Walk" and the triggers "Eat" and "Tap".
class ZooAnimal : public Component {
public:
    Ref<Node> Body;
    SoundPtr Voice, Munch;

    /// Walks from `from`, in the node's space, to where the node stands, turns to face ahead and eats.
    void WalkIn(Vec3 from, float seconds);
    void Answer();
    /// Turns the whole animal, about its feet, to look at a point.
    void Face(Vec3 point, float seconds);
    bool IsWalkingIn() const { return walkingIn_; }

private:
    Ref<Animator> AnimatorOf() const;

    bool walkingIn_ = false;
};

} // namespace chirpo
