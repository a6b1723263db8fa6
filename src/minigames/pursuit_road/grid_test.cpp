/*
 * Builds a test scene with a grid of cells, a walker moved by keys and a guide that steps by
 * itself on a timer. The board lays its cells on start, makes some of them holes and puts both
 * walkers in the middle column. From then on the walkers ask it for cells and places: the guide
 * draws a path through the cells it crosses, and the player wipes the cell it leaves. A walker's
 * row and column change at once; the slide only brings its node after them.
 */
#include "minigames/pursuit_road/grid_test.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/theme.h"
#include "kit/widgets.h"

namespace chirpo::PursuitRoad {
namespace {

// This tag alone makes a cell a hole: the guide avoids it and the player dies on it, while the red
// tint only shows it.
constexpr const char* kDieTag = "DieCell";
/// How long a step takes to slide, for the player and the guide alike.
constexpr float kSlide = 0.12f;

} // namespace

Color ResourceController::Material(const std::string& name) {
    if (name == kBrightYellow) return 0xFFC94A;
    if (name == kFadeYellow) return 0xFFF0C2;
    if (name == kBrightRed) return 0xF0553F;
    if (name == kFadeRed) return 0xF9C2B8;
    Log::Warn("the grid test has no material {}", name);
    return kWhite;
}

// Sideways entries are named by the side the path comes from, but UP by its direction of travel: a
// path going up comes in through the lower half, where entryUp lies.
void Cell::SetPath(PathInit init, PathEnd end) {
    pathInit = init;
    pathEnd = end;
    const auto show = [](const Ref<Image>& piece, bool on) {
        if (piece) piece->Self().SetActive(on);
    };
    show(entryUp, init == PathInit::UP);
    show(entryLeft, init == PathInit::LEFT);
    show(entryRight, init == PathInit::RIGHT);
    show(exitUp, end == PathEnd::NORMAL);
    show(exitLeft, end == PathEnd::LEFTUP);
    show(exitRight, end == PathEnd::RIGHTUP);
    show(centre, init != PathInit::NONE || end != PathEnd::NONE);
}

// The board.

Vec3 BoardGame::PlaceOf(int row, int column) const {
    // Cells use this place under the board's node and walkers under the canvas, so the two line up
    // only while the board's node keeps the canvas's origin and scale.
    return {origin.x + cellSize * static_cast<float>(column), origin.y + cellSize * static_cast<float>(row), 0};
}

Cell* BoardGame::At(int row, int column) const {
    // Null stands for off the board, so callers use this as their bounds check. Cells lie row by
    // row: with 7 columns, row 2 and column 3 give index 17.
    if (row < 0 || row >= rows || column < 0 || column >= columns) return nullptr;
    return cells[static_cast<size_t>(row * columns + column)].Get();
}

void BoardGame::OnStart() {
    if (!makeCell) return Log::Warn("the grid test's board has no cell to build");
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Node& node = makeCell(Self());
            node.Name = fmt::format("Cell {} {}", row, column);
            node.SetLocalPosition(PlaceOf(row, column));
            Cell& cell = node.Need<Cell>();
            cell.row = row;
            cell.column = column;
            // Row 0 gets no holes, so both walkers start on solid ground.
            const bool hole = row > 0 && Random.Chance(dieShare);
            if (hole) node.Tag = kDieTag;
            if (Image* ground = node.Get<Image>())
                ground->Tint =
                    ResourceController::Material(hole ? ResourceController::kFadeRed : ResourceController::kFadeYellow)
                        .Darker((row + column) % 2 == 0 || hole ? 0 : 0.08f);
            // This is what hides the path pieces, since the template does not switch them off
            // itself.
            cell.SetPath(PathInit::NONE, PathEnd::NONE);
            // Rows run outside and columns inside, the order the index in At relies on.
            cells.push_back(&cell);
        }
    const int middle = columns / 2;
    for (const Ref<Node>& walker : {player, guide})
        if (walker) walker->SetLocalPosition(PlaceOf(0, middle));
    if (Player* walker = player ? player->Get<Player>() : nullptr) walker->column = middle;
    if (GuideObject* walker = guide ? guide->Get<GuideObject>() : nullptr) walker->column = middle;
}

// The player.

void Player::OnFrame() {
    // The keys are tested separately, so A and W pressed in the same frame make two moves, aside
    // and then up.
    if (Input::KeyPressed(Key::A)) Move(0, -1);
    if (Input::KeyPressed(Key::D)) Move(0, 1);
    if (Input::KeyPressed(Key::W) || Input::KeyPressed(Key::S)) Move(1, 0);
}

bool Player::Move(int rows, int columns) {
    if (!board) return false;
    Cell* next = board->At(row + rows, column + columns);
    // At an edge the move ends before anything has changed, so the path under the player stays
    // too.
    if (!next) return false;
    if (Cell* left = board->At(row, column)) left->SetPath(PathInit::NONE, PathEnd::NONE);
    row += rows;
    column += columns;
    // A slide still running would pull against the new one. The new target comes from the row and
    // column, so quick moves cut short still end exactly on a cell.
    Tween::KillAll(Self());
    Tween::MoveLocal(Self(), board->PlaceOf(row, column), kSlide).With(Ease::OutQuad);
    // Stepping into a hole is still a completed move: the player stands on it when Died is raised,
    // and the result is true.
    if (next->Self().Tag == kDieTag) {
        Log::Info("die");
        Died.Raise();
    }
    return true;
}

// The guide.

void GuideObject::OnStart() {
    // The board is built first, so the path can start under both walkers.
    if (Cell* start = board ? board->At(row, column) : nullptr) start->SetPath(PathInit::UP, PathEnd::NONE);
    Every("Step", stepSeconds, stepSeconds, [this] { Step(); });
}

void GuideObject::Step() {
    if (!board) return;
    // A place off the board counts as closed, just like a hole.
    const auto open = [&](int r, int c) {
        const Cell* cell = board->At(r, c);
        return cell && cell->Self().Tag != kDieTag;
    };
    // Up most of the time; aside where up is a hole, or now and then for a bend.
    int side = Random.Chance(0.5f) ? -1 : 1;
    // The other side is tried when the drawn one is closed; if both are closed, the next line
    // refuses to go aside.
    if (!open(row, column + side)) side = -side;
    // With up and the side both open, the guide bends three times in ten; with up closed it goes
    // aside without a draw.
    const bool aside = open(row, column + side) && (!open(row + 1, column) || Random.Chance(0.3f));
    Cell* here = board->At(row, column);
    if (row + 1 >= board->rows && !aside) {
        // Off the top: the path starts again at the bottom.
        if (here) here->SetPath(here->pathInit, PathEnd::NORMAL);
        row = 0;
        Self().SetLocalPosition(board->PlaceOf(row, column));
        if (Cell* bottom = board->At(row, column)) bottom->SetPath(PathInit::UP, PathEnd::NONE);
        return;
    }
    if (!aside && !open(row + 1, column)) return; // walled in, for now
    // The cell keeps the entry it got a step earlier and now gains its exit. A step right from
    // column 3 gives that cell RIGHTUP and column 4 the entry LEFT, so the two bars meet at the
    // shared edge.
    if (here) here->SetPath(here->pathInit, aside ? (side < 0 ? PathEnd::LEFTUP : PathEnd::RIGHTUP) : PathEnd::NORMAL);
    if (aside) column += side;
    else ++row;
    if (Cell* next = board->At(row, column))
        next->SetPath(aside ? (side < 0 ? PathInit::RIGHT : PathInit::LEFT) : PathInit::UP, PathEnd::NONE);
    Tween::KillAll(Self());
    Tween::MoveLocal(Self(), board->PlaceOf(row, column), kSlide).With(Ease::OutQuad);
}

// The scene.

namespace {

/// One cell: its ground, and the path's pieces from each side to the middle, hidden until a path crosses it.
Template CellTemplate(float size) {
    // The size is captured by value because the template runs later, when this function has
    // returned.
    return [size](Node& parent) -> Node& {
        Image& ground = AddBox(parent, {.size = Vec2(size - 4), .color = kWhite, .radius = 14, .name = "Cell"});
        Node& cell = ground.Self();
        Cell& look = cell.Add<Cell>();
        const Color path = ResourceController::Material(ResourceController::kBrightYellow);
        // For a size of 100 the bars are 50 long and 30 wide, centred 25 from the middle, so each
        // reaches from the cell's edge to its centre. The centre piece, 36 across, covers the
        // joint.
        const float half = size / 2, width = size * 0.3f;
        const auto piece = [&](Vec2 at, Vec2 extent, const char* name) -> Image& {
            return AddBox(cell, {.at = at, .size = extent, .color = path, .radius = width / 2, .name = name});
        };
        look.entryUp = piece({0, -half / 2}, {width, half}, "EntryUp");
        look.entryLeft = piece({-half / 2, 0}, {half, width}, "EntryLeft");
        look.entryRight = piece({half / 2, 0}, {half, width}, "EntryRight");
        look.exitUp = piece({0, half / 2}, {width, half}, "ExitUp");
        look.exitLeft = piece({-half / 2, 0}, {half, width}, "ExitLeft");
        look.exitRight = piece({half / 2, 0}, {half, width}, "ExitRight");
        look.centre = piece({}, Vec2(width * 1.2f), "Centre");
        return cell;
    };
}

Node& AddWalker(Node& parent, const std::string& name, Color color, const std::string& icon) {
    Image& body = AddBox(parent, {.size = {78, 78}, .color = color, .below = color.Darker(0.25f), .name = name});
    AddIcon(body.Self(), icon, {0, 2}, 50);
    return body.Self();
}

} // namespace

void WireGridTest(Node& scene) {
    Node& canvas = AddCanvas(scene);
    AddBox(canvas, {.at = {360, 640}, .size = {720, 1280}, .color = 0x9ED36A, .radius = 0, .name = "Lawn"});
    Node& boardNode = AddGroup(canvas, "BoardGame");
    BoardGame& board = boardNode.Add<BoardGame>();
    // The size is fixed into the template here; changing cellSize afterwards would move the cells'
    // places but not resize the cells.
    board.makeCell = CellTemplate(board.cellSize);
    Node& guide = AddWalker(canvas, "GuideObject", ResourceController::Material(ResourceController::kBrightRed), "🚩");
    guide.Add<GuideObject>().board = board;
    Node& player = AddWalker(canvas, "Player", kSky, "🚗");
    player.Add<Player>().board = board;
    board.player = player;
    board.guide = guide;
    // A developer's way back into the game that the grid comes with.
    AddBackButton(canvas, "BackToChase", [] { Scenes::Load("GamePursuitRoad"); });
}

} // namespace chirpo::PursuitRoad
