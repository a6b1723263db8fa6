/*
 * Runs an object's reactions in list order; a delayed one merely starts its wait, so it does not
 * hold up those after it.
 */
#include "core/interaction/reactions.h"

#include "engine/scene/scenes.h"
#include "platform/prefs.h"

namespace chirpo {

Routine DelayedReaction::ReactLater() {
    co_await Wait(delay);
    ImmediateReaction();
}

void AudioReaction::ImmediateReaction() {
    audioSource->Clip = audioClip;
    audioSource->Play(delay);
}

void SceneReaction::ImmediateReaction() {
    // Must come before the load, while the active scene is still the one being left.
    if (ToSceneName == "SmallGamesScene") Prefs::SetString("PreviousScene", Scenes::ActiveName());
    Scenes::Load(ToSceneName);
}

void ReactionCollection::OnStart() {
    for (const auto& reaction : reactions) reaction->Init();
}

void ReactionCollection::React() {
    for (const auto& reaction : reactions) reaction->React(*this);
}

} // namespace chirpo
