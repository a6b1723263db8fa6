/*
 * Plays the farm from planting to sale and checks experience, coins, locked fields and the way
 * back to the yard. A plant's state lives in the preferences under its field's name, so a test can
 * set up a farm by writing them and then loading the scene, in that order. A crop goes through
 * three needs, each served by one call of Tend, before Sell can take it from Field1.
 */
#include "rooms/farm/farm.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Waits for the one need that the plant has, and serves it.
void Tend(Driver& app) {
    std::string need;
    // A failed assertion returns from this helper alone, and the calling test runs on.
    ASSERT_TRUE(app.Until(
        [&] {
            for (const char* name :
                 {"PlantToWatering", "PlantToFertilization", "PlantToInsecticide", "PlantToSunlight"})
                if (FindNode(name)) need = name;
            return !need.empty();
        },
        4));
    app.Tap(need);
    // The pause lets the serving finish, or the next call could find the same button again.
    app.Wait(4.2f);
}

void Sell(Driver& app) {
    app.Tap("Field1");
    app.Tap("SellThePlant");
    app.Wait(2.2f);
}

} // namespace

TEST(Farm, AChildGrowsWheatSellsItAndSeesItInTheHouse) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoFarm");
    app.UntilScene("SceneFarm", 2);
    app.Tap("ButtonSelectPlant:3");
    app.Tap("Field1");
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 90);
    Tend(app);
    // Reloading between two needs shows that growth resumes from the preferences: two more rounds
    // of tending finish the plant.
    app.Load("SceneFarm");
    EXPECT_EQ(Find<FarmField>()->CurrentPlantType, 1) << "the plant is kept";
    Tend(app);
    Tend(app);
    Sell(app);
    // Planting left 90, and growing and selling the wheat bring it to 100.
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 100);

    const int coins = PlayerPrefsKey::GetGameCoins();
    for (const char* coin : {"Coin1", "Coin2", "Coin3"}) app.Tap(coin);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 3);
    EXPECT_FALSE(PlayerPrefsKey::GetFameIsUse("Field1")) << "a tap on a coin plants nothing";

    app.Tap("ButtonFarmHouse");
    app.Step(2);
    // This must be an assertion that stops the test, because the next line uses the node.
    ASSERT_TRUE(FindNode("Count:wheat"));
    EXPECT_EQ(FindNode("Count:wheat")->GetInChildren<Label>()->Text, "1");
    EXPECT_FALSE(FindNode("Count:corn"));
    app.Tap("ButtonClose");
    app.UntilScene("SceneFarm", 1);
    app.Tap("ButtonClose");
    app.UntilScene("GameScene", 1);
}

TEST(Farm, LeadsBackToTheYardByNameEvenWhenTheHubIsTheOtherOne) {
    Driver app({.ads = false, .scene = "SceneFarm"});
    Prefs::SetString("LoadSceneName", "GameScene2");
    app.Load("SceneFarm");
    app.Tap("ButtonClose");
    app.UntilScene("GameScene", 3);
}

TEST(Farm, TheLastFieldOpensAtExactlyItsPriceAndNoneAfterIt) {
    Driver app({.ads = false, .scene = "SceneFarm"});
    // The key is written in its stored spelling, which is the one that GetFameFieldUnLockNum
    // reads.
    Prefs::SetInt("FarmFieldUnLuckNum", 5);
    // The price is 90: with 89 the alarm appears and the count stays at 5, with exactly 90 the
    // field opens and nothing is left.
    PlayerPrefsKey::SetFameExpNum(89);
    app.Load("SceneFarm");
    app.Tap("OpenNewField");
    EXPECT_TRUE(app.Until([] { return FindNode("Alarm") != nullptr; }, 2.5f));
    EXPECT_EQ(PlayerPrefsKey::GetFameFieldUnLockNum(), 5);

    PlayerPrefsKey::SetFameExpNum(90);
    app.Tap("OpenNewField");
    app.Wait(2.2f);
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 0);
    EXPECT_FALSE(FindNode("locked"));

    PlayerPrefsKey::SetFameExpNum(100);
    app.Load("SceneFarm");
    EXPECT_FALSE(FindNode("OpenNewField"));
    // The method is called directly because its button is gone. It must refuse by itself, keeping
    // 6 fields and all 100 points.
    Find<Farm>()->OpenNewField();
    EXPECT_EQ(PlayerPrefsKey::GetFameFieldUnLockNum(), 6);
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 100);
}

TEST(Farm, OnlyABareFarmIsPlantedWithoutExperience) {
    Driver app({.ads = false, .scene = "SceneFarm"});
    Prefs::SetInt("FarmFieldUnLuckNum", 2);
    PlayerPrefsKey::SetFameExpNum(4);
    app.Load("SceneFarm");
    app.Tap("Field4");
    EXPECT_FALSE(PlayerPrefsKey::GetFameIsUse("Field4")) << "it is locked";
    // With 4 points the first planting goes through because the farm is bare, and it takes what
    // there is, down to 0. Field2 then has neither reason to be planted.
    app.Tap("Field1");
    app.Tap("Field2");
    EXPECT_TRUE(PlayerPrefsKey::GetFameIsUse("Field1"));
    EXPECT_FALSE(PlayerPrefsKey::GetFameIsUse("Field2"));
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 0);
}

TEST(Farm, AStoredPlantOutsideTheListsIsRipeBeets) {
    Driver app({.ads = false, .scene = "SceneFarm"});
    PlayerPrefsKey::SetFameIsUse("Field1", 1);
    // Both 42 and 7 lie past the ends of their lists. The plant is still sold as one of crop 0,
    // and the sale adds 40 to the 20 points.
    PlayerPrefsKey::SetFameTagNum("Field1", 42);
    PlayerPrefsKey::SetFameTypeNum("Field1", 7);
    PlayerPrefsKey::SetFameExpNum(20);
    app.Load("SceneFarm");
    Sell(app);
    EXPECT_EQ(PlayerPrefsKey::GetFameFieldPlantNum(0), 1);
    EXPECT_EQ(PlayerPrefsKey::GetFameExpNum(), 60);
}

} // namespace chirpo
