#pragma once

#include "rooms/props/move_prop.h"

/// The basset's props. Their sequences follow `MoveProp`.
namespace chirpo {

/// The basset's ball or bone: it hops to the pet, bounces, rolls off and comes back.
class MoveBassetBall : public MoveProp {
public:
    Ref<Node> ball_posA1, ball_posA31, ball_posA41;
    float Action2Time = 1, Action3Time = 1, Action4Time = 1;
    Vec3 ballbeginpos;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void OnStart() override;
    void StartTimers() override;
};
class MoveBassetBone : public MoveBassetBall {};

} // namespace chirpo
