/*
 * Builds the scene of the dot puzzle and wires it to its GameManager. WireScene creates the
 * manager early, and the other steps fill in its references: missions from the level file, the
 * round's panels, the board with its factories for cells, dots and lines, then the counters and
 * the clock. Cells, dots and lines are not made here; the manager is given functions that make
 * them. Hint and effects come last and follow the manager's signals.
 */
#include "minigames/draw_line/scene.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/draw_line/game_manager.h"

namespace chirpo::GameDrawLine {
namespace {

/// The paper on the desk that the grid is drawn on, and the grid's square inside it.
constexpr Vec2 kPaperAt{360, 600}, kPaperSize{660, 700};
// Leaves 30 of paper at the left and right, (660 − 600) / 2, and 50 above and below.
constexpr float kGridSide = 600;
/// One colour for each pair, bright and far apart.
const std::vector<Color> kPairColours{0xF0553F, 0x3E9BF0, 0xFFC94A, 0x3FB838, 0xB78CFF, 0xFF8C1A,
                                      0xFF6FB5, 0x2EC4C4, 0x8B5A2B, 0x6B6BFF, 0xA0D911, 0x9E2A8F};
// Used in turn, so the fifth mission has the first colour again.
const Color kMissionColours[] = {kGrass, kSky, kGrape, kCoral};

void AddDesk(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 6;
    light.FogAmount = 0;
    light.SunDirection = {-0.4f, 0.8f, -0.45f};
    // 16 up and only 2.6 to the side, so the view is about 9 degrees off straight down.
    AddCamera(scene, {.at = {0, 16, -2.6f}, .lookAt = {0, 0, 0}});
    AddModel(scene, "draw_line/desk", {.still = true});
    AddMusic(scene, "draw_line/tune");
}

/// The missions, as the level file has them, under "Missions".
Node& AddMissions(Node& scene) {
    Node& missions = scene.AddChild("Missions");
    std::string error;
    const std::vector<MissionLevels> read = ParseLevels(Assets::Read("data/draw_line/levels.txt"), error);
    // ParseLevels returns no missions after an error, so "Missions" then stays without children
    // and the log alone tells why.
    if (!error.empty()) Log::Error("data/draw_line/levels.txt: {}", error);
    for (int m = 0; m < std::ssize(read); ++m) {
        // The number in the name matters: Mission::OnCreate takes its ID from what follows the
        // dash. Names start at 1 while m starts at 0.
        Node& node = missions.AddChild(fmt::format("Mission-{}", m + 1));
        LevelsManager& levels = node.Add<LevelsManager>();
        levels.numberOfRows = read[m].rows;
        levels.numberOfCols = read[m].cols;
        levels.levels = read[m].levels;
        Mission& mission = node.Add<Mission>();
        // Only the first mission starts open.
        mission.isLocked = m > 0;
        mission.missionColor = kMissionColours[m % std::size(kMissionColours)];
        mission.levelsManagerComponent = levels;
    }
    return missions;
}

GridCell& MakeCell(Node& contents, Vec2 size) {
    Node& node = AddGroup(contents, "GridCell", {}, size);
    node.Need<Widget>().BlocksPointer = true;
    GridCell& cell = node.Add<GridCell>();
    // A soft square of the paper with a gap round it; the background fills it once its line is done.
    const Vec2 inside = size - 10.f;
    AddBox(node, {.size = inside, .color = 0xFFFDF4, .radius = size.x * 0.18f, .below = Color(0xF3E6C8)});
    Image& background = AddBox(node, {.size = inside, .color = kWhite, .radius = size.x * 0.18f, .name = "background"});
    // Hidden until it is needed; it has the same size as the square beneath, so it covers that
    // square fully once shown.
    background.Self().SetActive(false);
    cell.background = background;
    return cell;
}

/// Dots lie on a layer of their own over the lines, so that a line never hides its own dot.
Image& MakeDot(Node& dots, GridCell& cell, float size) {
    // Reads the cell's position here and its index below, so both have to be set before the dot is
    // made.
    Image& dot = AddIcon(dots, "draw_line/dot", Vec2(cell.Self().Position()), size);
    AddLabel(dot.Self(), "", {.size = Vec2(size), .fontSize = size * 0.55f, .name = "Number"});
    dot.Self().SetScale(0.4f);
    // The dots pop up one after another. The remainder caps the wait at 8 × 0.04 = 0.32 seconds
    // however large the grid is; cell 13 waits 4 × 0.04 = 0.16.
    Tween::Scale(dot.Self(), 1, 0.3f).With(Ease::OutBack).Delay(0.04f * static_cast<float>(cell.index % 9));
    return dot;
}

Line& MakeLine(Node& lines) {
    Node& node = lines.AddChild("Line");
    Line& line = node.Add<Line>();
    // The line gets a way to make its pieces, not the pieces themselves, and names the parent for
    // each when it calls.
    line.linePiecePrefab = [](Node& parent) -> Node& {
        return AddBox(parent, {.size = {10, 10}, .color = kWhite, .radius = 1000, .name = "LinePiece"}).Self();
    };
    return line;
}

void AddBoard(Node& screen, GameManager& game) {
    AddCard(
        screen,
        {.at = kPaperAt, .size = kPaperSize, .color = kCream, .radius = 48, .below = Color(0xF5DFB3), .name = "Paper"});
    Node& grid = AddGroup(screen, "Grid");
    game.Grid = grid;
    // The grid's upper left corner: (360, 600) + (−300, 300) = (60, 900), with y growing upwards.
    // The other pivot is the lower right corner, (660, 300).
    game.GridTopPivot = grid.AddChild("GridTopPivot", {kPaperAt + Vec2(-kGridSide, kGridSide) / 2.f, 0});
    game.GridBottomPivot = grid.AddChild("GridBottomPivot", {kPaperAt + Vec2(kGridSide, -kGridSide) / 2.f, 0});
    // Contents, GridLines and then Dots are added in this order, which puts the lines over the
    // cells and the dots over both.
    game.Contents = AddGroup(grid, "Contents");
    game.GridLines = AddGroup(grid, "GridLines");
    game.gridCellPrefab = MakeCell;
    // The "Dots" group is made once, when this function is set up, and not on each call; every dot
    // then goes into that one group.
    game.cellContentPrefab = [dots = Ref<Node>(AddGroup(grid, "Dots"))](GridCell& cell, float size) -> Image& {
        return MakeDot(*dots, cell, size);
    };
    game.gridLinePrefab = MakeLine;
    // Twelve colours, as many as the pairs ParseLevels allows in a level; raising that limit calls
    // for more colours here.
    game.color_cell = kPairColours;
    Image& dragging = AddIcon(screen, "draw_line/dot", {}, 60);
    dragging.Self().Name = "DraggingElement";
    game.DraggingElement = dragging;
}

void AddBar(Node& screen, GameManager& game) {
    const auto counters = AddCounters(screen, {{"Cups", "🏆"}, {"Best", Icons::kBest}, {"Coins", Icons::kCoin}});
    // The indices follow the order of the list above, so the two have to change together.
    game.cup1 = counters[0];
    game.cup2_best = counters[1];
    game.coin = counters[2];
    game.progress = AddBar(screen, "Time", {400, 1090}, {540, 44}, kGood);
    AddIcon(screen, Icons::kTime, {90, 1092}, 80);
    game.currentlevel = AddLabel(screen, "", {.at = {360, 1010}, .size = {300, 54}, .fontSize = 40, .name = "Level"});
    Label& time = AddLabel(screen, "", {.at = {360, 200}, .size = {300, 44}, .fontSize = 30, .name = "Time Text"});
    Timer2& timer = time.Self().Add<Timer2>();
    // The clock starts itself on creation, and its Tick passes over a missing label, so the label
    // can be set afterwards.
    timer.text = time;
    game.timer = timer;
}

/// On the first level of a run, a hand draws the first pair's way, until a line is finished or time is up.
class HintOnFirstPair : public Component {
public:
    Ref<GameManager> game;

private:
    void OnStart() override {
        // A cup already won in this run means the hint is not needed. The empty checks guard the
        // indexing below, which needs at least one pair and the cells already made.
        if (GameDrawLineData::Current_Cup > 0 || !game || game->currentLevel.dotsPairs.empty() ||
            game->gridCells.empty())
            return Self().Destroy();
        const DotsPair& pair = game->currentLevel.dotsPairs[0];
        AddHandHint(Self(), Vec2(game->gridCells[pair.firstDot.index]->Self().Position()),
                    Vec2(game->gridCells[pair.secondDot.index]->Self().Position()));
        // Either signal removes the whole hint node, whichever comes first.
        game->LineCompleted.Add(this, [this](int) { Self().Destroy(); });
        game->TimeUp.Add(this, [this] { Self().Destroy(); });
    }
};

void AddHint(Node& screen, GameManager& game) { screen.AddChild("Hints").Add<HintOnFirstPair>().game = game; }

void AddEffects(Node& scene, GameManager& game) {
    game.LineCompleted.Add(&game, [&game](int line) {
        // The signal carries the line's index, and the sparkle goes to the last cell of its path.
        // The check below is needed because back() on an empty path is undefined.
        const std::vector<int>& path = game.gridLines[line]->path;
        if (!path.empty()) SparkleOnScreen(Vec2(game.gridCells[path.back()]->Self().Position()));
    });
    game.LevelSolved.Add(&game, [] {
        ThrowConfetti();
        PlaySound("draw_line/solved");
    });
    game.TimeUp.Add(&game, [] { PlaySound("draw_line/time_up"); });
    Node& fade = AddCanvas(scene, "BlackArea", kPanelOrder + 5);
    // Reaches 1000 to each side of its centre, well past the board, and starts fully clear.
    Image& black = AddBox(fade, {.at = {360, 640}, .size = {2000, 2000}, .color = Color(0x2A1A3A), .radius = 0});
    black.Opacity = 0;
    BlackArea& area = fade.Add<BlackArea>();
    // Starts from the present opacity, so a second signal in the middle of a fade goes on from
    // there without a jump.
    area.Running.Add(&area, [&black] { Tween::Value(black.Self(), black.Opacity, 1, 0.4f).Unscaled(); });
}

RoundDef DotsRound() {
    return {.confirmPanel = "_obj_isexit",
            .result = RoundDef::ResultPanel{.name = "over_obj",
                                            .title = "Time's up!",
                                            .won = false,
                                            .values = {"🏆", Icons::kBest, Icons::kCoin},
                                            .again = {"LoadGameScene", Step::Reload},
                                            .home = {"BackTOSelectGameScene", Step::Leave}}};
}

} // namespace

void WireScene(Node& scene) {
    AddDesk(scene);
    Node& screen = AddCanvas(scene);
    // Made before the board, the bar and the effects, since each of them takes it by reference.
    GameManager& game = screen.Add<GameManager>();
    game.effects = screen.Add<SoundSource>();
    game.waterBubbleSFX = LoadSound("draw_line/step");
    game.connectedSFX = LoadSound("draw_line/connected");
    game.obj_value = AddMissions(scene);
    Round& round = AddGameRound(scene, DotsRound());
    game.TakeRound(round, game.over_obj, game._obj_isexit, {&game.cup1_over, &game.cup2_over, &game.coin_over});
    // Follows TakeRound, which is handed over_obj; both names then stand for the same panel.
    game._obj_result = game.over_obj;
    AddBoard(screen, game);
    AddBar(screen, game);
    AddHint(screen, game);
    // Its sparkle and fade look up the manager's lines and cells only when a signal comes, so none
    // have to exist yet.
    AddEffects(scene, game);
}

} // namespace chirpo::GameDrawLine
