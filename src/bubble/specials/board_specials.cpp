// The main board's specials: the checks after a shot parks, the single-cell handlers, the splash and the cold
// eruptions, the pieces of several cells that go as one, and the rescues' flight.
#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/specials/rules.h"
#include "engine/math/random.h"
#include "engine/time/tween.h"

#include <algorithm>
#include <optional>

namespace chirpo::BubbleShooter {
namespace {

// Game types 4 and 7 place cells through SquarePosition, while the other types use
// IndexToPosition. RemoveLaser also asks this before choosing where a detached beam hangs.
bool IsRound() { return CommonDataBubble::current_game_type == 4 || CommonDataBubble::current_game_type == 7; }
// Code 49, the centre that the blades surround, is deliberately not matched, so RemoveWindMill can
// tell the two kinds apart.
bool IsBlade(int code) { return code == 48 || (code >= 201 && code <= 205); }
/// Cells in a row: 11 in even rows, 10 in odd rows.
bool OnBoard(Index cell) {
    return cell.row >= 0 && cell.row < G::rows && cell.col >= 0 && cell.col < Rules::RowLength(cell.row);
}

} // namespace

// Only raises events and changes nothing in the grid, so the caller removes or alters the bubble
// itself. A code whose look has an empty clip pops without a sound.
void BubbleManager::AddBullBoomEffect(Vec3 at, int code) {
    Popped.Raise(at, code);
    if (const BoomLook look = BoomOf(code); !look.clip.empty()) Sound.Raise(std::string(look.clip));
}

Vec3 BubbleManager::CellPosition(Index cell) const {
    return IsRound() ? SquarePosition(cell) : Misc::IndexToPosition(_boundRect, cell, 0);
}

// Writes the cell into the bubble and the bubble into the grid, and the two records must agree.
// Neither bounds nor occupancy are checked here; AddBull tests both before calling.
Bubble& BubbleManager::NewBubbleAt(Index cell, int type) {
    Bubble& bubble = GetOneBubbleAtPosition(CellPosition(cell), type);
    bubble.SetGrid(cell.row, cell.col);
    _grid->Set(cell, &bubble);
    return bubble;
}

// An empty cell is ignored, so the handlers of larger pieces may name a cell that has already
// gone. The position and type are read before Destroy, and the mark is set first so that handlers
// testing isRanged pass this bubble by.
void BubbleManager::DestroyCell(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b) return;
    b->isRanged = true;
    Popped.Raise(BoardPositionOf(*b), b->type);
    b->Self().Destroy();
    _grid->Remove(cell);
}

// After parking.

void BubbleManager::CheckFixedBull(Index shot) { Rules::CheckFixed(*this, shot); }

// Only the first adder found is used, and the result is whether it made any bubble. The scan ends
// at the first listed cell that holds no bubble.
bool BubbleManager::CheckFixedSpecialBull(Index shot) {
    for (Index cell : GetRange(shot)) {
        Bubble* b = _grid->Get(cell);
        if (!b) break;
        if (b->type != Codes::Adder) continue;
        AddBullBoomEffect(BoardPositionOf(*b), Codes::Adder);
        return AddBull(cell);
    }
    return false;
}

bool BubbleManager::AddBull(Index adder) {
    if (!_shooter) return false;
    const int r = adder.row, c = adder.col, type = _shooter->type;
    const bool odd = r % 2 != 0;
    // The diagonal neighbours depend on row parity. For an adder at {4, 3} they are {5, 3}, {5,
    // 2}, {3, 2} and {3, 3}; at {3, 3} they are {4, 3}, {4, 4}, {2, 4} and {2, 3}.
    const Index around[] = {
        {r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, odd ? c + 1 : c - 1}, {r - 1, odd ? c + 1 : c - 1}, {r - 1, c}};
    bool made = false;
    for (Index cell : around) {
        // Occupied cells keep their bubble. The bounds test comes first, so the grid is not asked
        // about a cell off the board.
        if (!OnBoard(cell) || _grid->Get(cell)) continue;
        Bubble& bubble = NewBubbleAt(cell, type);
        AddBullBoomEffect(BoardPositionOf(bubble), Codes::Adder);
        made = true;
    }
    return made;
}

void BubbleManager::CheckbundleBull(Index index) {
    for (Index cell : GetRange(index)) {
        Bubble* b = _grid->Get(cell);
        if (!b) break;
        // A covered bubble's code is its plain code plus 20, so 24 becomes 4 once the cover is
        // hidden. The type changes before Repaint, which is handed the bubble in its new state.
        if (b->type >= 21 && b->type <= 28) {
            if (Node* cover = b->Self().FindChild("child")) cover->SetActive(false);
            b->type -= 20;
            if (Repaint) Repaint(*b);
            b->Self().SetScale({1.08f, 1.08f, 0});
            const Vec3 at = BoardPositionOf(*b);
            AddBullBoomEffect({at.x, at.y, -2}, b->type);
        } else if (b->type == Codes::ColourChanger) {
            ChangeColors(cell);
        }
    }
}

// Takes the colour of the current shooter, so it has to run before a handler such as RainBow or
// RangeBoom sets _shooter to null; after that it does nothing.
void BubbleManager::ChangeColors(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || !_shooter) return;
    b->type = _shooter->type;
    if (Repaint) Repaint(*b);
    const Vec3 at = BoardPositionOf(*b);
    AddBullBoomEffect({at.x, at.y, -2}, b->type);
}

// The single-cell handlers.

void BubbleManager::RainBow(Index shot) {
    // The shot leaves without raising Popped, unlike a cell removed by DestroyCell. The shooter
    // and both fired flags are reset even if the cell was empty.
    if (Bubble* b = _grid->Get(shot)) {
        b->Self().Destroy();
        _grid->Remove(shot);
    }
    _shooter = nullptr;
    _fired = _firedJudge = false;
}

void BubbleManager::RangeBoom(Index bomb) {
    std::vector<Index> list = GetRange(bomb);
    // The bomb's own cell is added so that it goes in the same removal as its neighbours.
    list.push_back(bomb);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter = nullptr;
}

void BubbleManager::HorizontalBoom(Index bomb) {
    std::vector<Index> list = Gethorizontal(bomb);
    list.push_back(bomb);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter = nullptr;
}

// Removes the bomb first and then its targets, and leaves _shooter as it is, whereas
// CheckEffectByIndex goes through the boom methods, which clear it.
void BubbleManager::CheckEffectByMoveBall3(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || (b->type != Codes::RangeBomb && b->type != Codes::RowBomb)) return;
    // The code is copied because it is still needed after the bubble has been destroyed.
    const int code = b->type;
    AddBullBoomEffect(BoardPositionOf(*b), code);
    b->Self().Destroy();
    _grid->Remove(cell);
    RemoveBubbles(code == Codes::RowBomb ? Gethorizontal(cell) : GetRange(cell), RemoveType::OtherRemoval);
    OnUnlink();
}

void BubbleManager::CheckEffectByIndex(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || b->isRanged || (b->type != Codes::RangeBomb && b->type != Codes::RowBomb)) return;
    // Marked before the blast, so a removal that leads back to this bomb stops at the guard above
    // and it goes off once.
    b->isRanged = true;
    AddBullBoomEffect(BoardPositionOf(*b), b->type);
    if (b->type == Codes::RowBomb) HorizontalBoom(cell);
    else RangeBoom(cell);
    OnUnlink();
}

void BubbleManager::IceBlock(Index ice, Index shot) { Rules::Ice(*this, ice, shot); }
void BubbleManager::SnowBlock(Index snow, Index shot) { Rules::Snow(*this, snow, shot); }
void BubbleManager::AddShooterBall(Index cell, Index shot) { Rules::ShotCounter(*this, cell, shot, +3); }
void BubbleManager::ReduceShooterBall(Index cell, Index shot) { Rules::ShotCounter(*this, cell, shot, -3); }

// The splash.

std::vector<Index> BubbleManager::GetDoubleRangeSplash(Index start) const { return Rules::SplashReach(*this, start); }

// The unnamed float is accepted but has no effect on the splash.
void BubbleManager::RangeSplash(Index start, float, bool remove) { Rules::Splash(*this, start, remove, false); }

// Tags other than these two raise nothing. For effect_ball_98 the point is lowered by 10, so y 200
// is raised as 190.
void BubbleManager::createEffectByTag(int tag, Vec3 point) {
    if (tag == G::effect_ball_30) EffectAt.Raise(point, tag);
    else if (tag == G::effect_ball_98) EffectAt.Raise(point - Vec3{0, 10, 0}, tag);
}

// The cold eruptions.

void BubbleManager::EditBubbleColdType(Bubble& b) {
    if (b.type > 20) {
        // This must be worked out while the old type is still there, since the type is overwritten
        // with Snow below.
        const bool covered = (b.type >= 21 && b.type <= 28) || b.type == Codes::ShotsUp || b.type == Codes::ShotsDown;
        if (Node* cover = b.Self().FindChild("child"); cover && covered) cover->SetActive(false);
    }
    b.type = Codes::Snow;
    // Converted bubbles start at level 2, the same as those made by CreateNewColdBubble.
    b.current_level = 2;
    if (Repaint) Repaint(b);
}

// Despite the names, line_x is the row and line_y the column. The cell should be empty, as
// NewBubbleAt does not look.
void BubbleManager::CreateNewColdBubble(int line_x, int line_y) {
    Bubble& snow = NewBubbleAt({line_x, line_y}, Codes::Snow);
    snow.current_level = 2;
}

// Eruption 43 differs from 41 and 42 only in not skipping code 38. Eruptions 44 and 45 skip
// nothing.
bool BubbleManager::EruptionSkips(int eruption, int code) const {
    if (eruption == 41 || eruption == 42) return code == 38 || code == 50 || code == 51 || code == 53;
    return eruption == 43 && (code == 50 || code == 51 || code == 53);
}

void BubbleManager::Erupt(Index start, int eruption) { Rules::Erupt(*this, start, eruption); }

void BubbleManager::ColdEruptionLeft(Index startIndex) { Erupt(startIndex, 41); }
void BubbleManager::ColdEruptionRight(Index startIndex) { Erupt(startIndex, 42); }
void BubbleManager::ColdEruptionCenter(Index startIndex) { Erupt(startIndex, 43); }
void BubbleManager::ColdEruptionLeftOblique(Index startIndex) { Erupt(startIndex, 44); }
void BubbleManager::ColdEruptionRightOblique(Index startIndex) { Erupt(startIndex, 45); }

// The pieces of several cells.

void BubbleManager::RemoveWindMill(Index cell) {
    // Works from a blade or from the centre. The starting cell is marked at once, so the loops
    // below pass over it and it is destroyed last.
    Bubble* b = _grid->Get(cell);
    if (!b || b->isRanged) return;
    b->isRanged = true;
    std::vector<Index> around = GetRange(cell);
    if (b->type == 49) {
        for (Index at : around)
            if (Bubble* blade = _grid->Get(at); blade && IsBlade(blade->type) && !blade->isRanged) {
                Sound.Raise("savedog");
                DestroyCell(at);
                // From a centre, the search moves to the neighbours of the first unmarked blade,
                // to find other centres touching it. Assigning to the vector being looped over
                // invalidates the loop, so the break must follow immediately.
                around = GetRange(at);
                break;
            }
    }
    for (Index at : around)
        if (Bubble* centre = _grid->Get(at); centre && centre->type == 49 && !centre->isRanged) DestroyCell(at);
    DestroyCell(cell);
}

std::vector<Index> BubbleManager::GetRangeOfMiddleFriend(Index start, bool isMiddle) {
    return Rules::MiddleFriend(*this, start, isMiddle);
}

// An empty cell returns early, so one friend is not counted twice. The mark is not tested, which
// lets callers set isRanged beforehand. The flight may start from a cell other than the one being
// emptied.
void BubbleManager::RescueFriend(Index cell, int kind, Vec3 from) {
    if (!_grid->Get(cell)) return;
    Sound.Raise("savedog");
    FlyRescue(from, kind);
    setTargetCurNum(1);
    DestroyCell(cell);
}

void BubbleManager::RemoveMiddleFriend(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || b->isRanged) return;
    // Code 58 is an outer piece and 55 the middle. From a piece, the other 58s are destroyed and
    // the remaining listed cell is rescued, with the picture flying from the piece that was hit.
    if (b->type == 58) {
        const Vec3 from = BoardPositionOf(*b);
        b->isRanged = true;
        for (Index at : GetRangeOfMiddleFriend(cell, false)) {
            if (_grid->Get(at)->type == 58) DestroyCell(at);
            else RescueFriend(at, 3, from);
        }
        DestroyCell(cell);
    } else if (b->type == 55) {
        b->isRanged = true;
        for (Index at : GetRangeOfMiddleFriend(cell, true)) DestroyCell(at);
        // The position is computed as an argument, before RescueFriend destroys the bubble.
        RescueFriend(cell, 3, BoardPositionOf(*b));
    }
}

void BubbleManager::RemoveBigFriend(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || b->isRanged) return;
    b->isRanged = true;
    std::vector<Index> around = GetRange(cell);
    // Code 57 is an outer piece and 56 the middle. A hit piece first looks for its middle, then
    // clears the ring around that; if no middle is found, only its own neighbours of code 57 go
    // with it.
    if (b->type == 57) {
        const Vec3 from = BoardPositionOf(*b);
        for (Index at : around)
            if (Bubble* middle = _grid->Get(at); middle && middle->type == 56 && !middle->isRanged) {
                middle->isRanged = true;
                const std::vector<Index> ring = GetRange(at);
                RescueFriend(at, 7, from);
                // The loop was running over this vector, so it has to end right after the
                // assignment.
                around = ring;
                break;
            }
        for (Index at : around)
            if (Bubble* piece = _grid->Get(at); piece && piece->type == 57 && !piece->isRanged) DestroyCell(at);
        DestroyCell(cell);
    } else if (b->type == 56) {
        for (Index at : around)
            if (Bubble* piece = _grid->Get(at); piece && piece->type == 57 && !piece->isRanged) DestroyCell(at);
        RescueFriend(cell, 7, BoardPositionOf(*b));
    }
}

void BubbleManager::RemoveBounce(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b) return;
    const int r = cell.row, c = cell.col;
    const bool odd = r % 2 != 0;
    Index partner;
    int type = 0;
    // Each pair points back at itself. A 69 at {5, 3} looks for a 70 at {4, 3}, and that 70, in an
    // even row, looks for a 69 at {5, 3}.
    switch (b->type) {
    case 69: partner = {r - 1, odd ? c : c - 1}, type = 70; break;
    case 70: partner = {r + 1, odd ? c + 1 : c}, type = 69; break;
    case 71: partner = {r - 1, odd ? c + 1 : c}, type = 72; break;
    case 72: partner = {r + 1, odd ? c : c - 1}, type = 71; break;
    default: return;
    }
    if (Bubble* other = _grid->Get(partner); other && other->type == type && !other->isRanged) DestroyCell(partner);
}

void BubbleManager::RemoveEnergyTrack(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b) return;
    const int r = cell.row, c = cell.col;
    const bool odd = r % 2 != 0;
    std::vector<std::pair<Index, int>> others;
    // A track spans three rows: its ends share a column and the middle leans to one side. With 73
    // at {4, 3}, 74 is at {5, 2} and 75 at {6, 3}; with 76 at {4, 3}, 77 is at {5, 3} and 78 at
    // {6, 3}.
    switch (b->type) {
    case 73: others = {{{r + 1, odd ? c : c - 1}, 74}, {{r + 2, c}, 75}}; break;
    case 74: others = {{{r - 1, odd ? c + 1 : c}, 73}, {{r + 1, odd ? c + 1 : c}, 75}}; break;
    case 75: others = {{{r - 1, odd ? c : c - 1}, 74}, {{r - 2, c}, 73}}; break;
    case 76: others = {{{r + 1, odd ? c + 1 : c}, 77}, {{r + 2, c}, 78}}; break;
    case 77: others = {{{r - 1, odd ? c : c - 1}, 76}, {{r + 1, odd ? c : c - 1}, 78}}; break;
    case 78: others = {{{r - 2, c}, 76}, {{r - 1, odd ? c + 1 : c}, 77}}; break;
    default: return;
    }
    // Code and mark must both fit, so a missing part is skipped and a different piece in that cell
    // is left alone.
    for (const auto& [at, type] : others)
        if (Bubble* other = _grid->Get(at); other && other->type == type && !other->isRanged) DestroyCell(at);
    DestroyCell(cell);
}

std::vector<Index> BubbleManager::GetRangeOfCreateBomb(Index start, int ballNumber) {
    std::vector<Index> list;
    const int r = start.row, c = start.col;
    const bool odd = r % 2 != 0;
    const auto collect = [&](Index cell, int type) { Rules::Collect(*this, list, cell, type); };
    // The three parts form a triangle, with 98 in one row and 97 and 99 side by side in the next.
    // For 98 at {4, 3} they are at {5, 2} and {5, 3}. Another number gives an empty list.
    switch (ballNumber) {
    case 99:
        collect({r, c - 1}, 97);
        collect({r - 1, odd ? c : c - 1}, 98);
        break;
    case 98:
        collect({r + 1, odd ? c : c - 1}, 97);
        collect({r + 1, odd ? c + 1 : c}, 99);
        break;
    case 97:
        collect({r, c + 1}, 99);
        collect({r - 1, odd ? c + 1 : c}, 98);
        break;
    default: break;
    }
    return list;
}

void BubbleManager::RemoveCreateBomb(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || b->isRanged) return;
    b->isRanged = true;
    // Raised once for the whole piece, at the cell that was hit, while its bubble still exists.
    createEffectByTag(G::effect_ball_98, BoardPositionOf(*b));
    for (Index at : GetRangeOfCreateBomb(cell, b->type)) DestroyCell(at);
    DestroyCell(cell);
}

void BubbleManager::RemoveLaser(Bubble& b, int row, int col, bool fall) {
    const auto collapse = [this](Node& beam) {
        Tween::Scale(beam, {1.5f, beam.Scale().y, beam.Scale().z}, 0.5f).With(Ease::InCubic);
        // The delay equals the length of the tween, so the beam lasts until it has finished
        // scaling.
        beam.Destroy(0.5f);
        Sound.Raise("laser_off");
    };
    const auto destroyOwn = [&] {
        b.isRanged = true;
        b.Self().Destroy();
        // The cell is cleared only if it still holds this very bubble, so another one placed there
        // stays.
        if (_grid->Get(row, col) == &b) _grid->Remove(row, col);
    };
    if (b.type == 92 || b.type == 94 || b.type == 96) {
        // The partner's code is one lower and it owns the beam. Four rows keep the parity, so the
        // slant is a plain shift of two columns: a 94 at {2, 6} looks for a 93 at {6, 4}.
        const Index partner = b.type == 92   ? Index{row, col - 4}
                              : b.type == 94 ? Index{row + 4, col - 2}
                                             : Index{row + 4, col + 2};
        if (Bubble* other = _grid->Get(partner); other && other->type == b.type - 1)
            if (Node* beam = other->Self().FindChild("schemeLight")) collapse(*beam);
        if (!fall) destroyOwn();
        return;
    }
    Node* beam = b.Self().FindChild("schemeLight");
    if (beam) {
        Node& container = IsRound() && Meshes ? *Meshes : *ball_parent;
        // The beam is moved off the bubble first, because destroying its parent would end it
        // before the tween is done.
        beam->SetParent(&container, true);
        collapse(*beam);
    }
    // When fall is true the bubble and its cell are left to the caller.
    if (!fall) destroyOwn();
}

// Rescues.

void BubbleManager::SaveAnimalFriend(Bubble* b, bool isScale, int type) {
    // Only starts the flight: unlike RescueFriend, it neither counts towards the target nor
    // empties the cell.
    if (!b) return;
    if (isScale) b->Self().SetScale(0);
    FlyRescue(BoardPositionOf(*b), type);
}

void BubbleManager::FlyRescue(Vec3 from, int type) {
    // Kinds other than 1, 3 and 7 have no flight, and nothing is shown unless both RescuePicture
    // and Board are set.
    if (type != 1 && type != 3 && type != 7) return;
    if (!RescuePicture || !Board) return;
    const float seconds = type == 1 ? 1.4f : type == 3 ? 1.5f : 1.6f;
    const float scale = type == 1 ? 0.8f : type == 3 ? 0.2f : 0.15f;
    Node& picture = RescuePicture(*Board, type);
    picture.SetLocalPosition({from.x, from.y, -3});
    // Without an end node the picture flies to {0, 420} in the board's own coordinates.
    const Vec3 end = SavaAnimationEndPos ? Board->ToLocal(SavaAnimationEndPos->Position()) : Vec3{0, 420, 0};
    Tween::MoveLocal(picture, {end.x, end.y, -3}, seconds).With(Ease::InCubic).Then([this, &picture] {
        BallComeplete(picture);
    });
    // Waits one second and then fills the rest, so both tweens end together: kind 3 scales for 0.5
    // seconds of its 1.5.
    Tween::Scale(picture, {scale, scale, 1}, seconds - 1).Delay(1).With(Ease::InOutSine);
}

void BubbleManager::BallComeplete(Node& picture) {
    Sound.Raise("moveToPoint");
    picture.Destroy();
}

} // namespace chirpo::BubbleShooter
