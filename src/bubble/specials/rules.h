#pragma once

#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "engine/math/random.h"

#include <optional>
#include <vector>

/// The specials' rules that the main board and the moving cluster share. Each board names its handlers alike and
/// offers `At` (a cell's bubble), `PositionOf` (a bubble's board point), `Rows` (its height), `Game` (the controller
/// with the launcher, effects and sounds) and `ShotTaken` (what taking the shot clears), so that one walk serves both.
namespace chirpo::BubbleShooter::Rules {

inline int RowLength(int row) { return row % 2 == 0 ? G::cols : G::cols - 1; }

/// The check of the shot's neighbours after it stops, stopping at the first that an earlier handler emptied.
template <class Board> void CheckFixed(Board& board, Index shot) {
    BubbleManager& game = board.Game();
    for (Index cell : board.GetRange(shot)) {
        Bubble* b = board.At(cell);
        if (!b) break;
        // The ice and the snow go in their handlers: their pop is of what they were.
        const Vec3 at = board.PositionOf(*b);
        const int code = b->type;
        switch (code) {
        case Codes::Splash: board.RangeSplash(cell, 0, false); break;
        case Codes::Rainbow:
            game.AddBullBoomEffect(at, code);
            board.RainBow(shot);
            break;
        case Codes::RangeBomb:
            game.AddBullBoomEffect(at, code);
            board.RangeBoom(cell);
            break;
        case Codes::RowBomb:
            game.AddBullBoomEffect(at, code);
            board.HorizontalBoom(cell);
            break;
        case Codes::Ice:
            board.IceBlock(cell, shot);
            game.AddBullBoomEffect(at, code);
            break;
        case Codes::Snow:
            board.SnowBlock(cell, shot);
            game.AddBullBoomEffect(at, code);
            break;
        case Codes::ShotsUp:
            game.AddBullBoomEffect(at, code);
            board.AddShooterBall(cell, shot);
            break;
        case Codes::ShotsDown:
            game.AddBullBoomEffect(at, code);
            board.ReduceShooterBall(cell, shot);
            break;
        case 41: board.ColdEruptionLeft(cell); break;
        case 42: board.ColdEruptionRight(cell); break;
        case 43: board.ColdEruptionCenter(cell); break;
        case 44: board.ColdEruptionLeftOblique(cell); break;
        case 45: board.ColdEruptionRightOblique(cell); break;
        default: break;
        }
    }
}

/// Ice, snow and the shot counters go with the shot: the cells that still hold a bubble are removed.
template <class Board> void RemoveWithShot(Board& board, std::vector<Index> list, Index shot) {
    std::erase_if(list, [&board](Index cell) { return !board.At(cell); });
    if (board.At(shot)) list.push_back(shot);
    board.RemoveBubbles(list, Board::RemoveType::OtherRemoval);
    board.ShotTaken();
}

template <class Board> void Ice(Board& board, Index ice, Index shot) { RemoveWithShot(board, {ice}, shot); }

template <class Board> void Snow(Board& board, Index snow, Index shot) {
    std::vector<Index> list;
    if (Bubble* b = board.At(snow)) {
        b->current_level -= 1;
        if (b->current_level <= 0) list.push_back(snow);
        else if (board.Game().Repaint) board.Game().Repaint(*b);
    }
    RemoveWithShot(board, list, shot);
}

/// A shot counter hit: three shots more or fewer, never below none, and its number rises.
template <class Board> void ShotCounter(Board& board, Index cell, Index shot, int delta) {
    BubbleManager& game = board.Game();
    std::vector<Index> list;
    if (Bubble* b = board.At(cell)) {
        game.ShotsPop.Raise(board.PositionOf(*b), delta);
        list.push_back(cell);
        CommonDataBubble::current_bull_number = std::max(0, *CommonDataBubble::current_bull_number + delta);
    }
    RemoveWithShot(board, list, shot);
    game.Changed.Raise();
}

/// The splash's reach: itself, then the colours and splashes within two rows and four radii of it.
template <class Board> std::vector<Index> SplashReach(const Board& board, Index start) {
    std::vector<Index> list{start};
    const Bubble* splash = board.At(start);
    if (!splash) return list;
    const Vec3 centre = board.PositionOf(*splash);
    const float reach = 4 * G::radius;
    for (int row = start.row - 2; row <= start.row + 2; ++row) {
        if (row < 0 || row >= board.Rows()) continue;
        for (int col = 0; col < RowLength(row); ++col) {
            if (Index{row, col} == start) continue;
            const Bubble* b = board.At({row, col});
            if (!b || !(Codes::IsColour(b->type) || b->type == Codes::Splash)) continue;
            const Vec3 p = board.PositionOf(*b);
            if ((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= reach * reach)
                list.push_back({row, col});
        }
    }
    return list;
}

/// Paints the splash's reach with the next bubble's colour, or a drawn one while the next is no colour: one draw for
/// the call, or on the cluster one for each cell. The splash itself becomes that colour, or goes with `remove`.
template <class Board> void Splash(Board& board, Index start, bool remove, bool drawEachCell) {
    BubbleManager& game = board.Game();
    const std::vector<Index> list = board.GetDoubleRangeSplash(start);
    const int drawn = Random.Int(1, 7);
    for (size_t i = 0; i < list.size(); ++i) {
        const Index cell = list[i];
        Bubble* b = board.At(cell);
        if (!b) continue;
        const bool fromNext = game._next && Codes::IsColour(game._next->type);
        const int colour = fromNext ? game._next->type : getBullType(drawEachCell ? Random.Int(1, 7) : drawn);
        if (i == 0) {
            game.createEffectByTag(G::effect_ball_30, board.PositionOf(*b));
            game.Sound.Raise("boom_splash");
            b->Self().Destroy();
            board.Empty(cell);
            if (!remove) board.NewBubbleAt(cell, colour);
            continue;
        }
        if (b->type == Codes::Splash) {
            board.RangeSplash(cell, 0, false);
            continue;
        }
        if (fromNext && b->type == colour) continue;
        b->type = colour;
        if (game.Repaint) game.Repaint(*b);
    }
}

/// A cold eruption: its arrows, then its line of cells turned to snow, snow made in its empty cells, and the last
/// bomb not yet fired on the way fired at the end. A horizontal line that meets the board's side ends the eruption
/// there; the diagonal ones only skip the cells off the board.
template <class Board> void Erupt(Board& board, Index start, int eruption) {
    BubbleManager& game = board.Game();
    if (Bubble* own = board.At(start)) game.Erupted.Raise(board.PositionOf(*own), eruption);
    game.Sound.Raise("boom_cold");
    if (eruption != 43) game._shooter = nullptr;
    const int r = start.row, c = start.col;
    const bool rowInside = r >= 0 && r < board.Rows();
    std::optional<Index> bomb;
    const auto freeze = [&](Index cell) {
        Bubble* b = board.At(cell);
        if (!b) return board.CreateNewColdBubble(cell.row, cell.col);
        if ((b->type == Codes::RangeBomb || b->type == Codes::RowBomb) && !b->isRanged) bomb = cell;
        else if (!board.EruptionSkips(eruption, b->type)) game.EditBubbleColdType(*b);
    };
    const auto walk = [&](int from, int step, int count) {
        for (int k = 0; k < count; ++k) {
            const int col = from + k * step;
            if (!rowInside || col < 0 || col >= RowLength(r)) return false;
            freeze({r, col});
        }
        return true;
    };
    switch (eruption) {
    case 41:
        if (!walk(c, -1, 4)) return;
        break;
    case 42:
        if (!walk(c, +1, 4)) return;
        break;
    case 43:
        if (!walk(c, +1, 4) || !walk(c - 1, -1, 3)) return;
        break;
    default: {
        const bool odd = r % 2 != 0, left = eruption == 44;
        const Index line[] = {{r, c},
                              {r - 1, left ? (odd ? c : c - 1) : (odd ? c + 1 : c)},
                              {r - 2, left ? c - 1 : c + 1},
                              {r - 3, left ? (odd ? c - 1 : c - 2) : (odd ? c + 2 : c + 1)}};
        for (Index cell : line)
            if (cell.row >= 0 && cell.row < board.Rows() && cell.col >= 0 && cell.col < RowLength(cell.row))
                freeze(cell);
    }
    }
    if (bomb) board.CheckEffectByIndex(*bomb);
    if (eruption == 43) game._shooter = nullptr;
}

/// Takes, as it collects them, the bubbles of a type not yet taken in the cells given.
template <class Board> void Collect(const Board& board, std::vector<Index>& list, Index cell, int type) {
    Bubble* b = board.At(cell);
    if (!b || b->isRanged || b->type != type) return;
    b->isRanged = true;
    list.push_back(cell);
}

/// The other cells of a three-cell friend: from the friend, the two hidden cells above it; from a hidden cell, the
/// other one beside it and the friend below, which is looked for only above the lowest row in use.
template <class Board> std::vector<Index> MiddleFriend(const Board& board, Index start, bool isMiddle) {
    std::vector<Index> list;
    const int r = start.row, c = start.col;
    const bool odd = r % 2 != 0;
    if (isMiddle) {
        if (r - 1 < 0) return list;
        if (!odd || c >= 1) Collect(board, list, {r - 1, odd ? c : c - 1}, 58);
        Collect(board, list, {r - 1, odd ? c + 1 : c}, 58);
        return list;
    }
    Collect(board, list, {r, c - 1}, 58);
    Collect(board, list, {r, c + 1}, 58);
    if (r + 1 < board.MaxRow()) {
        Collect(board, list, {r + 1, c}, 55);
        Collect(board, list, {r + 1, odd ? c + 1 : c - 1}, 55);
    }
    return list;
}

/// What a removal does first with a bubble it meets: a splash or a bomb not yet set off goes off and takes its own
/// cell; a rescue bubble counts one rescue and flies its picture. True when the cell is dealt with.
template <class Board> bool GoesOff(Board& board, Index cell, Bubble& b) {
    BubbleManager& game = board.Game();
    const int code = b.type;
    if (code == Codes::Splash && !b.isRanged) {
        b.isRanged = true;
        board.RangeSplash(cell, 1, true);
        return true;
    }
    if ((code == Codes::RangeBomb || code == Codes::RowBomb) && !b.isRanged) {
        b.isRanged = true;
        board.CheckEffectByMoveBall3(cell);
        return true;
    }
    if (code != Codes::Animal) return false;
    game.setTargetCurNum(1);
    game.Sound.Raise("savedog");
    game.Popped.Raise(board.PositionOf(b), code);
    game.SaveAnimalFriend(&b, true, 1);
    b.Self().Destroy();
    board.Empty(cell);
    return true;
}

} // namespace chirpo::BubbleShooter::Rules
