/*
 * Lays out the letters still to be found, follows a drag over them and decides on release whether
 * they spell an open word. Setup fixes the board size, tile size and centring shift that
 * CellPosition needs, so it has to run before tiles or line pieces are placed. letterTiles is
 * indexed by board cell, with null where no tile is left; selectedLetterTiles and selectedWord
 * grow together in UpdateSelectedTiles, and SetLine redraws the line from them. Tiles of a found
 * word leave letterTiles and pass to the listener of OnWordFound, while Reset returns the
 * remaining ones to the pool.
 */
#include "learning/wordgame/letter_board.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace chirpo::WordGame {
namespace {

/// How many line segments are made before the first is needed.
constexpr int kSegmentsMade = 5;
/// The line is drawn at this scale on a board of three, thinner on bigger boards.
constexpr float kLineScaleAtThree = 3;
/// The line's thickness at scale 1, in logical pixels.
constexpr float kLineThickness = 30;

} // namespace

void LetterTile::SetSelected(bool selected) {
    Selected = selected;
    if (backgroundImage) {
        const std::string& sprite = selected ? selectedSprite : normalSprite;
        // An empty name leaves the current picture in place; the tint changes either way.
        if (!sprite.empty()) backgroundImage->Show(sprite);
        backgroundImage->Tint = selected ? backgroundSelectedColor : backgroundNormalColor;
    }
    if (letterText) letterText->Tint = selected ? letterSelectedColor : letterNormalColor;
}

void LetterTile::SetLetter(char letter) {
    Letter = letter;
    if (letterText) letterText->Text = std::string(1, letter);
}

void LetterBoard::Initialize() {
    letterTiles.clear();
    selectedLetterTiles.clear();
    gridCells.clear();
    if (!lineContainer) lineContainer = Self();
    // The segments and the end marker are made only if they do not exist yet, so a second call
    // adds no duplicates.
    if (!lineSegmentPool && lineSegmentPrefab)
        lineSegmentPool = lineContainer->AddChild("LineSegments").Add<NodePool>(lineSegmentPrefab, kSegmentsMade);
    if (!lineEnd && lineEndPrefab) {
        lineEnd = lineEndPrefab(*lineContainer);
        lineEnd->SetActive(false);
    }
}

Vec3 LetterBoard::CellPosition(int index) const {
    const int n = currentBoardSize;
    const float pitch = currentTileSize + tileSpacing;
    // Cells count row by row from the top left, with y pointing up. On a board of three, cell 0
    // lies one pitch left and one pitch up from the middle, and cell 5 one pitch right at middle
    // height.
    const Vec2 offset{(index % n - (n - 1) / 2.f) * pitch, ((n - 1) / 2.f - index / n) * pitch};
    return letterTileContainer->Position() + Vec3((offset + centreShift) * canvasScale, 0);
}

void LetterBoard::Setup(const BoardProgress& boardState) {
    // Has to come first: it returns the tiles of the previous board, which the assignment to
    // letterTiles below would otherwise forget.
    Reset();
    const int n = currentBoardSize = boardState.wordBoardSize;
    const Vec2 room = letterTileContainer->Need<Widget>().Size;
    // The narrower side decides. With 324 of room, a spacing of 12 and three tiles, the size is
    // (324 - 24) / 3 = 100.
    currentTileSize = std::min(room.x - tileSpacing * (n - 1), room.y - tileSpacing * (n - 1)) / n;
    letterTiles.assign(n * n, nullptr);
    // The used tiles, not the whole square, are centred: a board's last row or column is often only partly used.
    int top = n, bottom = -1, left = n, right = -1;
    for (int i = 0; i < n * n; ++i)
        if (boardState.tileStates[i] != TileState::NotUsed) {
            top = std::min(top, i / n), bottom = std::max(bottom, i / n);
            left = std::min(left, i % n), right = std::max(right, i % n);
        }
    const float pitch = currentTileSize + tileSpacing;
    // If a board of four uses all columns but only rows 0 to 2, the shift is (0 + 2 - 3) / 2 =
    // -0.5 pitch in y, which moves the rows down to the middle. A bottom of -1 means that no tile
    // is used.
    centreShift = bottom < 0 ? Vec2(0) : Vec2((n - 1 - left - right) / 2.f, (top + bottom - (n - 1)) / 2.f) * pitch;
    for (int i = 0; i < n * n; ++i) {
        const bool used = boardState.tileStates[i] != TileState::NotUsed;
        // Every cell gets a node, with a socket only where a letter belongs, so gridCells keeps
        // the order of the board. A letter already found keeps its socket but gets no tile.
        Node& cell = gridCellPrefab && used ? gridCellPrefab(*letterTileContainer)
                                            : letterTileContainer->AddChild("grid_object");
        cell.Name = "grid_object";
        cell.SetPosition(CellPosition(i));
        cell.SetScale(currentTileSize / 100);
        gridCells.push_back(cell);
        if (boardState.tileStates[i] != TileState::UsedButNotFound) continue;
        Node& node = letterTilePool->Take(CellPosition(i));
        node.Name = "LetterTile:" + std::to_string(i);
        LetterTile& tile = node.Need<LetterTile>();
        tile.TileIndex = i;
        // A tile from the pool may carry the state of its last use, so its mark, letter and look
        // are all set anew.
        tile.Found = false;
        tile.SetLetter(boardState.tileLetters[i]);
        tile.SetSelected(false);
        node.SetScale(currentTileSize / node.Need<Widget>().Size.x);
        letterTiles[i] = tile;
    }
    currentWords = boardState.words;
    // The board marks found words in its own copy; the progress record is updated by whoever
    // listens to OnWordFound.
    currentFoundWords = boardState.foundWords;
    BoardLaidOut.Raise(letterTiles);
}

void LetterBoard::Reset() {
    for (const Ref<LetterTile>& tile : letterTiles) {
        // Tiles given away with a found word are null here, so they are not returned to the pool
        // from under their flight.
        if (!tile) continue;
        tile->SetSelected(false);
        tile->Found = false;
        letterTilePool->Return(tile->Self());
    }
    for (const Ref<Node>& cell : gridCells)
        if (cell) cell->DestroyNow();
    letterTiles.clear();
    selectedLetterTiles.clear();
    gridCells.clear();
    selectedWord.clear();
    // With the selection already empty, this only hides the line.
    SetLine();
}

LetterTile* LetterBoard::TileAt(int index) const {
    return index >= 0 && index < std::ssize(letterTiles) ? letterTiles[index].Get() : nullptr;
}

void LetterBoard::OnBeginDrag(Vec2 pointer) {
    // A press that adds no tile leaves the count unchanged, which is how a miss is told from a
    // hit.
    const size_t before = selectedLetterTiles.size();
    UpdateSelectedTiles(pointer);
    if (selectedLetterTiles.size() == before) PressMissed.Raise(pointer);
}

void LetterBoard::OnDrag(Vec2 pointer) { UpdateSelectedTiles(pointer); }

void LetterBoard::OnEndDrag() {
    if (!selectedWord.empty()) {
        for (size_t w = 0; w < currentWords.size(); ++w) {
            // A word already found does not count twice: its tiles are gone, but it may be spelt again elsewhere.
            if (currentWords[w] != selectedWord || currentFoundWords[w]) continue;
            currentFoundWords[w] = true;
            for (const Ref<LetterTile>& tile : selectedLetterTiles) tile->Found = true;
            // Looks at tiles, not words: the board is finished when each tile still on it has just
            // been marked as found.
            const bool allFound =
                std::ranges::all_of(letterTiles, [](const Ref<LetterTile>& tile) { return !tile || tile->Found; });
            const std::vector<Ref<LetterTile>> found = selectedLetterTiles;
            // The found tiles now belong to the word grid, which flies them to their slots.
            for (const Ref<LetterTile>& tile : found) letterTiles[tile->TileIndex] = nullptr;
            for (const Ref<LetterTile>& tile : found) tile->SetSelected(false);
            // Emptied before the signal, so a listener that resets the board finds no selection,
            // and the code after the loop neither touches the found tiles nor reports them as
            // dropped.
            selectedLetterTiles.clear();
            OnWordFound.Raise(currentWords[w], found, allFound);
            break;
        }
    }
    for (const Ref<LetterTile>& tile : selectedLetterTiles)
        if (tile) tile->SetSelected(false);
    if (selectedLetterTiles.size() > 1) SelectionDropped.Raise(selectedLetterTiles);
    selectedLetterTiles.clear();
    const bool changed = !selectedWord.empty();
    selectedWord.clear();
    SetLine();
    if (changed) OnSelectedWordChanged.Raise(selectedWord);
}

bool LetterBoard::IsNeighbour(const LetterTile& tile) const {
    if (selectedLetterTiles.empty()) return true;
    const int n = currentBoardSize, last = selectedLetterTiles.back()->TileIndex;
    // Rows and columns are compared separately, because neighbouring indexes can lie at opposite
    // edges. On a board of four, cells 3 and 4 are three columns apart and do not touch, while 3
    // and 6 touch diagonally.
    return std::abs(tile.TileIndex / n - last / n) <= 1 && std::abs(tile.TileIndex % n - last % n) <= 1;
}

void LetterBoard::UpdateSelectedTiles(Vec2 pointer) {
    // With the default share of 0.8, a tile of 100 answers within 40 of its centre on each axis.
    // The gap between those areas lets a finger pass diagonally without catching the tiles beside
    // its path.
    const float reach = currentTileSize * canvasScale * tileTouchOffset * 0.5f;
    for (const Ref<LetterTile>& tile : letterTiles) {
        if (!tile) continue;
        const Vec2 centre(tile->Self().Position());
        if (std::abs(pointer.x - centre.x) >= reach || std::abs(pointer.y - centre.y) >= reach) continue;
        // The first tile under the finger decides.
        if (tile->Selected || tile->Found || !IsNeighbour(*tile)) return;
        // At most one tile joins for each pointer event, and moving back over a selected one does
        // not take it off again.
        tile->SetSelected(true);
        selectedLetterTiles.push_back(tile);
        selectedWord += tile->Letter;
        SetLine();
        TileSelected.Raise(*tile, static_cast<int>(selectedLetterTiles.size()));
        OnSelectedWordChanged.Raise(selectedWord);
        return;
    }
}

void LetterBoard::SetLine() {
    // The line is rebuilt from nothing each time: all segments in use go back to the pool before
    // new ones are taken.
    if (lineSegmentPool)
        for (Node* segment : lineSegmentPool->Self().Children())
            if (segment->IsActiveSelf()) lineSegmentPool->Return(*segment);
    if (lineEnd) lineEnd->SetActive(false);
    // Leaves before the division by the board size, which is 0 until the first Setup.
    if (!enableLine || selectedLetterTiles.empty() || !lineSegmentPool) return;
    const float scale = kLineScaleAtThree / static_cast<float>(currentBoardSize);
    // Starts at 1 because a segment joins two tiles; a single letter shows only the end marker.
    for (size_t i = 1; i < selectedLetterTiles.size(); ++i) {
        const Vec3 from = CellPosition(selectedLetterTiles[i - 1]->TileIndex);
        const Vec3 to = CellPosition(selectedLetterTiles[i]->TileIndex);
        Node& segment = lineSegmentPool->Take((from + to) / 2.f);
        const Vec3 along = to - from;
        segment.SetLocalEuler({0, 0, Degrees(std::atan2(along.y, along.x))});
        // Sized rather than stretched, so that its round ends stay round; they overlap at each letter.
        const float thickness = kLineThickness * scale;
        // For letters 112 apart on a board of three, the segment is 142 by 30, reaching 15 past
        // each centre.
        segment.Need<Widget>().Size = {Length(along) + thickness, thickness};
    }
    if (lineEnd) {
        lineEnd->SetActive(true);
        lineEnd->SetPosition(CellPosition(selectedLetterTiles.back()->TileIndex));
        lineEnd->SetScale(scale);
    }
}

} // namespace chirpo::WordGame
