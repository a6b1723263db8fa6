#pragma once

#include "rooms/props/move_prop.h"

/// The lion's props. Their sequences follow `MoveProp`.
namespace chirpo {

/// The lion's apple, eaten with a big bite.
class MoveAppleLion : public MoveProp {
public:
    /// The pet's face; shape 5 opens the mouth.
    Ref<SkinnedMesh> BlendShapes;

    void StartMove() override { Show(ChildItem, true); }
    void HideChildItem() override;

protected:
    void StartTimers() override;
    bool KeepsGivenPet() const override { return true; }

private:
    void Mouth(float weight);
};

} // namespace chirpo
