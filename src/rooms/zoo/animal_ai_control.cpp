/*
 * Moves P_Cat between random spots inside MoveArea, a step each frame. Gravity comes first, and in
 * the air the frame ends there; on the ground OnFrame either rests or steps towards endPosition.
 * OnMove_Flag marks walking and MoveTarget_MoveFlag a walk whose spot is settled; arriving clears
 * both.
 */
#include "rooms/zoo/animal_ai_control.h"

#include "engine/math/random.h"
#include "engine/time/time.h"

namespace chirpo {

void AnimalAIControl::OnStart() {
    // The limits are half the area's scale either way: an x scale of 3 gives 1.5 and -1.5, which
    // DrawTarget adds to the centre.
    const Vec3 size = MoveArea->Scale(), centre = MoveArea->Position();
    L_xlimit = size.x * 0.5f;
    R_xlimit = size.x * -0.5f;
    F_zlimit = size.z * -0.5f;
    B_zlimit = size.z * 0.5f;
    CatPos = {centre.x, CatPos.y, centre.z};
    controller = P_Cat->Need<CharacterController>();
    animator = P_Cat->GetInChildren<Animator>();
    DrawTarget();
    MoveTarget->SetPosition(endPosition);
}

void AnimalAIControl::DrawTarget() {
    const Vec3 centre = MoveArea->Position();
    Move_Pos = {Random.Range(centre.x + R_xlimit, centre.x + L_xlimit), P_Cat->Position().y,
                Random.Range(centre.z + F_zlimit, centre.z + B_zlimit)};
    endPosition = Move_Pos;
}

void AnimalAIControl::Walk(bool on) {
    if (animator) animator->SetBool("Walk", on);
}

void AnimalAIControl::OnFrame() {
    const float dt = Time::Delta();
    moveDirection.y -= gravity * dt;
    controller->Move(moveDirection * dt);
    if (!controller->IsGrounded()) return;
    // It stands on the ground, so its fall starts afresh.
    moveDirection.y = 0;
    MoveTarget->SetPosition(endPosition);
    c_state = CosmeticRandom.Int(0, 10);

    Node& cat = *P_Cat;
    if (!OnMove_Flag) {
        Walk(false);
        UpdateSpeed += dt;
        if (UpdateSpeed > kRestSeconds) {
            UpdateSpeed = 0;
            if (!MoveTarget_MoveFlag) {
                OnMove_Flag = true;
                DrawTarget();
            }
        }
        // A spot farther than 0.8 starts the walk at once, without waiting for the rest to run
        // out.
        if (Distance(endPosition, Self().Position()) > kFarEnough) {
            OnMove_Flag = MoveTarget_MoveFlag = true;
            Walk(true);
        }
    } else {
        // With Vitality 50 the draw falls below 1 about once in 100 frames. A walk with
        // MoveTarget_MoveFlag set keeps its spot.
        if (Random.Range(0, 2 * Vitality) < 1 && !MoveTarget_MoveFlag) DrawTarget();
        // Whatever set it going, it walks rather than slides.
        Walk(true);
        Vec3 to = endPosition;
        to.y = cat.Position().y;
        const Vec3 way = to - cat.Position();
        const float left = Length(way);
        if (left > 1e-4f) {
            // The step is a share of what is left: 0.02 units out of 0.5 is 0.04 of the way.
            // Capped at 1, it cannot overshoot.
            cat.SetPosition(cat.Position() + way * std::min(speed * dt / left, 1.f));
            const Quat facing = FromEuler({0, Degrees(std::atan2(way.x, way.z)), 0});
            cat.SetRotation(RotateTowards(cat.Rotation(), facing, kTurnSpeed * dt));
        }
    }
    // Height is left out, or a spot above or below the animal might never count as reached.
    Vec3 flat = endPosition - cat.Position();
    flat.y = 0;
    if (Length(flat) < kArrivedWithin) {
        OnMove_Flag = MoveTarget_MoveFlag = false;
        Walk(false);
    }
}

} // namespace chirpo
