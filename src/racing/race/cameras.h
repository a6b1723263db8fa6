#pragma once

#include "engine/render/camera.h"

/// The race cameras. The race manager hands each the cars to follow and switches between those it can use.
namespace chirpo::Racing {

class CameraController : public Component {
public:
    /// 0 in the physics step, 1 after each frame's updates, 2 in each frame's update.
    int UpdateMode = 0;
    std::vector<Ref<Node>> HumanPlayers, BotPlayers;
    bool GameHasStarted = false;

    virtual bool IsSinglePlayerCamera() const = 0;
    virtual void RefreshTargets() { target_ = nullptr; }

protected:
    void OnCreate() override { camera_ = Self().GetInChildren<Camera>(true); }
    virtual void Follow(float dt) = 0;
    Node* FirstHuman() const;

    void OnFrame() override;

    Ref<Camera> camera_;
    Ref<Node> target_;

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;
};

/// From behind one car, leaning into its turns.
class ThirdPersonCameraController : public CameraController {
public:
    float Distance = 5.5f, Height = 2.5f, DampingPosition = 0.02f, DampingSteering = 0.5f, SteeringOffset = 5,
          TargetLookUpOffset = 2;

    bool IsSinglePlayerCamera() const override { return true; }

private:
    void Follow(float dt) override;

    Vec3 velocity_, offset_;
};

/// Straight down at an angle, framing the cars it follows.
class IsometricCameraController : public CameraController {
public:
    bool FollowBotPlayers = false;
    float DampTime = 0.2f, SingleDampTime = 1, ScreenEdgeSize = 4, CameraMinimalSize = 6.5f,
          CameraMaximalSingleSize = 6.5f, OffsetSingleCar = 1, ZoomSingleCar = 2;

    bool IsSinglePlayerCamera() const override { return false; }

private:
    void Follow(float dt) override;

    Vec3 velocity_;
    float sizeVelocity_ = 0;
    std::optional<Vec3> offset_;
};

/// High above and behind, always the same way round.
class ParallelCamera : public CameraController {
public:
    bool MouseController = false;
    float DragSpeed = 2, Height = 35, XOffset = 0, ZOffset = -35;

    bool IsSinglePlayerCamera() const override { return true; }
    /// How far a finger's drags have moved the view, on the ground.
    Vec3 DragOffset() const { return drag_; }

private:
    void Follow(float dt) override;
    void OnFrame() override;

    Vec3 drag_;
    bool dragging_ = false;
};

} // namespace chirpo::Racing
