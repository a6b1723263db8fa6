/*
 * Sets up a mission from its node's name and its level data, counts a level's seconds, and raises
 * the signal for the fade.
 */
#include "minigames/draw_line/missions.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace chirpo::GameDrawLine {

// Missions, the clock and the fade.

void Mission::OnCreate() {
    const std::string& name = Self().Name;
    // "Mission-2" gives ID 2, so the node's name decides which record belongs to the mission.
    const size_t dash = name.find('-');
    if (dash == std::string::npos) Log::Warn("Invalid Mission Name");
    else ID = std::atoi(name.c_str() + dash + 1);
    if (levelsManagerComponent) {
        rowsNumber = levelsManagerComponent->numberOfRows;
        colsNumber = levelsManagerComponent->numberOfCols;
    }
    if (missionTitle == "New Mission") missionTitle = fmt::format("{}x{}", rowsNumber, colsNumber);
    Log::Info("Setting up Mission <b>{}</b> of ID {}", missionTitle, ID);
    if (auto* look = Self().Get<Image>()) look->Tint = missionColor;
    if (Node* title = Self().FindChild("Title"))
        if (auto* label = title->Get<Label>()) label->Text = missionTitle;
}

void Timer2::StartTimer() {
    // A second start while running neither resets the count nor adds another timer.
    if (std::exchange(running, true)) return;
    timeInSeconds = 0;
    Every("Tick", 0, 1, &Timer2::Tick);
}

void Timer2::Stop() {
    running = false;
    CancelTimer("Tick");
}

void Timer2::Tick() {
    // Shown before it is raised, so the first tick reads 0, and after "Time : 3" the count is
    // already 4.
    if (text) text->Text = fmt::format("Time : {}", static_cast<int>(timeInSeconds));
    timeInSeconds += 1;
}

void BlackArea::Show() {
    if (instance) instance->Running.Raise();
}

} // namespace chirpo::GameDrawLine
