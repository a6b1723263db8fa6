#pragma once

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace chirpo {

/// Keeps a tap that was meant for the interface from also reaching the world behind it. Each handler tests the marks
/// that matter to it. A scene change clears the marks, since the screen that set them is gone.
class UIMaskEvent {
public:
    /// A learning card is open, or a food machine is zoomed in.
    static inline PerRun<bool> IsCognizeUIShow;
    static inline PerRun<bool> IsFurnitureUIShow;
    /// The pet dances, and the room's things are not to be tapped.
    static inline PerRun<bool> IsDanceShow;
    /// When a panel last closed, in game seconds.
    static inline PerRun<float> UIHideTime;

    /// Both take false on opening and true on closing.
    static void SetCognizeState(bool isShow);
    static void SetFurnitureState(bool isShow);

    static bool IsMouseOverUI() { return Input::IsOverWidget(); }
    static bool PanelJustClosed() { return Time::Now() - UIHideTime <= 0.5f; }
};

} // namespace chirpo
