/*
 * Runs each job's work on a thread through `std::async` and brings its `done` back to whichever
 * thread calls `Deliver`, once a frame. `Post` feeds a second queue, which `Deliver` empties after
 * the finished jobs. Only `posted` has a lock, so everything else here must stay on the main
 * thread.
 */
#include "engine/base/jobs.h"

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <utility>

namespace chirpo::Jobs {
namespace {

struct Job {
    std::future<void> work;
    Callback done;
    int frames = 0;
};

std::list<Job> jobs;
bool inLockstep = false;
int realTimeWaits = 0;
double lockstepWaitMs = 0;
std::mutex postedLock;
std::vector<Callback> posted;

std::vector<Callback> TakePosted() {
    std::lock_guard lock(postedLock);
    // Swapped out under the lock and run without it, so a posted call may itself call `Post`; that
    // one waits for the next `Deliver`.
    return std::exchange(posted, {});
}

bool IsDue(Job& job) {
    // Counts calls of `Deliver`, not time: with 3 frames, the third one takes the job, finished or
    // not.
    if (inLockstep) return ++job.frames >= kLockstepFrames;
    return job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void Start(Callback work, Callback done) {
    jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
}

void Post(Callback call) {
    std::lock_guard lock(postedLock);
    posted.push_back(std::move(call));
}

RealTimeWait::RealTimeWait() { ++realTimeWaits; }
RealTimeWait::~RealTimeWait() { --realTimeWaits; }
bool RealTimeWait::Any() { return realTimeWaits > 0; }

void SetLockstep(bool lockstep) { inLockstep = lockstep; }

double LockstepWaitMs() { return lockstepWaitMs; }

void Deliver() {
    std::list<Job> due;
    for (auto job = jobs.begin(); job != jobs.end();) {
        // Steps on before the splice, which carries this node, and its iterator, over to `due`.
        const auto current = job++;
        if (IsDue(*current)) due.splice(due.end(), jobs, current);
    }
    for (Job& job : due) {
        const auto waitStart = std::chrono::steady_clock::now();
        job.work.wait();
        lockstepWaitMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart).count();
        Guarded(nullptr, [&] {
            // Rethrows what the work threw, so `done` is skipped and `Guarded` logs it.
            job.work.get();
            if (job.done) job.done();
        });
    }
    for (const Callback& call : TakePosted()) Guarded(nullptr, call);
}

void Abandon() {
    // Destroying a future from `std::async` blocks until its work ends. `posted` is emptied
    // afterwards, so calls that this work posted go too.
    jobs.clear();
    TakePosted();
}

} // namespace chirpo::Jobs
