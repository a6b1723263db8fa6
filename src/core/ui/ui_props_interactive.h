#pragma once

#include "engine/ui/image.h"

namespace chirpo {

/// The toy panel's carousel: one prop is out while the panel is shown, and it reopens on the last one.
class UIPropsInteractive : public Component {
public:
    std::vector<Ref<Node>> Props;
    Ref<Image> PropIcon;
    /// One for each prop; its picture is "toys/" and the name.
    std::vector<std::string> PropName{"Props_Drum", "Props_Ball"};
    int index = 0;

    void ShowProp();
    void ClickPrevious() { Step(-1); }
    void ClickNext() { Step(1); }

private:
    void OnEnable() override { ShowProp(); }
    void OnDisable() override;
    void Step(int by);
};

} // namespace chirpo
