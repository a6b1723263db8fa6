/*
 * Small helpers for the race screens: a bar scaled by a value, a control selected as it shows, and
 * linear remapping between ranges.
 */
#include "racing/race/display_helpers.h"

#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "racing/race/race_manager.h"

namespace chirpo::Racing {

void ProgressBar::UpdateBar(float currentValue, float minValue, float maxValue) {
    // Nothing limits the scale: a value of 12 in 0 to 10 stretches the bar to 1.2, and equal
    // limits divide by zero.
    if (ForegroundBar) ForegroundBar->SetScale({RFMaths::Remap(currentValue, minValue, maxValue, 0, 1), 1, 1});
}

void FocusOnShow::OnEnable() {
    Control* control = Self().Get<Control>();
    if (!control) return Log::Warn("{}: nothing here to select as it shows", Self().Path());
    Control::Select(control);
    if (auto* field = dynamic_cast<TextField*>(control)) field->Focus();
}

float RFMaths::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace chirpo::Racing
