/*
 * Lays out the answer slots of a board in centred rows and puts letters into them. Setup clears
 * the former board, copies the words, builds the slots and then replays the found words and hints
 * of the saved progress. Later letters come in place through DisplayLetter or by flight through
 * FoundWord; both mark the slot as displayed, which is what the hint search reads. Slots and
 * letter tiles are borrowed from two pools and go back in Reset, so Initialize has to make the
 * slot pool before a board with words is set up.
 */
#include "learning/wordgame/word_grid.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace chirpo::WordGame {
namespace {

constexpr int kSlotsMade = 25;
/// The slots shrink to no less than this share of their size to fit the rows.
constexpr float kSmallestShare = 0.5f;

} // namespace

// A second call finds the pool and does nothing. Without a prefab no pool is made.
void WordGrid::Initialize() {
    if (!tilePool && tilePrefab) tilePool = tileContainer->AddChild("Slots").Add<NodePool>(tilePrefab, kSlotsMade);
}

// `foundWords` is read by the place of each word, so it must be at least as long as `words`.
// LayOut has to come before the letters, because DisplayLetter ignores a slot that does not exist
// yet.
void WordGrid::Setup(const BoardProgress& boardState) {
    Reset();
    currentWords = boardState.words;
    LayOut();
    for (size_t w = 0; w < currentWords.size(); ++w)
        if (boardState.foundWords[w])
            for (size_t l = 0; l < currentWords[w].size(); ++l)
                DisplayLetter(static_cast<int>(w), static_cast<int>(l), false);
    // A hint letter inside a found word is already displayed by now, so DisplayLetter skips it and
    // no second tile is taken.
    for (const auto& [word, letter] : boardState.hintLettersShown) DisplayLetter(word, letter, true);
}

// Fills rows greedily in list order and gives each row's width, gaps included, in `widths`. At
// size 80 with gaps of 6 and 36, a word of five letters takes 80 * 5 + 6 * 4 = 424. A word of
// three takes 252, or 288 with the gap before it, so both need 712; in a container 700 wide the
// second word opens a new row.
std::vector<std::vector<int>> WordGrid::BreakRows(float size, std::vector<float>& widths, bool warn) const {
    const float scale = size / tileSize, width = tileContainer->Need<Widget>().Size.x;
    const float letterSpace = spaceBetweenLetters * scale, wordSpace = spaceBetweenWords * scale;
    std::vector<std::vector<int>> rows(1);
    widths.assign(1, 0);
    for (size_t w = 0; w < currentWords.size(); ++w) {
        const float length = static_cast<float>(currentWords[w].size());
        float wordWidth = size * length + letterSpace * (length - 1);
        const bool rowHasWord = !rows.back().empty();
        if (rowHasWord) wordWidth += wordSpace;
        if (widths.back() + wordWidth > width) {
            if (rowHasWord) {
                rows.emplace_back();
                widths.push_back(0);
                // The gap only stands between two words of a row. The word that opens a new row
                // gives it back, or the row would be centred by a width that LayOut does not fill.
                wordWidth -= wordSpace;
            }
            // Such a word still gets its row and sticks out on both sides.
            if (wordWidth > width && warn)
                Log::Warn("The word \"{}\" is to large to fit in the tileContainer using a size of {}", currentWords[w],
                          size);
        }
        rows.back().push_back(static_cast<int>(w));
        widths.back() += wordWidth;
    }
    return rows;
}

void WordGrid::LayOut() {
    // The slots shrink from `tileSize` until the rows fit the container's height too.
    const float height = tileContainer->Need<Widget>().Size.y;
    std::vector<float> rowWidths;
    shownTileSize = tileSize;
    // Two rows at the full size of 80 are 2 * 80 + 14 = 174 tall. The rows are broken anew for
    // each size tried, since smaller slots may also need fewer rows.
    const auto tall = [&](float size) {
        const float rows = static_cast<float>(BreakRows(size, rowWidths, false).size());
        return rows * size + (rows - 1) * spaceBetweenRows * size / tileSize;
    };
    while (tall(shownTileSize) > height && shownTileSize > tileSize * kSmallestShare) shownTileSize *= 0.95f;
    // Each trial overwrote `rowWidths`, so this last call also leaves the widths that belong to
    // the chosen size. Only here are warnings on, which keeps the trials from repeating them.
    rowObjects = BreakRows(shownTileSize, rowWidths, true);

    // The rows stand centred in the container, each centred on its own.
    const float scale = shownTileSize / tileSize, size = shownTileSize;
    const float rows = static_cast<float>(rowObjects.size());
    const float rowPitch = size + spaceBetweenRows * scale;
    const Vec3 centre = tileContainer->Position();
    for (size_t r = 0; r < rowObjects.size(); ++r) {
        // The first row is the highest. With three rows and a pitch of 94 they stand at 94 above
        // the centre, on it, and 94 below.
        const float y = centre.y + (rows - 1) * rowPitch / 2 - static_cast<float>(r) * rowPitch;
        float x = centre.x - rowWidths[r] / 2;
        for (size_t i = 0; i < rowObjects[r].size(); ++i) {
            const int word = rowObjects[r][i];
            if (i > 0) x += spaceBetweenWords * scale;
            std::vector<GridTile>& slots = allGridTiles[word];
            for (size_t l = 0; l < currentWords[word].size(); ++l) {
                if (l > 0) x += spaceBetweenLetters * scale;
                // `x` is the slot's left edge while the pool is given its centre, hence the half
                // size.
                Node& slot = tilePool->Take({x + size / 2, y, centre.z});
                slot.Name = fmt::format("Slot:{}:{}", word, l);
                // Dividing by the prefab's own width makes any prefab come out `size` wide: one of
                // 100 gets the scale 0.8 for slots of 80.
                slot.SetScale(size / slot.Need<Widget>().Size.x);
                slots.push_back({slot, nullptr, false, currentWords[word][l]});
                x += size;
            }
        }
    }
}

// Puts a letter in its slot at once, without a flight. A place off the board or a letter already
// shown is passed over silently, so replaying progress needs no checks of its own.
void WordGrid::DisplayLetter(int word, int letter, bool byHint) {
    if (!allGridTiles.contains(word) || letter < 0 || letter >= std::ssize(allGridTiles[word])) return;
    GridTile& slot = allGridTiles[word][letter];
    if (slot.displayed) return;
    Node& node = letterTilePool->Take(slot.gridTileObject->Position());
    node.Name = "Shown";
    LetterTile& tile = node.Need<LetterTile>();
    // A pooled tile may still carry the state of its last use, so its letter, selection, index and
    // found mark are all set anew.
    tile.SetLetter(slot.letter);
    tile.SetSelected(false);
    tile.TileIndex = -1;
    tile.Found = true;
    node.SetScale(shownTileSize / node.Need<Widget>().Size.x);
    slot.letterTileObject = node;
    slot.displayed = true;
    slot.gridTileObject->SetActive(false);
    LetterShown.Raise(node, byHint);
}

// Sends the tiles to the slots of the first word that equals `word`. They must come in the order
// of its letters, as tile and slot are paired by place. If the word is absent or the counts
// differ, the tiles go back to the pool and the callback still runs, so a caller that waits for it
// can go on.
void WordGrid::FoundWord(const std::string& word, const std::vector<Ref<LetterTile>>& letterTiles,
                         Callback onTweenFinished) {
    int place = -1;
    for (size_t w = 0; w < currentWords.size() && place < 0; ++w)
        if (currentWords[w] == word) place = static_cast<int>(w);
    if (place < 0 || allGridTiles[place].size() != letterTiles.size()) {
        Log::Error("There is no word \"{}\" on the WordGrid. Hidding the GameTiles.", word);
        for (const Ref<LetterTile>& tile : letterTiles)
            if (tile) letterTilePool->Return(tile->Self());
        if (onTweenFinished) onTweenFinished();
        return;
    }
    std::vector<GridTile>& slots = allGridTiles[place];
    for (size_t l = 0; l < slots.size(); ++l) {
        GridTile& slot = slots[l];
        Node& tile = letterTiles[l]->Self();
        tile.Name = "Shown";
        // A hint may have shown this letter already: the flying tile takes its place.
        if (slot.letterTileObject) letterTilePool->Return(*slot.letterTileObject);
        // Set before the tile lands, so that a hint asked for during the flight passes over this
        // letter.
        slot.displayed = true;
        slot.letterTileObject = tile;
        const float scale = shownTileSize / tile.Need<Widget>().Size.x;
        Tween::KillAll(tile); // its pop or shake on the board ends where the flight begins
        Tween::Scale(tile, scale, flightSeconds).With(Ease::OutCubic);
        Tween& flight = Tween::Move(tile, slot.gridTileObject->Position(), flightSeconds).With(Ease::OutCubic);
        // The callback holds its own reference to the node, because `slot` lies in a list that
        // Reset clears and that may be gone when the flight ends.
        const Ref<Node> socket = slot.gridTileObject;
        flight.Then([socket] {
            if (socket) socket->SetActive(false);
        });
        // All flights last equally long, so the last letter's flight can speak for the whole word.
        if (l + 1 == slots.size() && onTweenFinished) flight.Then(onTweenFinished);
    }
}

// Goes round the words from `nextHintIndex`, which must not be negative, and shows the first
// hidden letter it meets. With three words and an index of 1 it tries 1, 2, 0; if word 2 gives the
// letter, the next hint starts at 0. When nothing is hidden the index stays as it was.
bool WordGrid::DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex) {
    const int words = static_cast<int>(currentWords.size());
    for (int k = 0; k < words; ++k) {
        const int w = (nextHintIndex + k) % words;
        std::vector<GridTile>& slots = allGridTiles[w];
        for (size_t l = 0; l < slots.size(); ++l) {
            if (slots[l].displayed) continue;
            DisplayLetter(w, static_cast<int>(l), true);
            nextHintIndex = (w + 1) % words;
            wordIndex = w;
            letterIndex = static_cast<int>(l);
            return true;
        }
    }
    wordIndex = letterIndex = -1;
    return false;
}

void WordGrid::Reset() {
    for (auto& [word, slots] : allGridTiles)
        for (GridTile& slot : slots) {
            if (slot.gridTileObject) {
                // A filled slot had its node switched off, so it is switched on again before the
                // pool gets it.
                slot.gridTileObject->SetActive(true);
                tilePool->Return(*slot.gridTileObject);
            }
            if (slot.letterTileObject) {
                // Otherwise a running flight would go on moving a tile that the pool may already
                // have lent out again.
                Tween::KillAll(*slot.letterTileObject);
                letterTilePool->Return(*slot.letterTileObject);
            }
        }
    // LayOut appends to the slot lists, so anything left here would mix the former board's slots
    // into the next one.
    allGridTiles.clear();
    rowObjects.clear();
    currentWords.clear();
}

} // namespace chirpo::WordGame
