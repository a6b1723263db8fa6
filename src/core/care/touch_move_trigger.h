#pragma once

#include "core/care/feeding.h"
#include "engine/physics/collider.h"

namespace chirpo {

/// Lets the child drag its node, and puts it back unless it is dropped on something that takes it. The room's camera
/// holds still meanwhile. Drags are handled even under a widget.
class TouchMoveTrigger : public Component {
public:
    Vec3 startposition;
    /// Run at the end of every drag, and at every step of one.
    Ref<PLayerReactionCollection> playmoveendreactioncollection, playmovereactioncollection;
    Ref<MouseZoon> MouthSet;
    /// Where the node was last stopped from going behind its parent.
    Vec3 SetVec;

protected:
    /// Whether what lies under the released pointer takes the node.
    virtual bool TouchIsEndMethed(const RayHit&) { return false; }
    /// The drop was taken.
    virtual void TouchEndMethed() {}
    /// The drop was refused.
    virtual void TouchEndMethed2() {}
    virtual void TouchBeginMethed() {}
    virtual void TouchMove();
    virtual void TouchMoveMethed();

    /// The pointer in the world, as far from the camera as the node is.
    Vec3 PointerPoint() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void TouchBegin();
    void TouchEnd();
};

/// A food that the pet watches, and eats if it is dropped on the mouth.
class TouchMoveFoodTrigger : public TouchMoveTrigger {
    bool TouchIsEndMethed(const RayHit& hit) override;
    void TouchEndMethed() override;
    void TouchEndMethed2() override;
    void TouchBeginMethed() override;
};

/// A tool that is dragged inside a box of world y and z, so its camera must look along x.
class TouchMoveZoneTrigger : public TouchMoveTrigger {
public:
    Vec3 last_position, snapositon;
    /// Each holds a world y, then a world z.
    Vec2 boundaryMin{-100, -100}, boundaryMax{100, 100};

protected:
    bool TouchIsEndMethed(const RayHit& hit) override;
    void TouchBeginMethed() override { last_position = PointerPoint(); }
    void TouchMove() override;
};

/// The tooth brush hops to the mouth when a drag begins, and home when it is released over any collider.
class TouchToothBrushMoveZoneTrigger : public TouchMoveZoneTrigger {
public:
    /// Its poses at rest and at the mouth.
    Ref<Node> toothbrush_start, toothbrush_end;
    /// The toothpaste's foam.
    Ref<Node> proam_obj;
    Vec3 last_snap_position;

private:
    bool TouchIsEndMethed(const RayHit&) override;
    void TouchEndMethed() override;
    void TouchBeginMethed() override;
};

} // namespace chirpo
