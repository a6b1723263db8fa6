// The bubble shooter's play bot.
#include "tests/support/bubble_bot.h"

#include "bubble/board/constants.h"
#include "bubble/specials/moving_cluster.h"
#include "tests/support/mini_games.h"

#include <cmath>
#include <deque>

namespace chirpo::BubbleShooter {

BubbleManager& Game() { return *Find<BubbleManager>(); }

// Gives the screen point 200 units from the launcher at an angle in degrees, where 0 points right
// and 90 along the positive y axis. Dividing by 57.29578 turns degrees into radians.
Vec2 AimPoint(const BubbleManager& game, float angle) {
    const Vec2 launcher = game.BoardToScreen(Vec2(game.GetShooterPosition()));
    const float radians = angle / 57.29578f;
    return launcher + 200.f * Vec2{std::cos(radians), std::sin(radians)};
}

bool IsRoundBoard() { return CommonDataBubble::current_game_type == 4 || CommonDataBubble::current_game_type == 7; }

// Works out what a bubble of this colour would do in this cell, on a copy of the board's codes, so
// the game itself is not changed. It gathers the touching bubbles of the colour, clears them if
// there are three or more, then counts what no longer hangs from anything.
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
    // For a cell off the board or already taken, the outcome holds nothing but the row.
    if (!inside(cell) || at(cell) != 0) return outcome;
    at(cell) = colour;
    std::vector<Index> chain{cell};
    std::vector<bool> seen(codes.size(), false);
    seen[size_t(cell.row * cols + cell.col)] = true;
    for (size_t k = 0; k < chain.size(); ++k)
        for (Index n : Misc::GetNeighbours(chain[k])) {
            if (!inside(n) || seen[size_t(n.row * cols + n.col)]) continue;
            // A code 80 above the colour matches it too, so colour 3 joins both 3 and 83.
            if (at(n) == colour || at(n) == colour + 80) {
                seen[size_t(n.row * cols + n.col)] = true;
                chain.push_back(n);
            }
        }
    for (Index n : Misc::GetNeighbours(cell))
        if (inside(n) && (at(n) == colour || at(n) == colour + 80)) ++outcome.neighbours;
    // The chain counts the shot itself, so a shot beside one lone match gives 2 and pops nothing.
    outcome.chain = int(chain.size());
    if (outcome.chain < 3) return outcome;
    // Cleared before the search for what still hangs, so the popped bubbles neither hold others up
    // nor count as drops.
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
                // Marked when queued and not when taken out, so a bubble with several linked
                // neighbours is queued once.
                linked[size_t(n.row * cols + n.col)] = true;
                queue.push_back(n);
            }
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (at({r, c}) && !linked[size_t(r * cols + c)]) {
                ++outcome.drops;
                // An animal that falls counts both as a drop and as a rescue.
                if (at({r, c}) == Codes::Animal) ++outcome.rescues;
            }
    return outcome;
}

// Aims the real game at the angle and reads where its path ends. This leaves the game's aim
// changed, and the cell is not set when there is no path.
bool TraceCell(BubbleManager& game, float angle, Index& cell) {
    game.HandleTouchMoved(AimPoint(game, angle));
    if (game.AimPath().empty()) return false;
    const Vec2 end = game.AimPath().back();
    cell = Misc::PositionToIndex(game._boundRect, end);
    if (IsRoundBoard()) {
        // A trace that reaches the top touches nothing on a round board.
        if (end.y >= game._boundRect.top() - G::radius - 1) return false;
        cell = game.PositionToRotalIndex2(game.collider_ball.Get(), end);
    }
    return true;
}

bool BesideATurningPiece(const BubbleManager& game, Index cell) {
    for (Index n : Misc::GetNeighbours(cell))
        if (const Bubble* b = game._grid->Get(n)) {
            const int code = b->type;
            if ((code >= 47 && code <= 49) || (code >= 69 && code <= 72) || (code >= 201 && code <= 208)) return true;
        }
    return false;
}

// Tests the path of the latest trace, so it must be called before another angle is traced.
bool PathMeetsCluster(const BubbleManager& game) {
    if (!game.moveMesh || !game.moveMesh->boxGrid) return false;
    const CreateMesh& cluster = *game.moveMesh;
    std::vector<Vec2> bubbles;
    for (int row = 0; row < cluster.boxGrid->_rows; ++row)
        for (int col = 0; col < cluster.boxGrid->_cols; ++col)
            if (const Bubble* b = cluster.boxGrid->Get(row, col)) bubbles.push_back(Vec2(cluster.BoardPositionOf(*b)));
    const std::vector<Vec2>& path = game.AimPath();
    // A little wider than a touch: the cluster moves while the shot flies.
    const float reach = 2.6f * G::radius;
    for (size_t leg = 0; leg + 1 < path.size(); ++leg) {
        const Vec2 a = path[leg], b = path[leg + 1];
        // Points about 10 units apart are tried along each leg: a leg of 95 gets 9 steps. At least
        // one step keeps the division below from being by zero.
        const int steps = std::max(1, int(Length(b - a) / 10));
        for (int k = 0; k <= steps; ++k) {
            const Vec2 p = a + (b - a) * (float(k) / float(steps));
            for (const Vec2& q : bubbles)
                if (Length(p - q) < reach) return true;
        }
    }
    return false;
}

Plan BestShot(BubbleManager& game, int colour) {
    Plan best;
    // Tries 75 angles, from 16 to 164 degrees.
    for (float angle = 16; angle <= 164; angle += 2) {
        Index cell;
        if (!TraceCell(game, angle, cell)) continue;
        // A shot that the moving cluster would stop is worth less than one that reaches the board, and one that ends
        // beside a piece that turns shots away may never get there.
        const int worth = Predict(game, cell, colour).Worth() - (PathMeetsCluster(game) ? 2000 : 0) -
                          (BesideATurningPiece(game, cell) ? 600 : 0);
        // On a tie the earlier angle stays, and if no angle gives a cell the plan keeps its
        // starting values.
        if (worth > best.worth) best = {angle, worth};
    }
    return best;
}

bool Ready() {
    const BubbleManager& game = Game();
    // A finished game counts as ready, so that a wait does not run out once the level is over.
    return game.iswinorlose || !game.IsBusy();
}

void PlayShot(Driver& app) {
    BubbleManager& game = Game();
    Plan plan = BestShot(game, game._shooter->type);
    // The waiting bubble is tried when the loaded one promises less than 1000, and a booster is
    // not exchanged. The swap is made just when the other reaches 1000.
    if (game._next && plan.worth < 1000 && !Codes::IsBooster(game._shooter->type)) {
        const Plan swapped = BestShot(game, game._next->type);
        if (swapped.worth >= 1000) {
            app.Tap("ExchangeBull");
            ASSERT_TRUE(app.Until(Ready, 2));
            // Planned anew, since time has passed in the exchange and a moving cluster may have
            // shifted.
            plan = BestShot(game, game._shooter->type);
        }
    }
    const Vec2 point = AimPoint(game, plan.angle);
    // The search left the game aimed at the last angle it tried, so the touch has to aim again
    // before it lets go.
    app.Down(point);
    app.Move(point);
    app.Up();
}

bool PlayLevel(Driver& app) {
    TapWhenReachable(app, "buttonplayclose");
    if (!app.Until([] { return Ready() && Game()._shooter; }, 8)) return false;
    // The limit of 400 shots ends a level that the bot can neither win nor lose.
    for (int shot = 0; shot < 400 && !Game().iswinorlose; ++shot) {
        PlayShot(app);
        if (!app.Until(Ready, 12)) return false;
        // The next shot loads once the shot's bubbles have popped and the board has moved.
        (void)app.Until([] { return Game().iswinorlose || Game()._shooter || Game()._grid->Count() == 0; }, 3);
    }
    // True for a win alone: a loss and a level still open after the last shot both give false.
    return Game().iswinorlose && CommonDataBubble::game_win_or_lose;
}

void PlayAgain(Driver& app) {
    TapWhenReachable(app, "gamepause");
    app.Step(3);
    // An ad may come up with the pause menu and is closed first, so that the button beneath can be
    // reached.
    if (IsShown("CloseAd")) TapWhenReachable(app, "CloseAd");
    TapWhenReachable(app, "gamePauseAgain");
}

void StartLevel(Driver& app, int level) {
    // Set before the restart, which is what loads the level of this number.
    CommonDataBubble::level_number = level;
    PlayAgain(app);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
}

// Shoots at a given angle without planning. A bubble must already be loaded, as StartLevel makes
// sure, and the call returns when the board has settled or the game is over.
void Fire(Driver& app, float angle) {
    const Vec2 point = AimPoint(Game(), angle);
    app.Down(point);
    app.Up();
    ASSERT_TRUE(app.Until(Ready, 12));
}

} // namespace chirpo::BubbleShooter
