/*
 * Follows a zoo visit from the food shop to the park: buying food takes coins and writes a time
 * stamp and an animal number to Prefs, a countdown runs, and the animal then arrives and is marked
 * as shown. Because that state lives in Prefs, it outlasts scene changes, and several tests write
 * it by hand and load the scene again to start in the middle of the story. Other tests check
 * prices and rewards, midnight and month ends, drawing cost and failed photos.
 */
#include "rooms/zoo/zoo_animal_controller.h"
#include "rooms/zoo/zoo_controller.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "kit/detail_switch.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "rooms/photo/screen_shot_control.h"
#include "rooms/zoo/zoo_visit.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

std::string Countdown() { return FindNode("ShowAnimalTime")->Need<Label>().Text; }

std::string ShownCoins(const char* pill) { return FindNode(pill)->GetInChildren<Label>()->Text; }

/// Waits for the target, and for its panel to finish popping up.
void TapWhenThere(Driver& app, const std::string& target) {
    app.UntilReachable(target, 5);
    app.Wait(0.4f);
    app.Tap(target);
}

// Taps through the shop to a food, whether or not the purse can pay. Foods lie three to a page, so
// food 4 needs 4 / 3 = 1 tap on Next, food 8 needs two and foods 0 to 2 none.
void BuyFood(Driver& app, int food) {
    TapWhenThere(app, "ClickFoodPots");
    app.Wait(0.5f);
    for (int page = 0; page < food / 3; ++page) {
        TapWhenThere(app, "ChangeFoods:Next");
        app.Wait(0.6f);
    }
    TapWhenThere(app, "ClickFood:" + std::to_string(food));
}

} // namespace

TEST(Zoo, AChildFeedsATigerMeetsItTakesItsPhotoAndFindsItInThePark) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoZoo");
    app.UntilScene("SceneZoo", 2);
    // An old visit's stamp, which the new one must replace before it is first read.
    Prefs::SetString("ZooAnimalTime", "3-100");
    Prefs::SetInt("ZooTime", 1);
    const int coins = PlayerPrefsKey::GetGameCoins();
    BuyFood(app, 4);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - 70);
    EXPECT_EQ(ShownCoins("Coins"), std::to_string(coins - 70));
    EXPECT_EQ(Prefs::GetInt("AnimalShow"), 1);
    // The stamp is the month, then the day times 86400 plus the seconds of the day: 5 * 86400 +
    // 36000 = 468000. The last digit is left open, so up to nine seconds may pass on the way to
    // the purchase.
    EXPECT_TRUE(Prefs::GetString("ZooAnimalTime").starts_with("3-46800")) << "March, the 5th at ten";
    app.Step(2);
    // Read against the old stamp, the minute would have been long over and the tiger here at once.
    EXPECT_FALSE(FindNode("Tiger")) << "the first count waits for the stamp";
    EXPECT_EQ(Countdown(), "01:00");
    EXPECT_TRUE(FindNode("food_meat"));

    // The visit keeps counting while the child is away.
    app.Wait(20);
    app.Tap("BackToOutScene");
    app.UntilScene("GameScene", 1);
    GoFromYard(app, "GoZoo");
    app.UntilScene("SceneZoo", 2);
    app.Step(2);
    // Twenty of the sixty seconds have gone, and the trip back takes some more. Comparing text
    // works because both sides are two digits, a colon and two digits.
    EXPECT_GT(Countdown(), "00:30");
    EXPECT_LE(Countdown(), "00:40");
    EXPECT_TRUE(FindNode("food_meat")) << "the food is put out again";

    ASSERT_TRUE(app.Until([] { return FindNode("Tiger") != nullptr; }, 40));
    EXPECT_TRUE(FindNode("SpawnEffect")) << "it arrives in a shower of stars";
    // The arrival moves the visit on: the animal is marked as met, becomes the last visitor and is
    // no longer pending.
    EXPECT_EQ(Prefs::GetInt("AnimalHasShown4"), 1);
    EXPECT_EQ(Prefs::GetInt("AnimalShowIDAlready"), 4);
    EXPECT_EQ(Prefs::GetInt("AnimalShow"), 0);
    EXPECT_EQ(Prefs::GetInt("ZooTime"), 1);
    EXPECT_FALSE(FindNode("AniShowTime"));
    EXPECT_FALSE(FindNode("food_meat")) << "it ate it";
    app.Wait(4.5f);
    Node& tiger = *FindNode("Tiger");
    EXPECT_EQ(tiger.Position().y, 0) << "it stands on the ground";
    EXPECT_LT(Distance(tiger.Child("Body").Position(), tiger.Position()), 1e-3f) << "it walked all the way in";

    ZooController& zoo = *Find<ZooController>();
    app.Tap("Tiger/Body");
    EXPECT_TRUE(tiger.Child("Body").Need<Animator>().IsPlaying("tap"));
    app.UntilReachable("TakeScreenShot", 2);
    // Lets the first pose end, so that the one checked next can come only from the tap in the
    // frame.
    app.Wait(1.5f);
    ASSERT_FALSE(tiger.Child("Body").Need<Animator>().IsPlaying("tap"));
    app.Tap("TakeShotPanel/CutOut");
    EXPECT_TRUE(tiger.Child("Body").Need<Animator>().IsPlaying("tap")) << "a tap in the frame makes it pose";
    EXPECT_FALSE(FindNode("FoodShelf")) << "and not on the trough behind";
    TapWhenThere(app, "TakeScreenShot");
    app.UntilReachable("SaveScreenShot", 2);
    app.Wait(0.4f);
    ASSERT_TRUE(zoo.tempTexture);
    EXPECT_EQ(zoo.tempTexture->Size(), Vec2(594, 480)) << "the cut-out of the middle";
    // The exact centre of 594 by 480, where the coat has far more red than blue.
    const Color middle = zoo.tempTexture->Pixels().At(297, 240);
    EXPECT_GT(middle.r, middle.b + 0.2f) << "the tiger fills the middle of its photo";
    app.Tap("SaveScreenShot");
    EXPECT_TRUE(zoo.tempPath.starts_with(Files::PathOf("Chirpo_Camera_2026-03-05-10-01-"))) << zoo.tempPath;
    EXPECT_TRUE(zoo.tempPath.ends_with(".png"));
    const TexturePtr saved = ScreenShotControl::GetTextureFromPath(zoo.tempPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Size(), Vec2(594, 480));
    app.Tap("ClosePhoto");
    EXPECT_TRUE(app.Until([&] { return !zoo.IsCloseAnimal; }, 1));

    TapWhenThere(app, "GoToAnimalZoo");
    app.UntilScene("SceneZooAnimal", 2);
    app.Step(2);
    ZooAnimalController& park = *Find<ZooAnimalController>();
    // The park holds the animals marked as shown, and here that is the tiger alone.
    for (const char* other : {"Elephant", "Zebra", "Crocodile"}) EXPECT_FALSE(FindNode(other)) << other;
    ASSERT_TRUE(FindNode("Tiger"));
    Node& inPen = *FindNode("Tiger");
    const Vec3 pen = FindNode("Pen:Tiger")->Position();
    Vec3 start = inPen.Position(), farthest;
    for (int second = 0; second < 30; ++second) {
        app.Wait(1);
        const Vec3 off = inPen.Position() - pen;
        // Kept axis by axis, so the two limits below describe a square around the pen's middle,
        // tested at each second sampled.
        farthest = glm::max(farthest, glm::abs(off));
    }
    EXPECT_NEAR(inPen.Position().y, 0, 1e-3f) << "it fell onto the ground";
    EXPECT_EQ(inPen.Need<AnimalAIControl>().moveDirection.y, 0) << "and its fall ended there";
    EXPECT_GT(Distance(inPen.Position(), start), 0.01f) << "it wanders";
    EXPECT_LE(farthest.x, 0.96f);
    EXPECT_LE(farthest.z, 0.96f);

    app.Drag("Tiger/Body", "100,200", 0.3f);
    EXPECT_TRUE(inPen.Need<AnimalAIControl>().IsEnabled()) << "a press that slid off it leaves it be";
    EXPECT_FALSE(park.IsMove);
    app.Tap("Tiger/Body");
    EXPECT_TRUE(park.IsMove);
    EXPECT_FALSE(inPen.Need<AnimalAIControl>().IsEnabled());
    start = inPen.Position();
    EXPECT_TRUE(inPen.Need<DetailSwitch>().ShowsFar()) << "across the park it wears its lighter skin";
    TapWhenThere(app, "TakeScreenShot");
    EXPECT_FALSE(inPen.Need<DetailSwitch>().ShowsFar()) << "and its full one for the close-up";
    EXPECT_TRUE(inPen.Child("Body/Skin").IsActive());
    TapWhenThere(app, "ClosePhoto");
    EXPECT_TRUE(app.Until([&] { return !park.IsMove; }, 2.5f));
    EXPECT_FALSE(park.tempBytes);
    EXPECT_LT(Distance(inPen.Position(), start), 1e-3f) << "it held still for its photo";
    EXPECT_TRUE(inPen.Need<AnimalAIControl>().IsEnabled());

    app.Tap("BackToZoo");
    app.UntilScene("SceneZoo", 1);
    app.Step(2);
    EXPECT_TRUE(FindNode("Tiger")) << "the last visitor is shown again";
    EXPECT_FALSE(FindNode("SpawnEffect")) << "without the stars of an arrival";
    app.Tap("BackToOutScene");
    app.UntilScene("GameScene", 1);
}

TEST(Zoo, TheShopPagesChargesExactlyRefusesWhatItCannotSellAndAVideoPaysBothLabels) {
    Driver app({.ads = false, .scene = "SceneZoo"});
    ZooController& zoo = *Find<ZooController>();
    BuyFood(app, 8);
    const int left = PlayerPrefsKey::GetGameCoins();
    TapWhenThere(app, "ClickFoodPots");
    app.Wait(0.5f);
    // The purchase above ended on the third page, so 0 shows that the shelf was turned back.
    EXPECT_EQ(zoo.FoodBoxIndex, 0) << "the shelf opens on its first page";
    EXPECT_FALSE(FindNode("ChangeFoods:Previous"));
    app.Tap("ChangeFoods:Next");
    app.Wait(0.6f);
    EXPECT_TRUE(FindNode("ChangeFoods:Previous"));

    // Adding the difference sets the purse to exactly 69, one short of the price of 70.
    PlayerPrefsKey::AddGameCoins(69 - left);
    app.Tap("ClickFood:5");
    EXPECT_TRUE(FindNode("NoCoinPanel"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 69);
    EXPECT_EQ(Prefs::GetInt("AnimalShowID"), 8);
    // A video that fails to show still pays 10, while one that was skipped pays nothing.
    zoo.OnVideoAdsShowFailure("rewardedVideo", "NotReady", "no fill");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 79);
    EXPECT_EQ(ShownCoins("Coins"), "79");
    EXPECT_EQ(ShownCoins("Wallet"), "79") << "the shop's label follows the reward too";
    zoo.OnVideoAdsShowComplete("rewardedVideo", VideoCompletion::Skipped);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 79);

    // Foods run from 0 to 8, so these are one past the end, one before the start and one far off.
    for (const int unknown : {9, -1, 40}) {
        zoo.ClickFood(unknown);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 79) << unknown;
        EXPECT_EQ(Prefs::GetInt("AnimalShowID"), 8) << unknown;
    }
    PlayerPrefsKey::AddGameCoins(-9);
    app.Step();
    TapWhenThere(app, "ClickFood:5");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0) << "exactly the price is enough";
    EXPECT_EQ(Prefs::GetInt("AnimalShowID"), 5) << "a new purchase takes the pending visit's place";
}

TEST(Zoo, AVideoWatchedToItsEndPaysForTheFood) {
    Driver app({.scene = "SceneZoo"});
    // Ten short of the food's price of 60, which is just what a watched video adds.
    PlayerPrefsKey::AddGameCoins(50 - PlayerPrefsKey::GetGameCoins());
    BuyFood(app, 0);
    TapWhenThere(app, "OnClickAds");
    ASSERT_TRUE(app.Until([] { return PlayerPrefsKey::GetGameCoins() == 60; }, 60));
    app.Step();
    EXPECT_FALSE(FindNode("NoCoinPanel"));
    TapWhenThere(app, "ClickFood:0");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    EXPECT_EQ(Prefs::GetInt("AnimalShow"), 1);
}

TEST(Zoo, NumbersFromTheSavedGameThatFitNoAnimalAreIgnored) {
    Driver app({.ads = false, .scene = "GameScene"});
    // Numbers 0 to 8 name animals, so 12 and -3 fit none, and the scene must leave the pending
    // visit as it was.
    Prefs::SetInt("AnimalShowIDAlready", 12);
    Prefs::SetInt("AnimalShow", 1);
    Prefs::SetInt("AnimalShowID", -3);
    Prefs::SetString("ZooAnimalTime", "3-1");
    app.Load("SceneZoo");
    app.Step(3);
    EXPECT_FALSE(Find<ZooController>()->CurrentAnimal);
    EXPECT_FALSE(Find<ZooController>()->CurrentFood);
    EXPECT_EQ(Prefs::GetInt("AnimalShow"), 1) << "nothing is lost";

    Prefs::SetInt("AnimalShowID", 2);
    // The letter o among the digits must make the whole stamp void, not let the digits before it
    // pass for a time.
    Prefs::SetString("ZooAnimalTime", "3-4680o0");
    app.Load("SceneZoo");
    app.Wait(2);
    EXPECT_EQ(Countdown(), "00:00") << "a stamp that is not numbers is no stamp";
    EXPECT_FALSE(FindNode("Hippo"));
    EXPECT_EQ(Prefs::GetInt("ZooTime"), 0);
}

TEST(Zoo, AVisitRunsPastMidnightAndAMonthsEndMakesItDueAtTheNextVisit) {
    {
        Driver night({.ads = false, .clock = "2026-03-05T23:59:30", .scene = "SceneZoo"});
        BuyFood(night, 0);
        // Midnight falls within the minute: a purchase at 23:59:30 is stamped 5 * 86400 + 86370,
        // and 60 seconds later the count is 6 * 86400 + 30, so the change of day costs the visit
        // nothing. Absence after 57 seconds and arrival within 3 more pin the full minute.
        night.Wait(57);
        EXPECT_FALSE(FindNode("Elephant"));
        EXPECT_TRUE(night.Until([] { return FindNode("Elephant") != nullptr; }, 3));
        EXPECT_EQ(Calendar::Now().day, 6);
    }
    Driver month({.ads = false, .clock = "2026-03-31T23:59:40", .scene = "SceneZoo"});
    // Across the month's end the count falls from day 31 back to day 1, so the minute can no
    // longer be measured by subtraction. The countdown rests at zero, and the visit falls due at
    // the next load.
    BuyFood(month, 1);
    month.Wait(30);
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_FALSE(FindNode("Zebra"));
    month.Load("SceneZoo");
    month.Step(2);
    EXPECT_TRUE(FindNode("Zebra")) << "it comes when the yard opens in the new month";
}

TEST(Zoo, TheYardWithAVisitorAndTheParkWithAllNineKeepWithinTheFramesBudget) {
    // The poodle, whose wool makes it the heaviest pet, beside the striped tiger.
    Driver app({.pet = "Poodle", .ads = false, .scene = "SceneZoo"});
    Prefs::SetInt("AnimalShowIDAlready", 4);
    for (int kind = 0; kind < ZooVisit::kKinds; ++kind) Prefs::SetInt("AnimalHasShown" + std::to_string(kind), 1);
    const auto expectWithinBudget = [&](const char* scene) {
        app.Load(scene);
        app.Wait(1);
        const Driver::Benchmark cost = app.Bench(1);
        EXPECT_LE(cost.triangles, 60000) << scene;
        EXPECT_LE(cost.drawCalls, 150) << scene;
    };
    expectWithinBudget("SceneZoo");
    // Shows that the cost was measured with the animal present and not on an empty yard.
    EXPECT_TRUE(FindNode("Tiger"));
    expectWithinBudget("SceneZooAnimal");
    EXPECT_TRUE(FindNode("Crocodile"));
}

TEST(Zoo, APhotoThatCannotBeTakenSaysSoAndKeepsTheViewfinder) {
    Driver app({.ads = false, .scene = "SceneZoo"});
    Prefs::SetInt("AnimalShowIDAlready", 6);
    // A second load, because the scene has to start with the visitor already in Prefs. The
    // controller is looked up after it, as the earlier one went with its scene.
    app.Load("SceneZoo");
    ZooController& zoo = *Find<ZooController>();
    std::string toast;
    Desktop::Toasted.Add(&zoo, [&](const Desktop::Toast& shown) { toast = shown.text; });
    TapWhenThere(app, "Camel/Body");
    app.UntilReachable("TakeScreenShot", 2);
    zoo.CurrentCamera = nullptr;
    app.Tap("TakeScreenShot");
    app.Step(3);
    EXPECT_EQ(toast, "The photo could not be taken");
    EXPECT_FALSE(FindNode("PhotoPanel"));
    EXPECT_TRUE(FindNode("TakeShotPanel"));
    EXPECT_FALSE(zoo.tempBytes);
}

} // namespace chirpo
