#pragma once

#include "engine/time/tween.h"
#include "engine/ui/widget.h"

namespace chirpo {

/// Fades the tint of the widget on its node from one colour to another, at time scale 0 too, as a panel's backdrop
/// does while the game is paused behind it.
///
///     ColorTween& fade = backdrop.Add<ColorTween>();
///     fade.From = kClear;
///     fade.To = kInk.WithAlpha(0.5f);
///     fade.ResetToBeginning();
///     fade.PlayForward();
class ColorTween : public Component {
public:
    Color From, To;
    float Duration = 0.3f;

    /// Shows `From` at once, stopping a fade under way.
    void ResetToBeginning();
    /// From the present tint to `To`.
    void PlayForward();
    bool IsPlaying() const { return static_cast<bool>(playing_); }

private:
    void OnDisable() override { Stop(); }
    void Stop();

    Ref<Tween> playing_;
};

} // namespace chirpo
