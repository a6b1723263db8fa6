#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The living room's own buttons, which go away in other rooms and while the furniture picker is open.
class UILivingRoom : public Component {
public:
    static inline Ref<UILivingRoom> Instance;

    std::vector<Ref<Node>> Buttons;
    Signal<> ButtonsHidden;

    void EnterLiving() { ShowButtons(); }
    void ExitLiving() { HideButtons(); }
    void ShowButtons();
    void HideButtons();
    void GoToSmallGame();

private:
    void OnCreate() override;
};

} // namespace chirpo
