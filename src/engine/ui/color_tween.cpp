/*
 * Fades a widget's tint with one tween at a time, stopping the old one first so that two never
 * compete.
 */
#include "engine/ui/color_tween.h"

namespace chirpo {

void ColorTween::ResetToBeginning() {
    Stop();
    Self().Need<Widget>().Tint = From;
}

void ColorTween::PlayForward() {
    Stop();
    playing_ = Tween::Value(Self(), Self().Need<Widget>().Tint, To, Duration).With(Ease::Linear).Unscaled();
}

void ColorTween::Stop() {
    if (playing_) playing_->Kill();
    playing_ = {};
}

} // namespace chirpo
