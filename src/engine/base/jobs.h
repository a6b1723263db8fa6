#pragma once

#include "engine/base/signal.h"

#include <optional>

/// Slow work (decoding, speech, encoding) off the main thread, with its result delivered at the start of a frame.
///
///     Jobs::Run(this, [bytes] { return Bitmap::Decode(bytes); }, [this](std::optional<Bitmap> picture) { ... });
///
/// The work must touch no node, component or `Ref`.
namespace chirpo::Jobs {

/// In lockstep, a job's result arrives this many frames after it was started, however long the work takes.
constexpr int kLockstepFrames = 3;

/// Runs `work` on another thread, then `done` on the main thread. If `work` throws, that is logged instead.
void Start(Callback work, Callback done);

/// As `Start`, handing the result of `work` to `done` unless `owner` has gone by then. `owner` may be null.
template <class Work, class Done> void Run(const Object* owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<decltype(work())>>();
    Start([result, work = std::move(work)]() mutable { result->emplace(work()); },
          [result, owned = owner != nullptr, alive = Ref<const Object>(owner), done = std::move(done)]() mutable {
              if (!owned || alive) done(std::move(**result));
          });
}

/// Queues a call for the main thread's next frame, in posting order. Safe from any thread.
void Post(Callback call);

/// While one lives, something outside the process is being waited for, so frames should not outrun real time.
struct RealTimeWait {
    RealTimeWait();
    ~RealTimeWait();
    RealTimeWait(const RealTimeWait&) = delete;

    static bool Any();
};

/// In lockstep, the milliseconds that the main thread has spent since launch waiting for work that another thread had
/// not yet finished when its result was due. A running app never waits so: its results arrive when they are ready.
double LockstepWaitMs();

// For the engine.
void SetLockstep(bool lockstep);
void Deliver();
/// Waits for the work under way and drops its results.
void Abandon();

} // namespace chirpo::Jobs
