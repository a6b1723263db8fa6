#pragma once

#include <cstdint>
#include <optional>

/// Game time, in seconds. It moves only in whole frames, however fast the machine draws.
namespace chirpo::Time {

constexpr int kTicksPerSecond = 60;
constexpr float kPhysicsStep = 0.02f;

/// The scaled length of this frame, or of the step inside a physics step.
float Delta();
float UnscaledDelta();
/// Scaled time since launch.
float Now();
float Unscaled();
/// Frames since launch.
int64_t Frame();
/// Physics steps since launch. The fixed-step clock reads this many times `kPhysicsStep`.
int64_t PhysicsSteps();

/// 1 is normal and 0 is paused. It carries over scene changes and takes effect from the next frame.
float Scale();
void SetScale(float scale);

/// 30 or less runs logic on every second tick; anything more is 60. It ends with the scene.
void SetFrameRate(int framesPerSecond);
bool InPhysicsStep();

// For the engine.
double PreciseNow();
double PreciseUnscaled();
void Reset();
void BeginScene();
/// Moves on by one tick; false if no frame falls on it.
bool Tick();
/// True while this frame owes another physics step, which then counts as begun.
bool NextPhysicsStep();
/// How far the frame lies past the last physics step, in steps.
float PhysicsLead();

} // namespace chirpo::Time

namespace chirpo {

/// A local date and time. Months, days and days of the year count from 1; Sunday is weekday 0.
struct DateTime {
    int year, month, day, hour, minute, second, dayOfYear, weekday;
};

/// The device's calendar.
namespace Calendar {

DateTime Now();
double UnixSeconds();

/// Makes the calendar start at a Unix time, in UTC, and move only with unscaled time. Nothing means the real clock.
void Inject(std::optional<int64_t> start);
/// Moves an injected calendar, and nothing else.
void Shift(double seconds);

} // namespace Calendar
} // namespace chirpo
