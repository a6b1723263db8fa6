#pragma once

#include "racing/cars/sound_manager.h"
#include "racing/race/display_helpers.h"
#include "racing/race/race_manager.h"

namespace chirpo::Racing {

/// Hands the race canvas's labels and buttons to the race manager, found by their paths under the canvas. It binds
/// them as it is created, before the manager starts, and again every frame.
class TestScri : public Component {
public:
    Ref<RaceManager> manager;
    Ref<Node> CanvasTrans;

    void Bind();

private:
    void OnCreate() override { Bind(); }
    void OnFrame() override { Bind(); }
};

/// Beeps as each second of the start countdown shows.
class CountdownBeeps : public Component {
public:
    Ref<Label> Countdown;
    std::string Beep = "racing/beep";

private:
    void OnFrame() override;
    std::string shown_;
};

/// How much of the race the player's car has done, on a bar under the ranking.
class RaceProgress : public Component {
public:
    Ref<RaceManager> Race;
    Ref<ProgressBar> Bar;

private:
    void OnFrame() override;
};

/// The race canvas: countdown, ranking, the player's progress, clock, the pedals and the steering buttons (the arrow
/// keys stand for fingers on them), the back, respawn and camera buttons, and the end panel.
void AddRaceScreen(Node& scene, RaceManager& race, SoundManager& sounds);

} // namespace chirpo::Racing
