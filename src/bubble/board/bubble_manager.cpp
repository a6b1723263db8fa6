// The bubble shooter's rules: level set-up and scrolling, aiming, the shooter queue, flight and parking, chains,
// drops, scoring, and each game type's win and loss.
#include "bubble/board/bubble_manager.h"

#include "bubble/board/board_props.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "bubble/board/levels.h"
#include "bubble/board/shot_pops.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace chirpo::BubbleShooter {
namespace {

constexpr float kSqrt3 = 1.7320508f;
// Degrees in one radian: multiply to turn radians into degrees, divide to go back. The angle
// fields here are in degrees.
constexpr float kDegrees = 57.29578f;
/// Aim dots lie this far apart along the trace and run along it this fast.
constexpr float kDotPitch = 40, kDotSpeed = 133;

// Types whose board turns about its centre instead of scrolling. They build squares under Meshes,
// hold their bubbles under Ball, and test drops from the centre cell rather than from the top row.
bool IsRound(int type) { return type == 4 || type == 7; }
// Types whose shots are paid for out of current_bull_number. Types 1 and 6 deal without end, so
// running out of shots can't lose them.
bool IsCounted(int type) { return type != 1 && type != 6; }
// Types won by bringing Target_current_number up to Target_quantity through RemoveBubbles, which
// adds one for each Codes::Animal it takes.
bool CountsByRescue(int type) { return type == 5 || type == 51 || type == 52; }

// Float positions reached by repeated steps rarely match bit for bit, so the tolerance grows with
// the value: at 200 it is about 0.0002, so 200.0001 counts as the same and 200.001 does not. The
// back-off loops use this to notice that they have come back to their start.
bool SamePoint(Vec2 a, Vec2 b) {
    const auto same = [](float p, float q) {
        return std::abs(p - q) <=
               std::max(1e-6f * std::max(std::abs(p), std::abs(q)), 8 * std::numeric_limits<float>::denorm_min());
    };
    return same(a.x, b.x) && same(a.y, b.y);
}

} // namespace

// Set-up.

void BubbleManager::OnCreate() {
    // A grid already on the node is kept, and one is added only when there is none, so _grid can
    // be used without a null test from here on.
    _grid = Self().Get<BubbleGrid>() ? Self().Get<BubbleGrid>() : &Self().Add<BubbleGrid>();
    CommonDataBubble::level_number = 1;
    if (round) round->Started.Add(this, &BubbleManager::LoadNextLevel);
    // A fixed pool of aim dots, hidden until StepDots places them. With no LineQiu or Board the
    // pool stays empty, and StepDots then returns at once.
    for (int i = 0; i < linepoint_numner * 2 && LineQiu && Board; ++i) {
        Node& dot = LineQiu(lineMesh ? *lineMesh : *Board);
        dot.SetActive(false);
        dots.push_back(dot);
    }
}

// Puts every per-level counter and flag back to its start. LoadNextLevel calls it after cancelling
// the timers and before building, since the build sets haveBounce and haveScheme again from the
// pieces it places.
void BubbleManager::initData() {
    CommonDataBubble::menulayer_iscanplay = true;
    CommonDataBubble::time_model_show = true;
    CommonDataBubble::game_is_pause = false;
    CommonDataBubble::game_is_end = false;
    CommonDataBubble::current_bull_number = 0;
    CommonDataBubble::current_level_add_coin = 0;
    CommonDataBubble::current_game_time = 0;
    CommonDataBubble::current_Fraction = 0;
    CommonDataBubble::max_Fraction = 0;
    CommonDataBubble::Combo_number = 0;
    CommonDataBubble::current_game_star = 0;
    CommonDataBubble::current_game_addType = 0;
    CommonDataBubble::moveModeAlive = false;
    Target_current_time = 0;
    Target_current_number = 0;
    // Three of these gate later code: iswinorlose stops judging and loading, gamecanstar holds
    // judging back until the first shot, and costCoin makes the first shot of the level take a
    // heart.
    iswinorlose = gamecanstar = ball_is_fire = _fired = _firedJudge = costCoin = haveBounce = haveScheme = false;
    type_5_wait_time = 0;
    flightSeconds = 0;
    BouncePosition = GetShooterPosition();
    ShowDots(false);
    initTopNum();
    // These bubbles are not in the grid, so this list is what finds them. They go before the list
    // is cleared.
    for (const Ref<Bubble>& monster : ball_monster_list)
        if (monster) monster->Self().Destroy();
    ball_monster_list.clear();
}

void BubbleManager::initTopNum() {
    // Made once for the controller's life, and hidden for each level.
    if (top_nume.empty() && SavaAnimation_dogbone && ball_parent)
        for (int col = 0; col < G::cols; ++col) {
            Node& marker = SavaAnimation_dogbone(*ball_parent);
            marker.Name = "SavaAnimation_dogbone" + std::to_string(col);
            top_nume.push_back(marker);
        }
    for (const Ref<Node>& marker : top_nume) {
        if (!marker) continue;
        // A win leaves the markers shrinking and fading. Any tween still running would fight the
        // values set below, and without the reset the next level's markers would stay invisible.
        Tween::KillAll(*marker);
        marker->SetScale(1);
        marker->SetLocalEuler({0, 0, 0});
        if (Image* look = marker->Get<Image>()) look->Opacity = 1;
        marker->SetActive(false);
    }
}

// For type 2, shows a marker in each top-row cell that has been emptied. It reads the grid, so it
// has to follow the removals of a shot, as it does at the end of GetMoveDistance.
void BubbleManager::resetTop() {
    if (CommonDataBubble::current_game_type != 2) return;
    for (int col = 0; col < int(top_nume.size()); ++col) {
        Node* marker = top_nume[size_t(col)].Get();
        if (!marker) continue;
        marker->SetActive(!_grid->Get(0, col));
        // In the parent's own units, the cell stays put however far the board has scrolled.
        marker->SetLocalPosition(Misc::IndexToPosition(_boundRect, {0, col}, 0) - Vec3{0, _boundRect.top(), 0});
        marker->SetScale(1);
    }
}

// Sends a flyer from a cleared top-row cell to SavaAnimationEndPos. The target is tested again
// inside the timer because it may have been destroyed during the delay.
void BubbleManager::showAfterRemove(Vec3 position, float time) {
    if (!SavaAnimation_dogbone2 || !SavaAnimationEndPos || !SavaAnimationEndPos->Parent()) return;
    After("showAfterRemove", time, [this, position] {
        if (!SavaAnimationEndPos) return;
        Node& layer = *SavaAnimationEndPos->Parent();
        Node& flyer = SavaAnimation_dogbone2(layer);
        // The cell is in board units and the flyer lives in another layer, so the point goes
        // through screen units and then into the layer's own.
        const Vec2 from = BoardToScreen(Vec2(position));
        flyer.SetLocalPosition(layer.ToLocal({from.x, from.y, 0}));
        Tween::MoveLocal(flyer, SavaAnimationEndPos->LocalPosition(), 1.5f).With(Ease::InOutSine).Then([this, &flyer] {
            Sound.Raise("moveToPoint");
            flyer.Destroy();
        });
        Tween::Scale(flyer, {0.6f, 0.6f, 1}, 1.5f).With(Ease::InOutSine);
    });
}

// Tears the old level down, loads the data, builds the bubbles in their resting cells, and only
// then moves the whole board to its starting height and scrolls it in. Timers and tweens go first,
// because their callbacks would act on bubbles and flags of the new level.
void BubbleManager::LoadNextLevel() {
    // A pending scroll, launcher start or win step of the level before must not reach into this one.
    for (std::string_view timer : kLevelTimers) CancelTimer(timer);
    for (const Ref<Node>& pop : shotPops)
        if (pop) pop->Destroy();
    shotPops.clear();
    initData();
    RemoveShooter(_next);
    RemoveShooter(_shooter);
    RemoveShooter(reward_ball);
    if (ball_parent) Tween::KillAll(*ball_parent);
    // The top-row markers are also children here, but they are made once and reused, so they are
    // spared.
    for (Node* child : ball_parent->Children())
        if (std::ranges::none_of(top_nume, [child](const Ref<Node>& marker) { return marker.Get() == child; }))
            child->Destroy();
    if (Meshes) {
        // The round board of the level before goes, squares, bubbles and turn alike.
        for (Node* child : Meshes->Children())
            if (child != Ball.Get()) child->Destroy();
        for (Node* child : Ball->Children()) child->Destroy();
        Meshes->SetLocalEuler({0, 0, 0});
        Meshes->SetActive(false);
        squares.clear();
        angle = targetAngle = 0;
    }
    // Catches bubbles that hang directly on the board, such as those Unturned moved there to fall
    // and those thrown after a win.
    for (Node* child : Board->Children())
        if (child->Get<Bubble>()) child->Destroy();

    Levels& levels = Levels::Instance();
    // A level that can't be read is logged and its data dropped, and set-up carries on to the end,
    // so the controller is left in a consistent state instead of half way through.
    try {
        levels.LoadLevelData(CommonDataBubble::level_number);
    } catch (const std::exception& error) {
        Log::Error("bubble level {}: {}", *CommonDataBubble::level_number, error.what());
        levels.levels.clear();
    }
    const int type = CommonDataBubble::current_game_type;
    _boundRect = Misc::MainBoardRect(type);
    // The parent sits at the board's top edge before any bubble is made, since
    // GetOneBubbleAtPosition converts positions through the parent's current place.
    if (!IsRound(type)) ball_parent->SetLocalPosition({0, _boundRect.top(), 0});
    Target_quantity = CommonDataBubble::current_target_quliity;
    _grid->Reset();
    if (IsRound(type) && Meshes) {
        Meshes->SetActive(true);
        // Cell {4, 5} is the pivot. GetUnlinkedRotate starts from the same cell, and Rotate
        // measures its angles about this position, so the three must agree.
        Meshes->SetLocalPosition(Misc::IndexToPosition(_boundRect, {4, 5}, 0));
        ball_is_move = true;
        for (int row = 0; row < G::rows; ++row)
            for (int col = 0; col < G::cols; ++col) {
                // The squares are stored one after another with this cell left out of odd rows.
                // GetSquare's sum relies on exactly this order and this gap.
                if (row % 2 != 0 && col == G::cols - 1) continue;
                Node& square = Meshes->AddChild("Square" + std::to_string(squares.size()));
                // Placed relative to the pivot, so turning Meshes carries the squares round with
                // it.
                square.SetLocalPosition(Misc::IndexToPosition(_boundRect, {row, col}, 0) - Meshes->LocalPosition());
                squares.push_back(square);
            }
    }

    int built = 0;
    if (const LevelData* level = levels.GetLevel(0)) {
        for (int row = 0; row < level->rows; ++row)
            for (int col = 0; col < level->cols; ++col) {
                const std::string& token = level->data(row, col);
                if (token == "-" || token.empty()) continue;
                if (!Misc::IsOnBoard({row, col}, G::rows)) continue;
                int code = 0;
                try {
                    code = Codes::CharToType(token);
                } catch (const std::invalid_argument& error) {
                    Log::Error("bubble level {}: {}", *CommonDataBubble::level_number, error.what());
                    continue;
                }
                // An empty code must stop here: GetOneBubbleAtPosition takes it as a request for a
                // random colour and would fill the gap.
                if (code == Codes::None) continue;
                Bubble& bubble = GetOneBubbleAtPosition(Misc::IndexToPosition(_boundRect, {row, col}, -1), code);
                bubble.SetGrid(row, col);
                ++built;
                // Rescue figures are drawn but kept out of the grid, so they neither hold bubbles
                // up nor count as cells in use. They were already added to `built`, so they do
                // raise max_Fraction.
                if (CountsByRescue(type) && (code == 54 || code == 59 || code == 60)) {
                    ball_monster_list.push_back(bubble);
                    continue;
                }
                _grid->Set(row, col, &bubble);
            }
    }
    if (!IsRound(type)) {
        // Shifts the finished board to its start height, from which resetLayer scrolls it in. The
        // bubbles are children of ball_parent and move with it. Doing this before the build would
        // place them against the wrong top edge.
        _boundRect.setTop(2 * G::radius - 2 * kSqrt3 * G::radius * float(show_rows + 2));
        ball_parent->SetLocalPosition({0, _boundRect.top(), 0});
    }
    // The launcher's start pose holds the first shot back a second.
    After("Shoot_begin", 1, [this] {
        LoadShooterBubble();
        // A release during this first second leaves ball_is_fire set in HandleTouchEnded, and
        // while it is set aiming and swapping are refused, so it is cleared once the launcher is
        // loaded.
        ball_is_fire = false;
    });
    const int level = CommonDataBubble::level_number;
    const float extra = level < 10 ? -100.0f : (type == 1 ? 100.0f : -50.0f);
    // The score that earns three stars, in proportion to the bubbles built. On a level under 10
    // with 30 bubbles it is (each_bull_fraction - 100) * 30; from level 10 the adjustment is +100
    // for type 1 and -50 for the others.
    CommonDataBubble::max_Fraction = (G::each_bull_fraction + extra) * float(built);
    is_first_loader = true;
    // The two start equal, so GetMoveDistance scrolls only after a shot has changed the lowest
    // row.
    current_max_rows = last_row_count = G::rowsInData;
    // Scrolling boards stay closed to aiming until the scroll-in ends. Round boards don't scroll
    // and open at once.
    if (!IsRound(type)) resetLayer(2);
    else ball_is_move = true;
    CommonDataBubble::top_target_show = true;
    LevelBuilt.Raise();
    Changed.Raise();
}

// Takes a position in board units and makes the bubble under the scrolling or turning parent,
// going through world space so that the parent's offset or turn is undone. It doesn't touch the
// grid: the caller sets the cell.
Bubble& BubbleManager::GetOneBubbleAtPosition(Vec3 position, int type) {
    if (type == Codes::None) type = std::max(GetBubbleTypes(), 1);
    Node& parent = BubbleParent();
    Bubble& bubble = ball(parent, type);
    bubble.type = type;
    bubble.initLevel();
    bubble.Self().SetLocalPosition(parent.ToLocal(Board->ToWorld({position.x, position.y, 0})));
    const BoardPiece piece = BoardPieceOf(type);
    // Sticky for the whole level: one bounce piece is enough to switch on the bounce test in
    // IsCollidingOthers, and initData switches it off again.
    haveBounce = haveBounce || piece.bounce;
    haveScheme = haveScheme || piece.scheme;
    return bubble;
}

// Launcher bubbles hang on the board itself, so scrolling or turning the cells doesn't carry them
// along. ParkBubble moves a shot under the cells' parent when it lands.
Bubble& BubbleManager::GetShooterBubbleAtPosition(Vec3 position, int type) {
    if (type == Codes::None) type = GetBubbleTypes();
    // Brings anything below 1 up to 1, so a draw that yields no colour still makes a bubble of
    // type 1; higher types pass unchanged.
    if (type < 2) type = std::max(type, 1);
    Bubble& bubble = ball(*Board, type);
    bubble.type = type;
    bubble.initLevel();
    bubble.Self().SetLocalPosition({position.x, position.y, 0});
    return bubble;
}

// Draws from the colours near the bottom of the board, so a dealt colour has at least one bubble
// there to match.
int BubbleManager::GetBubbleTypes() const { return Bubble::GetRandomColorFromList(_grid->GetAllUniqueTypes()); }

// Takes the field by reference so that it is emptied along with the bubble. Already empty fields
// are fine, which lets the callers clear without testing.
void BubbleManager::RemoveShooter(Ref<Bubble>& which) {
    if (which) which->Self().Destroy();
    which = nullptr;
}

Vec3 BubbleManager::GetNextPosition() const { return bullbegin ? bullbegin->LocalPosition() : Vec3{-120, -235, 0}; }
Vec3 BubbleManager::GetShooterPosition() const { return bullend ? bullend->LocalPosition() : Vec3{0, -190, 0}; }

// A bubble's own position depends on what it hangs from. Under ball_parent, which is only shifted,
// adding the offset is enough; under the turning parent the point has to go through world space.
Vec3 BubbleManager::BoardPositionOf(const Bubble& bubble) const {
    const Node& node = bubble.Self();
    if (node.Parent() == ball_parent.Get()) return node.LocalPosition() + ball_parent->LocalPosition();
    if (node.Parent() == Board.Get()) return node.LocalPosition();
    return Board->ToLocal(node.Position());
}

// The inverse of BoardToScreen. Both use the x scale for both axes and no rotation, so they hold
// for a board scaled evenly and not turned. With origin 100 and scale 2, screen 140 is board 20.
Vec2 BubbleManager::ScreenToBoard(Vec2 screen) const {
    const Vec3 origin = Board->Position();
    const float scale = Board->WorldScale().x;
    return {(screen.x - origin.x) / scale, (screen.y - origin.y) / scale};
}

Vec2 BubbleManager::BoardToScreen(Vec2 board) const {
    const Vec3 origin = Board->Position();
    const float scale = Board->WorldScale().x;
    return {origin.x + board.x * scale, origin.y + board.y * scale};
}

// Scrolling.

Node& BubbleManager::Unturned(Node& node) const {
    // What falls from the round board falls down the screen, not down the turned board.
    if (node.Parent() != ball_parent.Get()) node.SetParent(Board.Get(), true);
    // Bubbles under ball_parent stay there, since that node only shifts. Others are moved to the
    // board with their place on the screen kept.
    return node;
}

Node& BubbleManager::BubbleParent() const {
    return IsRound(CommonDataBubble::current_game_type) && Ball ? *Ball : *ball_parent;
}

// Row 1 is one square short, so row 2 starts at 2 * cols - 1; in general row / 2 short rows lie
// above. The column isn't tested against the row's length: {1, cols - 1} gives the index of {2,
// 0}, so callers check it first.
Node* BubbleManager::GetSquare(int row, int col) const {
    // Odd rows have one square fewer.
    const int index = col + row * G::cols - row / 2;
    return index >= 0 && index < int(squares.size()) ? squares[size_t(index)].Get() : nullptr;
}

// Follows the board's turn by asking the square node itself. Without a square, it falls back to
// the cell's unturned position.
Vec3 BubbleManager::SquarePosition(Index cell) const {
    Node* square = GetSquare(cell.row, cell.col);
    return square ? Board->ToLocal(square->Position()) : Misc::IndexToPosition(_boundRect, cell, 0);
}

// Picks the free cell for a shot that touched `collider` at p: of the bubble's six neighbours, the
// one whose turned square is nearest. With no collider or no free neighbour the answer is {0, 0}.
Index BubbleManager::PositionToRotalIndex2(const Bubble* collider, Vec2 p) const {
    if (!collider) return {0, 0};
    // Odd rows sit half a cell to the right, so the neighbours above and below shift with s: for
    // column 4 they are 3 and 4 from an even row, but 4 and 5 from an odd one.
    const int R = collider->row, C = collider->col, s = R % 2;
    const auto within = [&](int col) { return col <= (R % 2 == 0 ? 10 : 9); };
    const auto distance = [&](Index cell) {
        const Vec3 at = SquarePosition(cell);
        return (at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y);
    };
    // The grid test keeps two bubbles out of one cell, and the square test keeps out cells the
    // turned board doesn't have.
    const auto free = [&](Index cell) {
        return cell.row >= 0 && cell.col >= 0 && cell.row < G::rows && GetSquare(cell.row, cell.col) &&
               !_grid->Get(cell);
    };
    Index best{0, 0};
    float bestDistance = 1e8f;
    if (C > 0 && free({R, C - 1})) {
        best = {R, C - 1};
        bestDistance = distance(best);
    }
    const auto offer = [&](Index cell) {
        if (!free(cell)) return;
        if (const float d = distance(cell); d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    };
    if (within(C + 1)) offer({R, C + 1});
    if (R <= 9 && C > 0) offer({R + 1, C - 1 + s});
    if (R <= 9 && within(C + 1)) offer({R + 1, C + s});
    if (R > 0 && C > 0) offer({R - 1, C - 1 + s});
    if (R > 0 && within(C + 1)) offer({R - 1, C + s});
    return best;
}

// Sets how far a landing turns the board: a third of the angle between the line from the shot to
// the launcher and the line from the centre to the shot. An angle of 90 degrees gives a turn of
// 30, and a hit straight below the centre gives 0. Only the target is set; StepRoundBoard does the
// turning.
void BubbleManager::Rotate(Vec2 dir, Vec2 ballPos) {
    if (!Meshes) return;
    const Vec2 c = Vec2(Meshes->LocalPosition());
    const Vec2 d = dir - ballPos, e = ballPos - c;
    const float lengths = Length(d) * Length(e);
    // A shot at the very centre has no direction and turns nothing. The clamp keeps rounding from
    // pushing the cosine past 1, where acos gives no number.
    float turn = lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(d, e) / lengths, -1.f, 1.f)) * kDegrees / 3;
    if (ballPos.x > c.x) turn = -turn;
    // A turn about the axis towards the child: clockwise on the screen for a positive angle.
    targetAngle = angle - turn;
}

void BubbleManager::StepRoundBoard() {
    if (!Meshes || std::abs(targetAngle - angle) < 1e-3f) return;
    // Covers a share of what is left each frame, about a thirtieth at 60 frames a second, so the
    // turn slows as it ends. The cap at 1 stops a long frame from overshooting.
    angle += (targetAngle - angle) * std::min(1.f, 2 * Time::Delta());
    Meshes->SetLocalEuler({0, 0, angle});
    const float r = G::radius;
    bool removed = false;
    for (int row = 0; row < _grid->rows; ++row)
        for (int col = 0; col < _grid->cols; ++col) {
            Bubble* b = _grid->Get(row, col);
            if (!b) continue;
            const Vec3 p = BoardPositionOf(*b);
            if (p.x <= _boundRect.right() - r && p.x >= _boundRect.left + r && p.y <= _boundRect.top() &&
                p.y >= -_boundRect.top())
                continue;
            // Turned out past the walls: it pops.
            Popped.Raise(p, b->type);
            b->Self().Destroy();
            _grid->Remove(row, col);
            removed = true;
        }
    // The drop test waits until the whole scan is done, so it sees the final grid and runs once
    // however many bubbles went.
    if (removed) RemoveBubbles(GetUnlinkedRotate(), RemoveType::UnlinkRemoval);
}

std::vector<Index> BubbleManager::GetUnlinkedRotate() {
    // The centre is expanded whether or not it holds a bubble, and is marked only once a neighbour reaches it.
    return UnlinkedFrom({{4, 5}}, false);
}

// Floods outward from the seeds through occupied cells and returns every bubble the flood did not
// reach. Cells are marked as they are queued, so none is queued twice. Seeds must lie on the grid,
// as their marks are written without a range test.
std::vector<Index> BubbleManager::UnlinkedFrom(const std::vector<Index>& seeds, bool markSeeds) const {
    const int rows = _grid->rows, cols = _grid->cols;
    std::vector<bool> visited(size_t(rows * cols), false);
    std::deque<Index> queue(seeds.begin(), seeds.end());
    // Top-row bubbles hold themselves up and are marked. For the round board the seed stays
    // unmarked, so a centre bubble with no neighbour left is itself returned as unlinked.
    if (markSeeds)
        for (Index seed : seeds) visited[size_t(seed.row * cols + seed.col)] = true;
    while (!queue.empty()) {
        const Index at = queue.front();
        queue.pop_front();
        for (Index next : Misc::GetNeighbours(at)) {
            if (next.row < 0 || next.col < 0 || next.row >= rows || next.col >= cols) continue;
            const size_t key = size_t(next.row * cols + next.col);
            if (visited[key] || !_grid->Get(next)) continue;
            visited[key] = true;
            queue.push_back(next);
        }
    }
    std::vector<Index> unlinked;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (_grid->Get(row, col) && !visited[size_t(row * cols + col)]) unlinked.push_back({row, col});
    return unlinked;
}

// Closes aiming, waits, then scrolls the board so that its lowest rows come to their place. Aiming
// opens again from the checkMove timer, or from RewardBallComplete when a reward ball is flown
// first.
void BubbleManager::resetLayer(float wait_time) {
    ball_is_move = false;
    After("resetLayer", wait_time, [this] {
        // After the opening scroll the time follows the distance, 0.2 seconds a row: going from 12
        // rows to 9 takes 0.6 seconds, and no change moves at once.
        const float duration = is_first_loader ? 2.5f : 0.2f * float(std::abs(last_row_count - current_max_rows));
        // The more rows in use, the higher the top edge goes. Below show_rows the height stays
        // fixed, so a nearly cleared board stops coming down.
        _boundRect.setTop(2 * G::radius + kSqrt3 * G::radius * float(std::max(current_max_rows, show_rows)));
        Tween::KillAll(*ball_parent);
        if (duration > 0) Tween::MoveLocal(*ball_parent, {0, _boundRect.top(), 0}, duration).With(Ease::OutQuad);
        else ball_parent->SetLocalPosition({0, _boundRect.top(), 0});
        last_row_count = current_max_rows;
        After("checkMove", duration + 0.1f, [this] {
            // Set outright after the tween should have ended, so the bubbles and _boundRect agree
            // exactly before any collision is tested.
            ball_parent->SetLocalPosition({0, _boundRect.top(), 0});
            Changed.Raise();
            if (is_first_loader)
                for (const Ref<Bubble>& monster : ball_monster_list)
                    if (monster) Fall(monster->Self(), 270, 0).gravity = 900;
            is_first_loader = false;
            if (reward_is_special_ball) {
                reward_is_special_ball = false;
                // Leaves ball_is_move false, so the player can't aim while the reward ball is on
                // its way.
                return playSpcialBallAnimation(1.9f);
            }
            ball_is_move = true;
        });
    });
}

// `seconds` is used twice: as the wait before the ball appears and as the length of its flight, so
// 1.9 means about 3.8 seconds until the launcher has its booster.
void BubbleManager::playSpcialBallAnimation(float seconds) {
    Sound.Raise("reward_sound");
    const int booster = CommonDataBubble::current_game_type == 1 ? Codes::RowLightning : Codes::Bomb;
    After("checkMove", seconds, [this, booster, seconds] {
        // The ball is kept in reward_ball so that RewardBallComplete or a level change can destroy
        // it.
        Bubble& flying = GetShooterBubbleAtPosition(rewardFrom, booster);
        reward_ball = &flying;
        const Vec3 s = rewardFrom, end = GetShooterPosition();
        Tween::Path(flying.Self(), {s, s + Vec3{0, 200, 0}, Vec3{s.x / 2 + 130, s.y / 2, 0}, end}, seconds,
                    {.local = true})
            .Then([this, booster] { RewardBallComplete(booster); });
    });
}

void BubbleManager::RewardBallComplete(int booster) {
    ball_is_move = true;
    // The flown ball has done its part: the launcher's own booster takes its place.
    RemoveShooter(reward_ball);
    RemoveShooter(_shooter);
    _shooter = &GetShooterBubbleAtPosition(GetShooterPosition(), booster);
    Changed.Raise();
}

void BubbleManager::GetMax_Cross() {
    // The lowest row that the last drop test left linked to the top.
    int lowest = 0;
    for (int row = 0; row < _grid->rows; ++row)
        for (int col = 0; col < _grid->cols; ++col)
            if (_grid->Get(row, col)) lowest = row;
    current_max_rows = lowest;
    // Row 0 or an empty board leaves rowsInData at its last value, which GetMoveDistance then uses
    // in place of 0.
    if (lowest > 0) G::rowsInData = lowest;
}

// Scrolls the board after a shot has landed. It has to run after OnUnlink, or rows about to drop
// would still count as in use.
void BubbleManager::GetMoveDistance() {
    const int type = CommonDataBubble::current_game_type;
    if (IsRound(type)) return;
    GetMax_Cross();
    if (current_max_rows == 0) current_max_rows = G::rowsInData;
    // Type 6 keeps the height it was given at the start of the level.
    if (type != 6 && current_max_rows != last_row_count) resetLayer(0.2f);
    resetTop();
}

// The shooter queue.

void BubbleManager::LoadShooterBubble() {
    // Once the level is decided nothing more is loaded. resetbuyBallData therefore clears
    // iswinorlose before it calls here.
    if (iswinorlose) return;
    if (IsCounted(CommonDataBubble::current_game_type)) LoadShoottype_two();
    else LoadShoottype_one();
    // This reopens aiming after a shot: OnFrame ignores the pointer while _firedJudge is set, and
    // UpdateTouch does so while _fired is.
    _fired = _firedJudge = false;
    isLineTouch = true;
    flightSeconds = 0;
    Changed.Raise();
}

void BubbleManager::DealNext() {
    // Fills the place only when it is empty, and takes nothing from current_bull_number.
    if (!_next) _next = &GetShooterBubbleAtPosition(GetNextPosition(), Codes::None);
}

// Shows a number flying from a board position to the shot counter. Without `minus` the prefab's
// own text and colour are kept.
void BubbleManager::PopShotNumber(Vec3 at, bool minus) {
    if (!popNumPrefab || !ShootBallNumber || !ShootBallNumber->Self().Parent()) return;
    Node& counter = *ShootBallNumber->Self().Parent();
    Node& layer = counter.Parent() ? *counter.Parent() : counter;
    Label& label = popNumPrefab(layer);
    if (minus) {
        label.Text = "-3";
        label.Tint = Color(0xF0553F);
    }
    const Vec2 from = BoardToScreen(Vec2(at));
    label.Self().SetLocalPosition(layer.ToLocal({from.x, from.y, 0}));
    EditPopNumber& pop = label.Self().Add<EditPopNumber>();
    pop.game = this;
    pop.label = label;
    pop.to = counter.LocalPosition();
    // Pops that have already finished leave empty references behind. Dropping them here keeps the
    // list from growing all through the level.
    std::erase_if(shotPops, [](const Ref<Node>& node) { return !node; });
    shotPops.push_back(label.Self());
}

// Needs _next to be set. It doesn't destroy an old _shooter, so the callers must have parked or
// removed that bubble first.
void BubbleManager::MoveNextToLauncher() {
    const std::vector<int> colours = _grid->GetAllUniqueTypes();
    int type = _next->type;
    // The waiting colour may have been cleared from the board since it was dealt. It is then drawn
    // again, so the player isn't handed a shot with nothing to match; boosters are kept as they
    // are.
    if (!Codes::IsBooster(type) && std::ranges::find(colours, type) == colours.end()) type = GetBubbleTypes();
    RemoveShooter(_next);
    Bubble& shooter = GetShooterBubbleAtPosition(GetNextPosition(), type);
    _shooter = &shooter;
    const Vec3 from = GetNextPosition(), to = GetShooterPosition();
    // A fresh bubble starts at the waiting place and arcs to the launcher, 40 units above the
    // midpoint. StartFire cuts this short if the player shoots before it ends.
    Tween::Path(shooter.Self(), {from, (from + to) * 0.5f + Vec3{0, 40, 0}, to}, 0.5f, {.local = true});
}

// The endless queue: the waiting bubble moves up and a new one always takes its place, with
// current_bull_number left alone.
void BubbleManager::LoadShoottype_one() {
    if (_grid->Count() == 0) return;
    if (!_next) _next = &GetShooterBubbleAtPosition(GetNextPosition(), Codes::None);
    MoveNextToLauncher();
    _next = &GetShooterBubbleAtPosition(GetNextPosition(), Codes::None);
}

// The counted queue. With 2 shots, the first load deals both and leaves the count at 1. Firing
// makes it 0, and the second bubble moves up with none behind it. Once that is fired, both places
// are empty, which NoShotsLeft reads as out of shots.
void BubbleManager::LoadShoottype_two() {
    if (_grid->Count() == 0) return;
    int& count = CommonDataBubble::current_bull_number;
    if (!_next) {
        if (count > 0) {
            int type = Codes::None;
            // The very first shot of level 1 is always type 3. The saved flag is written at once,
            // so this happens one time per install and not per attempt.
            if (CommonDataBubble::level_number == 1 && Prefs::GetInt(std::string(G::guide_shooter)) == 0) {
                Prefs::SetInt(std::string(G::guide_shooter), 1);
                type = 3;
            }
            _next = &GetShooterBubbleAtPosition(GetNextPosition(), type);
            // Pays for the bubble going to the launcher. Later ones are paid for in StartFire, so
            // the count stays at the shots still to come after the loaded one.
            count -= 1;
        }
        _shooter = nullptr;
    }
    if (!_next) return;
    MoveNextToLauncher();
    if (count == 10) Sound.Raise("reciprocal_tenball");
    if (count > 0) _next = &GetShooterBubbleAtPosition(GetNextPosition(), Codes::None);
}

// Aiming.

float BubbleManager::AngleFor(Vec2 screen) const {
    const Vec2 w = ScreenToBoard(screen);
    const Vec3 l = GetShooterPosition();
    // Below the launcher there is no upward direction to aim in, so the last angle is kept.
    if (w.y < l.y) return _shootingAngle;
    const float angle = std::atan2(w.y - l.y, w.x - l.x) * kDegrees;
    // Angles run from 0 at the right through 90 straight up to 180 at the left. The clamp keeps
    // shots from running almost level between the walls.
    return std::clamp(angle, G::shootingMinAngle, 180 - G::shootingMinAngle);
}

// Turns the pointer into an aim that begins, moves and ends. isCancleTouch is true while an aim is
// open; it closes on release, which shoots only if the pointer is above the launcher.
void BubbleManager::UpdateTouch() {
    const float lineY = BoardToScreen(Vec2(GetShooterPosition())).y;
    const Vec2 pointer = Input::Pointer();
    // A press that lands on a button belongs to the button, never to the aim.
    if (Input::Pressed()) touchOverWidget = Input::IsOverWidget();
    if (_fired || !ball_is_move || touchOverWidget) {
        // If aiming closes in the middle of a drag, the open aim ends on release without a shot.
        if (isCancleTouch && !Input::Held()) {
            ShowDots(false);
            isCancleTouch = false;
        }
        return;
    }
    if (Input::Held()) {
        // Dragging below the launcher hides the dots but leaves the aim open. Moving back up goes
        // on with it, and letting go down there cancels it.
        if (pointer.y <= lineY) return ShowDots(false);
        if (!isCancleTouch) return HandleTouchBegan(pointer);
        return HandleTouchMoved(pointer);
    }
    if (!isCancleTouch) return;
    isCancleTouch = false;
    if (Input::Released() && pointer.y > lineY) HandleTouchEnded(pointer);
    ShowDots(false);
}

void BubbleManager::HandleTouchBegan(Vec2 screen) {
    isCancleTouch = true;
    // The dots are repainted to match the loaded bubble only when its type differs from the last
    // one painted.
    if (_shooter && _shooter->type != LineType && sprite_qiu) {
        LineType = _shooter->type;
        for (const Ref<Node>& dot : dots)
            if (dot) sprite_qiu(*dot, LineType);
    }
    AimBegan.Raise();
    HandleTouchMoved(screen);
}

void BubbleManager::HandleTouchMoved(Vec2 screen) {
    if (ball_is_fire || !_shooter) return;
    _shootingAngle = AngleFor(screen);
    _dx = std::cos(_shootingAngle / kDegrees);
    _dy = std::sin(_shootingAngle / kDegrees);
    // The launcher's art points up at rotation 0, while an angle of 90 means up, hence the
    // difference.
    if (ShootPort) ShootPort->SetLocalEuler({0, 0, _shootingAngle - 90});
    TraceAim();
    ShowDots(true);
}

// Advances the aim line by one step and returns false when the line ends. It changes `at` and, on
// a wall, `dir`, so the caller can go on from them. The hit flags and counts must live across
// calls.
bool BubbleManager::getLineofsightPoint(float speed, float epsilon, Vec2& at, Vec2& dir, int& leftPoint,
                                        int& rightPoint, bool& leftHit, bool& rightHit) {
    const float r = G::radius;
    float x = at.x + speed * dir.x;
    if (x < _boundRect.left + r) {
        x = _boundRect.left + r;
        leftHit = true;
        leftPoint += 1;
        // After the first touch the count goes up on every later step too, not just on hits. It
        // reaches 8 seven steps after the touch, and goesOn then ends the line, so only a short
        // piece is drawn past a wall.
        dir.x = -dir.x;
    } else if (leftHit) leftPoint += 1;
    if (x > _boundRect.right() - r) {
        x = _boundRect.right() - r;
        rightHit = true;
        rightPoint += 1;
        dir.x = -dir.x;
    } else if (rightHit) rightPoint += 1;
    const bool goesOn = leftPoint < 8 && rightPoint < 8;
    float y = at.y + speed * dir.y;
    if (y > _boundRect.top() - r) {
        at = {x, _boundRect.top() - r};
        return false;
    }
    // The plain test treats each bubble as solid, so the line also stops at those a real shot
    // would pass through or bounce off.
    if (goesOn && !IsCollidingOthers(x, y, epsilon, true)) {
        at = {x, y};
        return true;
    }
    // Back off a touching end to the free cell behind it.
    const Vec2 start = at;
    Vec2 p{x, y};
    if (_grid->Get(Misc::PositionToIndex(_boundRect, p))) {
        while (IsCollidingOthers(p.x, p.y, epsilon, true) && !SamePoint(p, start)) p -= 2.f * dir;
        // Snaps the end to the middle of its cell, so the line points at the place the bubble
        // would fill.
        p = Vec2(Misc::IndexToPosition(_boundRect, Misc::PositionToIndex(_boundRect, p), 0));
    }
    at = p;
    return false;
}

// Keeps only the corners of the line: the launcher, each wall bounce and the end. StepDots walks
// along these. The cap of 400 steps guarantees that the loop ends.
void BubbleManager::TraceAim() {
    aimPath.clear();
    Vec2 at = Vec2(GetShooterPosition()), dir{_dx, _dy};
    aimPath.push_back(at);
    int leftPoint = 0, rightPoint = 0, steps = 0;
    bool leftHit = false, rightHit = false;
    while (steps < 400) {
        const Vec2 before = dir;
        const bool more =
            getLineofsightPoint(G::bubbleSpeed, collisionEpsilon, at, dir, leftPoint, rightPoint, leftHit, rightHit);
        ++steps;
        if (before.x != dir.x || !more) aimPath.push_back(at);
        if (!more) break;
    }
}

// With `shown` true nothing is switched on here, as StepDots shows the dots from aimPath. Hiding
// also clears the path, so StepDots won't bring them back on the next frame.
void BubbleManager::ShowDots(bool shown) {
    if (!shown) aimPath.clear();
    for (const Ref<Node>& dot : dots)
        if (dot && !shown) dot->SetActive(false);
}

void BubbleManager::StepDots() {
    if (aimPath.size() < 2 || dots.empty()) return;
    // When the phase wraps at 40, each dot has reached the spot the next one started from, so the
    // row seems to flow on without a jump.
    dotPhase = std::fmod(dotPhase + kDotSpeed * Time::Delta(), kDotPitch);
    float along = dotPhase;
    size_t leg = 0;
    float legStart = 0;
    for (const Ref<Node>& dot : dots) {
        // `along` only grows from dot to dot, so the leg search goes on from where it was. With
        // legs of 100 and 60, a dot at 130 is on the second leg, 30 / 60 = half way along it.
        while (leg + 1 < aimPath.size() && along > legStart + Length(aimPath[leg + 1] - aimPath[leg])) {
            legStart += Length(aimPath[leg + 1] - aimPath[leg]);
            ++leg;
        }
        // Dots past the end of the line are hidden, and so are those within 1.2 radii of the
        // launcher, where they would cover the loaded bubble.
        const bool on = leg + 1 < aimPath.size() && along > G::radius * 1.2f;
        dot->SetActive(on);
        if (on) {
            const Vec2 a = aimPath[leg], b = aimPath[leg + 1];
            const float t = (along - legStart) / std::max(Length(b - a), 1e-3f);
            const Vec2 p = a + (b - a) * t;
            dot->SetLocalPosition({p.x, p.y, 0});
        }
        along += kDotPitch;
    }
}

void BubbleManager::HandleTouchEnded(Vec2 screen) {
    if (ball_is_fire) return;
    // The last aim update has to come before ball_is_fire is set, because HandleTouchMoved does
    // nothing once it is.
    HandleTouchMoved(screen);
    ball_is_fire = true;
    if (_shooter) _firedJudge = true;
    // The launcher holds the order through its start pose; otherwise it throws at once.
    if (HasTimer("Shoot_begin")) return;
    StartFire();
    ball_is_fire = false;
    // Tells listeners which way the throw went: 1 for right at 65 degrees or less, -1 for left
    // from 115, and 0 for near upright.
    Thrown.Raise(_shootingAngle <= 65 ? 1 : _shootingAngle < 115 ? 0 : -1);
}

void BubbleManager::StartFire() {
    if (!_shooter) return;
    // From the first shot on, OnFrame may judge the level. Before it, the timer of a type 1 level
    // doesn't run either.
    gamecanstar = true;
    isLineTouch = false;
    const int type = CommonDataBubble::current_game_type;
    // A booster is paid from its own stock below, so it leaves the level's shots alone.
    if (IsCounted(type) && !Codes::IsBooster(_shooter->type))
        CommonDataBubble::current_bull_number = std::max(0, *CommonDataBubble::current_bull_number - 1);
    _fired = _firedJudge = true;
    // The bubble may still be on its way to the launcher. Left running, that tween would pull the
    // shot back against the flight steps.
    Tween::KillAll(_shooter->Self());
    _shooter->Self().SetLocalPosition(GetShooterPosition());
    _dx = std::cos(_shootingAngle / kDegrees);
    _dy = std::sin(_shootingAngle / kDegrees);
    const int pick = Random.Int(0, 4);
    Sound.Raise(pick == 1 ? "shoot01" : pick == 2 ? "shoot02" : "shoot03");
    GameDataManager& data = GameDataManager::Instance();
    if (_shooter->type == Codes::Colour) {
        ChangeClourBallNum(-1, 0);
        data.setRainbowNumber();
    } else if (_shooter->type == Codes::Clean) {
        ChangeCleanBallNum(-1, 0);
        data.setCleanNumber();
    }
    BouncePosition = GetShooterPosition();
    // A level costs one heart, taken by its first shot and not by opening it. A win gives one back
    // in Manipulationdata.
    if (!costCoin) {
        data.AddHeartNumber(-1);
        costCoin = true;
    }
    data.setShootNumber();
    flightSeconds = 0;
    ShowDots(false);
    Fired.Raise(GetShooterPosition());
    Changed.Raise();
}

void BubbleManager::ChangeCleanBallNum(int num, int price) {
    GameDataManager::Instance().setNumCleanBull(num, price);
    Changed.Raise();
}

void BubbleManager::ChangeClourBallNum(int num, int price) {
    GameDataManager::Instance().setNumClourBull(num, price);
    Changed.Raise();
}

// Flight.

void BubbleManager::OnPhysicsStep() {
    if (!_fired || !_shooter || CommonDataBubble::game_is_pause) return;
    flightSeconds += Time::kPhysicsStep;
    // A shot that finds nothing to touch would leave the player locked out, so it is given up
    // after kLongestFlight seconds.
    if (flightSeconds > kLongestFlight) return LoseShot();
    Bubble& shot = *_shooter;
    if (shot.isCollision) {
        // PositionOfCollider is used as a direction, so it is scaled to length 1 to keep the
        // shot's speed steady. A zero vector stays zero instead of dividing by it.
        const float length = Length(PositionOfCollider);
        const Vec3 dir = length > 1e-5f ? PositionOfCollider / length : Vec3{};
        _dx = dir.x;
        _dy = dir.y;
        BouncePosition = shot.Self().LocalPosition();
        shot.isCollision = false;
        return;
    }
    if (shot.isEnergyCollision) return;
    const Vec3 at = shot.Self().LocalPosition();
    const ParkingStateInfo s = IsFinalParkingIndex(G::bubbleSpeed, collisionEpsilon, at.x, at.y, _dx, _dy);
    _dx = s.dx;
    _dy = s.dy;
    // ParkBubble takes over placing the shot, so the position must not be written again after it.
    if (s.final) return ParkBubble(s.x, s.y);
    if (_shooter) _shooter->Self().SetLocalPosition({s.x, s.y, 0});
    else LoadShooterBubble();
}

// Moves a shot one step and says whether it lands. Walls and the round boards' ceilings turn it
// back first, then come the tests that lose it, and the collision test comes last, on the
// corrected point. LoseShot may be called from inside, so the old shot can be gone when this
// returns.
ParkingStateInfo BubbleManager::IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy) {
    shouldPark = Bounce = false;
    const float r = G::radius;
    const int type = CommonDataBubble::current_game_type;
    float a = x + speed * dx;
    // The edges are drawn in by a radius because x is the bubble's centre. Clamping puts it back
    // on the line, so the next step can't count the same wall twice.
    if (a < _boundRect.left + r || a > _boundRect.right() - r) {
        a = std::clamp(a, _boundRect.left + r, _boundRect.right() - r);
        dx = -dx;
        BouncePosition = {x, y, 0};
        Sound.Raise("reboundClip");
        WallHit.Raise({a, y, 0});
    }
    float c = y + speed * dy;
    // Type 4 turns shots back at the board's top and type 7 at height 340; scrolling boards park
    // them at the ceiling instead.
    if ((type == 4 && c > _boundRect.top()) || (type == 7 && c > 340)) {
        dy = -dy;
        BouncePosition = {x, y, 0};
    }
    if (IsRound(type) && c < _boundRect.bottom - 8 * r) {
        // Falling out of a round board ends the streak.
        CommonDataBubble::Combo_number = 0;
        LoseShot();
        return {false, x, y, dx, dy};
    }
    if (c < -300) {
        LoseShot();
        return {false, x, y, dx, dy};
    }
    if (!IsRound(type) && c > _boundRect.top() - r) {
        c = _boundRect.top() - r;
        shouldPark = true;
    }
    // Past the collision band without a touch, the shot is lost: a row left empty there loses every shot.
    float limit = 24 * r;
    if (!IsRound(type)) {
        limit = 0;
        // IsCollidingOthers looks at the 13 lowest rows, and this is the topmost of them: row 8
        // when the lowest is 20. The two figures of 12 have to change together.
        const int row = std::max(0, _grid->MaxRow() - 12);
        for (int col = 0; col < _grid->cols; ++col)
            if (Bubble* first = _grid->Get(row, col)) {
                limit = BoardPositionOf(*first).y;
                break;
            }
    }
    if (y >= limit) {
        LoseShot();
        return {false, x, y, dx, dy};
    }
    if (!shouldPark && IsCollidingOthers(a, c, epsilon, false)) shouldPark = true;
    // The step has already been added, so taking off one and a half leaves the shot half a step
    // behind where it started, clear of the bounce piece.
    if (Bounce) {
        a -= 1.5f * speed * dx;
        c -= 1.5f * speed * dy;
    }
    if (shouldPark && IsRound(type)) {
        // On a round board shouldPark can come only from the collision test, so collider_ball is
        // the bubble just touched. ParkBubble reads park_index instead of working the cell out
        // again.
        park_index = PositionToRotalIndex2(collider_ball.Get(), {a, c});
        const Vec3 square = SquarePosition(park_index);
        return {true, square.x, square.y, dx, dy};
    }
    if (shouldPark) {
        Index cell = Misc::PositionToIndex(_boundRect, {a, c});
        // A fast step can end inside an occupied cell. The shot is then walked back along its
        // path, 2 units at a time, until it touches nothing, and takes the cell it is in there.
        if (_grid->Get(cell)) {
            const Vec2 start{x, y};
            Vec2 p{a, c};
            while (IsCollidingOthers(p.x, p.y, epsilon, false) && !SamePoint(p, start)) {
                const Vec2 back = p - 2.f * Vec2{dx, dy};
                // Past the step's start the shot is where it was: stop there.
                if (Dot(back - start, Vec2{dx, dy}) < 0) {
                    p = start;
                    break;
                }
                p = back;
            }
            cell = Misc::PositionToIndex(_boundRect, p);
            const Vec3 centre = Misc::IndexToPosition(_boundRect, cell, 0);
            a = centre.x;
            c = centre.y;
        }
    }
    return {shouldPark, a, c, dx, dy};
}

// Tells whether a bubble centred at x, y touches one on the board, and records the first it finds
// in collider_ball, searching from the lowest row up. `epsilon` scales the touching distance of
// two bubbles, so a value under 1 lets shots slip through narrow gaps.
bool BubbleManager::IsCollidingOthers(float x, float y, float epsilon, bool plain) {
    const int lowest = _grid->MaxRow();
    const float reach = 2 * G::radius * epsilon;
    const float bounceReach = 2 * G::radius * 0.3f;
    const int shooterType = _shooter ? _shooter->type : 0;
    for (int row = lowest; row >= std::max(0, lowest - 12); --row)
        for (int col = 0; col < _grid->cols; ++col) {
            Bubble* bubble = _grid->Get(row, col);
            if (!bubble) continue;
            const Vec3 p = BoardPositionOf(*bubble);
            const float d2 = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
            const int code = bubble->type;
            if (!plain) {
                // Bounce pieces never stop an ordinary shot: within 0.3 of a bubble's width they
                // set Bounce and end the search, and further out they are ignored. Shooter types
                // 11, 13 and 14 hit them like any other bubble.
                if (haveBounce && code >= 69 && code <= 72 && shooterType != 11 && shooterType != 13 &&
                    shooterType != 14) {
                    if (d2 <= bounceReach * bounceReach) {
                        Bounce = true;
                        return false;
                    }
                    continue;
                }
                // A flying shot passes straight through these codes, though the aim line stops at
                // them.
                if (code == 47 || code == 48 || code == 49 || (code >= 201 && code <= 208)) continue;
            }
            if (d2 <= reach * reach) {
                collider_ball = bubble;
                return true;
            }
        }
    return false;
}

// Ends a flight with nothing placed and loads the next bubble. _fired is cleared first, and the
// spent shot isn't returned to the count.
void BubbleManager::LoseShot() {
    RemoveShooter(_shooter);
    _fired = false;
    LoadShooterBubble();
}

// Settles a shot in its cell and carries out everything that follows from it, in a fixed order:
// place, booster or chain, drops, scroll, next bubble.
void BubbleManager::ParkBubble(float x, float y) {
    const bool round = IsRound(CommonDataBubble::current_game_type);
    Index cell = round ? park_index : Misc::PositionToIndex(_boundRect, {x, y});
    // A cell past the board's foot (a shot parked off the top of a scrolled board) cannot hold it.
    if (!IsIndexValid(cell)) cell.row = std::clamp(cell.row, 0, G::rows - 1);
    const Vec3 target = round ? SquarePosition(cell) : Misc::IndexToPosition(_boundRect, cell, 0);
    if (Bubble* taken = _grid->Get(cell)) {
        // A bounce piece in the cell sends the shot back the way it came. Nothing is cleared, so
        // the flight goes on.
        if (taken->type >= 69 && taken->type <= 72) {
            _dx = -_dx;
            _dy = -_dy;
            return;
        }
        Sound.Raise("boom0");
        Popped.Raise(_shooter->Self().LocalPosition(), _shooter->type);
        RemoveShooter(_shooter);
        _fired = false;
        return LoadShooterBubble();
    }
    Bubble& shot = *_shooter;
    shot.isEnergyCollision = false;
    shot.isShooter = false;
    Tween::KillAll(shot.Self());
    Node& parent = BubbleParent();
    shot.Self().SetParent(&parent, false);
    // Through world space again, because the new parent may be scrolled or turned and the target
    // is in board units.
    shot.Self().SetLocalPosition(parent.ToLocal(Board->ToWorld(target)));
    if (round) Rotate(Vec2(GetShooterPosition()), Vec2(target));
    shot.SetGrid(cell.row, cell.col);
    // The shot must be in the grid before the checks below, which search outward from its cell and
    // remove it along with the others.
    _grid->Set(cell, &shot);
    HitIndex = cell;
    _fired = false;
    // True means a booster has done its work, so no colour chain is looked for. The _shooter test
    // covers a shot that was destroyed on the way.
    if (!CheckShootBull(cell, target) && _shooter) {
        OnChain(cell);
        CheckFixedBull(cell);
        CheckFixedSpecialBull(cell);
    }
    // Drops can be found only after the chain has left the grid, and the new height only after the
    // drops have.
    OnUnlink();
    GetMoveDistance();
    // The bubble now belongs to the board, so the field is emptied without destroying it.
    // Otherwise the next load or removal would act on a parked bubble.
    _shooter = nullptr;
    LoadShooterBubble();
}

// Chains and drops.

bool BubbleManager::IsIndexValid(Index index) const {
    // Measured against G::rows, so the grid's spare last row doesn't count as playable.
    return index.row >= 0 && index.col >= 0 && index.row < G::rows && index.col < G::cols;
}

bool BubbleManager::InNewChain(Index next, int type) {
    if (!IsIndexValid(next)) return false;
    Bubble* bubble = _grid->Get(next);
    if (!bubble) return false;
    // A code 80 above a colour joins its chains: a shot of type 3 links with 3 and 83. Type 0
    // links with nothing.
    return type != 0 && (bubble->type == type || bubble->type == type + 80);
}

// Collects the connected bubbles that match the shot, nearest first, which RemoveBubbles turns
// into the order they pop in. The start cell is included untested, so a shot with no match gives a
// chain of 1.
std::vector<Index> BubbleManager::GetChain(Index startIndex) {
    std::vector<Index> chain;
    if (!_shooter) return chain;
    const int type = _shooter->type;
    std::vector<bool> visited(size_t(_grid->rows * _grid->cols), false);
    const auto mark = [&](Index i) { visited[size_t(i.row * _grid->cols + i.col)] = true; };
    const auto marked = [&](Index i) { return visited[size_t(i.row * _grid->cols + i.col)]; };
    std::deque<Index> queue{startIndex};
    mark(startIndex);
    while (!queue.empty()) {
        const Index at = queue.front();
        queue.pop_front();
        chain.push_back(at);
        for (Index next : Misc::GetNeighbours(at))
            if (IsIndexValid(next) && next.row < _grid->rows && !marked(next) && InNewChain(next, type)) {
                mark(next);
                queue.push_back(next);
            }
    }
    return chain;
}

void BubbleManager::OnChain(Index index) {
    const std::vector<Index> chain = GetChain(index);
    if (chain.empty()) return;
    // The shot itself counts, so two matching bubbles on the board are enough to pop.
    if (chain.size() < 3) {
        CommonDataBubble::Combo_number = 0;
        BullShake(index);
        Sound.Raise("stickClip");
        Stuck.Raise(BoardPositionOf(*_shooter));
        Streak.Raise(0);
        return;
    }
    if (chain.size() > 7 && _shooter) Perfect.Raise(BoardPositionOf(*_shooter));
    // The combo grows by one per popping shot and stops at 5, which bounds the index into the
    // score tables below.
    if (CommonDataBubble::Combo_number <= 4) CommonDataBubble::Combo_number += 1;
    for (Index cell : chain) CheckbundleBull(cell);
    const int combo = CommonDataBubble::Combo_number;
    // Raised before RemoveBubbles, since the shot is part of the chain and is on its way out after
    // it.
    if (combo >= 2 && _shooter) Combo.Raise(BoardPositionOf(*_shooter), combo);
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    // A chain of 4 at combo 2 earns 4 * destroy_fraction[2] and then additional_reward[2] once.
    for (size_t i = 0; i < chain.size(); ++i) ChangeFraction(G::destroy_fraction[size_t(combo)]);
    ChangeFraction(G::additional_reward[size_t(combo)]);
    Streak.Raise(combo);
}

// Every bubble in row 0 holds up what is joined to it. With row 0 empty there are no seeds, and
// the whole board comes loose.
std::vector<Index> BubbleManager::GetUnlinked() {
    std::vector<Index> top;
    for (int col = 0; col < _grid->cols; ++col)
        if (_grid->Get(0, col)) top.push_back({0, col});
    return UnlinkedFrom(top, true);
}

void BubbleManager::OnUnlink() {
    const std::vector<Index> dropped =
        IsRound(CommonDataBubble::current_game_type) ? GetUnlinkedRotate() : GetUnlinked();
    RemoveBubbles(dropped, RemoveType::UnlinkRemoval);
    // Uses the combo as the chain has just left it, so drops after a popping shot pay at the
    // raised rate, and after a miss at entry 0.
    for (size_t i = 0; i < dropped.size(); ++i)
        ChangeFraction(G::drops_fraction[size_t(*CommonDataBubble::Combo_number)]);
}

// Runs before the bubbles leave the grid, which type 4 needs in order to read their codes.
void BubbleManager::updataWinNumber(const std::vector<Index>& bubbles) {
    const int type = CommonDataBubble::current_game_type;
    if (type == 4) {
        for (Index cell : bubbles)
            if (Bubble* b = _grid->Get(cell); b && b->type == Codes::TypeFourCentre) {
                setTargetCurNum(1);
                Sound.Raise("dropMonster");
            }
    } else if (type == 2) {
        // Counts the gaps in the top row afresh, before the present removal. OnUnlink calls
        // RemoveBubbles even with an empty list, and that call picks up cells the chain has just
        // cleared.
        int empty = 0;
        for (int col = 0; col < G::cols; ++col)
            if (!_grid->Get(0, col)) ++empty;
        Target_current_number = empty;
        Changed.Raise();
    }
}

// Takes a list of cells off the board, popping them one by one or letting them fall, depending on
// `type`. Each cell is emptied at once while its node plays out its animation, so the rules see
// the bubble as gone. Empty or repeated cells are skipped.
void BubbleManager::RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type) {
    updataWinNumber(bubbles);
    const char* clip = bubbles.size() <= 4   ? "boom0"
                       : bubbles.size() <= 6 ? "boom1"
                       : bubbles.size() <= 8 ? "boom2"
                                             : "boom3";
    for (size_t i = 0; i < bubbles.size(); ++i) {
        Bubble* b = _grid->Get(bubbles[i]);
        if (!b) continue;
        const Vec3 at = BoardPositionOf(*b);
        if (CommonDataBubble::current_game_type == 2 && bubbles[i].row == 0 && b->type != Codes::Animal)
            showAfterRemove(at, 0.06f * float(i));
        // A rescue counts in the same way whether the animal was popped or dropped.
        if (b->type == Codes::Animal) {
            setTargetCurNum(1);
            Sound.Raise("savedog");
            Popped.Raise(at, b->type);
            b->Self().Destroy();
            _grid->Remove(bubbles[i]);
            continue;
        }
        if (type != RemoveType::UnlinkRemoval) {
            // The growing delay makes the pops run along the list: the fifth bubble bursts at 0.2
            // seconds, or at 0.86 for lightning, which waits 0.7 first.
            const float delay = type == RemoveType::lightning ? 0.7f + 0.04f * float(i) : 0.05f * float(i);
            b->isRanged = true;
            Node& node = b->Self();
            const int code = b->type;
            // Position, code and clip are copied into the callback, as the grid no longer leads to
            // this bubble when it runs. The floor of 0.01 gives the first bubble a duration above
            // zero.
            Tween::Scale(node, 1.25f, std::max(delay, 0.01f)).Then([this, &node, at, code, clip] {
                Popped.Raise(at, code);
                Sound.Raise(clip);
                node.Destroy();
            });
        } else {
            Fell.Raise(at, b->type);
            // The first and last of the list are thrown to opposite sides and the rest at random
            // between them, which spreads the fall.
            const float angle = i == 0 ? 15.0f : i + 1 == bubbles.size() ? 165.0f : float(Random.Int(15, 175));
            Fall(Unturned(b->Self()), angle, float(Random.Int(100, 500)));
        }
        _grid->Remove(bubbles[i]);
    }
}

void BubbleManager::ChangeFraction(float Add_score) {
    CommonDataBubble::current_Fraction = *CommonDataBubble::current_Fraction + Add_score;
    Changed.Raise();
}

void BubbleManager::setTargetCurNum(int num) {
    Target_current_number += num;
    Changed.Raise();
}

// Nudges the bubbles around a shot that stuck, on its own row and up to three above, two columns
// to either side. The push weakens from 7 to 4 with each row up, and row 0 is left still.
void BubbleManager::BullShake(Index index) {
    for (int k = 0; k < 4; ++k) {
        const int row = index.row - k;
        if (row <= 0) break;
        const float push = float(7 - k);
        float lift = 8, seconds = 0.4f;
        for (int col = std::max(0, index.col - 2); col <= index.col + 2; ++col) {
            Bubble* b = _grid->Get(row, col);
            if (!b || Codes::IsLaser(b->type)) continue;
            // Each further bubble in a row moves for a shorter time and less high: the first rises
            // 7 in 0.35 seconds, a fifth 3 in 0.15.
            seconds -= 0.05f;
            lift -= 1;
            Node& node = b->Self();
            const Vec3 home = node.LocalPosition();
            const Vec3 out = home + Vec3{col <= index.col ? -push : push, lift, 0};
            Tween::MoveLocal(node, out, seconds).With(Ease::OutQuad).Then([&node, home, seconds] {
                Tween::MoveLocal(node, home, seconds).With(Ease::OutBack);
            });
        }
    }
}

// The specials' calls after parking. The boosters are the first of them.

std::vector<Index> BubbleManager::GetRange(Index start) const {
    // Gathers the occupied neighbours of a cell, with the diagonal ones shifted by the row's
    // parity. Codes 50 and 53 are left out, so the colour booster can't clear them by this route.
    std::vector<Index> range;
    const int r = start.row, c = start.col;
    const auto add = [&](int row, int col) {
        if (row < 0 || col < 0 || col >= G::cols) return;
        if (Bubble* b = _grid->Get(row, col); b && b->type != 50 && b->type != 53) range.push_back({row, col});
    };
    if (c - 1 >= 0) add(r, c - 1);
    if (c + 1 < G::cols) add(r, c + 1);
    if (r % 2 != 0) add(r + 1, c + 1);
    else add(r + 1, c - 1);
    add(r + 1, c);
    if (r - 1 >= 0) {
        if (r % 2 != 0) add(r - 1, c + 1);
        else add(r - 1, c - 1);
        add(r - 1, c);
    }
    return range;
}

// Collects a straight strip upward from the shot, ten rows at most. Rows offset by half a cell
// give two bubbles, the others one: from {6, 4} it takes {6, 4}, then {5, 4} and {5, 3}, then {4,
// 4}.
std::vector<Index> BubbleManager::GetClearobstacles(Index start) const {
    std::vector<Index> list;
    const int c = start.col;
    const auto take = [&](int row, int col) {
        if (Bubble* b = _grid->Get(row, col); b && b->type != 50 && b->type != 53) list.push_back({row, col});
    };
    for (int row = start.row; row >= std::max(start.row - 9, 0); --row) {
        const bool oddRow = row % 2 != 0;
        if (start.row % 2 != 0) {
            if (oddRow && c <= 10) take(row, c);
            if (!oddRow) {
                if (c <= 9) take(row, c);
                if (c + 1 <= 9) take(row, c + 1);
            }
        } else {
            if (!oddRow && c <= 9) take(row, c);
            if (oddRow) {
                if (c <= 10) take(row, c);
                if (c - 1 >= 0 && c - 1 <= 10) take(row, c - 1);
            }
        }
    }
    return list;
}

// Like GetChain, but the colour comes from the start cell and not from the shot, so it can be
// asked about any bubble on the board.
std::vector<Index> BubbleManager::GetWithChain(Index start) {
    std::vector<Index> chain;
    Bubble* first = _grid->Get(start);
    if (!first) return chain;
    const int t = first->type;
    std::vector<bool> visited(size_t(_grid->rows * _grid->cols), false);
    const auto key = [&](Index i) { return size_t(i.row * _grid->cols + i.col); };
    chain.push_back(start);
    visited[key(start)] = true;
    // The list is its own queue and grows while it is walked, so it goes by index and reads the
    // size again each time.
    for (size_t k = 0; k < chain.size(); ++k)
        for (Index n : Misc::GetNeighbours(chain[k])) {
            if (!IsIndexValid(n) || n.row >= _grid->rows || visited[key(n)]) continue;
            Bubble* b = _grid->Get(n);
            if (!b || (b->type != t && b->type != t + 80)) continue;
            visited[key(n)] = true;
            chain.push_back(n);
        }
    return chain;
}

// The colour booster: each neighbour is removed with the whole chain of its own colour, and then
// the booster itself goes.
void BubbleManager::GetWithball(Index start) {
    for (Index cell : GetRange(start)) {
        // An earlier neighbour's chain may have taken this one already, so the cell is read again
        // each time round.
        Bubble* b = _grid->Get(cell);
        if (!b) continue;
        const int code = b->type;
        if ((code >= 55 && code <= 58) || (code >= 69 && code <= 72) || (code >= 97 && code <= 99)) continue;
        const std::vector<Index> chain = GetWithChain(cell);
        if (!chain.empty()) RemoveBubbles(chain, RemoveType::OtherRemoval);
    }
    RemoveBubbles({start}, RemoveType::OtherRemoval);
}

std::vector<Index> BubbleManager::GetDoubleRange(Index start) const {
    std::vector<Index> list;
    const Vec3 centre = Misc::IndexToPosition(_boundRect, start, 0);
    // Four radii is two bubbles' width, so the blast takes the shot's cell and two rings around
    // it. Unturned positions serve on a round board as well, since turning doesn't change
    // distances.
    const float reach = 4 * G::radius;
    const bool round = IsRound(CommonDataBubble::current_game_type);
    for (int row = start.row - 2; row <= start.row + 2; ++row) {
        if (row < 0 || row >= G::rows) continue;
        for (int col = 0; col < (row % 2 == 0 ? 11 : 10); ++col) {
            Bubble* b = _grid->Get(row, col);
            if (!b || (round && (b->type == 50 || b->type == 53))) continue;
            const Vec3 p = Misc::IndexToPosition(_boundRect, {row, col}, 0);
            if ((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= reach * reach)
                list.push_back({row, col});
        }
    }
    return list;
}

std::vector<Index> BubbleManager::Gethorizontal(Index start) const {
    std::vector<Index> list;
    for (int col = 0; col < G::cols; ++col)
        if (Bubble* b = _grid->Get(start.row, col); b && b->type != 50 && b->type != 53)
            list.push_back({start.row, col});
    return list;
}

// Fires the loaded booster's effect from its parked cell and returns whether it acted. For an
// ordinary bubble it returns false and ParkBubble goes on to the colour chain.
bool BubbleManager::CheckShootBull(Index index, Vec3 position) {
    if (!_shooter) return false;
    std::vector<Index> list;
    switch (_shooter->type) {
    case Codes::Clean:
        list = GetClearobstacles(index);
        Sound.Raise("boom_clean");
        break;
    case Codes::Colour:
        GetWithball(index);
        Sound.Raise("boom_color");
        Boosted.Raise(position, Codes::Colour);
        // GetWithball has already removed its bubbles, so the shared removal below is skipped.
        return true;
    case Codes::Bomb:
        list = GetDoubleRange(index);
        // The list was made first and still names this cell; RemoveBubbles finds it empty and
        // passes over it.
        if (Bubble* own = _grid->Get(index)) {
            own->Self().Destroy();
            _grid->Remove(index);
        }
        Sound.Raise("boom_blast");
        break;
    case Codes::RowLightning:
        list = Gethorizontal(index);
        Sound.Raise("boom_transverse");
        break;
    default: return false;
    }
    Boosted.Raise(position, _shooter ? _shooter->type : 0);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    return !list.empty();
}
void BubbleManager::CheckFixedBull(Index) {}
void BubbleManager::CheckFixedSpecialBull(Index) {}
void BubbleManager::CheckbundleBull(Index) {}

// Swaps the loaded and the waiting bubble by making both anew with their types exchanged, each
// gliding from the other's place. Refused during a shot, with either place empty, or while a
// booster is loaded.
void BubbleManager::ExchangeBull() {
    if (ball_is_fire || _fired || !_shooter || !_next || Codes::IsBooster(_shooter->type)) return;
    const int shooterType = _shooter->type, nextType = _next->type;
    RemoveShooter(_next);
    RemoveShooter(_shooter);
    Bubble& next = GetShooterBubbleAtPosition(GetShooterPosition(), shooterType);
    Tween::Path(next.Self(), {GetShooterPosition(), GetNextPosition()}, 0.5f, {.local = true});
    _next = &next;
    Bubble& shooter = GetShooterBubbleAtPosition(GetNextPosition(), nextType);
    Tween::Path(shooter.Self(), {GetNextPosition(), GetShooterPosition()}, 0.5f, {.local = true});
    _shooter = &shooter;
    Sound.Raise("exchange");
    GameDataManager::Instance().setExchangeNumber();
    Changed.Raise();
}

void BubbleManager::ExchangeShootBull(int tag) {
    if (!_shooter) return;
    // The type is read before RemoveShooter empties the field.
    bubble_tag2 = _shooter->type;
    const int removed = bubble_tag2;
    RemoveShooter(_shooter);
    // Works as a toggle. With a 3 loaded, the first call stores 3 in bubble_tag and loads the
    // booster; a call while Clean or Colour is loaded puts the 3 back.
    if (removed == Codes::Clean || removed == Codes::Colour) {
        _shooter = &GetShooterBubbleAtPosition(GetShooterPosition(), bubble_tag);
        return Changed.Raise();
    }
    bubble_tag = removed;
    Sound.Raise("getballeffect");
    _shooter = &GetShooterBubbleAtPosition(GetShooterPosition(), getBullType(tag));
    Changed.Raise();
}

// Unlike ExchangeShootBull this never puts the old bubble back: whatever is loaded is remembered
// and replaced by the type for `tag`.
void BubbleManager::ExchangeColorBull(int tag) {
    if (!_shooter) return;
    bubble_tag2 = _shooter->type;
    RemoveShooter(_shooter);
    bubble_tag = bubble_tag2;
    Sound.Raise("getballeffect");
    _shooter = &GetShooterBubbleAtPosition(GetShooterPosition(), getBullType(tag));
    Changed.Raise();
}

// Winning and losing.

void BubbleManager::OnFrame() {
    // A pause or a decided level stops judging, turning and aiming, and closes an open aim so that
    // it can't fire later.
    if (CommonDataBubble::game_is_pause || iswinorlose) {
        if (isCancleTouch) {
            ShowDots(false);
            isCancleTouch = false;
        }
        return;
    }
    if (IsRound(CommonDataBubble::current_game_type)) StepRoundBoard();
    timewinUpdate += Time::Delta();
    if (timewinUpdate > 0.1f) {
        // Judged about ten times a second. Type 1 counts play time, so it gets all the time
        // gathered since the last check and not just this frame's.
        if (gamecanstar) WinOrLose(CommonDataBubble::current_game_type == 1 ? timewinUpdate : 0);
        timewinUpdate = 0;
    }
    if (!isGuide && !_firedJudge) UpdateTouch();
    StepDots();
}

// A loaded or waiting bubble is still a shot, so the count alone at 0 doesn't mean the player is
// out.
bool BubbleManager::NoShotsLeft() const { return CommonDataBubble::current_bull_number <= 0 && !_shooter && !_next; }

// Holds a loss back for a while. The callers test for a win first on every check, so a last shot
// that meets the target in the meantime still wins.
void BubbleManager::LoseAfter(float wait) {
    if (!NoShotsLeft()) return;
    type_5_wait_time += Time::Delta();
    if (type_5_wait_time <= wait) return;
    type_5_wait_time = 0;
    loseCallback();
}

void BubbleManager::WinOrLose(float time) {
    const int type = CommonDataBubble::current_game_type;
    const int count = _grid->Count();
    switch (type) {
    case 1:
        Target_current_time += time;
        if (Target_current_time >= 1) {
            Target_current_number += 1;
            Target_current_time = 0;
            CommonDataBubble::current_game_time = Target_current_number;
            // The countdown sound plays once a second near the end: with a target of 60 seconds,
            // from second 50 on.
            if (Target_quantity - Target_current_number <= 10) Sound.Raise("daojishi");
            Changed.Raise();
        }
        // An empty board is tested before the clock, so clearing it on the last second wins.
        if (count == 0) return winCallback();
        if (Target_current_number >= Target_quantity) {
            Sound.Raise("timeover");
            loseCallback();
        }
        return;
    case 2:
    case 3:
        if (Target_current_number >= Target_quantity || count == 0) return winCallback();
        return LoseAfter(type == 2 ? 0.2f : 0.3f);
    case 4:
    case 7:
        // A single bubble left, or none, means the round board is cleared.
        if (count < 2) {
            Sound.Raise("dropMonster");
            return winCallback();
        }
        return LoseAfter(0.3f);
    case 6:
        // Type 6 has no way to lose; it ends when the board is empty.
        if (count == 0) winCallback();
        return;
    default:
        if (CountsByRescue(type)) {
            if (Target_current_number >= Target_quantity) return winCallback();
            // An empty board with the target short can never be won: after the wait it is lost, without the offer of
            // shots that could not load.
            if (count == 0) {
                type_5_wait_time += Time::Delta();
                if (type_5_wait_time > 0.5f) {
                    type_5_wait_time = 0;
                    iswinorlose = true;
                    CommonDataBubble::game_is_pause = true;
                    // Called directly rather than through loseCallback, so OnLose isn't run.
                    CancerPlayBuy();
                }
                return;
            }
            return LoseAfter(0.5f);
        }
    }
}

// Runs the win as four timed steps: the board drops, the spare shots fly, fireworks start, and the
// result is saved and shown. iswinorlose is set first, which stops OnFrame from judging and so
// from calling this again.
void BubbleManager::winCallback() {
    iswinorlose = true;
    CommonDataBubble::game_win_or_lose = true;
    if (ShootPort) Tween::RotateLocal(*ShootPort, {0, 0, 0}, 0.3f);
    ShowDots(false);
    const int type = CommonDataBubble::current_game_type;
    std::array<float, 4> delays{0, 4.5f, 10, 13};
    if (type == 1) delays = {0, 0.5f, 4, 7};
    else if (type == 4) delays = {0, 3.5f, 6, 9};
    else if (type == 5 || type == 6 || type == 51 || type == 52) delays = {0.8f, 1.2f, 5, 9};
    Sound.Raise("win");
    Won.Raise();
    After("showNext0", delays[0], [this, type] {
        CommonDataBubble::game_is_pause = true;
        CommonDataBubble::game_is_end = true;
        Cheered.Raise();
        DropAllBull();
        if (type != 2) return;
        // The whole top row is won: a marker in every cell, and a chain of fireworks along it.
        for (const Ref<Node>& marker : top_nume)
            if (marker) marker->SetActive(true);
        GameComplateFireWorkChain();
    });
    After("showNext1", delays[1], [this, type] {
        if (type == 2)
            for (size_t i = 0; i < top_nume.size(); ++i) {
                Node* marker = top_nume[i].Get();
                if (!marker) continue;
                Tween::Scale(*marker, 0, 0.8f).Delay(0.15f * float(i));
                if (Image* look = marker->Get<Image>()) Tween::Value(*marker, look->Opacity, 0.4f, 2);
            }
        shooterAllBull();
    });
    After("showNext2", delays[2], [this] {
        Sound.Raise("winhecai");
        randomPlayFireWord();
        Every("randomPlayFireWord", 0.5f, 0.5f, [this] { randomPlayFireWord(); });
    });
    After("showNext3", delays[3], [this] {
        CancelTimer("randomPlayFireWord");
        // Stars and coins are worked out before the panel is raised, and after DropAllBull has
        // added its points. It also moves level_number on, so it must run once per win.
        Manipulationdata();
        CommonDataBubble::UI_win_isvisble = true;
        if (round) round->End(true);
        WinPanel.Raise();
    });
}

void BubbleManager::GameComplateFireWorkChain() {
    constexpr int kSmall[] = {8, 9, 10, 11, 8};
    for (int i = 0; i < 5; ++i)
        After("FireWorkChain", 0.1f * float(i), [this, i, firework = kSmall[i]] {
            const Vec3 p = FireworkChani + Vec3{40.f * float(i + 1), 0, 0};
            Firework.Raise(p, firework);
            for (int k = 0; k < 5 - i; ++k)
                Firework.Raise(FireworkChani2 - Vec3{40.f * float(i + 1 + k), 0, 0}, firework);
        });
}

void BubbleManager::randomPlayFireWord() {
    Firework.Raise(FireWork[size_t(Random.Int(0, 4))], Random.Int(0, 4));
    Sound.Raise("winflower");
}

// Empties the board after a win and pays bull_fraction for every bubble left on it. The cells are
// cleared at once, while the nodes go on falling.
void BubbleManager::DropAllBull() {
    for (int row = 0; row < _grid->rows; ++row)
        for (int col = 0; col < _grid->cols; ++col) {
            Bubble* b = _grid->Get(row, col);
            if (!b) continue;
            Popped.Raise(BoardPositionOf(*b), b->type);
            Fall(Unturned(b->Self()), float(Random.Int(15, 175)), float(Random.Int(100, 500)));
            _grid->Remove(row, col);
            ChangeFraction(G::bull_fraction);
        }
}

// Throws what the player had left as a show: the seconds remaining for type 1, ten for type 6,
// otherwise the unused shots. The throws add no score.
void BubbleManager::shooterAllBull() {
    RemoveShooter(_shooter);
    RemoveShooter(_next);
    const int type = CommonDataBubble::current_game_type;
    int num = 0;
    if (type == 1) {
        num = std::max(0, Target_quantity - Target_current_number);
        CommonDataBubble::current_game_time = Target_quantity;
    } else if (type == 6) {
        num = 10;
    } else {
        num = CommonDataBubble::current_bull_number;
        CommonDataBubble::current_bull_number = 0;
    }
    Changed.Raise();
    // The end is included, so num + 1 bubbles are thrown, and one flies even when nothing was
    // left.
    for (int n = 0; n <= num; ++n) {
        // Throws come 0.07 seconds apart, squeezed to fit 3 seconds when there are many: 10 are
        // spread over 0.7 seconds, while 60 come every 0.05. With num at 0 the division isn't
        // reached.
        const float wait = 0.8f + (float(num) * 0.07f > 3 ? float(n) * 3 / float(num) : float(n) * 0.07f);
        After("showNext1", wait, [this] {
            Bubble& thrown = GetShooterBubbleAtPosition(GetShooterPosition(), Random.Int(1, 7));
            Sound.Raise("bubble_hit3");
            FallEffect& fall = thrown.Self().Add<FallEffect>();
            fall.velocity = {float(Random.Int(-20000, 20000)) / 50, float(Random.Int(35000, 40000)) / 40};
        });
    }
}

void BubbleManager::Manipulationdata() {
    const float score = CommonDataBubble::current_Fraction, most = CommonDataBubble::max_Fraction;
    // Thirds of max_Fraction: with 9000 as the most, under 3000 gives no star, under 6000 one,
    // under 9000 two, and 9000 or more three.
    const int stars = score < most / 3 ? 0 : score < 2 * most / 3 ? 1 : score < most ? 2 : 3;
    CommonDataBubble::current_game_star = stars;
    GameDataManager& data = GameDataManager::Instance();
    data.AddHeartNumber(1);
    const int level = CommonDataBubble::level_number;
    // Read before setLevelStar overwrites it, since the coins depend on the improvement over the
    // earlier result.
    const int laststar = data.getLevelStar(level);
    CommonDataBubble::current_level_add_coin = GameDataManager::getCanAddCoin(stars, laststar);
    if (data.getLevelNumber() < level) {
        CommonDataBubble::dogcan_move = true;
        data.setLevelNumber(level);
    }
    // Coins are paid only for beating the old star count, so replaying a level for the same result
    // doesn't pay them again.
    if (laststar < stars) {
        data.AddCoinNumber(CommonDataBubble::current_level_add_coin);
        data.setLevelStar(level, stars);
    }
    // After level 20 play starts over at 1. The saved progress above uses `level`, the one just
    // won.
    CommonDataBubble::level_number = level >= 20 ? 1 : level + 1;
    PlayerPrefsKey::AddGameCoins(10);
}

// Freezes the level and hands over to OnLose when it is set; otherwise the loss is final at once.
// The resetbuy methods are the way back into play, as they clear iswinorlose.
void BubbleManager::loseCallback() {
    CommonDataBubble::game_win_or_lose = false;
    iswinorlose = true;
    CommonDataBubble::game_is_pause = true;
    if (OnLose) OnLose();
    else CancerPlayBuy();
}

// Ends the round as lost and tells the listeners.
void BubbleManager::CancerPlayBuy() {
    Sound.Raise("faild");
    ShowDots(false);
    if (round) round->End(false);
    Lost.Raise();
}

// Gives a timed level 20 more seconds by starting the count again from 0 with a target of 20. The
// pause set by loseCallback is left as it is, and OnFrame stays idle until that is lifted too.
void BubbleManager::resetbuyTimeData() {
    Target_current_number = 0;
    Target_quantity = CommonDataBubble::current_target_quliity = 20;
    CommonDataBubble::time_model_show = true;
    iswinorlose = false;
    Changed.Raise();
}

void BubbleManager::resetbuyBallData() {
    // Five more shots in all: the load below takes one for the launcher and leaves the count at 4.
    CommonDataBubble::current_bull_number = 5;
    iswinorlose = false;
    type_5_wait_time = 0;
    LoadShooterBubble();
}

} // namespace chirpo::BubbleShooter
