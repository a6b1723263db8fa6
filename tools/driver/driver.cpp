/*
 * Runs the app one tick at a time and plays the finger, keyboard and ear of whoever uses it. Every
 * wait and gesture comes down to StepTimed, which ticks the app and counts the frame, so durations
 * are given in seconds but spent in frames. Gestures queue their input first and then step,
 * because a tick has to run for the app to take it in. Launch and Finish open and close the app,
 * and Relaunch does both on the same data folder.
 */
#include "tools/driver/driver.h"

#include "engine/audio/mixer.h"
#include "engine/base/jobs.h"
#include "engine/base/memory.h"
#include "engine/math/random.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/debug_overlay.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace chirpo {
namespace {

constexpr int kFramesOfATap = 3;

// Rounds to the nearest frame, so a very short time gives 0; Drag and PressKey raise that to 1.
int FramesIn(float seconds) { return RoundToInt(seconds * Time::kTicksPerSecond); }

int64_t ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // strptime stops at the first character it cannot match, so text left over after the seconds
    // is refused too.
    if (!end || *end) throw std::runtime_error("the clock must look like 2026-03-05T10:00:00, not " + text);
    // Reads the time as UTC, so the result does not depend on the machine's time zone.
    return timegm(&time);
}

template <class F> double MillisecondsOf(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Driver::Spread SpreadOf(std::vector<double> times) {
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    // With 200 times these are the sorted entries 100, 198 and 199; with a single time all three
    // are that one.
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

} // namespace

Driver::Driver(DriverDef def) : def_(std::move(def)) {
    // Holds for the whole process: writing to a pipe whose reader has gone then returns an error
    // instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int64_t clock = ParseClock(def_.clock);
    if (def_.dataDir.empty()) {
        temporaryFolder_ = std::filesystem::temp_directory_path() / "chirpo-XXXXXX";
        // mkdtemp writes the real name over the X's in place, so the member then holds the folder
        // that Finish removes.
        if (!mkdtemp(temporaryFolder_.data())) throw std::runtime_error("cannot make a temporary data folder");
        def_.dataDir = temporaryFolder_;
    }
    try {
        Launch(clock);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the folder has to be removed here.
        Finish();
        throw;
    }
}

Driver::~Driver() { Finish(); }

void Driver::Finish() {
    // The app goes before the folder, so it still has its data while it closes. Errors of the
    // removal are ignored, as this also runs in the destructor.
    app_.reset();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::Launch(int64_t clock) {
    const PlatformDef platform{def_.pet, def_.dataDir, def_.configFile, def_.language, def_.ads, true};
    std::vector<SceneDef> scenes = Catalogue();
    if (def_.wire) scenes.push_back({"Test", def_.wire});
    app_ = std::make_unique<App>(platform, EngineDef{std::move(scenes), def_.seed, clock});
    frames_ = 0;
    // A wired scene wins over a named one. With neither, a single step shows the first screen,
    // which leaves the count at frame 1.
    if (def_.wire || !def_.scene.empty()) Load(def_.wire ? "Test" : def_.scene);
    else Step();
}

void Driver::Relaunch(double minutesLater) {
    // Read while the old app still runs. A value of 1.5 moves the clock on by 90 seconds; the data
    // folder stays, so what was saved is there again.
    const auto clock = static_cast<int64_t>(Calendar::UnixSeconds() + minutesLater * 60);
    app_.reset();
    Launch(clock);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepTimed();
}

// Returns the tick's time without the part spent waiting for jobs. The wait counter is a running
// total, so its growth is this frame's share: from 12 to 15 during a tick of 10 ms gives 7. The
// sleep, which gives work bound to real time a tick's length to get on, comes before the measuring
// and is not counted.
double Driver::StepTimed() {
    if (Jobs::RealTimeWait::Any())
        std::this_thread::sleep_for(std::chrono::microseconds(1000000 / Time::kTicksPerSecond));
    const double waitedBefore = Jobs::LockstepWaitMs();
    const double ms = MillisecondsOf([&] { app_->Tick(); });
    ++frames_;
    lastJobWaitMs_ = Jobs::LockstepWaitMs() - waitedBefore;
    return ms - lastJobWaitMs_;
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first step and again after the last: two frames give
    // three checks, and 0 seconds gives one check without a frame.
    for (int left = FramesIn(seconds); !condition(); Step())
        if (left-- <= 0) return false;
    return true;
}

void Driver::UntilScene(const std::string& name, float seconds) {
    if (Scenes::ActiveName() == name) return;
    if (!Until([&] { return Scenes::ActiveName() == name; }, seconds))
        throw std::runtime_error("the scene is still " + Scenes::ActiveName() + ", not " + name);
    Step();
}

void Driver::UntilReachable(const std::string& target, float seconds) {
    // After a timeout PressPoint is called for the error it throws, such as "Nothing is not
    // shown"; its point is not used.
    if (!Until([&] { return IsReachable(target); }, seconds)) PressPoint(target);
}

void Driver::Load(const std::string& name) {
    if (!Scenes::Exists(name)) throw std::runtime_error("there is no scene " + name);
    Scenes::Load(name);
    // Waits for the old root to go rather than for the name to change, which would not notice a
    // scene that is loaded again over itself.
    for (const Ref<Node> old = Scenes::Root(); old;) Step();
    Step();
}

void Driver::Tap(const Target& target) {
    Down(target);
    // Down has already run one frame with the finger on the screen, so this makes up the rest
    // before the release.
    Step(kFramesOfATap - 1);
    Up();
}

void Driver::Down(const Target& target) {
    // PressPoint comes first, so a target that cannot be pressed throws with nothing queued and no
    // frame run. The point is kept because Up releases where the finger last was.
    Input::QueuePress(0, pointer_ = PressPoint(target));
    Step();
}

void Driver::Move(const Target& target) {
    Input::QueueMove(0, pointer_ = Destination(target));
    Step();
}

void Driver::Up() {
    Input::QueueRelease(0, pointer_);
    Step();
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
    // Both ends are found before the press, so a bad destination does not leave the finger down.
    const Vec2 start = PressPoint(from), end = Destination(to);
    const int frames = std::max(FramesIn(seconds), 1);
    Down(start);
    // Starts at 1 and ends exactly on the target: four frames stop at 0.25, 0.5, 0.75 and 1 of the
    // way.
    for (int i = 1; i <= frames; ++i) Move(Lerp(start, end, static_cast<float>(i) / static_cast<float>(frames)));
    Up();
}

void Driver::PressKey(Key key, float seconds) {
    Input::QueueKey(key, true);
    Step(std::max(FramesIn(seconds), 1));
    Input::QueueKey(key, false);
    Step();
}

void Driver::Type(const std::string& text) {
    if (!TextField::Focused() && !DebugOverlay::IsTyping()) throw std::runtime_error("no field has the keyboard");
    Input::QueueText(text);
    Step();
}

std::vector<std::string> Driver::Monkey(float seconds) {
    // Seeded from the run's seed and the frame, so a repeated run makes the same moves while a
    // later call in the same run makes others.
    Rng dice(def_.seed * 7919 + frames_);
    std::vector<std::string> visited{Scenes::ActiveName()};
    const Object listener;
    Scenes::Loaded.Add(&listener, [&](const std::string& name) {
        if (std::ranges::find(visited, name) == visited.end()) visited.push_back(name);
    });
    // Braces fix the order of the two draws, left to right, which keeps runs repeatable.
    const auto anywhere = [&] { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); };
    const auto somewhere = [&] {
        const std::vector<Vec2> points = dice.Chance(0.85f) ? ReachablePoints() : std::vector<Vec2>();
        return points.empty() ? anywhere() : dice.Pick(points);
    };
    // The end is checked between moves, so the last gesture and its pause may run past it.
    for (const int64_t end = frames_ + FramesIn(seconds); frames_ < end; Step(dice.Int(0, 30))) {
        // Out of 100 moves about 70 are taps and 22 are drags; the other 8 type when a field has
        // the keyboard and press a key when none has.
        const float choice = dice.Value(), length = dice.Range(0.1f, 0.8f);
        if (choice < 0.7f) Tap(somewhere());
        else if (const Vec2 from = somewhere(); choice < 0.92f) Drag(from, anywhere(), length);
        else if (TextField::Focused()) Type("Momo");
        // A child's keys only: the letters belong to the desktop's test screens.
        else PressKey(static_cast<Key>(dice.Int(0, static_cast<int>(Key::A))), length);
    }
    return visited;
}

Samples Driver::Listen(float seconds) {
    Samples heard{.rate = Mixer::kRate};
    const Object listener;
    // The handler writes into a local, so it is registered under a listener that lives just as
    // long as this call.
    Mixer::Mixed.Add(&listener, [&](std::span<const float> mix) {
        heard.values.insert(heard.values.end(), mix.begin(), mix.end());
    });
    Wait(seconds);
    return heard;
}

Bitmap Driver::Shot() {
    Display::OpenOffscreen();
    return Screen::Capture().value();
}

Driver::Benchmark Driver::Bench(int frames) {
    Display::OpenOffscreen();
    // Waiting for the GPU inside the timed work makes the draw time cover the drawing itself, not
    // just handing it over.
    const auto draw = [] {
        Display::Present();
        Display::WaitForGpu();
    };
    draw(); // shaders and uploads
    Benchmark result{};
    std::vector<double> steps, draws;
    for (int i = 0; i < frames; ++i) {
        steps.push_back(StepTimed());
        // Job waits, draw calls and triangles are the highest of any one frame, not averages, and
        // they need not come from the same frame.
        result.jobWaitMs = std::max(result.jobWaitMs, lastJobWaitMs_);
        draws.push_back(MillisecondsOf(draw));
        result.drawCalls = std::max(result.drawCalls, Drawing::Counted.drawCalls);
        result.triangles = std::max(result.triangles, Drawing::Counted.triangles);
    }
    result.stepMs = SpreadOf(steps);
    result.drawMs = SpreadOf(draws);
    result.rssMb = ResidentMegabytes();
    result.heapMb = HeapMegabytes();
    return result;
}

} // namespace chirpo
