#pragma once

#include "rooms/props/move_prop.h"

/// The seal's props. Their sequences follow `MoveProp`.
namespace chirpo {

/// The seal's ball: it lands on the seal's nose, rides there, is tossed up and sent away.
class MoveSealBall : public MoveProp {
public:
    Ref<Node> ball_posA1, ball_posA51, ball_posA52, EndPos;
    Ref<Node> ball_body_parent, ball_out_parent;
    float JumpTime = 1, JumpTime2 = 1;

    void StartMove() override;
    void HideChildItem() override;

private:
    void ActionA2();
    void ActionA4();
    void ActionA5();
};

/// A fish tossed to the seal, which then holds `MouthFish`.
class MoveSealFish : public MoveProp {
public:
    Ref<Node> actionB_path, EndPos;
    Ref<Node> MouthFish;
    float ShowTime = 1;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// The seal's pool: the seal goes into it, and splashes.
class MoveSealWater : public MoveProp {
public:
    Ref<Node> PlayerPos, EndPos;
    Ref<Node> WaterEffect;
    float ShowTime = 10, HideTime = 1;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

} // namespace chirpo
