/*
 * Ends a close-up by stopping its sound and hiding its nodes at once and the back button 0.2
 * seconds later.
 */
#include "rooms/bath_room_ui_control.h"

#include "core/view/fade_in.h"
#include "engine/scene/scenes.h"

namespace chirpo {

void BathRoomUIControl::BackToMainCameraposition(bool is_show_fade) {
    if (const Ref<FadeIn> fade = Find<FadeIn>(); fade && is_show_fade) fade->StartFadeIn(2);
    if (source) source->Stop();
    // Going through false gives even a node that is already active a fresh activation.
    if (is_show_fade)
        for (const Ref<Node>& node : ShowObj)
            for (const bool active : {true, false, true}) node->SetActive(active);
    for (const Ref<Node>& node : HideObj) node->SetActive(false);
    After("HideButton", 0.2f, [this] {
        if (buttonback) buttonback->SetActive(false);
    });
}

} // namespace chirpo
