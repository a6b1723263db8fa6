/*
 * Counts ticks and turns them into frames, scaled time and fixed physics steps. Tick comes first
 * in a frame; NextPhysicsStep is then called until it returns false, and while a step is under way
 * Delta and PreciseNow read the step clock instead of the frame's. The calendar follows the system
 * clock, or an injected start plus unscaled time.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace chirpo {
namespace {

constexpr double kStep = 0.02;
constexpr float kMaxScale = 100;

struct Clock {
    int64_t ticks = 0, frames = 0, steps = 0;
    int ticksPerFrame = 1, ticksOwed = 0;
    double scaled = 0;
    float scale = 1, delta = 0, unscaledDelta = 0;
    bool inStep = false;
} game;

std::optional<double> injectedStart;

} // namespace

float Time::Delta() { return game.inStep ? kPhysicsStep : game.delta; }
float Time::UnscaledDelta() { return game.unscaledDelta; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::Unscaled() { return static_cast<float>(PreciseUnscaled()); }
int64_t Time::Frame() { return game.frames; }
int64_t Time::PhysicsSteps() { return game.steps; }
float Time::Scale() { return game.scale; }
// Negative and NaN scales fail the comparison and become 0.
void Time::SetScale(float scale) { game.scale = scale > 0 ? std::min(scale, kMaxScale) : 0; }
void Time::SetFrameRate(int framesPerSecond) {
    game.ticksPerFrame = framesPerSecond > 0 && framesPerSecond <= 30 ? 2 : 1;
}
bool Time::InPhysicsStep() { return game.inStep; }
double Time::PreciseNow() { return game.inStep ? static_cast<double>(game.steps) * kStep : game.scaled; }
double Time::PreciseUnscaled() { return static_cast<double>(game.ticks) / kTicksPerSecond; }
void Time::Reset() { game = {}; }

void Time::BeginScene() { game.ticksPerFrame = 1; }

bool Time::Tick() {
    ++game.ticks;
    // At two ticks a frame, the second call makes a frame of 2/60 second. Ticks still owed when
    // the rate changes go into the next frame, so no time is lost.
    if (++game.ticksOwed < game.ticksPerFrame) return false;
    const double seconds = static_cast<double>(game.ticksOwed) / kTicksPerSecond;
    game.ticksOwed = 0;
    ++game.frames;
    game.scaled += seconds * game.scale;
    game.unscaledDelta = static_cast<float>(seconds);
    game.delta = static_cast<float>(seconds * game.scale);
    return true;
}

bool Time::NextPhysicsStep() {
    // The small allowance absorbs rounding in the summed time: six frames at scale 1 make 0.1
    // second and must yield the fifth step. The false answer also switches the clocks back to
    // frame time.
    game.inStep = static_cast<double>(game.steps + 1) * kStep <= game.scaled + 1e-7;
    game.steps += game.inStep;
    return game.inStep;
}

float Time::PhysicsLead() {
    // At 0.05 seconds with two steps done the lead is 0.5. The allowance above can put the steps a
    // hair ahead, hence the clamp at 0.
    return static_cast<float>(std::clamp(game.scaled / kStep - static_cast<double>(game.steps), 0.0, 1.0));
}

double Calendar::UnixSeconds() {
    // The start belongs to tick zero: injected at tick 600, the calendar reads 10 seconds past it.
    if (injectedStart) return *injectedStart + Time::PreciseUnscaled();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime Calendar::Now() {
    const auto seconds = static_cast<std::time_t>(UnixSeconds());
    std::tm t{};
    injectedStart ? gmtime_r(&seconds, &t) : localtime_r(&seconds, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_yday + 1, t.tm_wday};
}

void Calendar::Inject(std::optional<int64_t> start) { injectedStart = start; }

void Calendar::Shift(double seconds) {
    if (injectedStart) *injectedStart += seconds;
}

} // namespace chirpo
