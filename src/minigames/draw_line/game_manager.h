#pragma once

#include "engine/audio/sound_source.h"
#include "minigames/common/little_game.h"
#include "minigames/draw_line/board.h"
#include "minigames/draw_line/missions.h"

/// The dot puzzle: pairs of coloured dots on a grid, joined by dragging a finger from one to the other through
/// neighbouring cells, without crossing. Each level is a fresh load of the scene, against a 20-second countdown.
namespace chirpo::GameDrawLine {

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
