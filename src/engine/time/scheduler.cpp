/*
 * Runs timers and routines from one list of tasks, each tied to an owner that must still exist for
 * it to fire. Cancelling and ending only set a flag, so pointers to tasks stay good until Sweep
 * frees them. RunDue and Resume first gather the tasks that match and then hand them to Fire,
 * which checks each again, so a call may add or cancel others. A routine that pauses writes its
 * next wait into the task that `running` points to.
 */
#include "engine/time/scheduler.h"

#include "engine/time/time.h"

#include <algorithm>
#include <string>

namespace chirpo {
namespace {

/// 0.1f is a hair more than six frames; without this it would last seven.
constexpr double kSlack = 1e-5;

/// A timer, or a routine with the wait that it stands in.
struct Task {
    Ref<const Object> owner;
    bool ended = false;
    Pause::Kind clock = Pause::Scaled;
    double deadline = 0;
    int64_t firstFrame = 0;
    int64_t order = 0;

    std::string name;
    std::optional<float> period;
    Callback call;

    RoutineId id = 0;
    std::optional<Routine> routine;
    // The innermost coroutine to resume, which is not `routine` itself while that awaits another.
    std::coroutine_handle<> waiting;

    bool IsLive() const { return !ended && owner; }
    double Overdue() const {
        return (clock == Pause::Scaled ? Time::PreciseNow() : Time::PreciseUnscaled()) - deadline;
    }
};

std::vector<std::unique_ptr<Task>> tasks;
Task* running = nullptr;
int64_t lastOrder = 0;

Task& AddTask(const Object& owner) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>());
    task.owner = owner;
    task.order = ++lastOrder;
    return task;
}

void Fire(Task& task) {
    if (!task.IsLive()) return;
    if (!task.routine) {
        // Settled before the call, so that a callback can cancel its own repeat. A 0.5 second
        // timer due at 1.0 and fired at 1.01 is next due at 1.5. Fired as late as 1.7 it is due
        // again at 1.7, not 1.5, so no backlog builds up.
        task.ended = !task.period;
        task.deadline = std::max(task.deadline + task.period.value_or(0), Time::PreciseNow());
        Guarded(task.owner, task.call);
        return;
    }
    const Object* owner = task.owner;
    // A routine may start another through Run, which nests Fire, so the outer task is put back
    // afterwards.
    Task* outer = std::exchange(running, &task);
    task.waiting.resume();
    running = outer;
    // Asks the outermost routine. An awaited one that finishes goes straight back to its caller
    // within the same resume.
    if (!task.routine->Handle().done()) return;
    task.ended = true;
    Guarded(owner, [&] { task.routine->await_resume(); });
}

template <class Test> std::vector<Task*> LiveTasks(Test test) {
    std::vector<Task*> found;
    for (const auto& task : tasks)
        if (test(*task) && task->IsLive()) found.push_back(task.get());
    return found;
}

std::vector<Task*> TimersOf(const Object& owner, std::optional<std::string_view> name) {
    return LiveTasks(
        [&](const Task& task) { return task.call && task.owner == &owner && (!name || task.name == *name); });
}

} // namespace

void Pause::await_suspend(std::coroutine_handle<> routine) const {
    running->waiting = routine;
    running->clock = kind;
    running->deadline = (kind == Scaled ? Time::PreciseNow() : Time::PreciseUnscaled()) + std::max(seconds, 0.f);
    // Holds even a zero wait over to the next frame in RunDue. Resume ignores this and the
    // deadline.
    running->firstFrame = Time::Frame() + 1;
    running->order = ++lastOrder;
}

void Scheduler::AddTimer(const Object& owner, std::string_view name, float seconds, std::optional<float> period,
                         Callback call) {
    Task& task = AddTask(owner);
    task.name = name;
    task.deadline = Time::PreciseNow() + std::max(seconds, 0.f);
    task.period = period;
    task.call = std::move(call);
}

void Scheduler::CancelTimers(const Object& owner, std::optional<std::string_view> name) {
    for (Task* task : TimersOf(owner, name)) task->ended = true;
}

bool Scheduler::HasTimer(const Object& owner, std::string_view name) { return !TimersOf(owner, name).empty(); }

RoutineId Scheduler::Run(const Object& owner, Routine routine) {
    Task& task = AddTask(owner);
    // Stays fixed, while each pause renews `order`. The count starts at 1, which leaves zero free
    // to name none.
    task.id = task.order;
    task.waiting = routine.Handle();
    task.routine.emplace(std::move(routine));
    Fire(task);
    return task.id;
}

void Scheduler::StopRoutines(const Object& owner, std::optional<RoutineId> id) {
    // A routine may stop itself: it runs on to its next pause and is not resumed from there.
    for (const auto& task : tasks)
        if (task->routine && task->owner == &owner && (!id || task->id == *id)) task->ended = true;
}

bool Scheduler::IsRunning(RoutineId id) {
    return !LiveTasks([&](const Task& task) { return task.routine && task.id == id; }).empty();
}

void Scheduler::RunDue() {
    std::vector<Task*> due = LiveTasks([](const Task& task) {
        // Relies on Scaled and Unscaled standing first in Pause::Kind.
        return task.clock <= Pause::Unscaled && task.firstFrame <= Time::Frame() && task.Overdue() >= -kSlack;
    });
    std::sort(due.begin(), due.end(), [](const Task* a, const Task* b) {
        return a->Overdue() != b->Overdue() ? a->Overdue() > b->Overdue() : a->order < b->order;
    });
    for (Task* task : due) Fire(*task);
}

void Scheduler::Resume(Pause::Kind kind) {
    for (Task* task : LiveTasks([kind](const Task& task) { return task.clock == kind; })) Fire(*task);
}

void Scheduler::Sweep() {
    // Moved out first: freeing a routine runs the destructors of its locals, which may add tasks.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks)
        if (!task->IsLive()) ended.push_back(std::move(task));
    // The moves left nulls behind. They go before `ended` is destroyed, so destructors that add
    // tasks find the list in order.
    std::erase(tasks, nullptr);
}

} // namespace chirpo
