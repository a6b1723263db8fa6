/*
 * Keeps the runner's missions in saved counters that count down towards zero. StartDailies seeds
 * the first mission, CheckCompleted moves on to the next when all three tasks are done, and
 * Refresh draws the current one. All three share the saved value "Mission", which counts from 1,
 * while the table counts from 0. On the menu each frame checks first and draws second, so a newly
 * opened mission appears in the same frame.
 */
#include "learning/letter_runner/missions.h"

#include "learning/letter_runner/sound_controller.h"
#include "platform/prefs.h"

namespace chirpo::Runner {
namespace {

// These strings are keys in the saved data. Changing one would leave a player's progress behind
// under the old key.
constexpr const char *kCoins = "MissionCoinsCount", *kMagnet = "MissionMagnetPowerCount", *kJumps = "MissionJumpCount",
                     *kJetpack = "MissionFlyPowerCount", *kBarrels = "MissionDestroyBarrelCount",
                     *kMultiplier = "Mission2XPowerCount", *kShoes = "MissionJumpPowerCount",
                     *kRolls = "MissionRoll/SlideCount", *kPots = "MissionDestroyPotsCount";

// The magnet task keeps its flag under "MagnerPower", so that only the store writes the magnet level "MagnetPower".
constexpr const char* kMagnetFlag = "MagnerPower";

// Compares the text of the key and not its address, so any equal string finds its picture. An
// unknown counter falls back to the star.
const char* PictureOf(std::string_view counter) {
    const std::pair<const char*, const char*> pictures[] = {
        {kCoins, "icons/coin"}, {kMagnet, "🧲"}, {kJumps, "🦘"}, {kJetpack, "🚀"}, {kBarrels, "🛢️"},
        {kMultiplier, "⭐"},     {kShoes, "👟"},     {kRolls, "🔄"},    {kPots, "🏺"}};
    for (const auto& [key, picture] : pictures)
        if (counter == key) return picture;
    return "⭐";
}

} // namespace

// The table is built on the first call and kept, so references into it stay valid. Each entry's
// next list has to seed all three counters of the entry after it: mission 1 sets coins, magnets
// and jet packs, the very tasks of mission 2. The last entry has nothing to seed.
const std::vector<MissionDef>& AllMissions() {
    static const std::vector<MissionDef> missions{
        {{{{kCoins, "Collect 3000 coins, Left ", "Collect 3000 coins", "CollectCoins"},
           {kMagnet, "Collect  20 Magnet, Left ", "Collect 20 Magnet", "LeftSwipe"},
           {kJumps, "Jump 200 times, Left ", "Jump 200 times", "JumpCount"}}},
         100,
         {{kCoins, 5000}, {kMagnet, 30}, {kJetpack, 20}}},
        {{{{kJetpack, "Collect 20 Jet Pack, Left ", "Collect 20 Jet Pack", "RightSwipe"},
           {kMagnet, "Collect 30 Magnet ", "Collect 30 Magnet", "LeftSwipe"},
           {kCoins, "Collect 5000 coins, Left ", "Collect 5000 coins", "CollectCoins"}}},
         500,
         {{kCoins, 7000}, {kJumps, 300}, {kJetpack, 30}},
         0},
        {{{{kCoins, "Collect 7000 coins, Left ", "Collect 7000 coins", "CollectCoins"},
           {kJetpack, "Collect 30 Jet Pack, Left ", "Collect 30 Jet Pack ", "LeftSwipe"},
           {kJumps, "Jump 300 times, Left ", "Jump 300 times", "JumpCount"}}},
         1000,
         {{kCoins, 9000}, {kMagnet, 20}, {kBarrels, 20}}},
        {{{{kMagnet, "Collect 20 Magnet , Left ", "Collect 20 Magnet", kMagnetFlag},
           {kBarrels, "Destroy 20 Barrels, Left ", "Destroy 20 Barrels", "Barrel"},
           {kCoins, "Collect 9000 coins, Left ", "Collect 9000 coins", "CollectCoins"}}},
         1500,
         {{kMagnet, 40}, {kMultiplier, 60}, {kShoes, 20}}},
        {{{{kMagnet, "Collect 40 Magnet, Left ", "Collect 40 Magnet ", kMagnetFlag},
           {kShoes, "Collect 20 Jump Powers, Left ", "Collect 20 Jump Powers", "JumpPower"},
           {kMultiplier, "Collect 60 2X Powers, Left ", "Collect 60 2X Powers", "2XPower"}}},
         2000,
         {{kCoins, 12000}, {kShoes, 40}, {kRolls, 20}}},
        {{{{kCoins, "Collect 12000 coins, Left ", "Collect 12000 coins", "CollectCoins"},
           {kRolls, "Roll/Slide 20 times, Left ", "Roll/Slide 20 times", "Roll/Slide"},
           {kShoes, "Collect 40 Jump,Left ", "Collect 40 Jump ", "JumpPower"}}},
         2500,
         {{kMagnet, 40}, {kJetpack, 60}, {kMultiplier, 80}}},
        {{{{kMagnet, "Collect  20 Magnet, Left ", "Collect  20 Magnet", "LeftSwipe"},
           {kJetpack, "Collect 60 Jet Pack, Left ", "Collect 60 Jet Pack", "FlyPower"},
           {kMultiplier, "Collect 80 2X Powers,Left ", "Collect 80 2X Powers", "2XPower"}}},
         3000,
         {{kRolls, 60}, {kBarrels, 80}, {kPots, 100}}},
        {{{{kRolls, "Roll/Slide 60 times, Left ", "Roll/Slide 60 times", "Roll/Slide"},
           {kBarrels, "Destroy 80 Barrels, Left ", "Destroy 80 Barrels", "Barrel"},
           {kPots, "Destroy 80 Pots, Left ", "Destroy 80 Pots", "Pots"}}},
         3500,
         {{kJetpack, 40}, {kMagnet, 50}, {kPots, 200}}},
        {{{{kJetpack, "Collect 20 Jet Pack Powers, Left ", "Collect 20 Jet Pack Powers", "LeftSwipe"},
           {kMagnet, "Collect 30 MagnetPowers ", "Collect 30 MagnetPowers", "RightSwipe"},
           {kPots, "Destroy 200 Pots, Left ", "Destroy 200 Pots", "Pots"}}},
         4000,
         {{kCoins, 20000}, {kBarrels, 120}, {kPots, 400}}},
        {{{{kCoins, "Collect 20000 coins, Left ", "Collect 20000 coins", "CollectCoins"},
           {kBarrels, "Destroy  120 Barrels, Left ", "Destroy  120 Barrels", "Barrel"},
           {kPots, "Destroy 400 Pots, Left ", "Destroy 400 Pots", "Pots"}}},
         5000,
         {}},
    };
    return missions;
}

int Missions::Current() { return Prefs::GetInt("Mission"); }

void Missions::StartDailies() {
    // A saved value above 0 means the first mission was already set up, so later starts leave the
    // counters alone.
    if (Prefs::GetInt("startDailes") > 0) return;
    Prefs::SetInt(kCoins, 3000);
    Prefs::SetInt(kMagnet, 20);
    Prefs::SetInt(kJumps, 100);
    // A saved number of 0 or less becomes mission 1, which also makes the first table entry
    // current.
    Prefs::SetInt("Mission", std::max(0, Prefs::GetInt("Mission")) + 1);
    Prefs::SetInt("startDailes", std::max(0, Prefs::GetInt("startDailes")) + 1);
}

bool Missions::CheckCompleted() {
    const int current = Current();
    // Stops before the table lookup, as 0 and 11 have no entry. Mission 11 is what remains saved
    // after the tenth is completed.
    if (current < 1 || current > kLast) return false;
    const MissionDef& mission = AllMissions()[current - 1];
    for (const MissionTask& task : mission.tasks)
        if (Prefs::GetInt(task.counter) >= mission.below) return false;
    Prefs::SetInt("AddMissionCoins", mission.reward);
    // The new counters and mission number are saved before the signal goes out, so listeners
    // already see the next mission. It also keeps the same reward from being given again on the
    // next frame.
    for (const auto& [counter, start] : mission.next) Prefs::SetInt(counter, start);
    Prefs::SetInt("Mission", current + 1);
    // This function is static and can run with no mission list in existence; the progress is then
    // saved without a signal.
    if (Static) Static->Completed.Raise(mission.reward);
    return true;
}

void Missions::OnStart() {
    // Seeding comes first, so that the very first start already draws mission 1.
    StartDailies();
    Refresh();
}

void Missions::OnFrame() {
    CheckCompleted();
    Refresh();
}

void Missions::Refresh() {
    const int current = Current();
    // The number shown is held to 1 to 10, so after the last mission, with 11 saved, it still
    // reads 10.
    if (missionNumber) missionNumber->SetNumber(std::clamp(current, 1, kLast));
    if (current < 1 || current > kLast) return; // after the last mission the lines stay as they were
    const MissionDef& mission = AllMissions()[current - 1];
    if (rewardText) rewardText->SetNumber(mission.reward);
    for (size_t i = 0; i < mission.tasks.size(); ++i) {
        const MissionTask& task = mission.tasks[i];
        const int left = Prefs::GetInt(task.counter);
        // With 1 left the task still runs, and from 0 down it shows as done. Play may push a
        // counter below zero, which is why the count shown is held at 0.
        const bool running = left >= 1;
        // Refresh runs every frame, so the flag is written only when it differs. A flag of 2 goes
        // back to 1 here while the task is still running.
        if (running && Prefs::GetInt(task.flag) != 1) Prefs::SetInt(task.flag, 1);
        // The running text is a prefix for the number: "Collect 3000 coins, Left " with 1250 left
        // ends in "Left 1250". Each part is checked for null, since a layout may leave some out.
        if (lines[i]) lines[i]->Text = running ? std::string(task.running) + std::to_string(left) : task.done;
        if (ticks[i]) ticks[i]->SetActive(!running);
        if (counts[i]) counts[i]->SetNumber(std::max(0, left));
        if (icons[i] && icons[i]->Shown() != PictureOf(task.counter)) icons[i]->Show(PictureOf(task.counter));
    }
}

void Missions::OnButtonClick(const std::string& name) {
    // The click sounds for any name, but only "Close" has an effect, and hiding an unset panel is
    // skipped.
    PlayRunnerSound("Click");
    if (name == "Close" && panel) panel->SetActive(false);
}

} // namespace chirpo::Runner
