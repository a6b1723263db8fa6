/*
 * Keeps the state of the puzzle's cells and lines: a line grows point by point, is cut back to an
 * earlier cell or wiped, and resets the cells it gives up. Its path and points run in step, one
 * entry per cell, with one piece fewer, so whoever calls AddPoint must also extend the path.
 */
#include "minigames/draw_line/board.h"

#include <fmt/core.h>

namespace chirpo::GameDrawLine {

// A cell.

void GridCell::Reset() {
    currentlyUsed = false;
    // A dot's cell keeps its line and target, which are set once when the board is built.
    if (isEmpty) gridLineIndex = tragetIndex = -1;
    if (!background) return;
    background->Tint = kWhite;
    background->Self().SetActive(false);
}

// A line.

void Line::SetColor(Color to) {
    color = to;
    for (const Ref<Node>& piece : linePieces)
        if (piece) piece->Need<Image>().Tint = to;
}

void Line::AddPoint(Vec3 at) {
    if (std::ranges::find(points, at) != points.end()) return;
    points.push_back(at);
    const size_t n = points.size();
    if (n < 2 || !linePiecePrefab) return;
    const Vec3 from = points[n - 2], to = points[n - 1];
    Node& piece = Spawn(linePiecePrefab, &Self());
    piece.Name = fmt::format("LinePiece-[{},{}]", n - 2, n - 1);
    // Each end reaches half the width past its point, so that pieces overlap at the corners.
    piece.SetPosition((from + to) / 2.f);
    Image& look = piece.Need<Image>();
    // Centres 100 apart in a row with a width of 20 give a piece of 120 × 20.
    look.Size = Vec2(std::abs(to.x - from.x), std::abs(to.y - from.y)) + lineWidth;
    look.Tint = color;
    linePieces.push_back(piece);
}

void Line::RemoveElements(const GridCell& cell, std::vector<Ref<GridCell>>& cells) {
    // The given cell itself stays on the path.
    while (!path.empty() && path.back() != cell.index) {
        cells[path.back()]->Reset();
        path.pop_back();
        points.pop_back();
        if (!linePieces.empty()) {
            if (linePieces.back()) linePieces.back()->DestroyNow();
            linePieces.pop_back();
        }
    }
}

void Line::ClearPath(std::vector<Ref<GridCell>>& cells, const Level& level) {
    for (const Ref<Node>& piece : linePieces)
        if (piece) piece->DestroyNow();
    linePieces.clear();
    points.clear();
    const DotsPair& pair = level.dotsPairs[index];
    for (int dot : {pair.firstDot.index, pair.secondDot.index})
        if (cells[dot]->dot) cells[dot]->dot->Show(pair.sprite);
    // Needs the path, so it comes before the path is cleared.
    for (int cell : path) cells[cell]->Reset();
    completedLine = false;
    path.clear();
}

} // namespace chirpo::GameDrawLine
