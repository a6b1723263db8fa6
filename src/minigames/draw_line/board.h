#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "minigames/draw_line/levels.h"

namespace chirpo::GameDrawLine {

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

} // namespace chirpo::GameDrawLine
