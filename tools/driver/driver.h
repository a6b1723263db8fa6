#pragma once

#include "app/app.h"
#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "tools/driver/targets.h"

namespace chirpo {

struct DriverDef {
    std::string pet = "Labrador";
    /// By default a fresh temporary folder, which goes with the driver.
    std::string dataDir;
    std::string configFile;
    bool ads = true;
    uint64_t seed = 1;
    std::string clock = "2026-03-05T10:00:00";
    std::string language = "en";
    /// Goes straight to this scene once the first has made its persistent objects.
    std::string scene;
    /// For tests: starts in a scene that this wires, which is added to the catalogue as "Test".
    std::function<void(Node& scene)> wire;
};

/// Plays the real app without a window, as fast as the CPU allows.
///
///     Driver app({.scene = "GameScene"});
///     app.Tap("OpenBedRoomScene");
///     app.UntilScene("SceneBedRoom", 5);
///
/// A target is "X,Y" in logical pixels, or the name or path's end of an active node; it is pressed through the real hit
/// tests. Whatever cannot be done throws, without running a frame. Seconds are unscaled.
class Driver {
public:
    struct Spread {
        double p50, p99, max;
    };
    struct Benchmark {
        Spread stepMs, drawMs;
        int drawCalls, triangles;
        double rssMb, heapMb;
        /// The longest that one frame waited for another thread's work in lockstep; not counted in `stepMs`.
        double jobWaitMs;
    };

    /// Launches the app and runs its first frame.
    explicit Driver(DriverDef def = {});
    ~Driver();

    /// Quits, lets the calendar move on, and launches again on the same data folder.
    void Relaunch(double minutesLater = 0);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs until the condition holds; false if it never did.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float seconds);
    void UntilScene(const std::string& name, float seconds);
    /// Waits until the target can be pressed, as a child waits for a panel to arrive.
    void UntilReachable(const std::string& target, float seconds);
    /// Changes scene and runs its first frame.
    void Load(const std::string& name);
    int64_t Frames() const { return frames_; }

    void Tap(const Target& target);
    void Down(const Target& target);
    void Move(const Target& target);
    void Up();
    void Drag(const Target& from, const Target& to, float seconds);
    void PressKey(Key key, float seconds = 0);
    void Type(const std::string& text);
    /// Seeded random play; returns the scenes visited.
    std::vector<std::string> Monkey(float seconds);

    /// Runs frames and returns the mix.
    Samples Listen(float seconds);
    Bitmap Shot();
    Benchmark Bench(int frames);

private:
    void Launch(int64_t clock);
    void Finish();
    /// Runs one frame, after the pause that keeps pace with real time while something outside is waited for, and
    /// returns the milliseconds of the frame's own work: the lockstep's wait for another thread is left out.
    double StepTimed();

    DriverDef def_;
    std::string temporaryFolder_;
    std::unique_ptr<App> app_;
    int64_t frames_ = 0;
    double lastJobWaitMs_ = 0;
    Vec2 pointer_;
};

} // namespace chirpo
