/*
 * Follows the mission records from memory to file and back, then through a wired menu scene. The
 * scene's missions decide how many records there must be and how many levels each holds; the
 * stored file is fitted to that shape and written again. The second test is one long sequence on a
 * single DataManager, so each step starts from the state and file the step before left behind.
 */
#include "engine/base/assets.h"
#include "minigames/draw_line/menus.h"
#include "platform/files.h"
#include "tests/support/play.h"

namespace chirpo::GameDrawLine {
namespace {

// The second record has one level where the scene's second mission has two; that mismatch is what
// the fitting test relies on.
const std::vector<MissionRecord> kRecords{
    {1, false, {{1, false, Stars::THREE}, {2, false, Stars::ONE}, {3, true, Stars::ZERO}}},
    {2, true, {{1, true, Stars::ZERO}}},
};

/// A menu scene with two missions, of three levels and of two.
void WireMenu(Node& scene) {
    for (int id = 1; id <= 2; ++id) {
        Node& node = scene.AddChild("Mission-" + std::to_string(id));
        node.Tag = "GameTag1";
        LevelsManager& levels = node.Add<LevelsManager>();
        levels.levels.resize(id == 1 ? 3 : 2);
        Mission& mission = node.Add<Mission>();
        mission.levelsManagerComponent = levels;
        node.AddChild("Lock");
    }
    scene.AddChild("Data").Add<DataManager>();
    scene.AddChild("List").Add<Missions>();
}

} // namespace

TEST(DrawLineMenus, RecordsComeBackAsTheyWentInAndADamagedFileIsRefused) {
    for (const SerilizationMethod method : {SerilizationMethod::BINARY, SerilizationMethod::XML}) {
        const std::string written = WriteRecords(kRecords, method);
        EXPECT_EQ(ReadRecords(written, method), kRecords);
        // Cutting off three characters leaves a valid start with a broken end, so a reader that
        // stops checking early would be caught.
        for (const std::string& damaged : {written.substr(0, written.size() - 3), std::string("junk"), std::string()})
            EXPECT_FALSE(ReadRecords(damaged, method)) << static_cast<int>(method);
    }
    EXPECT_FALSE(ReadRecords(WriteRecords(kRecords, SerilizationMethod::XML), SerilizationMethod::BINARY));
}

TEST(DrawLineMenus, TheFileStartsWithTheFirstMissionOpenKeepsWhatFitsAndResets) {
    Driver app({.ads = false, .wire = WireMenu});
    DataManager& data = *DataManager::instance;
    const std::string path = data.FilePath();
    ASSERT_EQ(data.missionsData.size(), 2u) << "made from the scene's missions";
    EXPECT_FALSE(data.missionsData[0].isLocked);
    EXPECT_TRUE(data.missionsData[1].isLocked);
    EXPECT_FALSE(data.missionsData[1].levelsData[0].isLocked) << "each mission's first level is open";
    EXPECT_FALSE(NodeNamed("Mission-1/Lock").IsActive());
    EXPECT_TRUE(NodeNamed("Mission-2/Lock").IsActive());

    // A stored first mission that fits is kept; the second's levels no longer match, so it starts afresh.
    ASSERT_TRUE(Files::Write(path, WriteRecords(kRecords, SerilizationMethod::BINARY)));
    // Reads the file again in the running scene, so the records just written meet the missions
    // already there.
    data.PrepareMissionsData();
    EXPECT_EQ(data.missionsData[0], kRecords[0]);
    EXPECT_EQ(data.missionsData[1].levelsData.size(), 2u);
    EXPECT_EQ(ReadRecords(*ReadFile(path), SerilizationMethod::BINARY), data.missionsData) << "written back";

    data.ResetGameData();
    EXPECT_EQ(data.missionsData[0].levelsData[0].starsNumber, Stars::ZERO);
    // The kept record had level 2 open with one star, so finding it locked shows that the reset
    // clears progress as well as stars.
    EXPECT_TRUE(data.missionsData[0].levelsData[1].isLocked);
    EXPECT_FALSE(data.missionsData[0].isLocked);

    ASSERT_TRUE(Files::Write(path, "damaged"));
    data.PrepareMissionsData();
    EXPECT_FALSE(data.missionsData[0].isLocked) << "a damaged file reads as none";
    // The file must hold readable records again, so the damage does not last until the next load.
    EXPECT_EQ(ReadRecords(*ReadFile(path), SerilizationMethod::BINARY), data.missionsData);
}

} // namespace chirpo::GameDrawLine
