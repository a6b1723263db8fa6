/*
 * Drives the dressing room through its buttons and checks what the pet wears afterwards and what
 * the preferences hold. A confirmed outfit is stored, and the PlayerDress of the scene loaded next
 * reads it back, so the tests change scene before they look at a garment. A garment counts as worn
 * when its node is active and, where the picture matters, when its first surface carries the
 * expected texture.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "rooms/dress_up/ui_dress_up.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {
namespace {

// The wait comes before each tap, not just the first, so a button that is briefly out of reach
// between two presses does not fail the test.
void Press(Driver& app, const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        app.UntilReachable(button, 5);
        app.Tap(button);
    }
}

Node& Garment(const char* name) { return Find<PlayerDress>()->Self().Child(name); }
// An inactive garment answers false before its mesh is looked up.
bool Shows(Node& garment, const std::string& picture) {
    return garment.IsActive() && garment.Need<SkinnedMesh>().Surfaces[0].material.texture == LoadTexture(picture);
}

TEST(DressUp, AnOutfitChosenFromTheYardIsWornInTheSecondHubAndOtherRooms) {
    Driver app({.ads = false, .scene = "GameScene"});
    Press(app, "GoDressUp");
    app.UntilScene("SceneDressUp", 5);
    Press(app, "ButtonRight", 3);
    Press(app, "ButtonSure");
    EXPECT_TRUE(Find<UIDressUp>()->current->IsActive());
    // Browsing on after ButtonSure must not change the choice: the suit checked below is still the
    // confirmed one.
    Press(app, "ButtonLeft");
    Press(app, "ButtonClose");
    app.UntilScene("GameScene2", 5);
    app.Step(2);
    EXPECT_TRUE(Shows(Garment("Suit"), "outfits/Sailor"));
    EXPECT_FALSE(Garment("Crown").IsActive());
    app.Load("SceneKitchen");
    EXPECT_TRUE(Garment("SailorCap").IsActive());
}

TEST(DressUp, AStoredOutfitOutsideTheListIsClampedAndBrowsingWraps) {
    Driver app({.ads = false, .scene = "SceneDressUp"});
    // The number is written before the load because the pet is dressed as the scene starts.
    PlayerPrefsKey::SetPlayerCurrentDress(99);
    app.Load("SceneBedRoom");
    EXPECT_TRUE(Shows(Garment("Suit"), "outfits/Bee"));
    app.Load("SceneDressUp");
    // The hub goes with the outfit: the clamped last one leads to GameScene2, and number 0,
    // confirmed below, leads to GameScene.
    EXPECT_EQ(PlayerPrefsKey::LoadSceneName(), "GameScene2");
    Press(app, "ButtonRight");
    EXPECT_EQ(Find<PlayerDressUp>()->tag, 0);
    Press(app, "ButtonSure");
    EXPECT_EQ(PlayerPrefsKey::LoadSceneName(), "GameScene");
    PlayerPrefsKey::SetPlayerCurrentDress(-4);
    app.Load("SceneDressUp");
    EXPECT_EQ(Find<PlayerDressUp>()->tag, 0);
}

TEST(DressUp, ThePoodleIsDyedOnItsOneModel) {
    Driver app({.pet = "Poodle", .ads = false, .scene = "SceneDressUp"});
    Press(app, "ButtonLeft");
    Press(app, "ButtonSure");
    Press(app, "ButtonClose");
    app.UntilScene("GameScene", 5);
    app.Step(2);
    EXPECT_TRUE(Shows(Garment("Wool"), "outfits/Mermaid_wool"));
    EXPECT_EQ(Find<PlayerDress>()->eyesIndex, 3);
}

TEST(DressUp, APetThatLeavesOpensItsEyesExceptInTheBedroom) {
    Driver app({.pet = "Dalmatian", .ads = false, .scene = "SceneKitchen"});
    // The weight is what shape 7 must hold after disabling: reset from 100 to 0 in the kitchen,
    // left at 100 in the bedroom.
    for (const auto& [scene, weight] : {std::pair{"SceneKitchen", 0}, {"SceneBedRoom", 100}}) {
        app.Load(scene);
        app.Step(2);
        PlayerDress& dress = *Find<PlayerDress>();
        dress.meshrender->SetBlendShape(7, 100);
        dress.SetEnabled(false);
        EXPECT_EQ(dress.meshrender->BlendShape(7), weight) << scene;
    }
    EXPECT_EQ(PlayerDress::EyesIndexFor("Chirpo Cow"), -1);
    EXPECT_EQ(PlayerDress::EyesIndexFor("Chirpo Seal"), 4);
}

} // namespace
} // namespace chirpo
