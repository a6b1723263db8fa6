#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <array>
#include <string>

namespace chirpo::Runner {

/// One counted task of a mission.
struct MissionTask {
    /// The counter that play counts down, such as "MissionCoinsCount".
    const char* counter;
    const char *running, *done;
    /// Set to 1 while the list shows the task running; the in-game note sets it to 2.
    const char* flag;
};

struct MissionDef {
    std::array<MissionTask, 3> tasks;
    int reward;
    /// The next mission's starting counters, by counter key.
    std::vector<std::pair<const char*, int>> next;
    /// Mission 2 stays open until every counter is below this; the others below 1.
    int below = 1;
};

/// The ten missions, in order.
const std::vector<MissionDef>& AllMissions();

/// The runner's missions on its main menu: three lines of the current one, and the reward when its tasks are done.
class Missions : public Component {
public:
    static constexpr int kLast = 10;
    static inline Ref<Missions> Static;
    /// One line each: its text and its tick.
    std::array<Ref<Label>, 3> lines;
    std::array<Ref<Node>, 3> ticks;
    std::array<Ref<Label>, 3> counts;
    /// A picture of what each task counts, for a child who cannot read the line.
    std::array<Ref<Image>, 3> icons;
    Ref<Label> rewardText, missionNumber;
    Ref<Node> panel;
    /// With the reward, as a mission is completed.
    Signal<int> Completed;

    /// Sets up the first mission on the first start.
    static void StartDailies();
    /// Completes the current mission if its tasks are done; true if it did.
    static bool CheckCompleted();
    static int Current();

    void OnButtonClick(const std::string& name);
    /// Shows the current mission's lines.
    void Refresh();

private:
    void OnCreate() override { Static = this; }
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo::Runner
