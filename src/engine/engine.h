#pragma once

#include "engine/scene/scenes.h"

namespace chirpo {

struct EngineDef {
    /// The first is the scene that the app starts in.
    std::vector<SceneDef> scenes;
    uint64_t seed = 1;
    /// A Unix time. If given, the run is repeatable: the calendar starts there, no sound device is used, and results
    /// from other threads arrive on fixed frames.
    std::optional<int64_t> clock;
};

/// One run of the engine, from its first scene to the destruction of its last. Only one exists at a time.
class Engine {
public:
    explicit Engine(EngineDef def);
    ~Engine();
    Engine(const Engine&) = delete;

    /// Moves on by 1/60 s. `draw` is called at the frame's moment for drawing; leaving it out changes nothing else.
    void Tick(const Callback& draw = {});

    /// Ticks in real time and draws to the open window until the app quits.
    void RunInWindow();

private:
    void Frame(const Callback& draw);
};

} // namespace chirpo
