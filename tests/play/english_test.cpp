/*
 * Checks the English hub: how it is entered and left, and its letter board. The hub goes back to
 * the scene recorded on the way in, or to the living room when it was started directly. Within it
 * the main panel and the letter corner replace each other, and the back key leaves the corner
 * before it leaves the hub.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "learning/english_menu_ui.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

// The letter becomes part of a node path, so it must name an existing cell.
std::string CellOf(const std::string& letter) {
    return NodeNamed("LetterFrame/" + letter + "/Sprite").Need<Image>().Shown();
}

} // namespace

TEST(EnglishHub, OpensFromTheYardAndGoesBackThereWhateverWasOpenedOnTheWay) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "StudyEnglish");
    app.UntilScene("EnglishStudyMain", 3);
    EXPECT_EQ(*PlayerPrefsKey::previousSceneName, "GameScene");
    // Both sides are compared so that the test holds whether or not the lesson's scene exists.
    EXPECT_EQ(IsReachable("RunnerGame"), Scenes::Exists("EnglishLetterRunner")) << "shown once its lesson is there";
    EXPECT_EQ(IsReachable("WordGame"), Scenes::Exists("WordGame"));

    TapWhenReachable(app, "StudyNumber");
    EXPECT_FALSE(NodeNamed("MainPanel").IsActive());
    for (const char* shown : {"NumberPanel", "NumberCamera", "LetterObj"}) EXPECT_TRUE(NodeNamed(shown).IsActive());
    app.PressKey(Key::Back);
    EXPECT_TRUE(NodeNamed("MainPanel").IsActive()) << "the back key leaves the letter corner first";
    for (const char* hidden : {"NumberPanel", "NumberCamera", "LetterObj"}) EXPECT_FALSE(NodeNamed(hidden).IsActive());

    app.Tap("Back");
    app.UntilScene("GameScene", 3);
}

TEST(EnglishHub, BackWithoutTheYardLeadsToTheLivingRoom) {
    Driver app({.ads = false, .scene = "EnglishStudyMain"});
    app.PressKey(Key::Back);
    app.UntilScene("SceneLivingRoom", 3);
}

TEST(EnglishHub, TheLetterBoardMarksFoundLettersAndIgnoresOthers) {
    Driver app({.ads = false, .scene = "EnglishStudyMain"});
    EnglishMenuUI& menu = *EnglishMenuUI::main;
    app.Tap("StudyNumber");
    EXPECT_EQ(CellOf("Q"), "english/cell");
    // Marking a letter a second time must leave it marked, not switch it back.
    for (int twice = 0; twice < 2; ++twice) menu.setLetterBg("Q");
    EXPECT_EQ(CellOf("Q"), "english/cell_found");
    EXPECT_EQ(CellOf("P"), "english/cell");
    // Each of these could go wrong as part of a path: "../Q" climbs out of the frame, and "q"
    // differs from a cell in case alone. The count over A to Z then finds Q and nothing else.
    for (const char* nothing : {"", "q", "AB", "LetterFrame", "../Q"}) menu.setLetterBg(nothing);
    int found = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) found += CellOf(std::string(1, letter)) == "english/cell_found";
    EXPECT_EQ(found, 1);

    app.Tap("ShowMainPanel");
    app.Tap("Back");
    app.UntilScene("SceneLivingRoom", 3);
    app.Step();
    EXPECT_FALSE(EnglishMenuUI::main) << "a switcher that has gone is no longer the scene's";
}

} // namespace chirpo
