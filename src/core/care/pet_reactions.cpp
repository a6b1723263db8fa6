/*
 * Carries out the reactions that swap views, fade the screen, fill the pet's hands and toggle its
 * sleep. Each is called once its own delay is over. The view swap then waits a second time in a
 * routine on the host, while sleep is kept in the preferences and shown again from there at start.
 */
#include "core/care/pet_reactions.h"

#include "ads/native_ads.h"
#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "core/view/fade_in.h"
#include "engine/scene/scenes.h"

namespace chirpo {

void PLayerChangeReaction::ImmediateReaction(Component& host) {
    Play(_clip);
    // The sound starts now, and the swap follows after its own delay, which adds to the
    // reaction's: 0.2 s and 0.5 s swap the view after 0.7 s.
    host.Run(ChangeLater());
}

Routine PLayerChangeReaction::ChangeLater() {
    co_await Wait(delay_to_changereaction);
    if (currentplayer) currentplayer->SetActive(false);
    if (currentcamera) currentcamera->Self().SetActive(false);
    if (buttonback) buttonback->SetActive(true);
    if (nextplayer) nextplayer->SetActive(true);
    if (nextcamera) nextcamera->Self().SetActive(true);
}

void PLayerEffectReaction::ImmediateReaction(Component&) {
    if (const Ref<FadeIn> fade = Find<FadeIn>()) fade->StartFadeIn(2);
}

void PLayerIkEnterReaction::ImmediateReaction(Component&) {
    // Indexing adds an empty entry for a hand that was never set, and the test below then skips
    // it.
    const Ref<HandInteraction> hand = interactionSystem[effect_type];
    if (hand && interactionObj) hand->Start(*interactionObj);
}

void PlayerSleepReaction::SpecificInit() {
    // Takes up the saved state without toggling it, saving it or playing the sound.
    is_sleep = PlayerPrefsKey::GetStatePLayerIsSleepData();
    PlayerSleepChange();
}

void PlayerSleepReaction::ImmediateReaction(Component&) {
    is_sleep = !is_sleep;
    // Saved before the manager is told and the room redrawn, so whatever reads the preference from
    // here on finds the new state.
    PlayerPrefsKey::SetStatePLayerIsSleepData(is_sleep);
    if (PLayerStateManager::instance) PLayerStateManager::instance->ChangePlayerIsSleep();
    PlayerSleepChange();
    Play(_clip);
}

void PlayerSleepReaction::PlayerSleepChange() {
    if (SkinRender) {
        // Blinking stops during sleep, when the lids are held shut at 100. Without SkinRender the
        // blinking is left as it is.
        if (randomeyes3d) randomeyes3d->Blinks = !is_sleep;
        SkinRender->SetBlendShape(EyeBlindIndex, is_sleep ? 100 : 0);
    }
    hidebg->SetActive(is_sleep);
    zzzz->SetActive(is_sleep);
    if (light) light->SetActive(!is_sleep);
    if (NativeControl::Instance) NativeControl::Instance->ChangeSleep();
}

} // namespace chirpo
