#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/little_game.h"
#include "minigames/draw_line/levels.h"

/// The dot puzzle: pairs of coloured dots on a grid, joined by dragging a finger from one to the other through
/// neighbouring cells, without crossing. Each level is a fresh load of the scene, against a 20-second countdown.
namespace chirpo::GameDrawLine {

/// Where the child stands, until the app closes.
struct GameDrawLineData {
    static inline PerRun<int> Current_Big_Level{0}, Current_Big_Level_Count{0}, Wantlevel_id{1}, Current_Cup{0},
        Current_Coin{0};
};

/// One cell of the grid.
class GridCell : public Component {
public:
    int index = 0;
    bool isEmpty = true, currentlyUsed = false;
    /// The dot that completes the line through here, the line that owns the cell, the pair of its dot; −1 for none.
    int tragetIndex = -1, gridLineIndex = -1, elementPairIndex = -1;
    Color topBackgroundColor;
    std::vector<int> adjacents;
    /// Its "background" child, shown in the line's colour once the line is finished.
    Ref<Image> background;
    /// The dot on it, if any: the child tagged "GameTag3".
    Ref<Image> dot;

    void Reset();
};

/// One pair's line, in pieces between the centres of its cells.
class Line : public Component {
public:
    float lineWidth = 20;
    Color color;
    /// Makes one piece under the line; the line places and sizes it.
    Template linePiecePrefab;
    std::vector<Vec3> points;
    std::vector<Ref<Node>> linePieces;
    /// Cell indices in drawing order.
    std::vector<int> path;
    bool completedLine = false;
    int index = 0;

    void SetColor(Color to);
    void AddPoint(Vec3 at);
    /// Cuts the line back to that cell.
    void RemoveElements(const GridCell& cell, std::vector<Ref<GridCell>>& cells);
    /// Erases it, giving its dots their first look back.
    void ClearPath(std::vector<Ref<GridCell>>& cells, const Level& level);
};

/// A mission: a grid size, a colour and its levels, as scene data under the manager's `obj_value`.
class LevelsManager : public Component {
public:
    static constexpr int rowsLimit = 12, colsLimit = 12;
    int numberOfRows = 5, numberOfCols = 5;
    std::vector<Level> levels;
};

class Mission : public Component {
public:
    static inline Ref<Mission> wantedMission;
    int ID = 0;
    bool isLocked = true;
    Color missionColor = 0xFFFFFF;
    std::string missionTitle = "New Mission";
    int rowsNumber = 0, colsNumber = 0;
    Ref<LevelsManager> levelsManagerComponent;

private:
    void OnCreate() override;
};

/// The time a level has taken, shown as "Time : " and its seconds; it starts itself when created.
class Timer2 : public Component {
public:
    static inline PerRun<int> timeInSeconds{0};
    Ref<Label> text;

    void StartTimer();
    void Stop();

private:
    void OnCreate() override { StartTimer(); }
    void Tick();
    bool running = false;
};

/// The fade between levels.
class BlackArea : public Component {
public:
    static inline Ref<BlackArea> instance;
    /// The fade, for the scene's look.
    Signal<> Running;

    static void Show();

private:
    void OnCreate() override { instance = this; }
};

class GameManager : public LittleGame {
public:
    static constexpr const char* kBestCupsKey = "GameDrawLineCup";

    // The board.
    std::vector<Ref<GridCell>> gridCells;
    std::vector<Ref<Line>> gridLines;
    int numberOfRows = 0, numberOfColumns = 0;
    Level currentLevel;
    /// A cell of that size under "Contents", and a dot of that size on a cell.
    std::function<GridCell&(Node& contents, Vec2 size)> gridCellPrefab;
    std::function<Image&(GridCell& cell, float size)> cellContentPrefab;
    std::function<Line&(Node& lines)> gridLinePrefab;
    /// By pair number.
    std::vector<Color> color_cell;
    /// The grid fills the area between the two pivots; cells are made under "Contents".
    Ref<Node> Grid, Contents, GridTopPivot, GridBottomPivot, GridLines;
    /// Follows the finger while a line is drawn.
    Ref<Image> DraggingElement;
    Ref<Timer2> timer;
    Ref<SoundSource> effects;
    SoundPtr waterBubbleSFX, connectedSFX;

    float gridCellTopBackgroundAlpha = 0.5f, gridLineWidthFactor = 0.5f, cellContentScaleFactor = 0.7f,
          draggingElementAlpha = 0.47f, draggingElementScaleFactor = 1;

    // The level's run.
    float time_count = 20, current_time = 20, time_add = 0;
    bool is_rune = true;
    Ref<Image> progress;
    /// The result panel, which is also `_obj_result`; the exit confirm panel is `_obj_isexit`.
    Ref<Node> over_obj, _obj_result, _obj_isexit;
    Ref<Label> cup1, cup1_over, cup2_best, cup2_over, coin, coin_over, currentlevel;
    /// The missions, found as "Mission-" and their number under it.
    Ref<Node> obj_value;

    /// For the scene's looks.
    Signal<int> LineCompleted;
    Signal<> LevelSolved, TimeUp;

    /// Erases every finished line.
    void RefreshGrid();
    /// The replay button.
    void LoadGameScene() { round->Press(Step::Reload); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool BuildLevel();
    void Countdown();
    GridCell* CellUnderPointer() const;
    void Begin(GridCell& cell);
    void Move(GridCell& cell);
    void Complete(Line& line);
    void Release();
    void TestSolved();
    void LevelEnded();
    Vec3 CentreOf(const GridCell& cell) const;
    void RefreshLabels();

    Ref<Line> currentLine;
    Ref<GridCell> currentGridCell, previousGridCell;
    bool clickMoving = false, drawDraggingElement = false, isRunning = false;
};

} // namespace chirpo::GameDrawLine
