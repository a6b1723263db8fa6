/*
 * Passes a component's requests on to World, for its state and removal, and to Scheduler, for
 * timers and routines, with the component itself as their owner. Little is kept here beyond the
 * flags that spare needless calls.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace chirpo {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation the flag is only stored.
    if (created_) World::Sync(*this);
}

void Component::Remove() { World::RemoveLater(*this); }

void Component::AddTimer(std::string_view name, float seconds, Callback call) {
    Scheduler::AddTimer(*this, name, seconds, std::nullopt, std::move(call));
}

void Component::AddRepeatingTimer(std::string_view name, float first, float period, Callback call) {
    Scheduler::AddTimer(*this, name, first, period, std::move(call));
}

void Component::CancelTimer(std::string_view name) { Scheduler::CancelTimers(*this, name); }
void Component::CancelTimers() { Scheduler::CancelTimers(*this, std::nullopt); }
bool Component::HasTimer(std::string_view name) const { return Scheduler::HasTimer(*this, name); }

RoutineId Component::Run(Routine routine) {
    if (!node_->IsActive()) return 0;
    // Set before the routine starts, because it runs at once and may itself call StopRoutines,
    // which does nothing while this is false.
    ranRoutines_ = true;
    return Scheduler::Run(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::StopRoutines(*this, id); }

void Component::StopRoutines() {
    if (std::exchange(ranRoutines_, false)) Scheduler::StopRoutines(*this, std::nullopt);
}

bool Component::IsRunning(RoutineId id) const { return Scheduler::IsRunning(id); }

// The node is null until Node::Attach sets it.
std::string Component::Describe() const { return node_ ? node_->Describe() : ""; }

} // namespace chirpo
