#pragma once

#include "engine/ui/label.h"

namespace chirpo {

class PLayerStateManager;

/// The level-up pop-up. Showing it is what pays the level's coins, so every scene with a stats manager needs one.
class UIUpgrade : public Component {
public:
    static inline Ref<UIUpgrade> instance;

    Ref<PLayerStateManager> playerstatemanager;
    Ref<Node> _game_obj;
    Ref<Label> _currentLevel, _currentLevelReward, _nexttLevelReward;

    static void Show();
    static void Hide();
    void ButtonClose() { Hide(); }
    void ButtonShare();
    /// For the stats manager's signal. A level gained overnight comes while the scene is being created, and waits for
    /// its start.
    void OnLevelledUp();

private:
    void OnCreate() override;
    void OnStart() override;

    bool started_ = false, waiting_ = false;
};

} // namespace chirpo
