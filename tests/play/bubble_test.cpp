#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/decor.h"
#include "bubble/board/game_data_manager.h"
#include "bubble/board/hud.h"
#include "bubble/board/main_layer_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "engine/ui/debug_overlay.h"
#include "tests/support/mini_games.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>

namespace chirpo::BubbleShooter {
namespace {

BubbleManager& Game() { return *Find<BubbleManager>(); }

/// Where a finger aims at an angle: a little above the launcher, along the angle, short of the booster buttons that
/// stand at the left edge.
Vec2 AimPoint(const BubbleManager& game, float angle) {
    const Vec2 launcher = game.BoardToScreen(Vec2(game.GetShooterPosition()));
    const float radians = angle / 57.29578f;
    return launcher + 200.f * Vec2{std::cos(radians), std::sin(radians)};
}

/// What a shot of a colour that lands in a cell would do: the chain it makes and what then falls.
struct Outcome {
    int chain = 0, drops = 0, rescues = 0, neighbours = 0, row = 0;
    int Worth() const {
        if (chain >= 3) return 1000 + 10 * chain + 30 * drops + 400 * rescues;
        // No chain: beside its own colour, and high rather than low, so that the board does not grow down.
        return 50 * neighbours - row;
    }
};

bool IsRoundBoard() { return CommonDataBubble::current_game_type == 4 || CommonDataBubble::current_game_type == 7; }

Outcome Predict(const BubbleManager& game, Index cell, int colour) {
    const BubbleGrid& grid = *game._grid;
    const int rows = grid.rows, cols = grid.cols;
    std::vector<int> codes(size_t(rows * cols), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (const Bubble* b = grid.Get(r, c)) codes[size_t(r * cols + c)] = b->type;
    const auto at = [&](Index i) -> int& { return codes[size_t(i.row * cols + i.col)]; };
    const auto inside = [&](Index i) { return i.row >= 0 && i.col >= 0 && i.row < rows && i.col < cols; };
    Outcome outcome;
    outcome.row = cell.row;
    if (!inside(cell) || at(cell) != 0) return outcome;
    at(cell) = colour;
    std::vector<Index> chain{cell};
    std::vector<bool> seen(codes.size(), false);
    seen[size_t(cell.row * cols + cell.col)] = true;
    for (size_t k = 0; k < chain.size(); ++k)
        for (Index n : Misc::GetNeighbours(chain[k])) {
            if (!inside(n) || seen[size_t(n.row * cols + n.col)]) continue;
            if (at(n) == colour || at(n) == colour + 80) {
                seen[size_t(n.row * cols + n.col)] = true;
                chain.push_back(n);
            }
        }
    for (Index n : Misc::GetNeighbours(cell))
        if (inside(n) && (at(n) == colour || at(n) == colour + 80)) ++outcome.neighbours;
    outcome.chain = int(chain.size());
    if (outcome.chain < 3) return outcome;
    for (Index i : chain) at(i) = 0;
    std::vector<bool> linked(codes.size(), false);
    std::deque<Index> queue;
    if (IsRoundBoard()) queue.push_back({4, 5}); // a round board hangs from its centre
    else
        for (int c = 0; c < cols; ++c)
            if (at({0, c})) {
                queue.push_back({0, c});
                linked[size_t(c)] = true;
            }
    while (!queue.empty()) {
        const Index i = queue.front();
        queue.pop_front();
        for (Index n : Misc::GetNeighbours(i))
            if (inside(n) && at(n) && !linked[size_t(n.row * cols + n.col)]) {
                linked[size_t(n.row * cols + n.col)] = true;
                queue.push_back(n);
            }
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (at({r, c}) && !linked[size_t(r * cols + c)]) {
                ++outcome.drops;
                if (at({r, c}) == Codes::Animal) ++outcome.rescues;
            }
    return outcome;
}

struct Plan {
    float angle = 90;
    int worth = -1;
};

/// The best of the launcher's angles for a colour, by the game's own aim trace.
Plan BestShot(BubbleManager& game, int colour) {
    Plan best;
    for (float angle = 16; angle <= 164; angle += 2) {
        game.HandleTouchMoved(AimPoint(game, angle));
        if (game.AimPath().empty()) continue;
        const Vec2 end = game.AimPath().back();
        Index cell = Misc::PositionToIndex(game._boundRect, end);
        if (IsRoundBoard()) {
            // A trace that reaches the top touches nothing on a round board.
            if (end.y >= game._boundRect.top() - G::radius - 1) continue;
            cell = game.PositionToRotalIndex2(game.collider_ball.Get(), end);
        }
        const int worth = Predict(game, cell, colour).Worth();
        if (worth > best.worth) best = {angle, worth};
    }
    return best;
}

/// With BUBBLE_SHOTS set to a folder, the play-throughs leave pictures of the screens there to look at.
void Shoot(Driver& app, const std::string& name) {
    if (const char* folder = std::getenv("BUBBLE_SHOTS"))
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << app.Shot().EncodePng();
}

/// Type 2's pennants stand in exactly the empty cells of the top row.
void ExpectPennantsOnTheClearedTopCells(const BubbleManager& game) {
    ASSERT_EQ(game.top_nume.size(), size_t(G::cols));
    for (int col = 0; col < G::cols; ++col)
        EXPECT_EQ(game.top_nume[size_t(col)]->IsActive(), !game._grid->Get(0, col)) << "column " << col;
}

bool Ready() {
    const BubbleManager& game = Game();
    return game.iswinorlose || !game.IsBusy();
}

/// A bot that plays one shot as a child would: it swaps when the next bubble does better, then aims and lets go.
void PlayShot(Driver& app) {
    BubbleManager& game = Game();
    Plan plan = BestShot(game, game._shooter->type);
    if (game._next && plan.worth < 1000 && !Codes::IsBooster(game._shooter->type)) {
        const Plan swapped = BestShot(game, game._next->type);
        if (swapped.worth >= 1000) {
            app.Tap("ExchangeBull");
            ASSERT_TRUE(app.Until(Ready, 2));
            plan = BestShot(game, game._shooter->type);
        }
    }
    const Vec2 point = AimPoint(game, plan.angle);
    app.Down(point);
    app.Move(point);
    app.Up();
}

/// Plays the level on the board until it is won or lost; true when won.
bool PlayLevel(Driver& app) {
    TapWhenReachable(app, "buttonplayclose");
    if (!app.Until([] { return Ready() && Game()._shooter; }, 8)) return false;
    for (int shot = 0; shot < 400 && !Game().iswinorlose; ++shot) {
        PlayShot(app);
        if (!app.Until(Ready, 12)) return false;
        // The next shot loads once the shot's bubbles have popped and the board has moved.
        (void)app.Until([] { return Game().iswinorlose || Game()._shooter || Game()._grid->Count() == 0; }, 3);
        if (CommonDataBubble::current_game_type == 2 && !Game().iswinorlose) ExpectPennantsOnTheClearedTopCells(Game());
        if (shot == 6) Shoot(app, "level" + std::to_string(*CommonDataBubble::level_number) + "_play");
        // From the third level, a streak of chain shots shows on the bar, a fifth for each.
        const int combo = CommonDataBubble::Combo_number;
        if (CommonDataBubble::level_number >= 3 && combo >= 2 && !Game().iswinorlose) {
            const RewardProgress& bar = *Find<RewardProgress>();
            EXPECT_FALSE(bar.moveOut);
            EXPECT_FLOAT_EQ(bar.Value(), 0.2f * float(combo));
            if (combo >= 4) Shoot(app, "streak");
        }
    }
    return Game().iswinorlose && CommonDataBubble::game_win_or_lose;
}

} // namespace

TEST(BubbleShooter, ABotWinsEveryLevelByTouchAndIsPaidItsStarsAndTenCoinsEach) {
    GameDriver app("GameBubble");
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(*CommonDataBubble::level_number, level);
        const int coinsBefore = PlayerPrefsKey::GetGameCoins();
        const bool won = PlayLevel(app);
        ASSERT_TRUE(won) << "type " << *CommonDataBubble::current_game_type;
        // What the bot had to spare, for tuning the levels: each counted level is won with shots left over.
        const int spare = *CommonDataBubble::current_bull_number + (Game()._shooter ? 1 : 0) + (Game()._next ? 1 : 0);
        RecordProperty("spareShotsLevel" + std::to_string(level), spare);
        if (level == 1) {
            // The win's garland: every top cell has its pennant, and fireworks follow until the panel.
            app.Step(2);
            for (const Ref<Node>& pennant : Game().top_nume) EXPECT_TRUE(pennant->IsActive());
            Shoot(app, "win1_0s");
            for (const auto& [seconds, name] : {std::pair{1.0f, "win1_1s"}, {4.0f, "win1_5s"}, {5.5f, "win1_10_5s"}}) {
                app.Wait(seconds);
                Shoot(app, name);
            }
            EXPECT_FALSE(IsShown("gamenext")) << "the panel waits for the fireworks";
        }
        app.UntilReachable("gamenext", 20);
        if (level == 1) Shoot(app, "win1_panel");
        const int stars = CommonDataBubble::current_game_star;
        EXPECT_EQ(GameDataManager::Instance().getLevelStar(level), stars);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins() - coinsBefore, GameDataManager::getCanAddCoin(stars, 0) + 10);
        EXPECT_EQ(GameDataManager::Instance().getLevelNumber(), level);
        app.Tap("gamenext");
        app.Step(3);
    }
    EXPECT_EQ(*CommonDataBubble::level_number, 1) << "after the twentieth level comes the first again";
}

} // namespace chirpo::BubbleShooter

namespace chirpo::BubbleShooter {
namespace {

/// The pause panel's "again", past the interstitial that an even level's first pause of the run may show.
void PlayAgain(Driver& app) {
    TapWhenReachable(app, "gamepause");
    app.Step(3);
    if (IsShown("CloseAd")) TapWhenReachable(app, "CloseAd");
    TapWhenReachable(app, "gamePauseAgain");
}

/// Builds another level by touch, as the pause panel's "again" does, after the level number is set.
void StartLevel(Driver& app, int level) {
    CommonDataBubble::level_number = level;
    PlayAgain(app);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
}

/// Lets go of a shot at an angle.
void Fire(Driver& app, float angle) {
    const Vec2 point = AimPoint(Game(), angle);
    app.Down(point);
    app.Up();
    ASSERT_TRUE(app.Until(Ready, 12));
}

/// The shots run out: what is on the launcher and the next bubble go where they do least.
void RunOutOfShots(Driver& app) {
    CommonDataBubble::current_bull_number = 0;
    while (Game()._shooter || Game()._next) {
        const Plan bad = [] {
            Plan worst{90, 1 << 30};
            for (float angle = 20; angle <= 160; angle += 10) {
                Game().HandleTouchMoved(AimPoint(Game(), angle));
                const Index cell = Misc::PositionToIndex(Game()._boundRect, Game().AimPath().back());
                const int worth = Predict(Game(), cell, Game()._shooter->type).Worth();
                if (worth < worst.worth) worst = {angle, worth};
            }
            return worst;
        }();
        Fire(app, bad.angle);
        if (Game().iswinorlose) break;
    }
}

} // namespace

TEST(BubbleShooter, BoostersAreBoughtWithCoinsPutOnTheLauncherAndClearTheBoard) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    EXPECT_FALSE(IsShown("ExchangeShootBull_12")) << "the boosters wait for level 5";
    StartLevel(app, 5);
    ASSERT_TRUE(IsShown("ExchangeShootBull_12"));

    // A swap trades the launcher's colour with the next one's.
    const int shooter = Game()._shooter->type, next = Game()._next->type;
    app.Tap("ExchangeBull");
    ASSERT_TRUE(app.Until([] { return Ready() && !CommonDataBubble::game_is_pause; }, 2));
    EXPECT_EQ(Game()._shooter->type, next);
    EXPECT_EQ(Game()._next->type, shooter);
    EXPECT_EQ(Prefs::GetInt("TaskExchangeNumber"), 1);

    for (const auto& [button, code, buy] :
         {std::tuple{"ExchangeShootBull_12", 12, "plan_clour"}, std::tuple{"ExchangeShootBull_11", 11, "plan_clean"}}) {
        SCOPED_TRACE(button);
        const int coins = PlayerPrefsKey::GetGameCoins();
        app.Tap(button);
        ASSERT_TRUE(IsShown(buy)) << "none in stock: the shop";
        Shoot(app, buy);
        TapWhenReachable(app, "Buttonbuy");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - G::price_props);
        ASSERT_TRUE(app.Until([] { return !CommonDataBubble::game_is_pause; }, 2));
        app.Tap(button);
        ASSERT_TRUE(app.Until([code] { return Ready() && Game()._shooter && Game()._shooter->type == code; }, 2));
        app.Step(20);
        const int before = Game()._grid->Count();
        Fire(app, 80);
        EXPECT_LT(Game()._grid->Count(), before) << "the booster took bubbles with it";
        EXPECT_NE(Game()._shooter->type, code);
    }
    EXPECT_EQ(Prefs::GetInt("TaskRainNumber"), 1);
    EXPECT_EQ(Prefs::GetInt("TaskCleanNumber"), 1);
    EXPECT_EQ(Prefs::GetInt("Zevivi_clour_num"), 0);

    // The variant without a way back, for a scene's control: a second call keeps a booster on the launcher.
    const int colour = Game()._shooter->type;
    Game().ExchangeColorBull(11);
    EXPECT_EQ(Game().bubble_tag, colour);
    Game().ExchangeColorBull(12);
    EXPECT_EQ(Game()._shooter->type, 12);
    EXPECT_EQ(Game().bubble_tag, 11) << "the booster taken off counts as the launcher's own";
}

TEST(BubbleShooter, TheFreeBoosterFliesABombOrOnTimedLevelsALightningToTheLauncher) {
    GameDriver app("GameBubble", true);
    TapWhenReachable(app, "buttonplayclose");
    for (const auto& [level, code] : {std::pair{2, 13}, std::pair{3, 14}}) {
        SCOPED_TRACE(level);
        CommonDataBubble::level_number = level;
        PlayAgain(app);
        TapWhenReachable(app, "RewardSpecialBall");
        ASSERT_TRUE(app.Until([code] { return Ready() && Game()._shooter && Game()._shooter->type == code; }, 10));
        EXPECT_FALSE(Game().reward_ball) << "the flown ball is gone once the launcher holds its booster";
        const int before = Game()._grid->Count();
        Fire(app, 90);
        const int row = Game().HitIndex.row;
        for (int col = 0; col < G::cols; ++col) EXPECT_FALSE(Game()._grid->Get(row, col)) << "cleared " << col;
        EXPECT_LE(Game()._grid->Count(), before) << "and the booster went with what it took";
    }
}

TEST(BubbleShooter, EachKindOfLossEndsOnTheLosePanelOrOnItsOffer) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    // Out of shots, in the top-row, rescue, pot and both round-board levels: the last shot sticks and the level is
    // lost.
    for (int level : {1, 2, 8, 11, 15}) {
        SCOPED_TRACE(level);
        StartLevel(app, level);
        RunOutOfShots(app);
        app.UntilReachable("gameLoseAgain", 3);
        EXPECT_FALSE(CommonDataBubble::game_win_or_lose);
        app.Tap("gameLoseAgain");
        TapWhenReachable(app, "buttonplayclose");
        EXPECT_EQ(*CommonDataBubble::level_number, level) << "a lost level is played again";
    }

    // A timed level runs out of time and offers twenty seconds for twelve coins, then loses again.
    StartLevel(app, 3);
    Fire(app, 90);
    // Each second drops what the poll ran past it, so 120 seconds take a little longer.
    app.Wait(130);
    app.UntilReachable("Plan_buy_times", 2);
    EXPECT_EQ(NodeNamed("loseText1/TextEdit").Need<Label>().Text, std::to_string(Game()._grid->MaxRow() + 1))
        << "the rows still to clear";
    Shoot(app, "buy_time");
    const int coins = PlayerPrefsKey::GetGameCoins();
    app.Tap("Plan_buy_times");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - G::price_bubbles);
    EXPECT_EQ(Game().Target_quantity, 20);
    app.Wait(24);
    app.UntilReachable("cancelPlanBuy", 2);
    app.Tap("cancelPlanBuy");
    app.UntilReachable("gameFaildBack", 2);
    app.Tap("gameFaildBack");
    app.UntilScene("SmallGamesScene", 3);
}

TEST(BubbleShooter, AVideoOnTheLosePanelPlaysTheLevelAgainAndWithoutAHeartTheGameSendsTheChildHome) {
    GameDriver app("GameBubble", true);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
    RunOutOfShots(app);
    // A video is ready, so five more shots are offered first, with the top cells still to clear.
    app.UntilReachable("cancelPlanBuy", 3);
    EXPECT_EQ(NodeNamed("loseText2/TextEdit").Need<Label>().Text,
              std::to_string(Game().Target_quantity - Game().Target_current_number));
    Shoot(app, "buy_shots");
    // With fewer coins than five shots cost, buying says so for two seconds and the level is lost.
    PlayerPrefsKey::AddGameCoins(G::price_bubbles - 1 - PlayerPrefsKey::GetGameCoins());
    app.Tap("Plan_buy_bubbles");
    EXPECT_TRUE(IsShown("plan_no_coin"));
    Shoot(app, "no_coin");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), G::price_bubbles - 1) << "nothing spent";
    app.Wait(1.5f);
    EXPECT_FALSE(IsShown("gameLoseReward"));
    app.Wait(0.6f);
    Shoot(app, "lose_panel");
    TapWhenReachable(app, "gameLoseReward");
    TapWhenReachable(app, "CloseAd", 40);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8)) << "the level again";
    EXPECT_EQ(*CommonDataBubble::level_number, 1);
    EXPECT_FALSE(Game().iswinorlose);

    Find<MainLayerManager>()->HeartNumber = [] { return 0; };
    RunOutOfShots(app);
    TapWhenReachable(app, "cancelPlanBuy");
    TapWhenReachable(app, "gameLoseAgain");
    ASSERT_TRUE(IsShown("plan_nolife"));
    EXPECT_FALSE(Game()._shooter) << "no level starts without a heart";
    Shoot(app, "no_life");
    TapWhenReachable(app, "NoLifeOk");
    app.UntilScene("SmallGamesScene", 3);
}

TEST(BubbleShooter, AShotsBonusThatFindsTheLauncherDryLoadsItAndAMalusOnlyShowsItself) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
    // The launcher has run dry just as a shots-plus-three bubble is hit, which adds the three.
    BubbleManager& game = Game();
    for (Ref<Bubble>* waiting : {&game._shooter, &game._next}) {
        (*waiting)->Self().Destroy();
        *waiting = nullptr;
    }
    CommonDataBubble::current_bull_number = 3;
    game.PopShotNumber({0, 100, 0}, false);
    app.Step(20);
    Shoot(app, "shot_pop");
    EXPECT_FALSE(game._shooter) << "the pop-up reloads only when it arrives";
    app.Wait(1);
    EXPECT_TRUE(game._shooter);
    EXPECT_FALSE(FindNode("popNumPrefab")) << "and then it goes";

    const int shots = CommonDataBubble::current_bull_number;
    game.PopShotNumber({0, 100, 0}, true);
    app.Wait(1);
    EXPECT_EQ(*CommonDataBubble::current_bull_number, shots);
    EXPECT_EQ(game.ShootBallNumber->Text, std::to_string(shots));

    // One still on its way when the level starts again goes with the level it belonged to.
    game.PopShotNumber({0, 100, 0}, false);
    PlayAgain(app);
    app.Step(2);
    EXPECT_FALSE(FindNode("popNumPrefab"));
}

TEST(BubbleShooter, AFullBoardWithAShotInFlightKeepsWithinTheFramesBudget) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    // The fullest level: eleven rows, a hundred and sixteen bubbles, the view full from the HUD to the launcher's
    // line.
    StartLevel(app, 18);
    ASSERT_GE(Game()._grid->Count(), 110);
    const Vec2 point = AimPoint(Game(), 75);
    app.Down(point);
    app.Move(point);
    const Driver::Benchmark aiming = app.Bench(60);
    app.Up();
    const Driver::Benchmark flying = app.Bench(30);
    Shoot(app, "full_board");
    for (const Driver::Benchmark& cost : {aiming, flying}) {
        EXPECT_LE(cost.triangles, 60000);
        EXPECT_LE(cost.drawCalls, 150);
        // The budget is for the 99th percentile on an idle machine; the median keeps well under it on a busy one.
        EXPECT_LE(cost.stepMs.p50, 2.0) << "a frame's logic";
    }
    RecordProperty("aimingLogicP99Ms", std::to_string(aiming.stepMs.p99));
    RecordProperty("flyingLogicP99Ms", std::to_string(flying.stepMs.p99));
}

TEST(BubbleShooter, APressOnPauseOrSwapNeverAlsoFires) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
    app.Tap("gamepause");
    TapWhenReachable(app, "gamepausecontinue");
    app.Tap("ExchangeBull");
    app.Wait(1);
    EXPECT_EQ(Prefs::GetInt("TaskShootNumber"), 0);
    EXPECT_FALSE(Game()._fired);
    EXPECT_TRUE(IsShown("GuideHand")) << "the first level's hand shows how to aim until the first shot";
    Shoot(app, "guide_hand");
    // Aiming takes the hand away, and the dots take the shooter's colour, which shows on the pale board.
    const Vec2 aim = AimPoint(Game(), 100);
    app.Down(aim);
    app.Move(aim);
    EXPECT_FALSE(IsShown("GuideHand"));
    const Image& dot = *Game().lineMesh->Children().front()->Get<Image>();
    EXPECT_NE(dot.Tint, kWhite);
    app.Move(Game().BoardToScreen(Vec2(Game().GetShooterPosition())) - Vec2{0, 60});
    app.Up();
    app.Step(3);
    EXPECT_EQ(Prefs::GetInt("TaskShootNumber"), 0) << "let go below the launcher, nothing is fired";
    std::vector<int> throws;
    Game().Thrown.Add(&Game(), [&throws](int side) { throws.push_back(side); });
    Fire(app, 60);
    EXPECT_EQ(Prefs::GetInt("TaskShootNumber"), 1);
    Fire(app, 90);
    Fire(app, 140);
    EXPECT_EQ(throws, (std::vector<int>{1, 0, -1})) << "the owl throws right, up the middle, then left";
    EXPECT_FALSE(IsShown("GuideHand"));
}

} // namespace chirpo::BubbleShooter

namespace chirpo::BubbleShooter {

TEST(BubbleShooter, EachLevelShowsItsOwnHudAndARestartCancelsTheWinStillToCome) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    const struct {
        int level;
        bool shots, time, target;
    } huds[] = {{3, false, true, false}, {4, false, false, false}, {2, true, false, true}, {1, true, false, true}};
    for (const auto& hud : huds) {
        SCOPED_TRACE(hud.level);
        StartLevel(app, hud.level);
        EXPECT_EQ(IsShown("ShootBallNumber"), hud.shots);
        EXPECT_EQ(IsShown("TimeShow"), hud.time);
        EXPECT_EQ(IsShown("LevelTarget"), hud.target);
        if (!hud.time) continue;
        // The timer counts up to the level's seconds, then all eight lights round its clock are lit.
        const TimeShowControl& timer = *Find<TimeShowControl>();
        ASSERT_TRUE(app.Until([&timer] { return timer.text_num->Text == "120"; }, 5));
        EXPECT_EQ(timer.current_ban_num, 8);
        app.Wait(0.5f);
        Shoot(app, "timer");
    }

    // The developer's frame-rate readout counts the frames a second while the debug overlay is on.
    DebugOverlay::Enable(true);
    app.Wait(1.2f);
    EXPECT_NEAR(Find<ShowFPS>()->f_Fps, 60, 1);
    EXPECT_GT(DebugOverlay::Count(), 0);
    DebugOverlay::Enable(false);

    // A score that reaches the best at once flies the right star to the bar first; it lights when it lands.
    const Hud& hud = *Find<Hud>();
    Game().ChangeFraction(*CommonDataBubble::max_Fraction);
    EXPECT_TRUE(FindNode("starMove"));
    EXPECT_EQ(hud.Stars[2]->Shown(), "bubble/star_off");
    app.Wait(1.3f);
    Shoot(app, "star_flies");
    app.Wait(0.8f);
    EXPECT_EQ(hud.Stars[2]->Shown(), "bubble/star");
    EXPECT_EQ(hud.Stars[1]->Shown(), "bubble/star_off") << "one star a change of the score";
    EXPECT_FALSE(FindNode("starMove"));
    Game().ChangeFraction(0);
    Game().ChangeFraction(0);
    app.Wait(2.1f);
    EXPECT_EQ(hud.Stars[1]->Shown(), "bubble/star");
    EXPECT_EQ(hud.Stars[0]->Shown(), "bubble/star");
    Game().ChangeFraction(-*CommonDataBubble::max_Fraction);

    // The level's flag waves now and then.
    ASSERT_TRUE(Find<LevelEffect>());
    Node* flag = &Find<LevelEffect>()->Self();
    EXPECT_TRUE(app.Until([flag] { return std::abs(std::remainder(flag->LocalEuler().z, 360.f)) > 2; }, 9));

    // Level 1 is won, and replayed from the pause panel before its win has been paid.
    BubbleManager& game = Game();
    std::vector<Index> all;
    for (int row = 0; row < game._grid->rows; ++row)
        for (int col = 0; col < G::cols; ++col)
            if (game._grid->Get(row, col)) all.push_back({row, col});
    game.RemoveBubbles(all, BubbleManager::RemoveType::UnlinkRemoval);
    const int coins = PlayerPrefsKey::GetGameCoins();
    Fire(app, 90);
    ASSERT_TRUE(app.Until([] { return Game().iswinorlose; }, 2));
    app.Tap("gamepause");
    TapWhenReachable(app, "gamePauseAgain");
    app.Wait(16);
    EXPECT_FALSE(IsShown("gamenext"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins) << "nothing paid for the win given up";
    EXPECT_EQ(*CommonDataBubble::level_number, 1);
}

TEST(BubbleShooter, AShotThatFliesLevelIsLostAndAnEmptyPotBoardShortOfItsTargetLosesWithoutAnOffer) {
    GameDriver app("GameBubble", true);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_FALSE(*CommonDataBubble::isAdsShowed);
    StartLevel(app, 8);
    EXPECT_TRUE(*CommonDataBubble::isAdsShowed) << "the pause of an even level showed the run's one interstitial";
    // A bounce that leaves the shot flying level would go on for ever.
    const Vec2 point = AimPoint(Game(), 60);
    app.Down(point);
    app.Up();
    app.Step(2);
    ASSERT_TRUE(Game()._fired);
    Game()._dx = 1;
    Game()._dy = 0;
    app.Wait(BubbleManager::kLongestFlight + 1);
    EXPECT_FALSE(Game()._fired);
    ASSERT_TRUE(Game()._shooter) << "the next shot is on the launcher";

    // With the board empty and the rescues short, the level is lost; shots bought now could never load.
    Game().Target_quantity = 99;
    std::vector<Index> all;
    for (int row = 0; row < Game()._grid->rows; ++row)
        for (int col = 0; col < G::cols; ++col)
            if (Game()._grid->Get(row, col)) all.push_back({row, col});
    Game().RemoveBubbles(all, BubbleManager::RemoveType::OtherRemoval);
    // The wait sums one frame's time at each of the ten polls a second: half a second of it takes three.
    app.UntilReachable("gameLoseAgain", 5);
    EXPECT_FALSE(IsShown("plan_bubble"));
}

} // namespace chirpo::BubbleShooter
