/*
 * Takes a word board from its start to its completion and keeps the saved progress in step.
 * StartLevel finds or makes the board's record in SavedBoardStates, points ActiveBoardState at it
 * and has both boards laid out from it. A word found on the letter board arrives in OnWordFound,
 * is recorded and saved, and goes on to the word grid, whose callback calls CompleteBoard after
 * the last word. CompleteBoard drops the record and shows the overlay, from which
 * NextAfterCompletion goes to the next level or back to a menu.
 */
#include "learning/wordgame/game_manager.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "learning/wordgame/screens.h"
#include "platform/files.h"

#include <filesystem>

namespace chirpo::WordGame {
namespace {

constexpr int kTilesMade = 16;
/// How long the completion overlay stays up before it slides away.
constexpr float kOverlaySeconds = 1;

std::string SavePath() { return Files::PathOf(GameManager::kSaveFile); }

} // namespace

// The order matters: the progress is loaded or set to its starting values first, and the pool is
// handed to both boards before they are initialized. With a fresh start the daily index is -1,
// which makes StartDailyPuzzle draw a puzzle.
void GameManager::OnCreate() {
    SetInstance();
    LetterTilePool = Self().AddChild("LetterTiles").Add<NodePool>(letterTilePrefab, kTilesMade);
    SavedBoardStates.clear();
    CompletedLevels.clear();
    if (!LoadSave()) {
        ActiveDailyPuzzleIndex = -1;
        CurrentHints = startingHints;
        LevelsToCompleteBeforeAd = adLevelCompleteAmount;
        NextDailyPuzzleAt = LocalNow();
    }
    letterBoard->letterTilePool = LetterTilePool;
    wordGrid->letterTilePool = LetterTilePool;
    letterBoard->Initialize();
    wordGrid->Initialize();
    letterBoard->OnWordFound.Add(this, &GameManager::OnWordFound);
}

void GameManager::OnStart() {
    if (!gameWinAudio) gameWinAudio = Find<SoundSource>();
}

const std::vector<CategoryInfo>& GameManager::CategoryInfos() {
    // The daily puzzles join the list as one more category on the first call; the filled optional
    // keeps later calls from adding them again.
    if (!dailyPuzzleInfo) {
        dailyPuzzleInfo = CategoryInfo{dailyPuzzleId, "", dailyPuzzleIcon, dailyPuzzles};
        categoryInfos.push_back(*dailyPuzzleInfo);
    }
    return categoryInfos;
}

// Goes through CategoryInfos, so the daily category can be found too. The pointer leads into
// categoryInfos and holds only until that vector changes; of two categories with one name, the
// first is returned.
const CategoryInfo* GameManager::GetCategoryInfo(const std::string& name) {
    for (const CategoryInfo& category : CategoryInfos())
        if (category.name == name) return &category;
    return nullptr;
}

bool GameManager::IsLevelCompleted(const CategoryInfo& categoryInfo, int levelIndex) const {
    // A level without an entry counts as not completed.
    const auto done = CompletedLevels.find(Utilities::FormatBoardId(categoryInfo.name, levelIndex));
    return done != CompletedLevels.end() && done->second;
}

int GameManager::GetCompletedLevelCount(const CategoryInfo& categoryInfo) const {
    int count = 0;
    for (int i = 0; i < std::ssize(categoryInfo.levelInfos); ++i) count += IsLevelCompleted(categoryInfo, i);
    return count;
}

bool GameManager::StartLevel(const std::string& category, int levelIndex) {
    const std::string boardId = Utilities::FormatBoardId(category, levelIndex);
    // The board is loaded before any field changes, so a failed start leaves the active level and
    // its record as they were.
    const std::unique_ptr<WordBoard> board = Utilities::LoadWordBoard(boardId);
    if (!board) {
        Log::Error("Could not load WordBoard with the boardId: {}", boardId);
        return false;
    }
    ActiveCategory = category;
    ActiveLevelIndex = levelIndex;
    // An existing record is kept, which is what resumes a half-played board; a new one is made
    // only for an id that has none.
    if (!SavedBoardStates.contains(boardId)) SavedBoardStates[boardId] = NewBoardProgress(*board);
    ActiveBoardState = &SavedBoardStates[boardId];
    AnimatingWord = false;
    Save();
    SetupActiveBoard();
    // A board left during its last word's flight has every word found: it is completed now.
    if (ActiveBoardState && std::ranges::all_of(ActiveBoardState->foundWords, [](bool found) { return found; })) {
        // Holds off RestartBoard until the completion has run. A board with no words gets here
        // too, since all_of is true for an empty list.
        AnimatingWord = true;
        Run(CompleteWhenStill());
    }
    return true;
}

Routine GameManager::CompleteWhenStill() {
    // Waits one frame at least, then for as long as the screens are moving, so that the completion
    // overlay is not asked for in the middle of a transition.
    co_await NextFrame();
    while (UIScreenController::Instance() && UIScreenController::Instance()->IsAnimating()) co_await NextFrame();
    AnimatingWord = false;
    CompleteBoard();
}

void GameManager::SetupActiveBoard() {
    if (!ActiveBoardState) {
        Log::Warn("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    letterBoard->Setup(*ActiveBoardState);
    wordGrid->Setup(*ActiveBoardState);
}

bool GameManager::StartDailyPuzzle() {
    if (dailyPuzzles.empty()) return false;
    const int puzzles = static_cast<int>(dailyPuzzles.size());
    if (ActiveDailyPuzzleIndex < 0 || ActiveDailyPuzzleIndex >= puzzles) {
        // Reached with -1 from a fresh start, or with an index past the end when the list is
        // shorter than it was at the last save.
        ActiveDailyPuzzleIndex = Random.Int(0, puzzles);
    } else {
        const std::string current = Utilities::FormatBoardId(dailyPuzzleId, ActiveDailyPuzzleIndex);
        // An unfinished puzzle resumes; a finished one is replaced once its day is over.
        if (!SavedBoardStates.contains(current) && LocalNow() >= NextDailyPuzzleAt) {
            // The old mark goes before the draw, so the finished puzzle counts as open again if it
            // is drawn another time.
            CompletedLevels.erase(current);
            ActiveDailyPuzzleIndex = Random.Int(0, puzzles);
        }
    }
    // A puzzle finished earlier the same day has no record left, so StartLevel lays out the same
    // puzzle from the beginning.
    return StartLevel(dailyPuzzleId, ActiveDailyPuzzleIndex);
}

void GameManager::DisplayNextHint() {
    if (!ActiveBoardState) return;
    if (CurrentHints <= 0) return HintsRunOut.Raise();
    int word = -1, letter = -1;
    // The hint is paid for only after the grid has shown a letter; when it has none to show, the
    // count stays as it is.
    if (!wordGrid->DisplayNextHint(ActiveBoardState->nextHintIndex, word, letter)) return;
    --CurrentHints;
    ActiveBoardState->hintLettersShown.emplace_back(word, letter);
    Save();
    HintShown.Raise();
}

void GameManager::AddHint() {
    ++CurrentHints;
    Save();
}

void GameManager::RestartBoard() {
    if (!ActiveBoardState || AnimatingWord) return;
    // Only the words and tiles go back to the start. The letters already shown as hints stay in
    // the record, and the hints spent on them are not returned.
    ActiveBoardState->foundWords.assign(ActiveBoardState->foundWords.size(), false);
    for (TileState& state : ActiveBoardState->tileStates)
        if (state == TileState::Found) state = TileState::UsedButNotFound;
    Save();
    SetupActiveBoard();
}

void GameManager::OnWordFound(const std::string& word, const std::vector<Ref<LetterTile>>& letterTiles,
                              bool foundAllWords) {
    Log::Info("-----------OnWordFound----word---{}", word);
    if (!ActiveBoardState) return;
    for (const Ref<LetterTile>& tile : letterTiles)
        if (tile) ActiveBoardState->tileStates[tile->TileIndex] = TileState::Found;
    for (size_t w = 0; w < ActiveBoardState->words.size(); ++w)
        if (ActiveBoardState->words[w] == word) ActiveBoardState->foundWords[w] = true;
    // Saved before the flight begins, so a game closed during it still has the word; StartLevel
    // then completes the board if that word was the last.
    Save();
    AnimatingWord = true;
    WordAccepted.Raise(word);
    if (foundAllWords) {
        Log::Info("--------board complete------");
        if (gameWinAudio) gameWinAudio->Play();
    }
    const Ref<GameManager> self = this;
    wordGrid->FoundWord(word, letterTiles, [self, foundAllWords] {
        if (!self) return;
        self->AnimatingWord = false;
        if (foundAllWords) self->CompleteBoard();
    });
}

void GameManager::CompleteBoard() {
    const std::string boardId = Utilities::FormatBoardId(ActiveCategory, ActiveLevelIndex);
    const std::string category = ActiveCategory;
    const int index = ActiveLevelIndex;
    const bool daily = IsDailyPuzzle();
    // The award is worked out before this level is marked as completed. With ten levels and nine
    // done, 9 + 1 equals 10 and the hint is given; replaying a level already done gives none.
    bool award = false;
    if (daily) {
        NextDailyPuzzleAt = NextMidnight(LocalNow());
        ++CurrentHints;
        Save();
        award = true;
    } else if (const CategoryInfo* info = GetCategoryInfo(category)) {
        // The level that completes its category for the first time gives a hint.
        award = !IsLevelCompleted(*info, index) &&
                GetCompletedLevelCount(*info) + 1 == static_cast<int>(info->levelInfos.size());
        if (award) ++CurrentHints;
    }
    CompletedLevels[boardId] = true;
    // The pointer leads into the record erased next, so it is cleared first.
    ActiveBoardState = nullptr;
    SavedBoardStates.erase(boardId);
    Save();
    --LevelsToCompleteBeforeAd;
    Save();
    BoardCompleted.Raise(award);

    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) return;
    const Ref<GameManager> self = this;
    // The callback gets copies of the category and index, because the active fields may have
    // changed by the time it runs.
    screens->Show(
        UIScreenController::CompleteScreenId, false, true, true, Ease::OutCubic,
        [self, daily, category, index] {
            if (self) self->NextAfterCompletion(!daily, category, index);
        },
        award);
}

void GameManager::NextAfterCompletion(bool wasCategoryLevel, const std::string& category, int index) {
    UIScreenController& screens = *UIScreenController::Instance();
    const CategoryInfo* info = GetCategoryInfo(category);
    const bool next = wasCategoryLevel && info && index + 1 < std::ssize(info->levelInfos);
    // The last level, a daily puzzle and a next level that fails to start all end here, with both
    // boards emptied and a menu shown. Index 9 of ten levels gives 10 < 10, so there is no next
    // one.
    if (!next || !StartLevel(category, index + 1)) {
        ActiveCategory.clear();
        ActiveLevelIndex = -1;
        Save();
        letterBoard->Reset();
        wordGrid->Reset();
        screens.Show(wasCategoryLevel ? UIScreenController::CategoriesScreenId : UIScreenController::MainScreenId,
                     false, false);
    }
    After("HideCompleteOverlay", kOverlaySeconds, [this] {
        UIScreenController::Instance()->HideOverlay(UIScreenController::CompleteScreenId, true, Ease::InCubic);
    });
}

bool GameManager::LoadSave() {
    const std::string path = SavePath();
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return false;
    // Read fills a separate Progress, and the manager's own fields are replaced only once it has
    // succeeded.
    Progress read;
    if (!SaveFile::Read(*text, read, LocalNow())) {
        std::error_code failed;
        // Moved aside because the next Save writes to the same path. The error code keeps a failed
        // rename from throwing.
        std::filesystem::rename(path, path + ".spoilt", failed);
        Log::Warn("The word game's save did not read, and is kept aside as {}.spoilt; the game starts afresh", path);
        return false;
    }
    static_cast<Progress&>(*this) = std::move(read);
    return true;
}

void GameManager::Save() {
    if (!Files::Write(SavePath(), SaveFile::Write(*this))) Log::Warn("The word game's progress could not be saved");
}

} // namespace chirpo::WordGame
