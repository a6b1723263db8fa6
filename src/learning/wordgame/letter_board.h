#pragma once

#include "engine/scene/node_pool.h"
#include "engine/ui/controls.h"
#include "learning/wordgame/save_file.h"

namespace chirpo::WordGame {

/// One letter of the word game, on the letter board or in a slot of the word grid. Made by the scene's template and
/// kept in the game manager's pool.
class LetterTile : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Label> letterText;
    Color backgroundNormalColor = kWhite, backgroundSelectedColor = kWhite;
    Color letterNormalColor = kBlack, letterSelectedColor = kBlack;
    /// Pictures for the background in each state; empty keeps the plain box.
    std::string normalSprite, selectedSprite;

    int TileIndex = -1;
    bool Selected = false;
    bool Found = false;
    char Letter = 0;

    void SetSelected(bool selected);
    void SetLetter(char letter);
};

/// The square of letter tiles, which turns a finger's drag across neighbouring letters into a word.
///
/// `Setup` lays out the tiles of a board's progress that are still to be found. A press starts a selection on the
/// tile under it; moving onto a tile that neighbours the last one (in any of eight directions) adds it; lifting the
/// finger reports a selection that spells a word not yet found through `OnWordFound`, and clears it in any case.
/// `OnSelectedWordChanged` follows the selection as it grows.
class LetterBoard : public Control {
public:
    /// The square that the board may fill, centred on its node; the cells and the line lie under it.
    Ref<Node> letterTileContainer;
    /// The share of a tile, about its middle, that answers a finger.
    float tileTouchOffset = 0.8f;
    float tileSpacing = 12;
    bool enableLine = true;
    /// The line's pieces: a segment along x, which the board sizes, and the marker at its end; a cell's socket, 100
    /// wide, which the board scales to its tiles.
    Template lineSegmentPrefab, lineEndPrefab, gridCellPrefab;
    Ref<Node> lineContainer;
    /// The game manager's pool of letter tiles, where they are drawn over the board and the grid.
    Ref<NodePool> letterTilePool;
    /// How many logical pixels a unit of the canvas is.
    float canvasScale = 1;

    Signal<const std::string&, const std::vector<Ref<LetterTile>>&, bool> OnWordFound;
    Signal<const std::string&> OnSelectedWordChanged;
    /// Each tile as it joins the selection, for its sound; the tiles of a selection that spelt no word; and the tiles
    /// of a board just laid out.
    Signal<LetterTile&, int> TileSelected;
    Signal<const std::vector<Ref<LetterTile>>&> SelectionDropped, BoardLaidOut;
    /// A press that landed between the letters, or on a letter that cannot start a word.
    Signal<Vec2> PressMissed;

    void Initialize();
    void Setup(const BoardProgress& boardState);
    void Reset();

    const std::string& SelectedWord() const { return selectedWord; }
    int BoardSize() const { return currentBoardSize; }
    float TileSize() const { return currentTileSize; }
    /// The tile at a board index that is still on the board, or nothing.
    LetterTile* TileAt(int index) const;

    // The finger, in logical pixels.
    virtual void OnBeginDrag(Vec2 pointer);
    virtual void OnDrag(Vec2 pointer);
    virtual void OnEndDrag();

private:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Touch& touch) override { OnBeginDrag(touch.position); }
    void OnDrag(const Touch& touch) override { OnDrag(touch.position); }
    void OnPointerUp(const Touch&) override { OnEndDrag(); }

    void UpdateSelectedTiles(Vec2 pointer);
    bool IsNeighbour(const LetterTile& tile) const;
    void SetLine();
    Vec3 CellPosition(int index) const;

    std::vector<Ref<LetterTile>> letterTiles, selectedLetterTiles;
    Ref<NodePool> lineSegmentPool;
    Ref<Node> lineEnd;
    std::vector<std::string> currentWords;
    std::vector<bool> currentFoundWords;
    int currentBoardSize = 0;
    float currentTileSize = 0;
    Vec2 centreShift{0};
    std::string selectedWord;
    std::vector<Ref<Node>> gridCells;
};

} // namespace chirpo::WordGame
