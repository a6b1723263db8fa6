#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"

namespace chirpo {

/// Lets an animal of the park wander about its pen: it stands a while, picks a spot, walks there and stops, and now
/// and then changes its mind on the way. It falls onto the ground and keeps to it.
///
/// `MoveArea`'s position is the pen's centre and its scale the pen's size. The animal's animator gets the bool "Walk".
class AnimalAIControl : public Component {
public:
    static constexpr float kRestSeconds = 4, kArrivedWithin = 0.4f, kFarEnough = 0.8f;
    /// Degrees a second: it turns towards its spot rather than snapping round.
    static constexpr float kTurnSpeed = 240;

    Ref<Node> P_Cat;
    /// A marker that shows the spot being walked to.
    Ref<Node> MoveTarget;
    Ref<Node> MoveArea;
    float L_xlimit = 1.5f, R_xlimit = -1.5f, F_zlimit = -2, B_zlimit = 2;
    /// The higher, the less often it changes its mind on the way.
    float Vitality = 50;
    Vec3 Move_Pos;
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Vec3 cat_init_pos;
    /// Drawn every frame on the ground; nothing reads it.
    int c_state = 0;
    bool OnMove_Flag = false, MoveTarget_MoveFlag = false, OnAttack_Flag = false;
    float gravity = 20;
    Vec3 moveDirection;
    /// Units a second.
    float speed = 1;
    float step = 0;
    Vec3 CatPos, endPosition;
    Vec3 EZAHYOU;
    float UpdateSpeed = 0;

    /// A new spot in the pen, at the animal's height.
    void DrawTarget();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Held still, it stands rather than walks on the spot.
    void OnDisable() override { Walk(false); }

    void Walk(bool on);
};

} // namespace chirpo
