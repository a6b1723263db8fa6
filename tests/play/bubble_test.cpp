#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "tests/support/mini_games.h"

#include <cmath>
#include <deque>

namespace chirpo::BubbleShooter {
namespace {

BubbleManager& Game() { return *Find<BubbleManager>(); }

/// Where a finger aims at an angle: a little above the launcher, along the angle.
Vec2 AimPoint(const BubbleManager& game, float angle) {
    const Vec2 launcher = game.BoardToScreen(Vec2(game.GetShooterPosition()));
    const float radians = angle / 57.29578f;
    return launcher + 300.f * Vec2{std::cos(radians), std::sin(radians)};
}

/// What a shot of a colour that lands in a cell would do: the chain it makes and what then falls.
struct Outcome {
    int chain = 0, drops = 0, rescues = 0, neighbours = 0;
    int Worth() const {
        if (chain >= 3) return 1000 + 10 * chain + 30 * drops + 400 * rescues;
        return 5 * neighbours;
    }
};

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
        const Index cell = Misc::PositionToIndex(game._boundRect, game.AimPath().back());
        const int worth = Predict(game, cell, colour).Worth();
        if (worth > best.worth) best = {angle, worth};
    }
    return best;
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
    if (!app.Until([] { return Ready() && Game()._shooter; }, 8)) return false;
    for (int shot = 0; shot < 400 && !Game().iswinorlose; ++shot) {
        PlayShot(app);
        if (!app.Until(Ready, 12)) return false;
        // The next shot loads once the shot's bubbles have popped and the board has moved.
        (void)app.Until([] { return Game().iswinorlose || Game()._shooter || Game()._grid->Count() == 0; }, 3);
    }
    return CommonDataBubble::game_win_or_lose;
}

} // namespace

TEST(BubbleShooter, ABotWinsEveryLevelByTouchAndIsPaidItsStarsAndTenCoinsEach) {
    GameDriver app("GameBubble");
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(*CommonDataBubble::level_number, level);
        const int coinsBefore = PlayerPrefsKey::GetGameCoins();
        ASSERT_TRUE(PlayLevel(app)) << "type " << *CommonDataBubble::current_game_type;
        app.UntilReachable("gamenext", 20);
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
