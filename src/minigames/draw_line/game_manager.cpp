/*
 * Runs one level of the dot puzzle. OnStart picks the mission and level from the static
 * GameDrawLineData, BuildLevel lays out the board, and OnFrame turns press, drag and release into
 * Begin, Move and Release. Cells and lines point at each other by index: a cell names its line in
 * gridLines, a line's path lists cells in gridCells. A line that reaches its second dot goes to
 * Complete, which then tests whether the level is solved. Two flags steer the frame: isRunning
 * gates all of it, is_rune just the countdown.
 */
#include "minigames/draw_line/game_manager.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "minigames/common/game_ads.h"
#include "platform/prefs.h"

namespace chirpo::GameDrawLine {
namespace {

constexpr const char* kSceneName = "GameDrawLine";
constexpr const char* kBuildFailed =
    "Make sure you have selected a level, and there are no empty references in GameManager component";
constexpr float kFadeSeconds = 0.45f;
// Counted from 0 like Current_Big_Level, so 3 stands for the node "Mission-4".
constexpr int kLastMission = 3;

// Keeps a pair's number readable on its dot: (1, 0.8, 0) gives (0, 0.2, 1), always opaque.
Color Inverse(Color c) { return Color(1 - c.r, 1 - c.g, 1 - c.b, 1); }

} // namespace

// The game.

void GameManager::OnCreate() {
    // Holds the countdown alone; isRunning stays as it is.
    round->Paused.Add(this, [this] { is_rune = false; });
    round->Resumed.Add(this, [this] { is_rune = true; });
    // What is owed is paid once, as the child leaves: the coins of every level solved since the last time.
    round->Leaving.Add(this, [this] {
        int& owed = GameDrawLineData::Current_Coin;
        // The exchange empties the debt in the same step, so a second Leaving pays 0.
        round->Earn(std::exchange(owed, 0));
    });
}

void GameManager::OnStart() {
    using Data = GameDrawLineData;
    Node* mission = obj_value ? obj_value->FindChild(fmt::format("Mission-{}", Data::Current_Big_Level + 1)) : nullptr;
    Mission::wantedMission = mission ? mission->Get<Mission>() : nullptr;
    const LevelsManager* levels =
        Mission::wantedMission ? Mission::wantedMission->levelsManagerComponent.Get() : nullptr;
    if (!levels || levels->levels.empty()) return Log::Error("{}", kBuildFailed);
    Data::Current_Big_Level_Count = static_cast<int>(levels->levels.size());
    // Level numbers start at 1. With 10 levels, both 0 and 11 fall back to 1, which keeps the
    // index below, one less, inside the list.
    if (Data::Wantlevel_id < 1 || Data::Wantlevel_id > Data::Current_Big_Level_Count) Data::Wantlevel_id = 1;
    RefreshLabels();
    numberOfRows = levels->numberOfRows;
    numberOfColumns = levels->numberOfCols;
    currentLevel = levels->levels[Data::Wantlevel_id - 1];
    if (!BuildLevel()) Log::Error("{}", kBuildFailed);
}

void GameManager::RefreshLabels() {
    using Data = GameDrawLineData;
    const int best = std::max(Prefs::GetInt(kBestCupsKey), 0);
    for (Label* label : {cup1.Get(), cup1_over.Get()})
        if (label) label->SetNumber(Data::Current_Cup);
    for (Label* label : {cup2_best.Get(), cup2_over.Get()})
        if (label) label->SetNumber(best);
    for (Label* label : {coin.Get(), coin_over.Get()})
        if (label) label->SetNumber(Data::Current_Coin);
    if (currentlevel) currentlevel->Text = fmt::format("Level {}", static_cast<int>(Data::Wantlevel_id));
}

// Checks everything before it touches the old board, so a false return leaves that board as it
// was. On success isRunning is set last, and until then OnFrame does nothing.
bool GameManager::BuildLevel() {
    if (!Contents || !GridTopPivot || !GridBottomPivot || !GridLines || !gridCellPrefab || !cellContentPrefab ||
        !gridLinePrefab || numberOfRows < 1 || numberOfColumns < 1)
        return false;
    for (const auto& pair : currentLevel.dotsPairs)
        for (int dot : {pair.firstDot.index, pair.secondDot.index})
            if (dot < 0 || dot >= numberOfRows * numberOfColumns) return false;
    // Pair k takes colour k, so there must be at least as many colours as pairs.
    if (color_cell.size() < currentLevel.dotsPairs.size()) return false;
    // The dots stand on a layer of their own rather than in their cells, so they go with the cells.
    for (const char* tag : {"GameTag1", "GameTag2", "GameTag3"})
        for (Node* old : FindAllTagged(tag)) old->DestroyNow();
    gridCells.clear();
    gridLines.clear();

    const Vec3 top = GridTopPivot->Position(), bottom = GridBottomPivot->Position();
    // Pivots 600 apart with 6 columns give cells 100 wide, and the first centre lies 50 in from
    // the top pivot.
    const float w = std::abs(bottom.x - top.x) / static_cast<float>(numberOfColumns);
    const float h = std::abs(top.y - bottom.y) / static_cast<float>(numberOfRows);
    for (int i = 0; i < numberOfRows; ++i)
        for (int j = 0; j < numberOfColumns; ++j) {
            GridCell& cell = gridCellPrefab(*Contents, {w, h});
            // Row by row: with 5 columns, row 2 and column 3 give 13, named "GridCell-14". The
            // cells are pushed in this order, so the index is also the place in gridCells.
            cell.index = i * numberOfColumns + j;
            cell.Self().Name = fmt::format("GridCell-{}", cell.index + 1);
            cell.Self().Tag = "GameTag1";
            cell.Self().SetPosition(
                {top.x + w * (static_cast<float>(j) + 0.5f), top.y - h * (static_cast<float>(i) + 0.5f), 0});
            // The edge tests stop neighbours from wrapping: without this one, the last cell of a
            // row would adjoin the first of the next.
            if (j < numberOfColumns - 1) cell.adjacents.push_back(cell.index + 1);
            if (j > 0) cell.adjacents.push_back(cell.index - 1);
            if (i > 0) cell.adjacents.push_back(cell.index - numberOfColumns);
            if (i < numberOfRows - 1) cell.adjacents.push_back(cell.index + numberOfColumns);
            gridCells.push_back(cell);
        }

    // Takes the shorter side, so the dot stays round and fits a cell that is not square.
    const float dotSize = std::min(w, h) * cellContentScaleFactor;
    for (int k = 0; k < std::ssize(currentLevel.dotsPairs); ++k) {
        const DotsPair& pair = currentLevel.dotsPairs[k];
        const Color c = color_cell[k];
        for (int end = 0; end < 2; ++end) {
            GridCell& cell = *gridCells[end == 0 ? pair.firstDot.index : pair.secondDot.index];
            cell.gridLineIndex = cell.elementPairIndex = k;
            cell.isEmpty = false;
            cell.topBackgroundColor = c;
            // Each dot aims at the other, so a line can be drawn from either end.
            cell.tragetIndex = end == 0 ? pair.secondDot.index : pair.firstDot.index;
            Image& dot = cellContentPrefab(cell, dotSize);
            dot.Self().Name = fmt::format("Pair{}-{}", k + 1, end == 0 ? "FirstElement" : "SecondElement");
            dot.Self().Tag = "GameTag3";
            dot.Show(pair.sprite);
            dot.Tint = c;
            cell.dot = dot;
            if (Node* number = dot.Self().FindChild("Number"))
                if (auto* label = number->Get<Label>()) {
                    label->Text = currentLevel.showPairsNumber ? std::to_string(k + 1) : "";
                    label->Tint = Inverse(c);
                    label->FontSize = dotSize * 0.55f;
                }
        }
        Line& line = gridLinePrefab(*GridLines);
        line.Self().Name = fmt::format("Line {}-{}", pair.firstDot.index, pair.secondDot.index);
        line.Self().Tag = "GameTag2";
        line.index = k;
        line.lineWidth = dotSize * gridLineWidthFactor;
        line.SetColor(c);
        // Pushed in pair order, so gridLines[k] is the line of pair k, as Begin and Move rely on.
        gridLines.push_back(line);
    }
    if (DraggingElement) {
        const Color mission = Mission::wantedMission ? Mission::wantedMission->missionColor : kWhite;
        DraggingElement->Tint = mission.WithAlpha(draggingElementAlpha);
        DraggingElement->Size = Vec2(dotSize * draggingElementScaleFactor);
        DraggingElement->Self().SetActive(false);
    }
    if (timer) timer->StartTimer();
    isRunning = true;
    return true;
}

// Every frame.

void GameManager::OnFrame() {
    if (!isRunning || gridCells.empty()) return;
    if (is_rune) Countdown();
    // The countdown may just have ended the level, and then this frame's touch must not draw.
    if (!isRunning) return;
    if (Input::Pressed()) {
        if (GridCell* cell = CellUnderPointer()) {
            // Both start at the pressed cell, so a finger resting there is no move.
            currentGridCell = previousGridCell = cell;
            drawDraggingElement = true;
            Begin(*cell);
        }
    } else if (Input::Released()) {
        Release();
    }
    // Move runs once on entering a cell, not on each frame the finger spends there.
    if (clickMoving)
        if (GridCell* cell = CellUnderPointer(); cell && cell != currentGridCell.Get()) {
            currentGridCell = cell;
            Move(*cell);
        }
    if (!DraggingElement) return;
    DraggingElement->Self().SetActive(drawDraggingElement);
    if (drawDraggingElement) DraggingElement->Self().SetPosition(Vec3(Input::Pointer(), 0));
}

void GameManager::Countdown() {
    time_add += Time::Delta();
    if (time_add < 1) return;
    time_add = 0;
    current_time -= 1;
    // The bar drops once a second: with 20 seconds, the first step leaves 19/20 = 0.95.
    if (progress) progress->SetFill(current_time / time_count);
    if (current_time > 0) return;
    is_rune = isRunning = false;
    // Wipes a half-drawn line; finished ones stay on the board.
    Release();
    if (timer) timer->Stop();
    RefreshLabels();
    GameAds::ShowGameOverVideo();
    TimeUp.Raise();
    round->End(false);
}

// Returns null off the grid and over other widgets, as cells are known by their tag.
GridCell* GameManager::CellUnderPointer() const {
    const Widget* touched = Canvas::WidgetAt(Input::Pointer());
    if (!touched || touched->Self().Tag != "GameTag1") return nullptr;
    return touched->Self().Get<GridCell>();
}

void GameManager::Begin(GridCell& cell) {
    if (!cell.currentlyUsed) {
        // A line can start on a dot, not on an empty cell.
        if (cell.isEmpty) return;
        Line& line = *gridLines[cell.elementPairIndex];
        if (DraggingElement) DraggingElement->Tint = line.color.WithAlpha(gridCellTopBackgroundAlpha);
        clickMoving = true;
        cell.currentlyUsed = true;
        currentLine = line;
        line.path.push_back(cell.index);
        line.AddPoint(CentreOf(cell));
        return;
    }
    Line& line = *gridLines[cell.gridLineIndex];
    if (!line.completedLine) return;
    // A tap on a finished line takes it away again.
    line.completedLine = false;
    // Now current and no longer finished, it is just what Release wipes.
    currentLine = line;
    Release();
}

void GameManager::Move(GridCell& cell) {
    if (!currentLine || !previousGridCell || &cell == previousGridCell.Get()) return;
    // The next cell must touch the last one accepted. If a fast finger skips cells, the line waits
    // until the finger comes back beside its end.
    if (std::ranges::find(previousGridCell->adjacents, cell.index) == previousGridCell->adjacents.end()) return;
    Line& line = *currentLine;
    if (cell.currentlyUsed) {
        // Going back over the line itself shortens it: with the path 3, 4, 9, a return to 4 leaves
        // 3, 4, and drawing goes on from there.
        if (cell.gridLineIndex == line.index) {
            line.RemoveElements(cell, gridCells);
            previousGridCell = cell;
            return;
        }
        // Crossing another line wipes it whole and frees this cell. If the cell holds that line's
        // dot, the target test below still refuses it.
        gridLines[cell.gridLineIndex]->ClearPath(gridCells, currentLevel);
    }
    if (cell.isEmpty) {
        cell.gridLineIndex = previousGridCell->gridLineIndex;
        // The target travels from cell to cell: a line begun at a dot aiming at 14 has 14 in every
        // cell up to its end.
        cell.tragetIndex = previousGridCell->tragetIndex;
    } else if (cell.index != previousGridCell->tragetIndex) {
        return;
    }
    cell.currentlyUsed = true;
    cell.topBackgroundColor = line.color;
    line.path.push_back(cell.index);
    line.AddPoint(CentreOf(cell));
    // Complete ends in Release, which nulls previousGridCell, so nothing may follow it here.
    if (cell.index == previousGridCell->tragetIndex && !cell.isEmpty) return Complete(line);
    if (effects && waterBubbleSFX) effects->PlayOneShot(waterBubbleSFX);
    previousGridCell = cell;
}

void GameManager::Complete(Line& line) {
    // Set first, since Release wipes a current line that is not finished.
    line.completedLine = true;
    const DotsPair& pair = currentLevel.dotsPairs[line.index];
    for (int dot : {pair.firstDot.index, pair.secondDot.index})
        if (gridCells[dot]->dot) gridCells[dot]->dot->Show(pair.connectSprite);
    for (int index : line.path) {
        Image* background = gridCells[index]->background;
        if (!background) continue;
        background->Tint = line.color.WithAlpha(gridCellTopBackgroundAlpha);
        background->Self().SetActive(true);
    }
    if (effects && connectedSFX) effects->PlayOneShot(connectedSFX);
    LineCompleted.Raise(line.index);
    Release();
    TestSolved();
}

// The common end of every stroke, whether the finger lifts, the line is done or time runs out. It
// may be called with no line in hand.
void GameManager::Release() {
    drawDraggingElement = clickMoving = false;
    if (DraggingElement) DraggingElement->Self().SetActive(false);
    if (currentLine && !currentLine->completedLine) currentLine->ClearPath(gridCells, currentLevel);
    currentLine = nullptr;
    currentGridCell = previousGridCell = nullptr;
}

void GameManager::RefreshGrid() {
    if (timer) timer->Stop();
    // Takes the finished lines; Release then takes the one still being drawn, if there is one.
    for (const Ref<Line>& line : gridLines)
        if (line->completedLine) line->ClearPath(gridCells, currentLevel);
    Release();
    if (timer) timer->StartTimer();
}

void GameManager::TestSolved() {
    if (std::ranges::all_of(gridLines, [](const Ref<Line>& line) { return line->completedLine; })) LevelEnded();
}

void GameManager::LevelEnded() {
    using Data = GameDrawLineData;
    if (timer) timer->Stop();
    isRunning = is_rune = false;
    // These values are static, so they outlive the scene, and the load at the end opens on the
    // next level.
    Data::Wantlevel_id += 1;
    Data::Current_Cup += 1;
    if (Prefs::GetInt(kBestCupsKey) < Data::Current_Cup) Prefs::SetInt(kBestCupsKey, Data::Current_Cup);
    // Mission 0 pays 1 coin a level and mission 3 pays 4. It comes before the mission may move on,
    // so the one just played sets the pay.
    Data::Current_Coin += Data::Current_Big_Level + 1;
    // After level 10 of 10 the number is 11: back to 1 in the next mission. The last mission
    // starts over instead.
    if (Data::Wantlevel_id > Data::Current_Big_Level_Count) {
        Data::Wantlevel_id = 1;
        Data::Current_Big_Level = std::min(Data::Current_Big_Level + 1, kLastMission);
    }
    RefreshLabels();
    LevelSolved.Raise();
    BlackArea::Show();
    After("LoadNextScene", kFadeSeconds, [] { Scenes::Load(kSceneName); });
}

// BuildLevel places each cell by its centre, so its position serves as the line's point.
Vec3 GameManager::CentreOf(const GridCell& cell) const { return cell.Self().Position(); }

} // namespace chirpo::GameDrawLine
