#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Carries something to the dance floor and back.
class DancePositionCorrection : public Component {
public:
    Vec3 StartPosition{};
    Ref<Node> DancePosition, correction_obj;

    void ChangeToDancePosition() { correction_obj->SetPosition(DancePosition->Position()); }
    void ChangeToStartPosition() { correction_obj->SetPosition(StartPosition); }

private:
    void OnStart() override { StartPosition = correction_obj->Position(); }
};

} // namespace chirpo
