#pragma once

#include "learning/wordgame/letter_board.h"

#include <map>

namespace chirpo::WordGame {

/// The rows of answer slots, one slot for each letter of each word. Found words and hint letters show in their slots;
/// the tiles of a word just found fly there from the letter board.
class WordGrid : public Component {
public:
    struct GridTile {
        Ref<Node> gridTileObject;
        Ref<Node> letterTileObject;
        bool displayed = false;
        char letter = 0;
    };

    /// A slot, which the grid scales to its slots' size.
    Template tilePrefab;
    /// The area that the rows fill, centred on its node: its width decides where a row breaks.
    Ref<Node> tileContainer;
    /// The game manager's letter tiles, which are also what flies.
    Ref<NodePool> letterTilePool;
    /// The slots' size, and what they shrink from when the rows would not fit the container's height.
    float tileSize = 80;
    float spaceBetweenLetters = 6;
    float spaceBetweenWords = 36;
    float spaceBetweenRows = 14;
    /// A found word's flight, in seconds.
    float flightSeconds = 0.4f;

    /// Each letter as it shows in its slot, for its sparkle: the tile, and whether a hint showed it.
    Signal<Node&, bool> LetterShown;

    void Initialize();
    void Setup(const BoardProgress& boardState);
    void Reset();
    void FoundWord(const std::string& word, const std::vector<Ref<LetterTile>>& letterTiles, Callback onTweenFinished);
    /// Shows the next hidden letter, word by word in turn. False, with -1 and -1, when none is left.
    bool DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex);

    /// The rows as laid out: for each, the words (places in the list) that it holds.
    const std::vector<std::vector<int>>& Rows() const { return rowObjects; }
    const std::vector<GridTile>& SlotsOf(int word) const { return allGridTiles.at(word); }

private:
    void LayOut();
    std::vector<std::vector<int>> BreakRows(float size, std::vector<float>& widths, bool warn) const;
    void DisplayLetter(int word, int letter, bool byHint);

    Ref<NodePool> tilePool;
    std::vector<std::string> currentWords;
    /// By the word's place in the list, which keeps two boards' words apart even when they are equal.
    std::map<int, std::vector<GridTile>> allGridTiles;
    std::vector<std::vector<int>> rowObjects;
    float shownTileSize = 0;
};

} // namespace chirpo::WordGame
