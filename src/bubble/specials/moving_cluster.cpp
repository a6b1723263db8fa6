// The moving cluster: its file, its grid and squares, its build and fall, and the resolution of a shot that stops
// on it with the cluster's own copies of the board's rules.
#include "bubble/specials/moving_cluster.h"
#include "bubble/specials/rules.h"

#include "bubble/board/board_props.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fmt/core.h>

namespace chirpo::BubbleShooter {
namespace {

// In this packing, bubbles in a row stand two radii apart, odd rows are shifted by one radius, and
// rows lie the square root of three radii apart. A diagonal neighbour is then also two radii away:
// 1 squared plus 3 gives 4, whose root is 2.
constexpr float kSqrt3 = 1.7320508f;
constexpr float kR = G::radius;

/// Cells in a cluster row: odd rows have no column 10.
int RowLength(int row) { return row % 2 == 0 ? G::movecols : G::movecols - 1; }
// Chooses between the cluster's two forms. The turning one has 12 rows and holds on by cell (4,
// 5); otherwise the rules use cell (0, 5), where the hinged one hangs.
bool Turning() { return CommonDataBubble::current_game_addType == 1; }

} // namespace

// The file.

void LevelsMove::LoadLevelData(int number) {
    // Clearing first keeps the level just read at index 0, which is where LoadData asks for it.
    _levels.clear();
    LoadLevel(number);
}

void LevelsMove::LoadLevel(int number) {
    const std::string name = FileName(number);
    // A missing file is no error here. The list stays empty, GetLevel(0) answers null, and the
    // build ends with no bubbles and an inactive cluster.
    if (!Assets::Exists(name)) return;
    data = Assets::Read(name);
    LoadText(data, name);
}

// Turns the text into one level of tokens. G::moverows and G::movecols must be set before the
// call, because they limit the text and size the level. Blank lines at the end are dropped, but a
// blank line between rows still counts as a row. Too many rows or cells throw before the level is
// added, so a bad text leaves the list as it was.
void LevelsMove::LoadText(std::string_view text, std::string_view name) {
    FastStringReader reader{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    while (!lines.empty() && TokensOf(lines.back()).empty()) lines.pop_back();
    if (int(lines.size()) > G::moverows)
        throw LevelFileError(fmt::format("{}: {} rows, the cluster holds {}", name, lines.size(), G::moverows));
    LevelDataMove level(G::moverows, G::movecols);
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::vector<std::string> tokens = TokensOf(lines[row]);
        if (int(tokens.size()) > G::movecols)
            throw LevelFileError(
                fmt::format("{} line {}: {} cells, a row holds {}", name, row + 1, tokens.size(), G::movecols));
        for (size_t col = 0; col < tokens.size(); ++col) level.data(int(row), int(col)) = tokens[col];
    }
    // This counts the rows of the trimmed text, not of the grid: a file of 7 lines gives 7, even
    // where the hinged grid has 100 rows.
    G::rowsMoveData = int(lines.size());
    _levels.push_back(std::move(level));
}

// A null answer stands for a number outside the list, so callers must test it before they read
// cells.
const LevelDataMove* LevelsMove::GetLevel(int number) const {
    return number >= 0 && number < Count() ? &_levels[size_t(number)] : nullptr;
}

// Checks a cluster file against its header and main board without building anything. An empty
// answer means no problem was found. A bad header, an absent file or a text that does not load
// ends the check with that single problem, since the cell checks need a loaded level; after that,
// problems are gathered so that one run reports them together.
std::vector<std::string> ValidateCluster(int number, std::string_view headerText, std::string_view boardText,
                                         std::optional<std::string_view> clusterText) {
    const std::string name = LevelsMove::FileName(number);
    LevelHeader header;
    try {
        header = ParseHeader(headerText, Levels::HeaderName(number));
    } catch (const LevelFileError& error) {
        return {error.what()};
    }
    if (header.addType == 0) return {};
    if (!clusterText) return {name + ": missing, and the header asks for a moving cluster"};
    std::vector<std::string> problems;
    const int rows = header.addType == 1 ? 12 : 100;
    // LoadText takes its row limit from the global, so the limit of this header's kind is lent to
    // it for the call. The old value has to go back on the error path as well as on the normal
    // one, or a running game would work with the wrong row count.
    const int savedRows = G::moverows;
    G::moverows = rows;
    LevelsMove levels;
    try {
        levels.LoadText(*clusterText, name);
    } catch (const LevelFileError& error) {
        G::moverows = savedRows;
        return {error.what()};
    }
    G::moverows = savedRows;
    std::vector<int> boardColours;
    FastStringReader reader{std::string(boardText)};
    for (std::string line; reader.ReadLine(line);)
        for (const std::string& token : TokensOf(line)) try {
                const int code = Codes::CharToType(token);
                // Codes 81 to 88 stand for colours 1 to 8 here, so 83 adds colour 3 to those of
                // the main board. Tokens that cannot be read are passed over, because this check
                // reports on the cluster's file and not on the board's.
                const int colour = code >= 81 && code <= 88 ? code - 80 : code;
                if (Codes::IsColour(colour)) boardColours.push_back(colour);
            } catch (const std::invalid_argument&) {
            }
    // LoadText has either thrown or added one level, so the list has a front element here.
    const LevelDataMove& level = levels._levels.front();
    std::vector<std::vector<bool>> held(size_t(rows), std::vector<bool>(size_t(G::movecols), false));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < G::movecols; ++col) {
            const std::string& token = level.data(row, col);
            if (token == "-" || token.empty()) continue;
            int code = 0;
            try {
                code = Codes::CharToType(token);
            } catch (const std::invalid_argument& error) {
                problems.push_back(fmt::format("{} line {}: {}", name, row + 1, error.what()));
                continue;
            }
            if (!Codes::IsKnown(code) || code == 80)
                problems.push_back(fmt::format("{} line {}: {} is no bubble", name, row + 1, token));
            // An odd row has ten squares, columns 0 to 9. LoadData passes over column 10 there, so
            // a bubble written in it would not appear in the game.
            if (row % 2 != 0 && col == 10)
                problems.push_back(fmt::format("{} line {}: column 10 of an odd row has no square", name, row + 1));
            if (Codes::IsColour(code) && std::ranges::find(boardColours, code) == boardColours.end())
                problems.push_back(fmt::format("{} line {}: colour {} is not on the main board, which deals the shots",
                                               name, row + 1, code));
            // A cell with a readable but unknown code still counts as held. That way one wrong
            // code is reported once, without also reporting the bubbles that hang from it. A token
            // that cannot be read leaves a gap instead.
            held[size_t(row)][size_t(col)] = code != 0;
        }
    // These cells must stay the same as those in GetUnlinkedRotate and GetUnlinked, which decide
    // in play what is still held.
    const Index anchor = header.addType == 1 ? Index{4, 5} : Index{0, 5};
    if (!held[size_t(anchor.row)][size_t(anchor.col)])
        problems.push_back(
            fmt::format("{}: no bubble in the cell ({}, {}) that holds the cluster", name, anchor.row, anchor.col));
    // Everything hangs from that cell, or it would fall at the first shot.
    std::vector<std::vector<bool>> linked(size_t(rows), std::vector<bool>(size_t(G::movecols), false));
    // A flood from the anchor over held neighbours. A cell is marked when it is queued, not when
    // it is taken out, so it enters the queue once even if several neighbours lead to it.
    std::deque<Index> queue{anchor};
    linked[size_t(anchor.row)][size_t(anchor.col)] = true;
    while (!queue.empty()) {
        const Index at = queue.front();
        queue.pop_front();
        // The range tests come first in the condition because neighbours of border cells can lie
        // outside the two tables, and indexing them there would be undefined.
        for (Index n : Misc::GetNeighbours(at))
            if (n.row >= 0 && n.col >= 0 && n.row < rows && n.col < G::movecols && held[size_t(n.row)][size_t(n.col)] &&
                !linked[size_t(n.row)][size_t(n.col)]) {
                linked[size_t(n.row)][size_t(n.col)] = true;
                queue.push_back(n);
            }
    }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < G::movecols; ++col)
            if (held[size_t(row)][size_t(col)] && !linked[size_t(row)][size_t(col)])
                problems.push_back(
                    fmt::format("{} line {}: the bubble in column {} hangs from nothing", name, row + 1, col));
    return problems;
}

// The grid.

Bubble* MoveBubbleGrid::Get(int row, int col) const {
    // A cell outside the grid reads as an empty one. The range methods rely on this: they ask for
    // column -1 or row -1 beside a border bubble without testing first.
    if (row < 0 || col < 0 || row >= _rows || col >= _cols) return nullptr;
    return boxGrid[size_t(row) * size_t(_cols) + size_t(col)].Get();
}

void MoveBubbleGrid::Set(int row, int col, Bubble* bubble) {
    if (row < 0 || col < 0 || row >= _rows || col >= _cols) return;
    // Cells lie row after row in one list. With 11 columns, cell (4, 5) is entry 4 * 11 + 5 = 49.
    boxGrid[size_t(row) * size_t(_cols) + size_t(col)] = bubble;
}

// Takes the size from the globals and empties every cell. The grid keeps this size until the next
// reset, so the globals must be set before it. The bubbles' nodes are not destroyed here;
// startCreate removes them just before.
void MoveBubbleGrid::ResetBox() {
    _rows = G::moverows;
    _cols = G::movecols;
    boxGrid.assign(size_t(_rows) * size_t(_cols), nullptr);
}

// Rows count downwards, so the highest row number with a bubble is the cluster's lowest row. An
// empty grid gives -1, which makes the loops that start from this row end at once.
int MoveBubbleGrid::MaxRow() const {
    for (int row = _rows - 1; row >= 0; --row)
        for (int col = 0; col < _cols; ++col)
            if (Get(row, col)) return row;
    return -1;
}

int MoveBubbleGrid::Count() const {
    return int(std::ranges::count_if(boxGrid, [](const Ref<Bubble>& cell) { return cell.Get() != nullptr; }));
}

void MoveBubbleGrid::BullShake(Index hit, const LBRect&) { Shake(hit, false); }
void MoveBubbleGrid::BullShakeRotate(Index hit, const LBRect&) { Shake(hit, true); }

// Nudges the bubbles around a shot that made no chain, then lets them spring back. It goes from
// the hit row towards row 0 through at most four rows, and row 0 itself stays still: a hit in row
// 6 moves rows 6, 5, 4 and 3, a hit in row 2 moves rows 2 and 1. The sideways push weakens with
// each row, from 7 to 4.
void MoveBubbleGrid::Shake(Index hit, bool rotating) {
    float a = 8;
    for (int row = hit.row; row > std::max(hit.row - 4, 0); --row) {
        a -= 1;
        // Time and lift start afresh in each row and shrink with each bubble that moves, not with
        // each column. On the hinged cluster the first bubble takes 0.35 seconds and rises 7, the
        // second takes 0.30 and rises 6.
        float seconds = 0.4f, b = rotating ? 15.f : 8.f;
        for (int col = std::max(0, hit.col - 2); col <= hit.col + 2; ++col) {
            Bubble* bubble = Get(row, col);
            if (!bubble) continue;
            const int code = bubble->type;
            const bool monster = code == 54 || code == 59 || code == 60;
            if (!rotating && monster) continue;
            Node& node = bubble->Self();
            // On the turning cluster the pulse is given to bubbles other than the monsters and
            // code 53. On the hinged one it needs a bubble already at scale 1.08, compared with a
            // small tolerance because scales are floats.
            if ((rotating && !monster && code != 53) || (!rotating && std::abs(node.Scale().x - 1.08f) < 1e-3f)) {
                Tween::Scale(node, {1, 1, 1}, 0.2f).With(Ease::InOutSine).Then([&node] {
                    Tween::Scale(node, {1.08f, 1.08f, 1}, 0.2f).Delay(0.2f).With(Ease::InOutSine);
                });
            }
            seconds -= 0.05f;
            b -= rotating ? 2 : 1;
            const Vec3 home = node.LocalPosition();
            SetPoint = home;
            // Bubbles in the hit column or left of it go left and the others go right, so the
            // group opens around the shot.
            SetShark = home + Vec3{hit.col - col >= 0 ? -a : a, b, 0};
            Tween::MoveLocal(node, SetShark, seconds).With(Ease::OutQuad).Then([&node, home, seconds] {
                // The resting place is captured by value, since the two members above are
                // overwritten by the next bubble in the loop long before this callback runs.
                Tween::MoveLocal(node, home, seconds).Delay(seconds).With(Ease::OutBack);
            });
        }
    }
}

std::vector<int> MoveBubbleGrid::GetAllUniqueTypes() const {
    std::vector<int> colours;
    // The turning cluster is read whole, as any side of it may face the player. Otherwise the
    // lowest four rows count: with MaxRow at 9 these are rows 9 to 6. An empty grid gives a top of
    // -1 and so an empty list.
    const int top = Turning() ? _rows - 1 : MaxRow();
    const int bottom = Turning() ? 0 : std::max(MaxRow() - 3, 0);
    for (int row = top; row >= bottom; --row)
        for (int col = 0; col < _cols; ++col)
            if (const Bubble* b = Get(row, col);
                b && b->type <= 8 && std::ranges::find(colours, b->type) == colours.end())
                colours.push_back(b->type);
    return colours;
}

std::vector<Bubble*> MoveBubbleGrid::GetAllBubbleCanMoveTo() const {
    std::vector<Bubble*> bubbles;
    // This choice rests on current_game_type and not on the cluster's kind as in
    // GetAllUniqueTypes. Outside type 4 it covers the lowest eight rows.
    const int top = CommonDataBubble::current_game_type == 4 ? _rows - 1 : MaxRow();
    const int bottom = CommonDataBubble::current_game_type == 4 ? 0 : std::max(MaxRow() - 7, 0);
    for (int row = top; row >= bottom; --row)
        for (int col = 0; col < _cols; ++col)
            if (Bubble* b = Get(row, col); b && b->type <= 8) bubbles.push_back(b);
    return bubbles;
}

std::vector<int> MoveBubbleGrid::GetAllWindowShowUniqueTypes() const {
    std::vector<int> colours;
    for (int row = std::max(MaxRow() - 3, 0); row < MaxRow(); ++row)
        for (int col = 0; col < _cols; ++col)
            if (const Bubble* b = Get(row, col);
                b && b->type <= 8 && std::ranges::find(colours, b->type) == colours.end())
                colours.push_back(b->type);
    return colours;
}

// The build.

void CreateMesh::OnCreate() {
    // Reuses a grid that is already on the node, so code that added one beforehand and this object
    // share the same cells.
    boxGrid = Self().Get<MoveBubbleGrid>() ? Self().Get<MoveBubbleGrid>() : &Self().Add<MoveBubbleGrid>();
}

// Rebuilds the cluster for the current level and can be called again for the next one. Sizes come
// first, then the old squares and bubbles go, then the file is read. The end state depends on what
// was loaded: with no bubbles the node is switched off and TouchedBy finds nothing.
void CreateMesh::startCreate() {
    boxGrid = Self().Get<MoveBubbleGrid>();
    if (control) bullmanger = control->Get<BubbleManager>();
    const int kind = CommonDataBubble::current_game_addType;
    // The visited marks, the grid's reset, the file's row limit and the index tests below all read
    // these globals, so they have to be set before any of those steps.
    G::moverows = kind == 1 ? 12 : 100;
    G::movecols = 11;
    if (kind == 2) hinges.clear();
    _visited.assign(size_t(G::moverows * G::movecols), false);
    // Only the cluster's own squares and bubbles go: the main board's are not the cluster's to take.
    if (BallOfContain) BallOfContain->DestroyChildren();
    boxGrid->ResetBox();
    ResetSquare();
    Self().SetLocalEuler({0, 0, 0});
    // dropAllBox and resetHinges switch the body off, so a new build has to switch it on again or
    // the new cluster would hang still.
    if (ClusterBody* body = Self().Get<ClusterBody>()) {
        body->falling = false;
        body->SetEnabled(true);
    }
    for (Node* side : {ColliderOne.Get(), ColliderTwo.Get()})
        if (side) side->SetActive(kind != 0);
    LoadData();
    Self().SetActive(boxGrid->Count() > 0);
}

// The squares are children of the cluster's node and not of BallOfContain, so destroying that
// node's children does not remove them. The list must also be emptied, because GetSquare finds a
// square by its place in it.
void CreateMesh::ResetSquare() {
    for (const Ref<Node>& square : squares)
        if (square) square->Destroy();
    squares.clear();
}

// The place of a cell in the cluster's own frame, before any turn or drift. Cell (0, 5) of the
// hinged form lies exactly at the origin, so the node swings about it. In the turning form, cell
// (4, 5) has x = 0 and y = (4.5 - 4) * 1.732 - 1, about -0.13 radii, so the node turns almost
// about its anchor.
Vec3 CreateMesh::CellPosition(Index cell) const {
    const float y0 = Turning() ? 4.5f * kSqrt3 * kR - kR : 0;
    return {(cell.row % 2 != 0 ? kR : 0) - 10 * kR + 2 * kR * float(cell.col), y0 - kSqrt3 * kR * float(cell.row), 0};
}

// Makes the squares and bubbles from the level's file. A file that fails to load is logged and
// leaves the grid empty; a single bad token is logged and leaves just its cell empty.
void CreateMesh::LoadData() {
    LevelsMove levels;
    try {
        levels.LoadLevelData(CommonDataBubble::level_number);
    } catch (const LevelFileError& error) {
        Log::Error("bubble cluster {}: {}", *CommonDataBubble::level_number, error.what());
        return;
    }
    const LevelDataMove* level = levels.GetLevel(0);
    if (!level || !bullmanger) return;
    // Empty cells get a square too, and rows are filled in order. Shots can be placed only where a
    // square exists, and GetSquare's arithmetic depends on this order. Twelve rows give 6 * 11 + 6
    // * 10 = 126 squares.
    for (int i = 0; i < G::moverows; ++i)
        for (int j = 0; j < G::movecols; ++j) {
            if (i % 2 != 0 && j == 10) continue;
            Node& square = boxPrefab ? boxPrefab(Self()) : Self().AddChild("box");
            square.Name += std::to_string(i) + std::to_string(j);
            square.SetLocalPosition(CellPosition({i, j}));
            MoveMode& mode = square.Get<MoveMode>() ? *square.Get<MoveMode>() : square.Add<MoveMode>();
            mode.boxRow = i;
            mode.boxCol = j;
            squares.push_back(square);
            setPoint = square.LocalPosition();
            const std::string& token = level->data(i, j);
            if (token == "-" || token.empty()) continue;
            int code = 0;
            try {
                code = Bubble::CharToType(token);
            } catch (const std::invalid_argument& error) {
                Log::Error("bubble cluster {}: {}", *CommonDataBubble::level_number, error.what());
                continue;
            }
            // This test has to come before NewBubbleAt, which takes None as a request for a random
            // colour and would fill a cell meant to be empty.
            if (code == Codes::None) continue;
            Bubble& bubble = NewBubbleAt({i, j}, code);
            // Monsters on the cluster join the manager's own list, next to those of the main
            // board.
            if (code == 54 || code == 59 || code == 60) bullmanger->ball_monster_list.push_back(bubble);
        }
}

// Undoes the order in which LoadData made the squares. Each odd row is one square short, and row /
// 2 is the number of odd rows above this one. With 11 columns, cell (3, 2) is 2 + 33 - 1 = 34,
// after rows of 11, 10 and 11 squares. An index outside the list gives null.
Node* CreateMesh::GetSquare(int row, int col) const {
    const int index = col + row * G::cols - row / 2;
    return index >= 0 && index < int(squares.size()) ? squares[size_t(index)].Get() : nullptr;
}

// Makes a bubble through the manager's factory and enters it in the grid. Type None draws a colour
// that is present on the main board, and never less than 1. The target cell should be empty: an
// old entry would be overwritten without its node being destroyed.
Bubble& CreateMesh::NewBubbleAt(Index cell, int type) {
    if (type == Codes::None) type = std::max(1, Bubble::GetRandomColorFromList(bullmanger->_grid->GetAllUniqueTypes()));
    Node& parent = BallOfContain ? *BallOfContain : Self();
    Bubble& bubble = bullmanger->ball(parent, type);
    bubble.type = type;
    bubble.initLevel();
    bubble.Self().Name = "moveball";
    Node* square = GetSquare(cell.row, cell.col);
    // The square's world place is converted to the parent's frame, since squares and bubbles hang
    // under different nodes. This holds at any angle of the cluster, so it also serves bubbles
    // added during play.
    bubble.Self().SetLocalPosition(square ? parent.ToLocal(square->Position()) : CellPosition(cell));
    bubble.SetGrid(cell.row, cell.col);
    boxGrid->Set(cell, &bubble);
    return bubble;
}

// Reads the marks left by the latest flood, so its answer depends on which search ran last. With
// no marks it returns 1 and leaves G::rowsMoveData alone.
int CreateMesh::GetMax_boxCross() {
    int highest = -1;
    for (int row = 0; row < G::moverows; ++row)
        for (int col = 0; col < G::movecols; ++col)
            if (_visited[size_t(row * G::movecols + col)]) highest = row;
    if (highest < 0) return 1;
    G::rowsMoveData = highest + 1;
    return highest + 1;
}

// The cluster turns and drifts, so a bubble's local place says little to the board. Sounding out
// distances, effects and score events all need this converted point. Without a manager or board it
// is the zero point.
Vec3 CreateMesh::BoardPositionOf(const Bubble& bubble) const {
    return bullmanger && bullmanger->Board ? bullmanger->Board->ToLocal(bubble.Self().Position()) : Vec3{};
}

// Emptying.

void CreateMesh::dropAllBox() {
    // Empties the whole grid at once. Friends and animals are counted and rescued, the hidden
    // partner cells are destroyed, and the rest fall. Each cell is cleared as it is passed, so a
    // second call finds nothing and raises neither the sound nor Dropped.
    CommonDataBubble::moveModeAlive = false;
    for (Node* side : {ColliderOne.Get(), ColliderTwo.Get()})
        if (side) side->SetActive(false);
    if (ClusterBody* body = Self().Get<ClusterBody>()) body->SetEnabled(false);
    bool any = false;
    for (int row = 0; row < boxGrid->_rows; ++row)
        for (int col = 0; col < boxGrid->_cols; ++col) {
            Bubble* b = boxGrid->Get(row, col);
            if (!b) continue;
            any = true;
            const int code = b->type;
            Node& node = b->Self();
            if (code == Codes::Animal) {
                bullmanger->setTargetCurNum(1);
                Rescue(*b, 1);
                node.Destroy();
            } else if ((code == 55 || code == 56) && !b->isRanged) {
                // The mark is set before the count so that another path reaching the same friend
                // does not count it twice.
                b->isRanged = true;
                bullmanger->setTargetCurNum(1);
                Rescue(*b, code == 55 ? 3 : 7);
                node.Destroy();
            } else if (code == 34 || code == 70 || code == 72) {
                node.Destroy();
            } else {
                // These cells are hidden under the friend's big picture. When they fall as single
                // bubbles, their own picture has to be shown again.
                if (code == 57 || code == 58)
                    if (Image* look = node.Get<Image>()) look->SetEnabled(true);
                if (code >= 61 && code <= 68 && b->moveColudCh) {
                    Node& cloud = *b->moveColudCh;
                    // The cloud moves to the board so that it can shrink for its full second,
                    // whatever becomes of the bubble that carried it.
                    cloud.SetParent(bullmanger->Board.Get(), true);
                    Tween::Scale(cloud, 0, 1);
                    cloud.Destroy(1);
                }
                // A falling bubble leaves the cluster's node first, or it would keep following
                // that node and vanish with its children at the next build.
                node.SetParent(bullmanger->Board.Get(), true);
                Fall(node, float(Random.Int(15, 175)), float(Random.Int(100, 500)));
            }
            boxGrid->Remove({row, col});
        }
    if (any) {
        bullmanger->Sound.Raise("cluster_fall");
        Dropped.Raise();
    }
}

// Puts the scenery away once nothing hangs on it: the motion stops, and the side colliders and
// hinges disappear. It does not touch bubbles, so RemoveBubbles calls dropAllBox before it.
void CreateMesh::resetHinges() {
    if (ClusterBody* body = Self().Get<ClusterBody>()) body->SetEnabled(false);
    for (Node* side : {ColliderOne.Get(), ColliderTwo.Get()})
        if (side) side->SetActive(false);
    for (const Ref<Node>& hinge : hinges)
        if (hinge) hinge->SetActive(false);
}

// A shot that stops on the cluster.

bool CreateMesh::IsCollidingOthers(Vec3 at, float epsilon) const {
    // Tells whether a point of the board's frame touches the main board, looking at its lowest 13
    // rows. Two bubbles touch when their centres are two radii apart, and epsilon scales that
    // distance. Squares are compared, which saves a root. On an empty board MaxRow should fall
    // below 0 for the loop to do nothing.
    const BubbleGrid& grid = *bullmanger->_grid;
    const int lowest = grid.MaxRow();
    const float reach = 2 * kR * epsilon;
    for (int row = lowest; row >= std::max(lowest - 12, 0); --row)
        for (int col = 0; col < grid.cols; ++col)
            if (const Bubble* b = grid.Get(row, col)) {
                const Vec3 p = bullmanger->BoardPositionOf(*b);
                if ((p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y) <= reach * reach) return true;
            }
    return false;
}

Index CreateMesh::PositionToRotalIndex3(const Bubble* collider, Vec2 p) const {
    // Without a collider the answer is cell (0, 0), which looks like a real cell, so callers
    // should pass a bubble. When no neighbouring cell is free the answer is (-1, -1), and
    // CatchShot then refuses the shot.
    if (!collider) return {0, 0};
    // The shift s picks the right pair in the rows above and below. From even row 2, column 4
    // touches columns 3 and 4 there; from odd row 3, column 4 touches columns 4 and 5.
    const int R = collider->row, C = collider->col, s = R % 2;
    const int lowest = Turning() ? 10 : 99;
    const auto within = [&](int col) { return col <= (R % 2 == 0 ? 10 : 9); };
    const auto distance = [&](Index cell) {
        const Vec3 at = CellPosition(cell);
        return (at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y);
    };
    const auto free = [&](Index cell) {
        return cell.row >= 0 && cell.col >= 0 && cell.row < G::moverows && cell.col < RowLength(cell.row) &&
               GetSquare(cell.row, cell.col) && !boxGrid->Get(cell);
    };
    Index best{-1, -1};
    float bestDistance = 1e8f;
    const auto offer = [&](Index cell) {
        if (!free(cell)) return;
        // The comparison is strict, so between equally near cells the one offered first wins: the
        // sides, then the row below, then the row above.
        if (const float d = distance(cell); d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    };
    if (C > 0) offer({R, C - 1});
    if (within(C + 1)) offer({R, C + 1});
    if (R < lowest && C - 1 + s >= 0) offer({R + 1, C - 1 + s});
    if (R < lowest && within(C + s)) offer({R + 1, C + s});
    if (R > 0 && C - 1 + s >= 0) offer({R - 1, C - 1 + s});
    if (R > 0 && within(C + s)) offer({R - 1, C + s});
    return best;
}

// Finds the bubble nearest to a point of the board's frame, within two radii scaled by the
// manager's epsilon. The limit shrinks to each hit, so later bubbles must be at least as near. An
// empty or inactive cluster gives null.
Bubble* CreateMesh::TouchedBy(Vec3 at) const {
    if (!bullmanger || !boxGrid || boxGrid->Count() == 0 || !Self().IsActive()) return nullptr;
    const float reach = 2 * kR * bullmanger->collisionEpsilon;
    Bubble* touched = nullptr;
    float nearest = reach * reach;
    for (int row = 0; row < boxGrid->_rows; ++row)
        for (int col = 0; col < boxGrid->_cols; ++col)
            if (Bubble* b = boxGrid->Get(row, col)) {
                const Vec3 p = BoardPositionOf(*b);
                const float d2 = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
                if (d2 <= nearest) {
                    nearest = d2;
                    touched = b;
                }
            }
    return touched;
}

// Hands a flying shot over to the cluster. False means that nothing was touched or no cell was
// free, and the shot is unchanged. True means that the shot has joined the grid and its whole turn
// has been resolved, including the loading of the next one.
bool CreateMesh::CatchShot(Bubble& shot, Vec3 at) {
    Bubble* touched = TouchedBy(at);
    if (!touched) return false;
    // The shot's point in the cluster's own frame picks the free cell beside the bubble it touched.
    const Vec3 local = Self().ToLocal(bullmanger->Board->ToWorld(at));
    const Index cell = PositionToRotalIndex3(touched, {local.x, local.y});
    if (cell.row < 0) return false;
    Node& parent = BallOfContain ? *BallOfContain : Self();
    // The flight's tweens must end before the shot is placed, or they would go on moving it away
    // from its cell.
    Tween::KillAll(shot.Self());
    shot.isShooter = false;
    shot.Self().SetParent(&parent, false);
    Node* square = GetSquare(cell.row, cell.col);
    shot.Self().SetLocalPosition(square ? parent.ToLocal(square->Position()) : CellPosition(cell));
    shot.Self().SetLocalEuler({0, 0, 0});
    shot.Self().Name = "moveball";
    shot.SetGrid(cell.row, cell.col);
    // The shot must be in the grid before StopBubble runs, because the chain and the boosters
    // start from its cell.
    boxGrid->Set(cell, &shot);
    bullmanger->_fired = false;
    checkBall = &shot;
    StopBubble();
    return true;
}

// Resolves the shot stored in checkBall. A booster that acts ends the turn's matching; otherwise
// the chain comes first, then the fixed specials beside the shot, then the adders. Unlinking
// follows all of them, as each can remove what held other bubbles. The shooter is cleared near the
// end because those steps read its type.
void CreateMesh::StopBubble() {
    if (!checkBall || !bullmanger) return;
    indexBubble = {checkBall->row, checkBall->col};
    // The place is taken now because a booster may destroy the shot before its effect is raised
    // there.
    const Vec3 position = BoardPositionOf(*checkBall);
    setPoint1 = position;
    if (!CheckShootBull(indexBubble, position) && bullmanger->_shooter) {
        OnChain(indexBubble);
        CheckFixedBull(indexBubble);
        CheckFixedSpecialBull(indexBubble);
    }
    OnUnlink();
    if (Turning()) bullmanger->GetMoveDistance();
    bullmanger->_shooter = nullptr;
    bullmanger->LoadShooterBubble();
    bullmanger->Changed.Raise();
}

// The cluster's copies of the board's rules.

bool CreateMesh::IsIndexValid(Index index) const {
    // Tests the grid's rectangle, so column 10 of an odd row passes although it has no square.
    // Code that places bubbles uses RowLength instead.
    return index.row >= 0 && index.col >= 0 && index.row < G::moverows && index.col < G::movecols;
}

void CreateMesh::ClearVisitedList() { _visited.assign(size_t(G::moverows * G::movecols), false); }

// Lists the filled neighbours of a cell, leaving out empty ones and Rotating bubbles. The diagonal
// column depends on the row: from (3, 4) the row below gives columns 5 and 4, from (2, 4) it gives
// 3 and 4. The start cell itself is not listed.
std::vector<Index> CreateMesh::GetRange(Index start) const {
    std::vector<Index> range;
    const int r = start.row, c = start.col;
    const auto add = [&](int row, int col) {
        if (Bubble* b = boxGrid->Get(row, col); b && b->type != Codes::Rotating) range.push_back({row, col});
    };
    add(r, c - 1);
    add(r, c + 1);
    add(r + 1, r % 2 != 0 ? c + 1 : c - 1);
    add(r + 1, c);
    add(r - 1, r % 2 != 0 ? c + 1 : c - 1);
    add(r - 1, c);
    return range;
}

std::vector<Index> CreateMesh::Gethorizontal(Index start) const {
    std::vector<Index> list;
    for (int col = 0; col < G::movecols; ++col)
        if (Bubble* b = boxGrid->Get(start.row, col); b && b->type != Codes::Rotating) list.push_back({start.row, col});
    return list;
}

// Lists a straight path towards row 0, at most ten rows with the start's own. Rows of the same
// parity give one cell, shifted rows give the two that the path runs between: from (5, 3) it takes
// (5, 3), then (4, 3) and (4, 4), then (3, 3).
std::vector<Index> CreateMesh::GetClearobstacles(Index start) const {
    std::vector<Index> list;
    const int c = start.col;
    const auto take = [&](int row, int col) {
        if (Bubble* b = boxGrid->Get(row, col); b && b->type != Codes::Rotating) list.push_back({row, col});
    };
    for (int row = start.row; row >= std::max(start.row - 9, 0); --row) {
        const bool oddRow = row % 2 != 0;
        if (start.row % 2 != 0) {
            if (oddRow) take(row, c);
            else {
                take(row, c);
                take(row, c + 1);
            }
        } else {
            if (!oddRow) take(row, c);
            else {
                take(row, c);
                take(row, c - 1);
            }
        }
    }
    return list;
}

// Takes the cells within four radii of the start, the start included. Distances are measured
// between cells in the cluster's own frame, so its current turn makes no difference.
std::vector<Index> CreateMesh::GetDoubleRange(Index start) const {
    std::vector<Index> list;
    const Vec3 centre = CellPosition(start);
    const float reach = 4 * kR;
    for (int row = start.row - 2; row <= start.row + 2; ++row) {
        if (row < 0 || row >= G::moverows) continue;
        for (int col = 0; col < RowLength(row); ++col) {
            Bubble* b = boxGrid->Get(row, col);
            if (!b || b->type == Codes::Rotating) continue;
            const Vec3 p = CellPosition({row, col});
            if ((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y) <= reach * reach)
                list.push_back({row, col});
        }
    }
    return list;
}

// Collects the connected group that shares the start bubble's own code, whereas GetChain follows
// the shot's code. The list is also the queue: the loop goes by index because push_back may move
// the elements and would break iterators.
std::vector<Index> CreateMesh::GetWithChain(Index start) {
    std::vector<Index> chain;
    Bubble* first = boxGrid->Get(start);
    if (!first) return chain;
    const int t = first->type;
    ClearVisitedList();
    chain.push_back(start);
    _visited[size_t(start.row * G::movecols + start.col)] = true;
    for (size_t k = 0; k < chain.size(); ++k)
        for (Index n : Misc::GetNeighbours(chain[k])) {
            if (!IsIndexValid(n) || _visited[size_t(n.row * G::movecols + n.col)] || !InNewChain(n, t)) continue;
            _visited[size_t(n.row * G::movecols + n.col)] = true;
            chain.push_back(n);
        }
    return chain;
}

// Removes the whole group of each neighbour, then the shot. The neighbours are listed beforehand,
// so one may already be gone with an earlier group; the null test passes over it. Codes 55 to 57
// do not start a group here.
void CreateMesh::GetWithball(Index start) {
    for (Index cell : GetRange(start)) {
        Bubble* b = boxGrid->Get(cell);
        if (!b || (b->type >= 55 && b->type <= 57)) continue;
        const std::vector<Index> chain = GetWithChain(cell);
        if (!chain.empty()) RemoveBubbles(chain, RemoveType::OtherRemoval);
    }
    RemoveBubbles({start}, RemoveType::OtherRemoval);
}

// Runs the booster named by the shot's type. True tells StopBubble to leave out the normal
// matching; an ordinary shot takes the default and returns false.
bool CreateMesh::CheckShootBull(Index index, Vec3 position) {
    Bubble* shooter = bullmanger->_shooter.Get();
    if (!shooter) return false;
    std::vector<Index> list;
    switch (shooter->type) {
    case Codes::Clean:
        list = GetClearobstacles(index);
        bullmanger->Sound.Raise("boom_clean");
        break;
    case Codes::Colour:
        GetWithball(index);
        bullmanger->Sound.Raise("boom_color");
        bullmanger->Boosted.Raise(position, Codes::Colour);
        return true;
    case Codes::Bomb:
        list = GetDoubleRange(index);
        // The bomb itself goes at once, without the swelling of the others. Its cell is already in
        // the list, and RemoveBubbles later passes over it because it is empty.
        if (Bubble* own = boxGrid->Get(index)) {
            own->Self().Destroy();
            boxGrid->Remove(index);
        }
        bullmanger->Sound.Raise("boom_blast");
        break;
    case Codes::RowLightning:
        // On the cluster the lightning only sounds.
        list = Gethorizontal(index);
        bullmanger->Sound.Raise("boom_transverse");
        RemoveBubbles(list, RemoveType::OtherRemoval);
        return !list.empty();
    default: return false;
    }
    bullmanger->Boosted.Raise(position, shooter->type);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    return !list.empty();
}

// Type 0 matches nothing, not even another 0, so a shot without a colour cannot form a chain.
bool CreateMesh::InNewChain(Index next, int type) const {
    if (!IsIndexValid(next)) return false;
    const Bubble* b = boxGrid->Get(next);
    return b && type != 0 && b->type == type;
}

// Floods from the shot's cell over bubbles of the shot's type. The start is taken without a test,
// so the list always includes the shot while there is a shooter, and its size is the number that
// OnChain compares with 3.
std::vector<Index> CreateMesh::GetChain(Index startIndex) {
    std::vector<Index> chain;
    if (!bullmanger->_shooter) return chain;
    const int type = bullmanger->_shooter->type;
    ClearVisitedList();
    std::deque<Index> queue{startIndex};
    _visited[size_t(startIndex.row * G::movecols + startIndex.col)] = true;
    while (!queue.empty()) {
        const Index at = queue.front();
        queue.pop_front();
        chain.push_back(at);
        for (Index next : Misc::GetNeighbours(at))
            if (IsIndexValid(next) && !_visited[size_t(next.row * G::movecols + next.col)] && InNewChain(next, type)) {
                _visited[size_t(next.row * G::movecols + next.col)] = true;
                queue.push_back(next);
            }
    }
    return chain;
}

void CreateMesh::OnChain(Index index) {
    if (!bullmanger->_shooter) return;
    const std::vector<Index> chain = GetChain(index);
    int& combo = CommonDataBubble::Combo_number;
    // The shot counts as one of the three. A shorter chain ends the streak, and the shot stays
    // where it stuck.
    if (chain.size() < 3) {
        combo = 0;
        if (Turning()) boxGrid->BullShakeRotate(index, bullmanger->_boundRect);
        else boxGrid->BullShake(index, bullmanger->_boundRect);
        bullmanger->Sound.Raise("stickClip");
        bullmanger->Streak.Raise(0);
        return;
    }
    // The streak runs 1, 2, 3, 4; the fifth chain in a row is recorded above level 2 and sets it
    // back to 0. After this the value lies between 0 and 4, which is the range used below to index
    // the score tables; that fifth chain scores with entry 0.
    if (combo <= 4) combo += 1;
    if (combo == 5) {
        if (CommonDataBubble::level_number > 2) GameDataManager::Instance().setBatterNumber();
        combo = 0;
    }
    // The streak bar follows the cluster's combo as it does the board's.
    bullmanger->Streak.Raise(combo);
    if (combo == 3) bullmanger->Sound.Raise("cool");
    if (combo == 4) bullmanger->Sound.Raise("good");
    // Covers are opened after the chain was collected, so a bubble uncovered by this shot does not
    // join it, even in the same colour.
    for (Index cell : chain) CheckbundleBull(cell);
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    for (size_t i = 0; i < chain.size(); ++i) bullmanger->ChangeFraction(G::destroy_fraction[size_t(combo)]);
    bullmanger->ChangeFraction(G::additional_reward[size_t(combo)]);
}

void CreateMesh::CheckbundleBull(Index index) {
    for (Index cell : GetRange(index)) {
        Bubble* b = boxGrid->Get(cell);
        if (!b) break;
        if (b->type >= 21 && b->type <= 28) {
            if (Node* cover = b->Self().FindChild("child")) cover->SetActive(false);
            // A covered code is its colour plus 20, so 23 becomes 3. The same bubble beside a
            // second chain cell is then an ordinary colour and is not opened again.
            b->type -= 20;
            if (bullmanger->Repaint) bullmanger->Repaint(*b);
            bullmanger->AddBullBoomEffect(BoardPositionOf(*b), b->type);
        } else if (b->type == Codes::ColourChanger) {
            ChangeColors(cell);
        }
    }
}

void CreateMesh::ChangeColors(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b || !bullmanger->_shooter) return;
    b->type = bullmanger->_shooter->type;
    if (bullmanger->Repaint) bullmanger->Repaint(*b);
    bullmanger->AddBullBoomEffect(BoardPositionOf(*b), b->type);
}

void CreateMesh::CheckFixedBull(Index shot) { Rules::CheckFixed(*this, shot); }

void CreateMesh::CheckFixedSpecialBull(Index shot) {
    // On the cluster every adder beside the shot is served.
    for (Index cell : GetRange(shot)) {
        Bubble* b = boxGrid->Get(cell);
        if (!b) break;
        if (b->type != Codes::Adder) continue;
        bullmanger->AddBullBoomEffect(BoardPositionOf(*b), Codes::Adder);
        AddBull(cell);
    }
}

// Fills the free cells around an adder with bubbles of the shot's type. This comes after OnChain,
// so the new ones are not matched in the same turn. RowLength keeps them out of column 10 of odd
// rows.
void CreateMesh::AddBull(Index adder) {
    if (!bullmanger->_shooter) return;
    const int r = adder.row, c = adder.col, type = bullmanger->_shooter->type;
    const bool odd = r % 2 != 0;
    const Index around[] = {
        {r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, odd ? c + 1 : c - 1}, {r - 1, odd ? c + 1 : c - 1}, {r - 1, c}};
    for (Index cell : around) {
        if (cell.row < 0 || cell.row >= G::moverows || cell.col < 0 || cell.col >= RowLength(cell.row)) continue;
        if (boxGrid->Get(cell)) continue;
        Bubble& bubble = NewBubbleAt(cell, type);
        bullmanger->AddBullBoomEffect(BoardPositionOf(bubble), Codes::Adder);
    }
}

void CreateMesh::ShotTaken() {
    bullmanger->_shooter = nullptr;
    bullmanger->_fired = bullmanger->_firedJudge = false;
}

void CreateMesh::RainBow(Index shot) {
    if (Bubble* b = boxGrid->Get(shot)) {
        b->Self().Destroy();
        boxGrid->Remove(shot);
    }
    ShotTaken();
}

// GetRange leaves out its start, so the bomb is added by hand to go with its neighbours.
void CreateMesh::RangeBoom(Index bomb) {
    std::vector<Index> list = GetRange(bomb);
    list.push_back(bomb);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    bullmanger->_shooter = nullptr;
}

void CreateMesh::HorizontalBoom(Index bomb) {
    // The row already includes the bomb unless its code is left out of the list. Naming it twice
    // does no harm, since RemoveBubbles passes over a cell that it has emptied.
    std::vector<Index> list = Gethorizontal(bomb);
    list.push_back(bomb);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    bullmanger->_shooter = nullptr;
}

void CreateMesh::IceBlock(Index ice, Index shot) { Rules::Ice(*this, ice, shot); }
void CreateMesh::SnowBlock(Index snow, Index shot) { Rules::Snow(*this, snow, shot); }
// As on the main board: a shot counter counts wherever it is hit.
void CreateMesh::AddShooterBall(Index cell, Index shot) { Rules::ShotCounter(*this, cell, shot, +3); }
void CreateMesh::ReduceShooterBall(Index cell, Index shot) { Rules::ShotCounter(*this, cell, shot, -3); }

std::vector<Index> CreateMesh::GetDoubleRangeSplash(Index start) const { return Rules::SplashReach(*this, start); }

// On the cluster each cell that needs a colour draws its own.
void CreateMesh::RangeSplash(Index start, float, bool remove) { Rules::Splash(*this, start, remove, true); }

// Despite the names, line_x is the row and line_y the column. The level is set last because
// NewBubbleAt runs initLevel, which would replace it.
void CreateMesh::CreateNewColdBubble(int line_x, int line_y) {
    Bubble& snow = NewBubbleAt({line_x, line_y}, Codes::Snow);
    snow.current_level = 2;
}

// The sideways eruptions 41 and 42 pass over codes 38, 51 and 53. The double one, 43, passes over
// 51 and 53 but not 38, and the slanting 44 and 45 pass over none.
bool CreateMesh::EruptionSkips(int eruption, int code) const {
    if (eruption == 41 || eruption == 42) return code == 38 || code == 51 || code == 53;
    return eruption == 43 && (code == 51 || code == 53);
}

void CreateMesh::Erupt(Index start, int eruption) { Rules::Erupt(*this, start, eruption); }

void CreateMesh::ColdEruptionLeft(Index start) { Erupt(start, 41); }
void CreateMesh::ColdEruptionRight(Index start) { Erupt(start, 42); }
void CreateMesh::ColdEruptionCenter(Index start) { Erupt(start, 43); }
void CreateMesh::ColdEruptionLeftOblique(Index start) { Erupt(start, 44); }
void CreateMesh::ColdEruptionRightOblique(Index start) { Erupt(start, 45); }

void CreateMesh::CheckEffectByIndex(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b || b->isRanged || (b->type != Codes::RangeBomb && b->type != Codes::RowBomb)) return;
    // Marks the bomb as spent before its blast, so a further call for the same bubble returns at
    // once.
    b->isRanged = true;
    bullmanger->AddBullBoomEffect(BoardPositionOf(*b), b->type);
    if (b->type == Codes::RowBomb) HorizontalBoom(cell);
    else RangeBoom(cell);
    OnUnlink();
}

void CreateMesh::CheckEffectByMoveBall3(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b || (b->type != Codes::RangeBomb && b->type != Codes::RowBomb)) return;
    // The code is copied because the bubble is destroyed before its range is worked out. With its
    // cell already empty, the bomb is not among the bubbles that the blast removes.
    const int code = b->type;
    bullmanger->AddBullBoomEffect(BoardPositionOf(*b), code);
    b->Self().Destroy();
    boxGrid->Remove(cell);
    RemoveBubbles(code == Codes::RowBomb ? Gethorizontal(cell) : GetRange(cell), RemoveType::OtherRemoval);
    OnUnlink();
}

void CreateMesh::Rescue(Bubble& b, int kind) {
    bullmanger->Sound.Raise("savedog");
    bullmanger->SaveAnimalFriend(&b, kind == 1, kind);
}

// Removes one cell at once, without the tween of RemoveBubbles. Popped comes first because it
// needs the bubble's place and code.
void CreateMesh::DestroyCell(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b) return;
    b->isRanged = true;
    bullmanger->Popped.Raise(BoardPositionOf(*b), b->type);
    b->Self().Destroy();
    boxGrid->Remove(cell);
}

// The one way out of the grid for chains, blasts and unlinked bubbles. An unlink makes bubbles
// fall; other removals make them swell and pop. Cells may be empty or repeated in the list, as
// each is read again when its turn comes. The clip follows the list's length: 4 gives boom0, 5 or
// 6 boom1, 7 or 8 boom2, and 9 or more boom3.
void CreateMesh::RemoveBubbles(const std::vector<Index>& bubbles, RemoveType kind) {
    const char* clip = bubbles.size() < 5   ? "boom0"
                       : bubbles.size() < 7 ? "boom1"
                       : bubbles.size() < 9 ? "boom2"
                                            : "boom3";
    const bool drop = kind == RemoveType::UnlinkRemoval;
    for (size_t i = 0; i < bubbles.size(); ++i) {
        const Index cell = bubbles[i];
        Bubble* b = boxGrid->Get(cell);
        if (!b) continue;
        // The hinged cluster hangs from its cell (0, 5): taking it drops the whole cluster at once.
        if (CommonDataBubble::current_game_addType == 2 && cell == Index{0, 5}) {
            dropAllBox();
            resetHinges();
            // The grid is empty now, so the rest of the list has nothing left to remove.
            return;
        }
        if (Rules::GoesOff(*this, cell, *b)) continue;
        const int code = b->type;
        const Vec3 at = BoardPositionOf(*b);
        if (!drop) {
            if (code == 56 || code == 57) RemoveBigFriend(cell);
            else if (code == 55 || code == 58) RemoveMiddleFriend(cell);
            // Removing a friend clears several cells, usually this one too, so the earlier pointer
            // may be stale and the cell has to be read again.
            b = boxGrid->Get(cell);
            if (!b) continue;
        }
        Node& node = b->Self();
        if (code >= 61 && code <= 68 && b->moveColudCh) {
            Node& cloud = *b->moveColudCh;
            cloud.SetParent(bullmanger->Board.Get(), true);
            Tween::Scale(cloud, 0, 1);
            cloud.Destroy(1);
        }
        if (!drop) {
            b->isRanged = true;
            // Bubbles pop one after another: the third, with i = 2, swells for 0.1 seconds. The
            // first gets 0.01 instead of 0. Place and code are captured as copies, because the
            // cell is emptied long before the callback runs.
            Tween::Scale(node, 1.25f, std::max(0.05f * float(i), 0.01f)).Then([this, &node, at, code, clip] {
                bullmanger->Popped.Raise(at, code);
                bullmanger->Sound.Raise(clip);
                node.Destroy();
            });
            // The cell is freed now and not when the tween ends, so the unlink check that follows
            // already sees the gap.
            boxGrid->Remove(cell);
            continue;
        }
        if (code == 57 || code == 58)
            if (Image* look = node.Get<Image>()) look->SetEnabled(true);
        // Bumper cells do not fall: both halves are simply taken away.
        if (code >= 69 && code <= 72) {
            node.Destroy();
            boxGrid->Remove(cell);
            continue;
        }
        // A friend that loses its hold is rescued and counted rather than dropped.
        if ((code == 55 || code == 56) && !b->isRanged) {
            b->isRanged = true;
            bullmanger->setTargetCurNum(1);
            Rescue(*b, code == 55 ? 3 : 7);
            node.Destroy();
            boxGrid->Remove(cell);
            continue;
        }
        if (code != 54) {
            bullmanger->Fell.Raise(at, code);
            node.SetParent(bullmanger->Board.Get(), true);
            // The first bubble of the list falls at 15 and the last at 165, which spreads the
            // group to both sides; those between draw an angle from 15 to 175.
            const float angle = i == 0 ? 15.0f : i + 1 == bubbles.size() ? 165.0f : float(Random.Int(15, 175));
            Fall(node, angle, float(Random.Int(100, 500)));
        }
        boxGrid->Remove(cell);
    }
}

// Floods over filled cells from the anchor and returns the filled cells not reached, row by row.
// Colour plays no part. The anchor is marked without a test, so if its bubble is gone, the
// neighbours around the empty cell still count as held.
std::vector<Index> CreateMesh::UnlinkedFrom(Index anchor) {
    ClearVisitedList();
    const auto key = [](Index i) { return size_t(i.row * G::movecols + i.col); };
    std::deque<Index> queue{anchor};
    _visited[key(anchor)] = true;
    while (!queue.empty()) {
        const Index at = queue.front();
        queue.pop_front();
        for (Index next : Misc::GetNeighbours(at)) {
            if (!IsIndexValid(next) || _visited[key(next)] || !boxGrid->Get(next)) continue;
            _visited[key(next)] = true;
            queue.push_back(next);
        }
    }
    std::vector<Index> unlinked;
    for (int row = 0; row < G::moverows; ++row)
        for (int col = 0; col < G::movecols; ++col)
            if (boxGrid->Get(row, col) && !_visited[key({row, col})]) unlinked.push_back({row, col});
    return unlinked;
}

std::vector<Index> CreateMesh::GetUnlinked() { return UnlinkedFrom({0, 5}); }
std::vector<Index> CreateMesh::GetUnlinkedRotate() { return UnlinkedFrom({4, 5}); }

// Drops what has lost its link and scores each dropped bubble by the current streak. The count
// comes from the list made beforehand, so it is not changed by what the removal does.
void CreateMesh::OnUnlink() {
    const std::vector<Index> dropped = Turning() ? GetUnlinkedRotate() : GetUnlinked();
    RemoveBubbles(dropped, RemoveType::UnlinkRemoval);
    for (size_t i = 0; i < dropped.size(); ++i)
        bullmanger->ChangeFraction(G::drops_fraction[size_t(*CommonDataBubble::Combo_number)]);
}

std::vector<Index> CreateMesh::GetRangeOfMiddleFriend(Index start, bool isMiddle) {
    return Rules::MiddleFriend(*this, start, isMiddle);
}

// Removes a three-cell friend from any of its cells. A hit on a 58 looks for the 55 among the
// cells found and rescues that; a hit on the 55 rescues itself. The rescue comes before
// DestroyCell because it needs the bubble alive. The mark set first stops a second removal from
// counting the friend again.
void CreateMesh::RemoveMiddleFriend(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b || b->isRanged) return;
    b->isRanged = true;
    if (b->type == 58) {
        for (Index at : GetRangeOfMiddleFriend(cell, false)) {
            Bubble* piece = boxGrid->Get(at);
            if (piece->type == 55) {
                bullmanger->setTargetCurNum(1);
                Rescue(*piece, 3);
            }
            DestroyCell(at);
        }
    } else if (b->type == 55) {
        for (Index at : GetRangeOfMiddleFriend(cell, true)) DestroyCell(at);
        bullmanger->setTargetCurNum(1);
        Rescue(*b, 3);
    }
    DestroyCell(cell);
}

// Removes a seven-cell friend, hit at its middle, 56, or on its ring, 57. From a ring cell it
// finds the middle next to it, rescues that, and then clears the ring around the middle.
void CreateMesh::RemoveBigFriend(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    if (!b || b->isRanged) return;
    b->isRanged = true;
    std::vector<Index> around = GetRange(cell);
    if (b->type == 57) {
        for (Index at : around)
            if (Bubble* middle = boxGrid->Get(at); middle && middle->type == 56 && !middle->isRanged) {
                middle->isRanged = true;
                bullmanger->setTargetCurNum(1);
                Rescue(*middle, 7);
                // The hit cell's neighbours are replaced by the middle's, so that the whole ring
                // is cleared and not just the part beside the hit. The loop above runs over this
                // same list, so it must be left by the break straight after.
                around = GetRange(at);
                DestroyCell(at);
                break;
            }
    } else if (b->type == 56) {
        bullmanger->setTargetCurNum(1);
        Rescue(*b, 7);
    }
    // The hit cell was marked at the start, so this loop passes over it and the last line destroys
    // it.
    for (Index at : around)
        if (Bubble* piece = boxGrid->Get(at); piece && piece->type == 57 && !piece->isRanged) DestroyCell(at);
    DestroyCell(cell);
}

// The scene's motion.

void ClusterBody::OnFrame() {
    // Time does not advance during a pause, so the motion goes on from the same angle without a
    // jump.
    if (CommonDataBubble::game_is_pause) return;
    const float dt = Time::Delta();
    time += dt;
    Node& node = Self();
    if (CommonDataBubble::current_game_addType == 1) {
        // The angle comes from the total time and not from adding small turns, and fmod keeps it
        // below a full turn.
        node.SetLocalEuler({0, 0, std::fmod(spin * time, 360.f)});
        // Drift between the side colliders, turning back at each.
        Vec3 at = node.LocalPosition();
        at.x += direction * drift * dt;
        const float left = cluster && cluster->ColliderOne ? cluster->ColliderOne->LocalPosition().x : -60;
        const float right = cluster && cluster->ColliderTwo ? cluster->ColliderTwo->LocalPosition().x : 60;
        if (at.x < left || at.x > right) {
            // The place is brought back to the limit before the direction changes. Left outside,
            // it could still be outside on the next frame, turn round again and stick at the edge.
            at.x = std::clamp(at.x, left, right);
            direction = -direction;
        }
        node.SetLocalPosition(at);
    } else {
        // A sine swing with 6.2831853, two pi, for one full period in swingSeconds. At a quarter
        // of that time the sine is 1 and the angle equals swing; at half it passes through zero
        // again.
        node.SetLocalEuler({0, 0, swing * std::sin(time * 6.2831853f / swingSeconds)});
    }
}

} // namespace chirpo::BubbleShooter
