#pragma once

#include "engine/audio/sound_source.h"

namespace chirpo {

/// One effect of caring for the pet. Lists may share a reaction, and then share its run-time fields too.
class PlayerReaction {
public:
    /// Seconds between the list's run and the effect. Even at 0 the effect waits for the next frame.
    float delay = 0;
    /// By default the first of the scene.
    Ref<SoundSource> audiosource;

    virtual ~PlayerReaction() = default;

    void Init();
    /// The wait ends without effect if the host's node is deactivated.
    void React(Component& host);

protected:
    virtual void SpecificInit() {}
    virtual void ImmediateReaction(Component& host) = 0;

    void Play(const SoundPtr& clip) const;

private:
    Routine ReactLater(Ref<Component> host);

    Pause wait = Wait(0);
};

/// Runs its reactions in order when a trigger asks, and hosts their waits.
///
///     auto& list = lamp.Add<PLayerReactionCollection>();
///     list.Append<PLayerEffectReaction>().delay = 0.2f;
class PLayerReactionCollection : public Component {
public:
    std::vector<std::shared_ptr<PlayerReaction>> reactions;
    /// What the list's hand-transfer reactions take.
    Ref<Node> interactionObj;

    template <class Reaction> Reaction& Append() {
        return static_cast<Reaction&>(*reactions.emplace_back(std::make_shared<Reaction>()));
    }
    void React();

private:
    void OnStart() override;
};

} // namespace chirpo
