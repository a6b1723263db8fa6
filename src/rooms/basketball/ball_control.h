#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/renderer.h"

namespace chirpo {

/// The basketball's flight: whether it went through the ring and the net, or failed; the sound of what it hits; and,
/// after a goal, a happier pet and a hoop that moves aside.
///
/// The court names its triggers "RingTrigger", "NetTrigger" and "PlayZone", and tags any trigger that ends a throw
/// "deadZone". It tags the colliders that the ball sounds on: "GameTag1" the backboard, "GameTag2" the ring, "GameTag3"
/// the net, "GameTag4" the pole, "GameTag5" the floor.
class BallControl : public Component {
public:
    static inline Signal<> OnThrow;
    /// With whether the ball went in without touching the ring.
    static inline Signal<bool> OnGoal;
    static inline Signal<> OnFail;
    /// The hoop that moves after a goal, about this spot; it turns to face the thrower.
    static inline Ref<Node> BaketballHoop;
    static inline PerRun<Vec3> BaketballHoopPos{Vec3(-28.2f, -0.63f, -130.66f)};
    static constexpr Vec3 kThrower{-28, 0, -121.82f};
    static constexpr float kHappiness = 5;

    bool thrown = false, floored = false, passed1 = false, passed2 = false, failed = false, goaled = false,
         clear = true;
    Color col;
    Ref<Node> ring;
    Ref<SoundSource> audioSource;
    Ref<Body> thisRigidbody;
    std::vector<SoundPtr> whoosh;
    /// Where `col` comes from and goes back to.
    Ref<MeshRenderer> ballRenderer;

    void ResetBall();
    void SetThrown();
    void SetGoaled();
    void SetFailed();

private:
    void OnCreate() override;
    void OnEnable() override { ResetBall(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

    void Impact(const std::vector<SoundPtr>& sounds, float speed);
    Routine MoveHoop();

    /// The flags clear on the frame after the one that set them.
    int64_t endedFrame_ = 0;
};

} // namespace chirpo
