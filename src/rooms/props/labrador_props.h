#pragma once

#include "rooms/props/move_prop.h"

/// The labrador's props, each thrown or rolled to the pet. Their sequences follow `MoveProp`.
namespace chirpo {

/// The labrador's ball: thrown along a path, bounced three times and sent away. It has no timed end.
class MoveBallController : public MoveProp {
public:
    Vec3 StartPosition;
    std::vector<Vec3> Path1, PathExit;

    void StartMove() override;
    void HideChildItem() override;

protected:
    bool IsRunning() const override { return Shown(ChildItem); }

private:
    void Bounce();
    void Exit();
};

/// A bone thrown to the labrador, which then holds `HandBone` in its mouth.
class MoveBone : public MoveProp {
public:
    Vec3 StartPosition;
    Vec3 RotationSet;
    std::vector<Vec3> Path1;
    Ref<Node> HandBone;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A small ball rolled to the labrador, which then holds `HandBall`.
class MoveSmallBallControl : public MoveProp {
public:
    Vec3 StartPosition;
    std::vector<Vec3> Path1;
    Ref<Node> HandBall;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

} // namespace chirpo
