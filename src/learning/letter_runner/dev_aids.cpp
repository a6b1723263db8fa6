/*
 * Small components that a developer hangs on nodes: they poll keys, time or the scene in each
 * frame and report through labels, lines and signals that the owner of the scene connects. Labels
 * and lines may be left unset, and the work then goes on without them. Both picture takers write
 * through `WritePicture`, one numbering its files from the saved settings and the other from the
 * time since its film began. The splash and loading screens leave by a timer for a scene that is
 * set from outside.
 */
#include "learning/letter_runner/dev_aids.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/prefs.h"

#include <filesystem>

namespace chirpo::Runner {
namespace {

/// Writes a picture of the screen at that size; false, with a warning, if it cannot be drawn or kept.
bool WritePicture(const std::string& path, glm::ivec2 pixels) {
    const std::optional<Bitmap> picture = Screen::Capture(pixels, false);
    if (!picture) return false;
    return Files::Write(path, picture->EncodePng());
}

} // namespace

// Pictures by key.

std::string takeScreenShot::PathOf(int number) {
    return Files::PathOf(fmt::format("{}/Screenshot{}.png", kFolder, number));
}

// G only sets the size, which each later picture reads afresh; S starts the timer. `IsCapturing`
// keeps a second press from starting another one.
void takeScreenShot::OnFrame() {
    if (Input::KeyPressed(Key::G)) {
        resolution = kPhoneSize;
        Display::ResizeWindow(kPhoneSize);
        Log::Info("screen pictures at {} × {}", resolution.x, resolution.y);
    }
    if (Input::KeyPressed(Key::S) && !IsCapturing()) {
        Log::Info("a picture of the screen every {} s into {}", interval, Files::PathOf(kFolder));
        Every("Capture", interval, interval, [this] { CaptureStep(); });
    }
}

void takeScreenShot::CaptureStep() {
    // Counted before the picture, so that a failed one leaves a gap rather than a picture written over.
    const int number = Prefs::GetInt(kNumberKey) + 1;
    // Kept in the settings, so numbering goes on from the last run: after 12 comes 13, and 14 even
    // if 13 could not be written.
    Prefs::SetInt(kNumberKey, number);
    const std::string path = PathOf(number);
    if (WritePicture(path, resolution)) Captured.Raise(path);
    else Failed.Raise(path);
}

// Restart.

void RestartLevel::OnFrame() {
    // R asks for one load only, however many frames the old scene still runs.
    if (asked_ || !Input::KeyPressed(Key::R)) return;
    asked_ = true;
    Log::Info("restarting {}", Scenes::ActiveName());
    Scenes::Load(Scenes::ActiveName());
}

// A film.

std::string captureScreenShots::FramePath(int frame) {
    // Five digits with leading zeros, as "Frame00007.png", keep the files in film order when
    // sorted by name.
    return Files::PathOf(fmt::format("{}/Frame{:05}.png", kFolder, frame));
}

void captureScreenShots::OnCreate() {
    std::error_code failed;
    // A folder that is already there is no error, and the error code keeps a failure from
    // throwing.
    std::filesystem::create_directories(Files::PathOf(kFolder), failed);
    if (failed) Log::Warn("cannot make the folder {}: {}", Files::PathOf(kFolder), failed.message());
}

void captureScreenShots::OnEnable() {
    // Every film starts again at frame 1 and so uses the file names of the one before.
    frameCount = 0;
    began_ = Time::Now();
}

void captureScreenShots::OnFrame() {
    const float since = Time::Now() - began_;
    // Tested before a picture is due, so a film of 2 s at 25 a second ends with number 50, due at
    // 1.96 s. The small allowance absorbs rounding in the clock.
    if (since >= longest - 1e-4f) {
        Log::Info("recorded {} pictures into {}", frameCount, Files::PathOf(kFolder));
        // Switched off before the signal, so a handler finds the film stopped and may start it
        // again.
        SetEnabled(false);
        Stopped.Raise();
        return;
    }
    // One picture for each step of the capture rate that this frame has reached; a slow frame is not made up.
    const int due = static_cast<int>(std::floor(since * static_cast<float>(captureFramerate) + 1e-4f)) + 1;
    if (due <= frameCount) return;
    // Numbers follow time: at 25 a second, 0.1 s gives floor(2.5) + 1 = 3, so a film still at 1
    // goes straight to 3 and later pictures keep their true place.
    frameCount = due;
    if (!WritePicture(FramePath(frameCount), resolution)) {
        SetEnabled(false);
        Stopped.Raise();
    }
}

// The frame rate.

void Fps::OnStart() {
    if (label) label->Text = "… FPS";
    Every("Show", 0, refresh, [this] {
        const double rate = Display::FrameRate();
        // While nothing is presented the last rate stands.
        if (rate <= 0 || !label) return;
        shown = rate;
        label->Text = fmt::format("{:.0f} FPS  {:.1f} ms", rate, 1000 / rate);
    });
}

// Angles.

std::pair<float, float> AngleTest::Angles(Vec3 forward, Vec3 towards) {
    if (Length(forward) < 1e-6f || Length(towards) < 1e-6f) return {0, 0};
    // Rounding can push the product of two unit vectors just past 1, where `acos` gives no number.
    const float whole = Degrees(std::acos(Clamp(Dot(Normalized(forward), Normalized(towards)), -1, 1)));
    const Vec2 ahead(forward.x, forward.z), way(towards.x, towards.z);
    // A target straight overhead has no heading: it gives {90, 0} for a level forward.
    if (Length(ahead) < 1e-6f || Length(way) < 1e-6f) return {whole, 0};
    // Left-handed, seen from above: a way to the right of ahead turns by a positive yaw.
    const float across = ahead.y * way.x - ahead.x * way.y, along = Dot(ahead, way);
    // The first angle is 0 to 180 without a side, the second carries the sign. Forward (0, 0, 1)
    // and towards (1, 0, 1) give across 1 and along 1, so 45 for both.
    return {whole, Degrees(std::atan2(across, along))};
}

// Done late, so that the driving of this frame is already in the cart's position.
void AngleTest::OnLateFrame() {
    if (!target) return;
    const Vec3 from = Self().Position(), to = target->Position();
    std::tie(angle, signedAngle) = Angles(Self().Forward(), to - from);
    if (line) line->Points = {from, to};
    if (label) label->Text = fmt::format("{:+.0f}°", signedAngle);
}

// A ray.

void TestForRayDraw::OnLateFrame() {
    // A direction of length one makes `length` a true distance.
    const Ray cast{Self().Position(), Normalized(Self().Forward())};
    const std::optional<RayHit> found = Raycast(cast, length);
    Node* now = found ? &found->collider->Self() : nullptr;
    if (now && hit.Get() != now) Hit.Raise(*now);
    // Set after the signal, so handlers still see the former find; a miss clears it, and the same
    // thing then counts as new.
    hit = now;
    if (label) label->Text = now ? now->Name : "nothing";
    if (!ray) return;
    ray->Points = {cast.origin, found ? found->point : cast.At(length)};
    ray->Look.tint = found ? hitColour : missColour;
}

// Driving.

void MoveAndRotate::OnFrame() {
    const float ahead = (Input::KeyHeld(Key::Up) ? 1.f : 0.f) - (Input::KeyHeld(Key::Down) ? 1.f : 0.f);
    const float turn = (Input::KeyHeld(Key::Right) ? 1.f : 0.f) - (Input::KeyHeld(Key::Left) ? 1.f : 0.f);
    // Turning comes before moving, so the step follows the new heading. Opposite keys cancel out.
    if (turn != 0) Self().Rotate({0, turn * turnSpeed * Time::Delta(), 0});
    if (ahead != 0) Self().Move(Self().Forward() * (ahead * speed * Time::Delta()));
}

// The template's splash and loading screens.

void SpalshScreen::OnStart() {
    After("Leave", seconds, [this] { Leave(); });
}

void SpalshScreen::OnFrame() {
    if (left_) return;
    if (Input::KeyPressed(Key::Back)) {
        // Marked and timers cancelled before going back, so the pending timer cannot load `next`
        // as well.
        left_ = true;
        CancelTimers();
        if (back) back();
        else Lifecycle::Quit();
        return;
    }
    if (Input::Pressed()) Leave();
}

void SpalshScreen::Leave() {
    // Timer and touch both come here; the exchange lets only the first one through.
    if (std::exchange(left_, true)) return;
    CancelTimers();
    if (Scenes::Exists(next)) Scenes::Load(next);
    else Log::Warn("the splash screen has no scene {} to go on to", next);
}

void loadingText::OnFrame() {
    if (!label || TextArray.empty()) return;
    shown_ += Time::UnscaledDelta() * speed;
    // The whole part of the running count picks the text: 5.2 with four texts gives 5 % 4 = 1, the
    // second.
    label->Text = TextArray[static_cast<size_t>(shown_) % TextArray.size()];
}

void LoadingRotation::OnStart() {
    After("Leave", seconds, [this] {
        if (Scenes::Exists(next)) Scenes::Load(next);
        else Log::Warn("the loading screen has no scene {} to go on to", next);
    });
}

// Unscaled time keeps the wheel turning while game time is slowed or paused.
void LoadingRotation::OnFrame() { Self().Rotate({0, 0, degreesPerSecond * Time::UnscaledDelta()}); }

} // namespace chirpo::Runner
