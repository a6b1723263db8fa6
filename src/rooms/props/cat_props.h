#pragma once

#include "rooms/props/move_prop.h"

/// The cat's props. Their sequences follow `MoveProp`.
namespace chirpo {

/// A fish that appears by the cat a moment after its action starts.
class MoveCatFish : public MoveProp {
public:
    float DelayTime = 1;

    void StartMove() override {}
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A fish thrown into the cat's paw, which then holds `HandFish`.
class MoveFish : public MoveProp {
public:
    Vec3 StartPosition;
    Vec3 RotationSet;
    std::vector<Vec3> Path1;
    Ref<Node> HandFish;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
    bool KeepsGivenPet() const override { return true; }
};

} // namespace chirpo
