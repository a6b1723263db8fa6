#pragma once

#include "core/care/player_reaction.h"

namespace chirpo {

/// Runs a reaction list when its node's collider is tapped.
class ClickTrigger : public Component {
public:
    Ref<PLayerReactionCollection> playreactioncollection;
    /// A tap calls `ClickMoveMethed` rather than `ClickMethod`.
    bool ClickIsMove = false;
    /// Taps count only once this is set, `Delay_Time` seconds after the start.
    bool Is_Start_AfterToilet = false;
    float Delay_Time = 0;
    /// The node was dragged, so the next tap only clears this.
    bool ismove = false;

protected:
    virtual void ClickMethod();
    virtual void ClickMoveMethed() {}

private:
    void OnStart() override;
    void Click();
    void TouchMove();
};

/// A tapped food is taken by the pet's hand, or flies to its mouth. Its `ProductFood` fills the fields.
class ClickFoodTrigger : public ClickTrigger {
public:
    /// The hand has been sent for this food.
    bool IsCanEat = false;
    /// The node of a `MouseZoon`.
    Ref<Node> move_target;

private:
    void ClickMethod() override;
    void ClickMoveMethed() override;
};

} // namespace chirpo
