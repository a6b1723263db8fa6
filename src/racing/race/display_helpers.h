#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"

#include <vector>

namespace chirpo::Racing {

/// A bar whose foreground stretches sideways with a value: `UpdateBar(3, 0, 10)` shows three tenths. The foreground's
/// origin is its left end, so that it grows from there.
class ProgressBar : public Component {
public:
    Ref<Node> ForegroundBar;

    void UpdateBar(float currentValue, float minValue, float maxValue);
};

/// Makes its control the selected one whenever it is shown, so that the enter key answers it; a text field also gets
/// the keyboard.
class FocusOnShow : public Component {
private:
    void OnEnable() override;
};

namespace RFLists {

/// In place: each item from the first to the one before last swaps with one at random from itself to the end.
template <class T> void Shuffle(std::vector<T>& list, Rng& random = Random) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Int(i, count))]);
}

} // namespace RFLists

namespace RFMaths {

/// (x − A) / (B − A) × (D − C) + C, without clamping.
float Remap(float x, float A, float B, float C, float D);

} // namespace RFMaths

namespace ExtensionMethods {

/// (value − from1) / (to1 − from1) × (to2 − from2) + from2, without clamping.
float Remap(float value, float from1, float to1, float from2, float to2);

} // namespace ExtensionMethods

} // namespace chirpo::Racing
