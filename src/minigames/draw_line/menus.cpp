/*
 * Stores the locks and stars of missions and levels, and shows them in the menus.
 * PrepareMissionsData builds default records from the scene, merges in those ReadRecords finds in
 * the file, and leaves the result in missionsData, which the mission list and the level table look
 * up by mission ID. The mission list triggers that loading when it starts, while the level table
 * only reads what is there and also needs Mission::wantedMission set beforehand. The remaining
 * components handle the back key, dialogs, sound and timed steps on their own.
 */
#include "minigames/draw_line/menus.h"

#include "engine/anim/animator.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <cstring>
#include <regex>

namespace chirpo::GameDrawLine {
namespace {

// Holds no terminating zero, so the length 4 has to go along wherever it is copied or compared.
constexpr char kMagic[4] = {'D', 'L', 'M', '1'};
// Limits on what a file may claim; the binary reader checks them before it sets memory aside.
constexpr int kMostMissions = 64, kMostLevels = 1000;

/// The number after the "-" of a name such as "Level-3", or nothing.
std::optional<int> NumberAfterDash(const std::string& name) {
    const size_t dash = name.find('-');
    if (dash == std::string::npos || dash + 1 >= name.size()) return std::nullopt;
    char* end = nullptr;
    const long number = std::strtol(name.c_str() + dash + 1, &end, 10);
    // The number has to reach the end of the name: "Level-12" gives 12, while "Level-3b" stops at
    // the b and gives nothing. "Level--3" reads as -3 and is refused too.
    if (*end != '\0' || number < 0 || number > kMostLevels) return std::nullopt;
    return static_cast<int>(number);
}

// The binary form: "DLM1", then the missions, each its ID, lock and levels, each level its ID, lock and stars; every
// number a 32-bit little-endian integer.

void Put(std::string& out, int32_t value) {
    // Low byte first: 258 is written as the bytes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

bool Take(std::string_view& in, int32_t& value) {
    // With fewer than four bytes left, neither `in` nor `value` is changed.
    if (in.size() < 4) return false;
    uint32_t read = 0;
    // Goes from the highest byte down to undo the order of Put, and builds the number unsigned so
    // that no shift works on a sign bit.
    for (int i = 3; i >= 0; --i) read = (read << 8) | static_cast<uint8_t>(in[i]);
    value = static_cast<int32_t>(read);
    in.remove_prefix(4);
    return true;
}

std::optional<std::vector<MissionRecord>> ReadBinary(std::string_view in) {
    if (in.size() < 4 || std::memcmp(in.data(), kMagic, 4) != 0) return std::nullopt;
    in.remove_prefix(4);
    int32_t missions = 0;
    if (!Take(in, missions) || missions < 0 || missions > kMostMissions) return std::nullopt;
    std::vector<MissionRecord> records(static_cast<size_t>(missions));
    for (MissionRecord& mission : records) {
        int32_t id = 0, locked = 0, levels = 0;
        if (!Take(in, id) || !Take(in, locked) || !Take(in, levels) || levels < 0 || levels > kMostLevels)
            return std::nullopt;
        // Makes room for the levels that the loop below fills. A mission with two levels takes 12
        // + 2 × 12 = 36 bytes.
        mission = {id, locked != 0, std::vector<LevelRecord>(static_cast<size_t>(levels))};
        for (LevelRecord& level : mission.levelsData) {
            int32_t levelId = 0, levelLocked = 0, stars = 0;
            // Checked before the cast, so that a record read here holds one of the named Stars
            // values.
            if (!Take(in, levelId) || !Take(in, levelLocked) || !Take(in, stars) || stars < 0 || stars > 3)
                return std::nullopt;
            level = {levelId, levelLocked != 0, static_cast<Stars>(stars)};
        }
    }
    // Bytes left over mean that the counts do not fit the content, so the whole file is refused.
    if (!in.empty()) return std::nullopt;
    return records;
}

std::optional<std::vector<MissionRecord>> ReadXml(std::string_view text) {
    // Our own file, written by `WriteRecords`: a flat list of mission and level elements.
    static const std::regex kElement(
        R"re(<(Mission|Level) ID="(-?\d+)" isLocked="(true|false)"(?: starsNumber="([0-3])")?)re");
    // The regex iterators refer to this string, so it has to outlive the loop.
    const std::string whole(text);
    if (whole.find("<MissionsData>") == std::string::npos || whole.find("</MissionsData>") == std::string::npos)
        return std::nullopt;
    std::vector<MissionRecord> records;
    for (auto match = std::sregex_iterator(whole.begin(), whole.end(), kElement); match != std::sregex_iterator();
         ++match) {
        const int id = std::stoi((*match)[2]);
        const bool locked = (*match)[3] == "true";
        if ((*match)[1] == "Mission") {
            if (std::ssize(records) >= kMostMissions) return std::nullopt;
            records.push_back({id, locked, {}});
        } else {
            // A level goes to the mission met last; the order of the elements stands in for their
            // nesting.
            if (records.empty() || std::ssize(records.back().levelsData) >= kMostLevels) return std::nullopt;
            // The pattern lets starsNumber be absent, which counts as 0 stars.
            const int stars = (*match)[4].matched ? std::stoi((*match)[4]) : 0;
            records.back().levelsData.push_back({id, locked, static_cast<Stars>(stars)});
        }
    }
    return records;
}

} // namespace

std::string WriteRecords(const std::vector<MissionRecord>& records, SerilizationMethod method) {
    std::string out;
    if (method == SerilizationMethod::XML) {
        out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<MissionsData>\n";
        for (const MissionRecord& mission : records) {
            // fmt writes a bool as true or false, which the pattern in ReadXml expects. Attribute
            // order and spacing have to match that pattern as well.
            out += fmt::format("  <Mission ID=\"{}\" isLocked=\"{}\">\n", mission.ID, mission.isLocked);
            for (const LevelRecord& level : mission.levelsData)
                out += fmt::format("    <Level ID=\"{}\" isLocked=\"{}\" starsNumber=\"{}\"/>\n", level.ID,
                                   level.isLocked, static_cast<int>(level.starsNumber));
            out += "  </Mission>\n";
        }
        return out + "</MissionsData>\n";
    }
    // ReadBinary has no names to go by, so the order of fields here and there has to change
    // together.
    out.append(kMagic, 4);
    Put(out, static_cast<int32_t>(records.size()));
    for (const MissionRecord& mission : records) {
        Put(out, mission.ID);
        Put(out, mission.isLocked);
        Put(out, static_cast<int32_t>(mission.levelsData.size()));
        for (const LevelRecord& level : mission.levelsData) {
            Put(out, level.ID);
            Put(out, level.isLocked);
            Put(out, static_cast<int32_t>(level.starsNumber));
        }
    }
    return out;
}

std::optional<std::vector<MissionRecord>> ReadRecords(std::string_view bytes, SerilizationMethod method) {
    return method == SerilizationMethod::XML ? ReadXml(bytes) : ReadBinary(bytes);
}

// The data file.

void DataManager::OnCreate() {
    // Leaves before `instance` is touched, so the first manager and its records stay in use.
    if (instance && instance.Get() != this) return Self().DestroyNow();
    instance = this;
    Self().MakePersistent();
}

std::string DataManager::FilePath() const {
    // The ending follows the method, so after a switch of method the file of the other kind is not
    // looked at.
    return Files::DataFolder() + "/" + fileName + (serilizationMethod == SerilizationMethod::XML ? ".xml" : ".bin");
}

std::vector<Mission*> DataManager::SceneMissions() const {
    std::vector<Mission*> missions;
    for (Node* node : FindAllTagged("GameTag1"))
        if (auto* mission = node->Get<Mission>()) missions.push_back(mission);
    return missions;
}

void DataManager::PrepareMissionsData() {
    Log::Info("Loading Missions Data from Scene");
    const std::vector<Mission*> missions = SceneMissions();
    if (missions.empty()) Log::Info("No Mission with 'Mission' tag found");
    std::vector<MissionRecord> defaults;
    for (const Mission* mission : missions) {
        // Mission 1 starts open, and so does level 1 of each mission: mission 2 with three levels
        // is locked, its levels open, locked, locked.
        MissionRecord record{mission->ID, mission->ID != 1, {}};
        const int levels = mission->levelsManagerComponent ? std::ssize(mission->levelsManagerComponent->levels) : 0;
        for (int level = 1; level <= levels; ++level) record.levelsData.push_back({level, level != 1, Stars::ZERO});
        defaults.push_back(std::move(record));
    }
    const std::optional<std::string> file = ReadFile(FilePath());
    const auto stored = file && !file->empty() ? ReadRecords(*file, serilizationMethod) : std::nullopt;
    if (file && !file->empty() && !stored) Log::Warn("{} cannot be read, so the missions start afresh", FilePath());
    // A missing, empty or unreadable file, or one that lists no missions, is replaced by the
    // defaults.
    if (!stored || stored->empty()) {
        missionsData = defaults;
        return Save();
    }
    bool tookDefault = false;
    missionsData.clear();
    // The scene decides which missions there are and in what order; stored records with other IDs
    // are left out.
    for (const MissionRecord& fresh : defaults) {
        const auto same = std::ranges::find(*stored, fresh.ID, &MissionRecord::ID);
        // Taken whole or not at all: if the file has 20 levels for a mission and the scene has 24,
        // that mission goes back to its default and its stored stars are dropped.
        const bool fits = same != stored->end() && same->levelsData.size() == fresh.levelsData.size();
        missionsData.push_back(fits ? *same : fresh);
        tookDefault = tookDefault || !fits;
    }
    if (tookDefault) Save();
}

// Changes the records and the file only. Mission::isLocked and the buttons keep their state until
// Missions::OnStart sets them again.
void DataManager::ResetGameData() {
    for (MissionRecord& mission : missionsData) {
        mission.isLocked = mission.ID != 1;
        for (LevelRecord& level : mission.levelsData) {
            level.isLocked = level.ID != 1;
            level.starsNumber = Stars::ZERO;
        }
    }
    Save();
    Log::Info("Game Data has been reset successfully");
}

// Writes the whole list each time. A failed write is only logged and missionsData keeps its
// values, so the next Save tries again with everything.
void DataManager::Save() const {
    if (!Files::Write(FilePath(), WriteRecords(missionsData, serilizationMethod)))
        Log::Warn("The missions' locks and stars wait for room to be saved");
}

// The lists.

void Missions::OnStart() {
    // Has to come before the loop, which looks up the records that this call fills.
    if (DataManager::instance) DataManager::instance->PrepareMissionsData();
    for (Node* node : FindAllTagged("GameTag1")) {
        Mission* mission = node->Get<Mission>();
        if (!mission) continue;
        if (enableLockFeature && DataManager::instance) {
            const auto& data = DataManager::instance->missionsData;
            const auto record = std::ranges::find(data, mission->ID, &MissionRecord::ID);
            // A mission without a record counts as open.
            mission->isLocked = record != data.end() && record->isLocked;
        } else {
            mission->isLocked = false;
        }
        if (auto* button = node->Get<Control>()) button->SetEnabled(!mission->isLocked);
        if (Node* lock = node->FindChild("Lock")) lock->SetActive(mission->isLocked);
    }
}

void TableLevel::OnCreate() {
    // −1 stands for "not set", and it stays −1 when the name holds no usable number.
    if (ID == -1) ID = NumberAfterDash(Self().Name).value_or(-1);
}

void LevelsTable::OnStart() {
    const Mission* mission = Mission::wantedMission;
    if (!mission) return Log::Warn("Make sure you selected a mission");
    const int levels = mission->levelsManagerComponent ? std::ssize(mission->levelsManagerComponent->levels) : 0;
    if (levels == 0 || !levelTemplate) return Log::Info("There are no Levels in this Mission");
    // Points into missionsData, so that list must not be changed while the buttons are made.
    const MissionRecord* record = nullptr;
    if (DataManager::instance)
        for (const MissionRecord& each : DataManager::instance->missionsData)
            if (each.ID == mission->ID) record = &each;
    for (int n = 1; n <= levels; ++n) {
        Node& button = Spawn(levelTemplate, &Self());
        button.Name = fmt::format("Level-{}", n);
        // Levels count from 1, the list from 0. Where the record has no entry, level 1 is open and
        // the others are locked.
        const LevelRecord level = record && n <= std::ssize(record->levelsData) ? record->levelsData[n - 1]
                                                                                : LevelRecord{n, n != 1, Stars::ZERO};
        if (Node* lock = button.FindChild("Lock")) lock->SetActive(level.isLocked);
        if (auto* control = button.Get<Control>()) control->SetEnabled(!level.isLocked);
        if (Node* title = button.FindChild("Title"))
            if (auto* label = title->Get<Label>()) label->Text = std::to_string(n);
        const int stars = static_cast<int>(level.starsNumber);
        const char* names[] = {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};
        // With 2 stars, indices 0 and 1 are shown and index 2 is hidden.
        for (int star = 0; star < 3; ++star)
            if (Node* shown = button.FindChild(names[star])) shown->SetActive(star < stars);
    }
    Log::Info("New levels have been created");
}

void LevelsTable::OnLateFrame() {
    if (!viewport) return;
    const Rect band = viewport->Need<Widget>().ScreenRect();
    for (Node* button : Self().Children()) {
        const Widget* look = button->Get<Widget>();
        if (!look) continue;
        const Rect at = look->ScreenRect();
        // Only heights are compared, and touching an edge counts as inside: for a band from 200 to
        // 1000, a button from 150 to 200 still shows.
        const bool inside = at.Max().y >= band.Min().y && at.Min().y <= band.Max().y;
        // Switches the widgets and not the node, so the button stays among the children and is
        // measured again next frame.
        for (Widget* part : button->AllInChildren<Widget>(true)) part->SetEnabled(inside);
    }
}

// Dialogs and helpers.

void EscapeEvent::OnFrame() {
    if (Input::KeyPressed(Key::Back)) Escape();
}

void EscapeEvent::Escape() {
    Node* dialog = nullptr;
    ForEachNode(
        [&dialog](Node& node) {
            // Keeps the first match when several nodes share the name.
            if (!dialog && node.Name == "ExitConfirmDialog") dialog = &node;
        },
        true);
    if (dialog) return dialog->SetActive(true);
    // With no dialog and an empty name, the key does nothing.
    if (!sceneName.empty()) Scenes::Load(sceneName);
}

void ConfirmDialog::Show() {
    // Made active before the animator gets its trigger. The animator and the overlay are both
    // optional.
    Self().SetActive(true);
    if (auto* animator = Self().Get<Animator>()) animator->SetTrigger("On");
    if (Animator* overlay = blackOverlay ? blackOverlay->Get<Animator>() : nullptr) overlay->SetBool("Running", true);
}

void ConfirmDialog::Hide() {
    // Triggers "Off" but leaves the object itself active.
    if (auto* animator = Self().Get<Animator>()) animator->SetTrigger("Off");
    if (Animator* overlay = blackOverlay ? blackOverlay->Get<Animator>() : nullptr) overlay->SetBool("Running", false);
}

void AudioSources::OnCreate() {
    // Same rule as in DataManager: the first one stays, and a later one goes before it can replace
    // `instance`.
    if (instance && instance.Get() != this) return Self().DestroyNow();
    instance = this;
    Self().MakePersistent();
}

void Logo::OnStart() {
    After("Main", sleepTime, [] { Scenes::Load("Main"); });
}

void Destroy::OnStart() { Self().Destroy(time); }

} // namespace chirpo::GameDrawLine
