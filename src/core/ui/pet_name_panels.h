#pragma once

#include "engine/base/per_run.h"
#include "engine/ui/controls.h"

/// The two places where the pet is named. In both, a blank name leaves the old one.
namespace chirpo {

/// The level badge, with the pet's name to change.
class UIPanelLevel : public Component {
public:
    static inline Ref<UIPanelLevel> instance;
    static inline PerRun<bool> is_on;

    Ref<Node> _game_obj;
    Ref<TextField> input_text;
    Ref<Label> current_level;
    /// The first slides in from the left, to where the second stands.
    Ref<Node> panel_top, panel_top_move;

    static void Show();
    /// After a moment, so that the tap that closed it does not reach the room.
    static void Hide();
    void PlayAnimation();
    void ClosePanelLevel() { Hide(); }
    void InputTextEnd();

private:
    void OnCreate() override;
    void OnStart() override;
    void DelayHide();
};

/// Asks for a name once in the app's life: the second time that one of these starts.
class UIPanelLoadName : public Component {
public:
    static inline Ref<UIPanelLoadName> instance;
    static inline PerRun<bool> is_on;

    Ref<Node> _game_obj;
    Ref<TextField> input_text;

    static void Show();
    static void Hide();
    void SureName();
    void InputTextEnd() { SureName(); }

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace chirpo
