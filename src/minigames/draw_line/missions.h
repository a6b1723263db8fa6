#pragma once

#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/ui/label.h"
#include "minigames/draw_line/levels.h"

namespace chirpo::GameDrawLine {

/// Where the child stands, until the app closes.
struct GameDrawLineData {
    static inline PerRun<int> Current_Big_Level{0}, Current_Big_Level_Count{0}, Wantlevel_id{1}, Current_Cup{0},
        Current_Coin{0};
};

/// A mission: a grid size, a colour and its levels, as scene data under the manager's `obj_value`.
class LevelsManager : public Component {
public:
    static constexpr int rowsLimit = 12, colsLimit = 12;
    int numberOfRows = 5, numberOfCols = 5;
    std::vector<Level> levels;
};

class Mission : public Component {
public:
    static inline Ref<Mission> wantedMission;
    int ID = 0;
    bool isLocked = true;
    Color missionColor = 0xFFFFFF;
    std::string missionTitle = "New Mission";
    int rowsNumber = 0, colsNumber = 0;
    Ref<LevelsManager> levelsManagerComponent;

private:
    void OnCreate() override;
};

/// The time a level has taken, shown as "Time : " and its seconds; it starts itself when created.
class Timer2 : public Component {
public:
    static inline PerRun<int> timeInSeconds{0};
    Ref<Label> text;

    void StartTimer();
    void Stop();

private:
    void OnCreate() override { StartTimer(); }
    void Tick();
    bool running = false;
};

/// The fade between levels.
class BlackArea : public Component {
public:
    static inline Ref<BlackArea> instance;
    /// The fade, for the scene's look.
    Signal<> Running;

    static void Show();

private:
    void OnCreate() override { instance = this; }
};

} // namespace chirpo::GameDrawLine
