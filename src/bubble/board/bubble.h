#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// One bubble of the bubble shooter, on the board, on the launcher or in flight, and the dealer that picks the
/// launcher's colours from those the board shows.
namespace chirpo::BubbleShooter {

class Bubble : public Component {
public:
    /// The type code (see `Codes`).
    int type = 0;
    /// The cell, kept where the board needs it (round boards, scheme pieces, the moving cluster).
    int row = 0, col = 0;
    /// Hits left: 2 for snow, 1 for every other code.
    int current_level = 1;
    /// Already taken by a removal or a special, so that chained effects take it once.
    bool isRanged = false;
    /// Already scored in a pot or on a peg.
    bool isColliderRanged = false;
    /// The flying shot touched a bounce piece; the flight turns it.
    bool isCollision = false;
    /// The flying shot is held by an energy track; the flight waits.
    bool isEnergyCollision = false;
    /// The bubble flies as a physics body.
    bool isShooter = false;
    /// Sounds played when the delayed removal runs, and when a monster reaches its end.
    std::string boom, move_to_end;
    Ref<Node> moveColudCh;

    void SetGrid(int rowTemp, int colTemp) {
        row = rowTemp;
        col = colTemp;
    }
    void initLevel();

    static int CharToType(std::string_view token);
    /// Uniformly 1..7.
    static int GetRandomColor();
    static int GetRandomColorOtherThan(int exclude);
    /// The dealer: a colour of `all` (the board's colours), never three alike in a row while another is there, and
    /// preferring one that is not among the last four dealt. 0 for an empty list.
    static int GetRandomColorFromList(const std::vector<int>& all);
    /// The same with the first pick given, for a dealer whose draw is known.
    static int GetRandomColorFromList(const std::vector<int>& all, int pick);

    static constexpr int maxNormalColorType = 8;
    /// The dealer's history, shared by every level of the app's run.
    static inline PerRun<int> _lastOne = 0, _lastTwo = 0;
    static inline PerRun<std::vector<int>> ballType;
    static inline PerRun<int> indexType = 0;
    static inline PerRun<bool> TypeJudge = false;

protected:
    void OnCreate() override { initLevel(); }
    void OnEnable() override;
};

/// Which board and launcher codes have a picture of their own, `_bubble_N`.
bool HasOwnSprite(int code);
/// The code a counted bubble stands as: itself for the listed codes, otherwise 1.
int getBullType(int num);
/// `type` for 1..6, else 9.
int GetTypeNumber(int type);

/// The effect (an index of `G`, or -1) and sound (empty for none) of a bubble that pops.
struct BoomLook {
    int effect = -1;
    std::string_view clip;
};
BoomLook BoomOf(int code);

/// What a board bubble of a code is built from: a template of its own with a turn, or the plain bubble.
struct BoardPiece {
    /// Empty for the plain bubble template.
    std::string_view resource;
    float turn = 0;
    bool bounce = false, scheme = false;
};
BoardPiece BoardPieceOf(int code);

} // namespace chirpo::BubbleShooter
