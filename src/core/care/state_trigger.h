#pragma once

#include "core/care/player_reaction.h"

namespace chirpo {

/// Showers a dirty pet until it is clean, each time its node is activated. A wash that is cut short runs no end list.
class StateTrigger : public Component {
public:
    /// They turn the shower on and off.
    Ref<PLayerReactionCollection> playreactioncollection, playreactioncollectionExit;
    /// Seconds before the wash starts.
    float deleytime = 0;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Routine Wash();
    /// In the first-run guide: a show wash that fills the guide's bar and leaves cleanliness alone.
    Routine GuideWash();

    Pause waitsecond = Wait(0.5f);
};

} // namespace chirpo
