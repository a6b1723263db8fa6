/*
 * Shows the prop at `index` together with its icon, and wraps round at both ends.
 */
#include "core/ui/ui_props_interactive.h"

namespace chirpo {

void UIPropsInteractive::ShowProp() {
    for (int i = 0; i < std::ssize(Props); ++i) Props[i]->SetActive(i == index);
    PropIcon->Show("toys/" + PropName.at(index));
}

void UIPropsInteractive::OnDisable() {
    for (const auto& prop : Props)
        if (prop) prop->SetActive(false);
}

void UIPropsInteractive::Step(int by) {
    const int count = std::ssize(Props);
    if (count == 0) return;
    // Adding `count` keeps the sum from going negative: with two props, back from 0 gives (0 - 1 +
    // 2) % 2 = 1.
    index = (index + by + count) % count;
    ShowProp();
}

} // namespace chirpo
