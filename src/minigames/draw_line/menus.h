#pragma once

#include "engine/scene/scenes.h"
#include "minigames/draw_line/missions.h"

#include <optional>

/// The dot puzzle's menus: the mission list with its locks, the level table with its stars, the file that keeps them,
/// and the dialogs and small helpers of a menu scene. The game itself opens at the mission and level where the child
/// stands, so no scene of the app holds these; they are kept ready for one that would.
namespace chirpo::GameDrawLine {

enum class Stars { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

struct LevelRecord {
    int ID = 1;
    bool isLocked = true;
    Stars starsNumber = Stars::ZERO;
    bool operator==(const LevelRecord&) const = default;
};

struct MissionRecord {
    int ID = 1;
    bool isLocked = true;
    std::vector<LevelRecord> levelsData;
    bool operator==(const MissionRecord&) const = default;
};

/// The two ways the records are written; each reads only its own.
enum class SerilizationMethod { BINARY = 0, XML = 1 };
std::string WriteRecords(const std::vector<MissionRecord>& records, SerilizationMethod method);
/// Nothing for a file that is damaged or of the other kind.
std::optional<std::vector<MissionRecord>> ReadRecords(std::string_view bytes, SerilizationMethod method);

/// Keeps the missions' locks and stars in the data folder. One lives across scenes; a second destroys itself.
class DataManager : public Component {
public:
    static inline Ref<DataManager> instance;
    std::string fileName = "draw-lines";
    SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
    std::vector<MissionRecord> missionsData;

    std::string FilePath() const;
    /// Default records from the scene's missions, merged with the file's where their levels agree, written back when
    /// any default was taken.
    void PrepareMissionsData();
    void ResetGameData();

private:
    void OnCreate() override;
    std::vector<Mission*> SceneMissions() const;
    void Save() const;
};

/// The mission list: each mission's button is locked as its record says, or all are open.
class Missions : public Component {
public:
    bool enableLockFeature = true;

private:
    void OnStart() override;
};

/// One level's button in the table; its `ID` comes from its name, "Level-" and a number, when it is −1.
class TableLevel : public Component {
public:
    int ID = -1;

private:
    void OnCreate() override;
};

/// The wanted mission's levels, a button each from `levelTemplate`, with their locks and stars. Buttons outside the
/// visible band of `viewport` are not drawn while it scrolls.
class LevelsTable : public Component {
public:
    Template levelTemplate;
    Ref<Node> viewport;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Opens "ExitConfirmDialog" when there is one, else loads `sceneName`.
class EscapeEvent : public Component {
public:
    std::string sceneName;

    void Escape();

private:
    void OnFrame() override;
};

/// Shows and hides itself through its animator's "On" and "Off", with the black overlay's "Running".
class ConfirmDialog : public Component {
public:
    Ref<Node> blackOverlay;

    void Show();
    void Hide();
};
class AwesomeDialog : public ConfirmDialog {};

/// The one sound object of the menus, kept across scenes.
class AudioSources : public Component {
public:
    static inline Ref<AudioSources> instance;

private:
    void OnCreate() override;
};

/// Loads "Main" after `sleepTime` seconds.
class Logo : public Component {
public:
    float sleepTime = 5;

private:
    void OnStart() override;
};

/// Removes its object after `time` seconds.
class Destroy : public Component {
public:
    float time = 1;

private:
    void OnStart() override;
};

} // namespace chirpo::GameDrawLine
