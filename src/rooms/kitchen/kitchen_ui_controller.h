#pragma once

#include "engine/ui/label.h"

namespace chirpo {

/// The screen of the kitchen's own scene: the balance, the way back and the question before quitting.
class KitchenUIController : public Component {
public:
    static inline Ref<KitchenUIController> Instance;

    Ref<Node> ExitPanel;
    /// These two are optional.
    Ref<Node> BackOutButton;
    Ref<Label> CoinLabel;

    void HideButtons();
    void ShowButtons();
    void BackToOutDoor();
    void ShowExitPanel();
    void HideExitPanel();
    void Exit();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo
