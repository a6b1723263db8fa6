#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Cuts between fixed viewpoints, and keeps the camera on or under its node looking at the dancer.
class CameraSwitcher : public Component {
public:
    /// Somewhere under this node's parent.
    std::string targetName;
    std::vector<Ref<Node>> points;
    float interval = 2;
    /// The share of cuts that land square on the target. The others swing in to it.
    float stability = 0.5f;
    float rotationSpeed = 2;
    /// Viewpoints no farther than this from the target are passed over.
    float minDistance = 0.5f;
    /// The two ends of a line from distance (x) to field of view (y), which is level beyond them.
    std::array<Vec2, 2> fovCurve{Vec2(1, 30), Vec2(10, 30)};
    bool autoChange = true;
    Ref<Node> target;
    Vec3 followPoint{};

    void StartAutoChange();
    void StopAutoChange() { StopRoutines(); }
    void ChangePosition(const Node& destination, bool forceStable = false);
    /// `current` itself if no other will do.
    Ref<Node> ChooseAnotherPoint(Ref<Node> current) const;

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine AutoChange();
};

} // namespace chirpo
