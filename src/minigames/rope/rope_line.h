#pragma once

#include "engine/render/lines.h"

namespace chirpo::Rope {

/// The drawn rope between two points: a chain of links that hangs, sags when its ends come nearer than its length and
/// swings after them, drawn as a tube. Only its look; the physics lies in the anchor's joint.
///
///     RopeLine& line = anchor.Add<RopeLine>();
///     line.tube = anchor.Add<Tube>();
///     line.SetPosition(0, anchorAt);
///     line.SetPosition(1, ballAt);
class RopeLine : public Component {
public:
    Ref<Tube> tube;
    /// Links in the chain.
    int links = 14;
    /// Its length when laid out; zero takes the distance between its ends when first set.
    float length = 0;

    /// End 0 or 1, in the world.
    void SetPosition(int end, Vec3 at);
    void Show(bool shown);
    bool IsShown() const { return shown; }
    /// The chain lies straight between its ends, as it does when first tied.
    void Straighten();

private:
    void OnLateFrame() override;

    std::array<Vec3, 2> ends{};
    std::vector<Vec3> points, before;
    bool shown = true;
};

} // namespace chirpo::Rope
