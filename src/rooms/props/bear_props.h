#pragma once

#include "engine/anim/hand_interaction.h"
#include "rooms/props/move_prop.h"

/// The bear's props, whose sequences move the pet's body or the view and not only an object. They follow the members,
/// the subscription and the dispatch of `MoveProp`, and end by their own last step.
namespace chirpo {

/// An apple thrown to the bear, caught in its right paw and eaten.
class MoveApple : public MoveProp {
public:
    /// Where the apple is shown first and goes back to.
    Vec3 StartPosition;
    std::vector<Vec3> Path1;
    /// Reaches for the apple, takes it and carries it to the mouth; give it times that end by 3.5 seconds.
    Ref<HandInteraction> interactionSystem;
    /// What the paw takes: the apple.
    Ref<Node> Apple;
    /// Shape 5 opens the mouth.
    Ref<SkinnedMesh> BlendShapes;
    /// Turns the head to the apple while enabled.
    Ref<AimIk> AimIKSet;
    /// Where the apple waits after a stop.
    Ref<Node> ParentSet;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;

private:
    void OnLateFrame() override;
    void Mouth(float weight);
};

/// A second camera flies along a path and shows the room from above, then hands back to the room camera.
class MoveCamera : public MoveProp {
public:
    Vec3 StartPosition;
    std::vector<Vec3> Path1;
    Ref<Camera> MainCameraSet, TempCameraSet;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;

private:
    void SetClose();
};

/// The honey run: a double of the bear watches a target go left and right, then runs to a hive and on.
class MovePlayer : public MoveProp {
public:
    Ref<Node> Player;
    /// A part of the pet's own model, such as its skin. Its parent, the pet, gives the double's start, and every mesh
    /// under that parent is hidden while the double is out; the pet itself stays active, so nothing else resets it.
    Ref<Node> PlayerMain;
    Ref<Animator> Aniset;
    /// Switched on during the second path, if the double has one.
    Ref<Component> IKSet;
    Ref<AimIk> AimIKSet;
    Ref<Component> AimMoveSet;
    Ref<Node> AimBox;
    Vec3 AimBoxDefault, AimBoxLeft, AimBoxRight;
    std::vector<Vec3> Path1, Path2;
    Ref<Node> Bee, Honeycomb;

    void StartMove() override;
    void HideChildItem() override;

private:
    void AimBoxMoveEndOne();
    void AimBoxMoveEndTwo();
    void MovePlayerSet();
    void PathEndOne();
    void PathEndTwo();
    void RunAlong(const std::vector<Vec3>& path, float seconds, Callback then);
    void ShowPet(bool shown);
};

/// Keeps an aim on its own node, every frame after the rest. The solver turns its own bone, so it needs no pin.
class AimMove : public Component {
public:
    Ref<AimIk> aimIK;

private:
    void OnLateFrame() override {
        if (aimIK) aimIK->Target = Self().Position();
    }
};

/// Keeps its node turned to a target, such as a flying camera to the pet.
class FaceTarget : public Component {
public:
    Ref<Node> Target;

private:
    void OnLateFrame() override {
        if (Target) Self().LookAt(Target->Position());
    }
};

/// The same once, 0.2 seconds after it starts.
class AimMoveOnce : public Component {
public:
    Ref<AimIk> aimIK;

private:
    void OnStart() override {
        After("Aim", 0.2f, [this] {
            if (aimIK) aimIK->Target = Self().Position();
        });
    }
};

} // namespace chirpo
