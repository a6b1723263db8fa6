#include "engine/physics/collider.h"
#include "minigames/balloon/groups.h"

#include "engine/render/camera.h"
#include "minigames/balloon/frames.h"
#include "minigames/balloon/main_controller.h"
#include "minigames/balloon/pieces.h"
#include "tests/support/mini_games.h"
#include <set>

namespace chirpo::Floatwise {
namespace {

using State = MainController::GameState;

/// A careful child's finger on the shield: it waits over the balloon, and goes to push aside whatever comes near the
/// balloon's column, from the side nearer the middle, so that it leaves outwards.
class ShieldBot {
public:
    /// How near to the balloon a thing thrown across must come before the finger goes for it, and how far from the
    /// balloon the shield then stands guard.
    static constexpr float kWatch = 4.5f, kGuard = 1.7f;
    /// How far beside a falling thing's middle the shield's middle goes, less its size: it overlaps, so it shoves.
    static constexpr float kReach = 0.5f;

    explicit ShieldBot(Driver& app) : app_(app) {}

    /// Plays frames until the run is no longer playing or loaded, `done` holds, or the seconds are up; lifts the
    /// finger at the end.
    void Play(float seconds, const std::function<bool()>& done = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const State state = MainController::gameState;
            if (state != MainController::PLAYING && state != MainController::LOADED) break;
            if (done && done()) break;
            Steer();
        }
        if (down_) app_.Up();
        down_ = false;
        app_.Step();
    }

private:
    static Vec2 ScreenOf(Vec2 world) { return Vec2(Camera::Main()->ToScreen(Vec3(world, 0))); }

    void Steer() {
        MainController& game = *MainController::instance;
        const Vec2 balloon(game.player->Self().Position());
        const Vec2 shield(game.protection->Self().Position());
        Vec2 target = balloon + Vec2(0, 2.1f);
        float lowest = 1e9f, nearestSide = kWatch;
        for (Node* node : game.spawnRegion->Children()) {
            if (node->Tag != kObstacleTag) continue;
            const Collider* shape = node->Get<Collider>();
            if (!shape) continue;
            const Bounds box = shape->WorldBounds();
            const Body2D* body = node->Get<Body2D>();
            const Vec2 velocity = body ? body->Velocity : Vec2();
            const Vec2 at = Vec2((box.min + box.max) / 2.f);
            const float half = std::max(box.max.x - box.min.x, box.max.y - box.min.y) / 2;
            // Something thrown across at the balloon's height: stand between it and the balloon.
            const bool across = std::abs(at.y - balloon.y) < 1.6f && velocity.x * (balloon.x - at.x) > 2;
            if (across) {
                const float gap = Length(at - balloon) - half;
                if (gap < nearestSide) {
                    nearestSide = gap;
                    lowest = -1e9f;
                    target = balloon + Normalized(at - balloon) * kGuard;
                }
                continue;
            }
            // Something coming down the balloon's column: push it outwards from the side nearer the middle.
            const bool inColumn = std::abs(at.x) < 1.2f + half;
            if (!inColumn || at.y < balloon.y - 0.4f || at.y > balloon.y + 6.5f || at.y >= lowest) continue;
            lowest = at.y;
            const float away = at.x > 0.05f ? 1.f : at.x < -0.05f ? -1.f : (shield.x <= at.x ? 1.f : -1.f);
            target = at + Vec2(-away * (kReach + half), -0.35f);
        }
        // The shield follows the finger's movement one to one, and the finger began on the shield.
        const Vec2 pointer = ScreenOf(target);
        const Vec2 inside{std::clamp(pointer.x, 4.f, 716.f), std::clamp(pointer.y, 4.f, 1276.f)};
        if (!down_) {
            app_.Down(ScreenOf(shield));
            down_ = true;
        }
        app_.Move(inside);
    }

    Driver& app_;
    bool down_ = false;
};

bool Shown(const std::string& name) { return FindNode(name) != nullptr; }

Vec2 ShieldOnScreen() {
    return Vec2(Camera::Main()->ToScreen(MainController::instance->protection->Self().Position()));
}

/// The finger takes the shield away to the top corner and lets go, leaving the balloon to what comes.
void PutTheShieldAway(Driver& app) {
    app.Drag(ShieldOnScreen(), ShieldOnScreen() + Vec2(-400, 700), 0.3f);
    app.Step();
}

bool Playing() { return MainController::gameState == MainController::PLAYING; }

/// Taps a button of the game's, closing first the game-over ad that may come before it.
void PressAfterAnyAd(Driver& app, const std::string& button) {
    ASSERT_TRUE(app.Until([&] { return IsReachable(button) || IsReachable("CloseAd"); }, 5)) << button;
    if (IsReachable("CloseAd")) app.Tap("CloseAd");
    app.UntilReachable(button, 3);
    app.Tap(button);
}

} // namespace

TEST(Balloon, GroupsAreNumberedByTheirNamesAndLevelsListTheirs) {
    struct Case {
        std::string name;
        int number;
    };
    for (const auto& [name, number] : std::vector<Case>{{"word 7", 7},
                                                        {"word 38", 38},
                                                        {"word", 0},
                                                        {"word 1 2", 0},
                                                        {"word x", 0},
                                                        {"  word   3 ", 3},
                                                        {"word 2.5", 0}})
        EXPECT_EQ(GroupNumber(name), number) << name;
    const auto sorted = SortedGroups({{"word 10", {}}, {"word 2", {}}, {"nameless", {}}, {"word 1", {}}});
    std::vector<std::string> names;
    for (const GroupTemplate& group : sorted) names.push_back(group.name);
    EXPECT_EQ(names, (std::vector<std::string>{"nameless", "word 1", "word 2", "word 10"}));
    EXPECT_EQ(LevelGroups(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(LevelGroups(12), (std::vector<int>{35, 36, 37, 38}));
}

TEST(Balloon, AClassicRunCountsSecondsAndAPopWithNoAdEndsItUnderTheStartFrame) {
    GameDriver app("GameBalloon");
    EXPECT_TRUE(Shown("GameTitle"));
    EXPECT_FALSE(Shown("Protection")) << "the shield waits for a run";
    app.Press("LoadAndStartClassic");
    EXPECT_EQ(MainController::gameState, MainController::PLAYING);
    EXPECT_EQ(Prefs::GetInt("game_mode", -1), 0);
    // Two seconds into level 1, the shield put away: whatever comes down the balloon's column pops it.
    ASSERT_TRUE(app.Until([] { return MainController::instance->classicController->Score() >= 2; }, 20));
    PutTheShieldAway(app);
    EXPECT_LT(MainController::instance->protection->Self().Position().x, -2);
    ASSERT_TRUE(app.Until([] { return MainController::gameState == MainController::GAME_OVER; }, 40));
    const int score = MainController::instance->classicController->Score();
    EXPECT_GT(score, 0);
    app.Wait(1.6f);
    EXPECT_TRUE(Shown("StartFrame"));
    EXPECT_TRUE(Shown("GameOverTitle"));
    EXPECT_FALSE(Shown("ContinueFrame")) << "no ad, so no revive";
    EXPECT_EQ(Prefs::GetInt("best_scored"), score);
    EXPECT_EQ(TextOf("GameOverScore"), std::to_string(score));
    EXPECT_TRUE(Find<MyPlayer>() && !Find<MyPlayer>()->IsBroken()) << "the world is reset under the start frame";
}

TEST(Balloon, ABotWinsTheFirstChallengeLevelThenLosesTheNextIsRevivedAndLeaves) {
    GameDriver app("GameBalloon", true);
    const int rubies = CurrencyController::GetBalance();
    app.Press("LoadChallenge");
    EXPECT_EQ(MainController::gameState, MainController::LOADED);
    app.Wait(1);
    EXPECT_LT(Find<BackItem>()->position.y, 1) << "nothing scrolls before the first drag";
    ShieldBot bot(app);
    bot.Play(60);
    ASSERT_EQ(MainController::gameState, MainController::COMPLETED);
    EXPECT_EQ(Prefs::GetInt("challenge_level"), 2);
    PressAfterAnyAd(app, "NextClick");
    EXPECT_EQ(MainController::gameState, MainController::LOADED);
    EXPECT_EQ(TextOf("CurrentLevel/Label"), "2");

    // Level 2 with the shield put away by the first drag, which also starts the run: the pop comes in the first
    // group, where no revive is offered.
    PutTheShieldAway(app);
    ASSERT_TRUE(app.Until([] { return !Playing(); }, 40));
    EXPECT_LT(MainController::instance->currentLevel, 2);
    EXPECT_EQ(MainController::gameState, MainController::GAME_OVER);
    PressAfterAnyAd(app, "ReplayClick");
    // Again: the bot through the first group, then the shield put away in the second.
    bot.Play(40, [] { return MainController::instance->currentLevel >= 2; });
    ASSERT_TRUE(Playing()) << "the bot gets through the first group";
    PutTheShieldAway(app);
    ASSERT_TRUE(app.Until([] { return !Playing(); }, 30));
    ASSERT_EQ(MainController::instance->currentLevel, 2);
    app.UntilReachable("OnShowRewardedClick", 2);
    EXPECT_EQ(MainController::gameState, MainController::PAUSED);
    app.Tap("OnShowRewardedClick");
    app.UntilReachable("CloseAd", 5);
    app.Tap("CloseAd");
    ASSERT_TRUE(app.Until([] { return MainController::gameState == MainController::PLAYING; }, 3));
    EXPECT_FALSE(Find<MyPlayer>()->IsBroken());
    EXPECT_GE(CurrencyController::GetBalance(), rubies);

    app.Tap("GOSmallGames");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_FALSE(GameMaster::instance) << "the companion object goes with the game";
    EXPECT_EQ(app.Earned(), 0) << "rubies are the game's own; the wallet is untouched";
}

} // namespace chirpo::Floatwise

namespace chirpo::Floatwise {

TEST(Balloon, EveryGroupThatShipsFitsItsLevelAndHoldsRubiesAndEveryKindAppears) {
    const std::vector<GroupSpec>& groups = GroupObstacles();
    ASSERT_EQ(groups.size(), static_cast<size_t>(kGroupCount));
    std::set<PieceKind> kinds;
    std::set<int> numbers;
    for (const GroupSpec& group : groups) {
        numbers.insert(GroupNumber(group.name));
        int rubies = 0;
        for (const Piece& piece : group.pieces) {
            kinds.insert(piece.kind);
            if (piece.kind == PieceKind::Launcher) continue; // it stands at the group's foot, off the left edge
            rubies += piece.kind == PieceKind::Ruby;
            const float reach = std::max(piece.size.x, piece.size.y) / 2;
            EXPECT_GE(piece.at.y - reach, 0) << group.name;
            EXPECT_LE(piece.at.y + reach, kGroupHeight) << group.name;
            EXPECT_LE(std::abs(piece.at.x) + reach, 3.6f) << group.name;
        }
        EXPECT_GT(rubies, 0) << group.name;
    }
    EXPECT_EQ(numbers.size(), groups.size()) << "one group for each number";
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(kinds.size(), 8u) << "every kind of obstacle, the thrower and rubies";
}

TEST(Balloon, EveryLevelAndAnEndlessRunLeaveAWayThroughAndNoLevelIsFreeOfDanger) {
    GameDriver app("GameBalloon");
    std::vector<int> lostByTheBot, survivedUnguarded;
    for (int level = 1; level <= Const::kLastLevel; ++level) {
        for (const bool guarded : {true, false}) {
            Prefs::SetInt("challenge_level", level);
            app.Press("LoadChallenge");
            ShieldBot bot(app);
            if (guarded) {
                bot.Play(12.5f * 5 + 10);
            } else {
                PutTheShieldAway(app);
                (void)app.Until([] { return !Playing(); }, 12.5f * 5 + 10);
            }
            const bool won = MainController::gameState == MainController::COMPLETED;
            if (guarded && !won) lostByTheBot.push_back(level);
            if (!guarded && won) survivedUnguarded.push_back(level);
            app.Wait(1.6f);
            app.Press("HomeBtnClick:true");
        }
    }
    // And the endless mode, whose groups come at random, for twelve levels.
    app.Press("LoadAndStartClassic");
    ShieldBot bot(app);
    bot.Play(12.5f * 14, [] { return MainController::instance->currentLevel > 12; });
    EXPECT_TRUE(Playing()) << "the bot lost the endless run at level " << MainController::instance->currentLevel;
    EXPECT_GT(MainController::instance->currentLevel, 12);

    EXPECT_TRUE(lostByTheBot.empty()) << "levels that the bot lost: " << ::testing::PrintToString(lostByTheBot);
    EXPECT_TRUE(survivedUnguarded.empty())
        << "levels won without the shield: " << ::testing::PrintToString(survivedUnguarded);
}

} // namespace chirpo::Floatwise
