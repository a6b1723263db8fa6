#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/ik.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "rooms/basketball/ball_control.h"
#include "rooms/basketball/throw_control.h"

namespace chirpo {

/// Gives the yard's light and shadows to the court while it is out, and takes them back when it is put away.
class CourtView : public Component {
public:
    Ref<Environment> Place;
    /// Shadows fall around it.
    Ref<Node> Focus;
    /// Towards the sun, so that the court is lit from behind the thrower.
    Vec3 SunDirection{0.35f, 0.8f, 0.5f};

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 sunBefore_;
    Ref<Node> focusBefore_;
};

/// Sways the net as the ball goes through it. It sits on the net's trigger.
class NetSwish : public Component {
public:
    Ref<Animator> Net;

private:
    void OnTriggerEnter(Collider&) override {
        if (Net) Net->SetTrigger("Swish");
    }
};

/// Makes a part of the hoop shudder when the ball hits it, the harder the further.
class HoopShake : public Component {
public:
    Ref<Node> Part;
    Vec3 Reach{0.03f, 0.02f, 0.03f};

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// Makes the ball swell a little under the finger that takes it, with a soft sound, and settle when it is let go.
class BallGrip : public Component {
public:
    Ref<ThrowControl> Ball;
    /// The ball's picture, which grows; the ball's own node keeps its size, and so does its collider.
    Ref<Node> Look;
    Ref<SoundSource> Voice;
    SoundPtr Taken;
    float Grown = 1.18f;

private:
    void OnFrame() override;

    bool held_ = false;
};

/// Shows how to throw while the court is out, until the child first takes the ball.
class SwipeHint : public Component {
public:
    Ref<ThrowControl> Ball;
    /// A hand that swipes up from the ball; it is shown and hidden here.
    Ref<Node> Hand;

private:
    void OnEnable() override {
        if (Hand) Hand->SetActive(!learnt_);
    }
    void OnDisable() override {
        if (Hand) Hand->SetActive(false);
    }
    void OnFrame() override {
        if (learnt_ || !Ball || !Ball->isHolding) return;
        learnt_ = true;
        if (Hand) Hand->SetActive(false);
    }

    bool learnt_ = false;
};

/// The pet beside the court: it follows the ball with its eyes, cheers a goal and sighs at a miss, and the ring
/// sparkles when the ball goes in.
class CourtCheer : public Component {
public:
    Ref<BallControl> Ball;
    Ref<Animator> Pet;
    Ref<SoundSource> Voice;
    SoundPtr Cheer;
    Ref<AimIk> Gaze;
    Ref<Node> Ring;

private:
    void OnLateFrame() override;

    bool told_ = false;
};

} // namespace chirpo
