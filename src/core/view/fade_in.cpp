/*
 * Lowers the opacity of its node's image from 1 to 0 by the time left until `EndTime`.
 */
#include "core/view/fade_in.h"

#include "engine/time/time.h"

namespace chirpo {

void FadeIn::OnStart() {
    if (BackGround) {
        // White leaves the picture's own colours as they are.
        BaseColor = kWhite;
        Image& cover = Self().Need<Image>();
        cover.Show(BackGround);
        cover.Stretches = true;
    }
    if (IsStartToPlay) StartFadeIn(Duration);
}

void FadeIn::StartFadeIn(float duration) {
    Duration = duration;
    EndTime = Time::Now() + duration;
    Done = false;
}

void FadeIn::OnLateFrame() {
    if (Done) {
        // Comes a frame after opacity 0 was set.
        if (AutoDestroy) Remove();
        return;
    }
    const float left = EndTime - Time::Now();
    Done = left <= 0;
    Image& cover = Self().Need<Image>();
    cover.Tint = BaseColor.WithAlpha(1);
    // With 0.5 of 2 seconds left the opacity is 0.25. A zero `Duration` is already done, so it
    // never divides.
    cover.Opacity = Done ? 0 : Clamp01(left / Duration);
}

} // namespace chirpo
