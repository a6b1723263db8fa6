#pragma once

#include "engine/render/lines.h"

namespace chirpo {

/// Hangs the `Tube` on its node between a point of one node and a point of another: it leaves each end along that
/// end's own down and up, droops between them, and never dips through the floor.
///
///     Hose& hose = tub.Add<Hose>();
///     hose.From = nozzle, hose.FromAt = {0.19f, -0.38f, 0.07f};
///     hose.To = tub, hose.ToAt = standFoot;
class Hose : public Component {
public:
    Ref<Node> From, To;
    /// In each node's own space.
    Vec3 FromAt, ToAt;
    /// How far the middle droops, at the least and for each unit between the ends.
    float Droop = 0.1f, DroopPerUnit = 0.3f;
    /// The height of the floor in world space.
    float Floor = 0;

private:
    void OnCreate() override { tube_ = Self().Need<Tube>(); }
    void OnLateFrame() override;

    Ref<Tube> tube_;
};

} // namespace chirpo
