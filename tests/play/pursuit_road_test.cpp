/*
 * Plays the chase as a child would and checks what comes of it. A driver loads a scene, presses
 * controls by name and moves time on in frames or seconds, and the tests then read live objects,
 * label texts and stored values. Much of the state is static (the `Instance` pointers, the car's
 * events, the stored values), so a test that plays a scene makes its driver before it touches any
 * of them. Within a test the steps build on each other: later sums in the wallet, scores and death
 * counts rest on the earlier ones. The limit and edge arithmetic is checked without a scene, and
 * the grid has a scene of its own.
 */
#include "ads/mobile_ads_manager.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/grid_test.h"
#include "minigames/pursuit_road/ground_controller.h"
#include "minigames/pursuit_road/hazards.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/screens.h"
#include "minigames/pursuit_road/sharing.h"
#include "platform/advert.h"
#include "platform/desktop.h"
#include "platform/product.h"
#include "tests/support/mini_games.h"

#include <fmt/format.h>

namespace chirpo::PursuitRoad {
namespace {

GameManager& Game() { return *GameManager::Instance; }
GameState State() { return Game().State(); }
// Read afresh from the stored values at each call, so it shows what has been saved, not a number
// on the screen.
int Wallet() { return Prefs::GetInt("MGKIT_COINS"); }

/// What happened to the car, as the chase announces it.
struct Road {
    int hits = 0, deaths = 0;
    Road() {
        // Adds up the amounts of damage, not the number of blows: one blow of 2 makes `hits` 2.
        PlayerController::PlayerTakeDamage.Add([this](int amount) { hits += amount; });
        PlayerController::PlayerDied.Add([this] { ++deaths; });
    }
    // The events are static and outlive this object, while their handlers hold `this`. Without the
    // clearing, a later test's damage would write into a dead Road.
    ~Road() {
        PlayerController::PlayerTakeDamage.Clear();
        PlayerController::PlayerDied.Clear();
    }
};

/// Holds a finger on the right half, so that the car loops and drops grenades, until `done`.
bool Loop(Driver& app, const std::function<bool()>& done, float seconds) {
    app.Down(Vec2(600, 500));
    // The result is kept so that the finger is lifted on a timeout too; otherwise the car would go
    // on looping through the rest of the test.
    const bool reached = app.Until(done, seconds);
    app.Up();
    return reached;
}

/// Until the gift box has counted its coins into the wallet.
void UntilRewarded(GameDriver& app) {
    app.Step(2);
    // A failed ASSERT leaves only this helper: the panel then stays open and the calling test runs
    // on.
    ASSERT_TRUE(app.Until([] { return !Find<RewardUIController>()->isRewarding; }, 8));
    app.Press("HideRewardUI");
}

} // namespace

TEST(PursuitRoad, ABotTakesTheGiftBuysACarAndPlaysARoundWithARevivePaidOnlyInItsOwnCoins) {
    GameDriver app("GamePursuitRoad", true);
    Road road;
    // The wait matters far below: the wreck leads to PreGameOver, with its offer of a revive,
    // because a video is ready.
    ASSERT_TRUE(app.Until([] { return MobileAdsManager::Instance->IsRewardedVideoReady(); }, 10));
    EXPECT_EQ(TextOf("GrabDailyReward/RewardText"), "GRAB YOUR REWARD!") << "the first gift is due at once";

    app.Press("GrabDailyReward");
    app.Wait(1);
    app.PressKey(Key::Back);
    EXPECT_TRUE(IsShown("RewardUI")) << "the gift keeps its panel while it counts";
    UntilRewarded(app);
    // The gift is random, so later sums are written relative to it.
    const int gift = Wallet();
    EXPECT_TRUE(gift >= 20 && gift <= 50 && gift % 5 == 0) << gift;
    // The first 15 characters end after the minutes. The seconds are left out because they depend
    // on how long the counting took.
    EXPECT_EQ(TextOf("GrabDailyReward/RewardText").substr(0, 15), "REWARD IN 05:59");
    app.Tap("GrabDailyReward");
    app.Wait(3);
    EXPECT_EQ(Wallet(), gift) << "one gift in six hours";

    app.Press("WatchRewardedAdToEarnCoin");
    app.Wait(4); // to its end
    UntilRewarded(app);
    ASSERT_EQ(Wallet(), gift + 50) << "a video watched to its end";

    app.Press("ShowCharacterSelectionScene");
    app.Press("Step:1");
    app.Wait(0.6f);
    EXPECT_FALSE(IsShown("SelectCharacter")) << "the second car is for sale";
    EXPECT_EQ(TextOf("PriceText"), "40");
    app.Press("UnlockCharacter");
    // gift + 50 from the video, less the price of 40, leaves gift + 10.
    EXPECT_EQ(Wallet(), gift + 10);
    EXPECT_EQ(Prefs::GetInt("BUMBLE"), 1);
    app.Press("SelectCharacter");
    app.Step(3);
    EXPECT_EQ(Prefs::GetInt("MGKIT_CURRENT_CHARACTER"), 1);
    ASSERT_TRUE(Game().playerController);
    EXPECT_EQ(Game().playerController->Self().Child("Car").Need<Character>().characterName, "BUMBLE");

    app.Press("StartGame");
    ASSERT_TRUE(Loop(
        app, [&] { return road.deaths == 1; }, 90))
        << "the chasers catch a car that only loops";
    EXPECT_EQ(State(), GameState::PreGameOver) << "a rewarded video is ready: the revive is offered";
    // Kept from before the revive, to show below that the revive does not start the score again.
    const int score = ScoreManager::Instance->Score;
    EXPECT_GT(score, 30) << "for the way driven and the loops";
    app.Press("WatchRewardedAdToRecover");
    app.Press("CloseAd");
    app.Step(2);
    EXPECT_EQ(State(), GameState::Playing) << "even a skipped revive video revives";
    EXPECT_TRUE(IsShown("Heart0") && IsShown("Heart1"));
    EXPECT_EQ(Game().playerController->currentHealth, 2);
    EXPECT_GE(ScoreManager::Instance->Score, score) << "the round goes on with its score";
    app.Wait(1);
    EXPECT_NEAR(Game().playerController->Self().Position().y, Game().startPlayerPosition.y, 0.01f)
        << "the revived car falls no more than before it blew up";

    ASSERT_TRUE(Loop(
        app, [&] { return road.deaths == 2; }, 90));
    EXPECT_EQ(State(), GameState::GameOver) << "one revive a round";
    // Two hearts lost before the revive and two after it make 4.
    EXPECT_GE(road.hits, 4);
    app.UntilReachable("RestartGame", 4);
    EXPECT_EQ(TextOf("GameOverUI/Card/Value0"), std::to_string(ScoreManager::Instance->Score));
    EXPECT_EQ(GameManager::GameCount(), 1);
    app.Press("ShowShareUI");
    EXPECT_TRUE(IsShown("ShareUI")) << "the picture of the wreck, to send";
    app.Press("Share");
    app.PressKey(Key::Back);
    EXPECT_FALSE(IsShown("ShareUI"));
    const int coins = Wallet();
    app.Tap("SmallGames");
    app.UntilScene("SmallGamesScene", 2);
    // Not an exact sum, because coins still lying on the road are paid in when the child leaves.
    EXPECT_GE(Wallet(), coins);
    EXPECT_EQ(app.Earned(), 0) << "the chase's coins stay its own";
    EXPECT_FALSE(ScoreManager::Instance) << "what the chase kept goes with it";
}

TEST(PursuitRoad, TwoChasersThatCrashLeaveOneCoinWhichCountsWhenItGoesOrTheChildLeaves) {
    GameDriver app("GamePursuitRoad");
    app.Press("StartGame");
    app.Step(3);
    // The car's place is read at each call, since it drives on between the two crashes. The
    // chasers start 6 apart, well to one side of the car, and are turned opposite ways along x so
    // that they meet each other and not the player.
    const auto crash = [] {
        const Vec3 car = Game().playerController->Self().Position();
        const Template& chaser = GroundController::Instance->enemiesToSpawn[0];
        Spawn(chaser, nullptr, car + Vec3(-40, 0, 60), FromEuler({0, 90, 0}));
        Spawn(chaser, nullptr, car + Vec3(-34, 0, 60), FromEuler({0, -90, 0}));
    };
    crash();
    ASSERT_TRUE(app.Until([] { return Find<CoinController>() != nullptr; }, 2));
    // Time for a second coin to show itself, if each chaser of the pair were to leave one.
    app.Wait(2);
    EXPECT_EQ(Scenes::Root().AllInChildren<CoinController>().size(), 1u) << "a pair leaves one coin";
    EXPECT_EQ(Wallet(), 0);
    ASSERT_TRUE(app.Until([] { return Wallet() == 1; }, 8)) << "a coin nobody picks up still counts";

    // Only now that the first coin has been counted, or the search below could find that one and
    // not the new one.
    crash();
    ASSERT_TRUE(app.Until([] { return Find<CoinController>() != nullptr; }, 2));
    app.Tap("SmallGames");
    app.UntilScene("SmallGamesScene", 2);
    EXPECT_EQ(Wallet(), 2) << "a coin still on the road when the child leaves";
}

TEST(PursuitRoad, WithoutAReadyVideoTheWreckEndsTheRoundAndTheRestartSkipsTheStartScreen) {
    GameDriver app("GamePursuitRoad");
    Road road;
    Find<AdDisplayer>()->showInterstitialAd = false;
    EXPECT_TRUE(IsShown("StartGame"));
    app.Press("StartGame");
    app.Step(3);
    Game().playerController->TakeDamage(2);
    // No frame passes between the two blows, so the second strikes a car that is already wrecked.
    Game().playerController->TakeDamage(2);
    app.Step();
    EXPECT_EQ(road.deaths, 1) << "a wrecked car is wrecked once";
    EXPECT_EQ(State(), GameState::GameOver);
    app.Wait(1.5f);
    // With the next wait this puts the screen between about 1.5 and 2.5 seconds after the wreck.
    EXPECT_FALSE(IsShown("GameOverUI"));
    app.UntilReachable("RestartGame", 1);         // the game-over screen comes without the ad pacing too
    Prefs::SetInt("MGKIT_CURRENT_CHARACTER", 99); // from a longer list of cars
    app.Tap("RestartGame");
    // A double tap must still make a single restart.
    app.Tap("RestartGame");
    app.Wait(0.5f);
    app.Step(3);
    EXPECT_EQ(State(), GameState::Playing) << "no start screen after a restart";
    EXPECT_FALSE(IsShown("StartGame"));
    // One round has ended and the second is under way, so starting a round does not raise the
    // count.
    EXPECT_EQ(GameManager::GameCount(), 1);
    EXPECT_EQ(ScoreManager::Instance->Score, 0);
    // The list has eight cars, numbered from 0, so the stored 99 comes down to 7.
    EXPECT_EQ(Game().playerController->Self().Child("Car").Need<Character>().characterSequenceNumber, 7)
        << "the stored car is held to the list";
}

TEST(PursuitRoad, AStraightDriveKeepsNineTilesRoundTheCarAndObstaclesComingWhileTheOldOnesGo) {
    GameDriver app("GamePursuitRoad");
    GroundController& ground = *GroundController::Instance;
    // Emptied before the start, so that no chaser can stop the drive.
    ground.enemiesToSpawn.clear();
    app.Press("StartGame");
    app.Step(3);
    PlayerController& car = *Game().playerController;
    car.currentHealth = 1000; // the falling obstacles may land on it
    int most = 0, spawned = 0;
    for (int second = 0; second < 60; ++second) {
        const int before = GroundController::currentObstacleCount;
        app.Wait(1);
        most = std::max(most, GroundController::currentObstacleCount);
        // Only rises are added, so this is a lower bound: from 5 to 6 adds 1 even if two came and
        // one went, and from 6 to 4 adds 0.
        spawned += std::max(GroundController::currentObstacleCount - before, 0);
        const Vec3 at = car.Self().Position();
        int under = 0;
        for (const Ref<Node>& tile : ground.groundList) {
            const Vec3 apart = tile->Position() - at;
            // In a square of three by three tiles an outer tile's centre lies one tile from the
            // middle one's, and the car up to half a tile off that: 1.5 tiles, with 1 unit to
            // spare.
            EXPECT_LE(std::abs(apart.x), 1.5f * ground.groundSize + 1) << second;
            EXPECT_LE(std::abs(apart.z), 1.5f * ground.groundSize + 1) << second;
            under += std::abs(apart.x) <= ground.groundSize / 2 && std::abs(apart.z) <= ground.groundSize / 2;
        }
        EXPECT_EQ(under, 1) << "one tile under the car at " << second << " s";
        for (const Vec3& corner : ground.spawnZonePoints) {
            const Vec3 box = ground.Self().Position(), half = ground.Self().Scale() / 2.f;
            EXPECT_LE(std::abs(corner.x - box.x), half.x) << "the box holds the spawn zone";
            EXPECT_LE(std::abs(corner.z - box.z), half.z) << "the box holds the spawn zone";
        }
    }
    EXPECT_EQ(ground.groundList.size(), 9u);
    EXPECT_GT(car.Self().Position().z, 1000) << "it drove on";
    EXPECT_LE(most, ground.maxObstacleOnRoad + 1);
    EXPECT_GT(spawned, 12) << "old obstacles go, so new ones keep coming";
}

TEST(PursuitRoad, TheChaserLimitGrowsWithTheLogarithmOfTheScore) {
    // The limits fit the logarithm to base 12, rounded to the nearest whole number and capped at
    // 4. The steps fall at 12^0.5 = 3.46, 12^1.5 = 41.6 and 12^2.5 = 498.8, hence the pairs 3 and
    // 4, 41 and 42, 498 and 499. A million gives 5.56, which rounds to 6 and is cut to 4. Zero has
    // no logarithm and must give 0.
    const std::vector<std::pair<int, int>> limits{{0, 0},  {1, 0},   {3, 0},   {4, 1},        {41, 1},
                                                  {42, 2}, {498, 2}, {499, 3}, {1'000'000, 4}};
    for (const auto& [score, limit] : limits) EXPECT_EQ(GroundController::EnemyLimit(score, 12, 4), limit) << score;
    EXPECT_EQ(GroundController::EnemyLimit(100, 1, 4), 0) << "a base without a logarithm";
    // x is the same at both ends, so a slope over x would divide by zero. A quarter of the way
    // from -10 to 10 is -5.
    const Vec3 up = GroundController::PointOnEdge({5, 0, -10}, {5, 0, 10}, 0.25f);
    EXPECT_EQ(up, Vec3(5, 0, -5)) << "an edge straight up the screen";
    const Vec3 slant = GroundController::PointOnEdge({0, 0, 0}, {10, 0, 20}, 0.5f);
    EXPECT_EQ(slant, Vec3(5, 0, 10));
}

TEST(PursuitRoad, TheShowroomIsARingThatGoesRoundAndStopsWithACarInFront) {
    GameDriver app("GamePursuitRoad");
    app.Press("ShowCharacterSelectionScene");
    app.Step(2);
    const CharacterScroller& ring = *Find<CharacterScroller>();
    ASSERT_EQ(ring.scrollerStyle, CharacterScroller::Style::Circle);
    ASSERT_EQ(ring.listCharacter.size(), 8u);
    // The car in front is the centred one: the nearest to the camera, and the largest.
    const auto front = [&] {
        const Node* nearest = nullptr;
        for (const Ref<Node>& car : ring.listCharacter)
            if (!nearest || car->LocalPosition().z < nearest->LocalPosition().z) nearest = car.Get();
        return nearest;
    };
    // The index counts from 0 and the label from 1: index 7 reads "8/8".
    const auto settled = [&](int index) {
        EXPECT_EQ(ring.currentCharacterIndex, index);
        EXPECT_EQ(TextOf("SelectionIndex"), fmt::format("{}/8", index + 1));
        EXPECT_EQ(front(), ring.listCharacter[index].Get());
        EXPECT_NEAR(front()->LocalPosition().x, ring.centerPoint.x, 0.05f);
        for (const Ref<Node>& car : ring.listCharacter) EXPECT_LE(car->Scale().x, front()->Scale().x + 1e-4f);
    };
    settled(0);

    app.Press("Step:-1");
    app.Wait(0.8f);
    settled(7); // back past the first is the last: a ring has no end
    app.Press("Step:1");
    app.Wait(0.8f);
    settled(0);

    // A swipe to the left turns the ring on, and it stops with a whole car in front.
    app.Drag("520,700", "180,700", 0.3f);
    app.Wait(1);
    EXPECT_NE(ring.currentCharacterIndex, 0);
    // The index is compared with itself here, so the worth of this call is in the rest: the label,
    // the front car, its centring and its size must all agree with wherever the ring stopped.
    settled(ring.currentCharacterIndex);
    EXPECT_TRUE(IsShown("UnlockCharacter") || IsShown("LockButton")) << "only the first car is free";
}

TEST(PursuitRoad, TheSharePanelSwitchesToAMovingPictureThatItDoesNotHaveAndTheSettingsRateTheApp) {
    GameDriver app("GamePursuitRoad");
    std::vector<std::string> opened;
    const Object listener;
    // `opened` is declared before `listener` and so outlives it; the handler writes into it by
    // reference.
    Desktop::Requested.Add(&listener, [&](const std::string& what) { opened.push_back(what); });
    app.Press("ShowSettingsUI");
    app.Press("RateApp");
    ASSERT_EQ(opened, std::vector<std::string>{StoreLink(Product::PackageId())});
    app.Press("HideSettingsUI");

    // Opened by a direct call, because no round has been played and there is no game-over screen
    // to press it on.
    Find<UIManager>()->ShowShareUI();
    app.Step(2);
    const ShareUIController& panel = *Find<ShareUIController>();
    EXPECT_TRUE(IsShown("NoImage")) << "no wreck yet, so no picture";
    // The two buttons are of one colour, but the format not showing is greyed.
    const auto lit = [&](const Ref<Image>& face) { return face->Tint.r + face->Tint.g + face->Tint.b; };
    EXPECT_GT(lit(panel.pngButton), 1.5f * lit(panel.gifButton));

    app.Wait(0.5f);
    // A press's click lands in the frame after its release.
    const auto press = [&](const std::string& button) {
        app.Press(button);
        app.Step(1);
    };
    press("SwitchFormat:GIF");
    EXPECT_EQ(panel.imageType, ShareUIController::ImageType::GIF);
    EXPECT_TRUE(IsShown("ClipPlayer"));
    EXPECT_FALSE(IsShown("NoClip")) << "its message comes a frame after the player";
    app.Step(1);
    EXPECT_TRUE(IsShown("NoClip"));
    EXPECT_FALSE(IsShown("NoImage"));
    EXPECT_GT(lit(panel.gifButton), 1.5f * lit(panel.pngButton));
    press("SwitchFormat:GIF");
    EXPECT_EQ(panel.imageType, ShareUIController::ImageType::GIF) << "its own button does not switch back";
    press("Share");
    // The one entry is still the store link from RateApp.
    EXPECT_EQ(opened.size(), 1u) << "a moving picture cannot be sent";

    press("SwitchFormat:PNG");
    EXPECT_EQ(panel.imageType, ShareUIController::ImageType::PNG);
    EXPECT_FALSE(IsShown("ClipPlayer") || IsShown("NoClip"));
    EXPECT_TRUE(IsShown("NoImage"));
    EXPECT_GT(lit(panel.pngButton), 1.5f * lit(panel.gifButton));
}

TEST(PursuitRoad, OnTheGridTestTheGuideLaysAPathAndTheKeysWalkThePlayerWhoWipesIt) {
    Driver app({.scene = "PursuitRoadGrid"});
    app.Wait(3);
    const BoardGame& board = *Find<BoardGame>();
    int laid = 0;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            laid += board.At(row, column)->pathInit != PathInit::NONE;
    EXPECT_GE(laid, 3) << "the guide has gone ahead on its own";

    Player& player = *Find<Player>();
    EXPECT_EQ(player.row, 0);
    EXPECT_EQ(board.At(0, player.column)->pathInit, PathInit::UP) << "the path starts under the player";
    // Kept because the player's column changes below, while the wiped cell is looked up by the old
    // one.
    const int middle = player.column;
    app.PressKey(Key::W);
    EXPECT_EQ(player.row, 1);
    EXPECT_EQ(board.At(0, middle)->pathInit, PathInit::NONE) << "the cell left behind is wiped";
    EXPECT_FALSE(board.At(0, middle)->centre->Self().IsActive());
    app.PressKey(Key::S);
    app.PressKey(Key::A);
    app.PressKey(Key::D);
    app.PressKey(Key::D);
    // Left once and right twice nets one column. The row goes from 1 to 2, so S does not take back
    // W's step.
    EXPECT_EQ(player.row, 2);
    EXPECT_EQ(player.column, middle + 1);
    // As many presses as there are columns reach the edge from any start, and the surplus ones
    // must do nothing.
    for (int i = 0; i < board.columns; ++i) app.PressKey(Key::D);
    EXPECT_EQ(player.column, board.columns - 1) << "the board's edge holds";

    // A step into a hole says "die".
    int deaths = 0;
    const Object listener;
    player.Died.Add(&listener, [&] { ++deaths; });
    const Cell* hole = nullptr;
    // Looks only at rows still ahead and stops at the nearest hole, so the walk there crosses no
    // other and one death is expected.
    for (int row = player.row + 1; row < board.rows && !hole; ++row)
        if (board.At(row, player.column)->Self().Tag == "DieCell") hole = board.At(row, player.column);
    ASSERT_TRUE(hole) << "a column of the board without a hole";
    while (player.row < hole->row) app.PressKey(Key::W);
    EXPECT_EQ(deaths, 1);
    // The row changes at once, but the figure needs a moment to arrive, and its place is compared
    // exactly.
    app.Wait(0.3f);
    EXPECT_EQ(player.Self().LocalPosition(), board.PlaceOf(hole->row, hole->column));

    app.Tap("BackToChase");
    app.UntilScene("GamePursuitRoad", 2);
}

} // namespace chirpo::PursuitRoad
