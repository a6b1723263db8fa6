#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

/// The bubble scene's flyers: a bee that flies five paths in turn, facing the other way on the fourth, and an owl
/// that flies four, facing the other way on the third; each blinks at the end of a path and starts again at once.
namespace chirpo::BubbleShooter {

/// What the two flyers share: the paths, the step they are on, the size they face forward at, and the blink.
class PathFlyer : public Component {
public:
    std::vector<Vec3> path_one, path_two, path_three, path_four;
    int flyModel = 1;
    float setScale = 1;
    Signal<> Blinked;

protected:
    /// One step of the flyer's table: its path, its seconds, and whether it faces the other way for it.
    struct Leg {
        const std::vector<Vec3>* path;
        float seconds;
        bool back;
    };
    virtual std::vector<Leg> Legs() const = 0;

private:
    void OnStart() override { FlyStep(); }
    void Complete();
    void FlyStep();
};

class TheBeesPath : public PathFlyer {
public:
    std::vector<Vec3> path_five;

private:
    std::vector<Leg> Legs() const override {
        return {{&path_one, 7, false},
                {&path_two, 5, false},
                {&path_three, 2, false},
                {&path_four, 6, true},
                {&path_five, 2.5f, true}};
    }
};

class TheowlPath : public PathFlyer {
    std::vector<Leg> Legs() const override {
        return {{&path_one, 5, false}, {&path_two, 2, false}, {&path_three, 6, true}, {&path_four, 2.5f, true}};
    }
};

/// A decoration that sways now and then: one swing from `-rot` to `rot` and back, each `EffectDuration` long, first
/// after a random wait between `minstartDuration` and `maxstartDuration`, then every `repeatRate` + 2 ×
/// `EffectDuration` seconds.
class LevelEffect : public Component {
public:
    float EffectDuration = 2, repeatRate = 4, minstartDuration = 0, maxstartDuration = 3;
    Vec3 rot{0, 0, 45};

    void playEffect();

private:
    void OnStart() override;
};

/// A frame-rate readout for the developer: frames a second, measured every `f_UpdateInterval` seconds, drawn as
/// "FPS:59.94" on the debug overlay, which is off unless a developer turns it on.
class ShowFPS : public Component {
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;

private:
    void OnFrame() override;
};

/// The game's log lines: `log` says nothing, `warn` and `error` format their arguments when they have any, and a
/// failed `assert` logs an error (and, when asked, pauses the scene for a debugger).
struct D {
    static void log(std::string_view, ...) {}
    template <class... Args> static void warn(std::string_view format, const Args&... args) {
        Warn(sizeof...(Args) ? fmt::format(fmt::runtime(format), args...) : std::string(format));
    }
    template <class... Args> static void error(std::string_view format, const Args&... args) {
        Error(sizeof...(Args) ? fmt::format(fmt::runtime(format), args...) : std::string(format));
    }
    static void assert_(bool condition, std::string_view assertString = "", bool pauseOnFail = false);

private:
    static void Warn(const std::string& text);
    static void Error(const std::string& text);
};

} // namespace chirpo::BubbleShooter
