#pragma once

#include "engine/base/signal.h"
#include "engine/time/routine.h"

#include <optional>
#include <string_view>

/// Keeps every timer and routine. Game code reaches it through `Component`.
namespace chirpo::Scheduler {

/// A `period` makes the timer repeat, at most once a frame.
void AddTimer(const Object& owner, std::string_view name, float seconds, std::optional<float> period, Callback call);
/// Without a name, all of the owner's timers.
void CancelTimers(const Object& owner, std::optional<std::string_view> name);
bool HasTimer(const Object& owner, std::string_view name);

RoutineId Run(const Object& owner, Routine routine);
/// Without an id, all of the owner's routines.
void StopRoutines(const Object& owner, std::optional<RoutineId> id);
bool IsRunning(RoutineId id);

/// Fires the timers and waits whose time has come, earliest first.
void RunDue();
void Resume(Pause::Kind kind);
/// Frees what has ended. Never called from inside a timer or routine.
void Sweep();

} // namespace chirpo::Scheduler
