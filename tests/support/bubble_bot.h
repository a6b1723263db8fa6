#pragma once

#include "bubble/board/bubble_manager.h"
#include "tools/driver/driver.h"

/// A bot that plays the bubble shooter by touch as a child would: it aims along the game's own aim trace at the cell
/// where its colour makes the biggest chain, swaps when the next bubble does better, and lets go.
namespace chirpo::BubbleShooter {

BubbleManager& Game();

/// Where a finger aims at an angle: a little above the launcher, along the angle, short of the booster buttons that
/// stand at the left edge.
Vec2 AimPoint(const BubbleManager& game, float angle);

/// What a shot of a colour that lands in a cell would do: the chain it makes and what then falls.
struct Outcome {
    int chain = 0, drops = 0, rescues = 0, neighbours = 0, row = 0;
    int Worth() const {
        if (chain >= 3) return 1000 + 10 * chain + 30 * drops + 400 * rescues;
        // No chain: beside its own colour, and high rather than low, so that the board does not grow down.
        return 50 * neighbours - row;
    }
};

bool IsRoundBoard();
Outcome Predict(const BubbleManager& game, Index cell, int colour);

struct Plan {
    float angle = 90;
    int worth = -1;
};

/// The best of the launcher's angles for a colour, by the game's own aim trace.
Plan BestShot(BubbleManager& game, int colour);
/// The cell where a shot at an angle would stop, by the aim trace; false when the trace finds none.
bool TraceCell(BubbleManager& game, float angle, Index& cell);
/// Whether a cell lies beside a bounce piece, a windmill or a scheme piece, which turn the shot away.
bool BesideATurningPiece(const BubbleManager& game, Index cell);
/// Whether the aim's trace now passes the moving cluster.
bool PathMeetsCluster(const BubbleManager& game);
bool Ready();
/// Plays one shot.
void PlayShot(Driver& app);
/// Plays the level on the board until it is won or lost; true when won.
bool PlayLevel(Driver& app);
/// The pause panel's "again", past the interstitial that an even level's first pause of the run may show.
void PlayAgain(Driver& app);
/// Builds another level by touch, as the pause panel's "again" does, after the level number is set.
void StartLevel(Driver& app, int level);
/// Lets go of a shot at an angle.
void Fire(Driver& app, float angle);

} // namespace chirpo::BubbleShooter
