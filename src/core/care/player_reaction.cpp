/*
 * Runs a list of reactions, each in its own routine on the list's component. The delays therefore
 * run side by side: 0.2 s and 0.5 s end at those times, not one after the other.
 */
#include "core/care/player_reaction.h"

#include "core/care/pet_reactions.h"
#include "engine/scene/scenes.h"

namespace chirpo {

void PlayerReaction::Init() {
    // The pause is built here, so a delay changed after Init has no effect on it.
    wait = Wait(delay);
    if (!audiosource) audiosource = Find<SoundSource>();
    SpecificInit();
}

void PlayerReaction::React(Component& host) { host.Run(ReactLater(host)); }

Routine PlayerReaction::ReactLater(Ref<Component> host) {
    co_await wait;
    ImmediateReaction(*host);
}

void PlayerReaction::Play(const SoundPtr& clip) const {
    if (clip && audiosource) audiosource->PlayOneShot(clip);
}

void PLayerReactionCollection::OnStart() {
    for (const auto& reaction : reactions) reaction->Init();
}

void PLayerReactionCollection::React() {
    for (const auto& reaction : reactions) {
        // Copied at each run, before the wait, so the reaction takes the object that the list
        // holds now.
        if (auto* transfer = dynamic_cast<PLayerIkTransferReaction*>(reaction.get()))
            transfer->interactionObj = interactionObj;
        reaction->React(*this);
    }
}

} // namespace chirpo
