#pragma once

#include "engine/audio/sound_source.h"
#include "learning/wordgame/singleton_component.h"
#include "learning/wordgame/word_grid.h"

namespace chirpo::WordGame {

struct LevelInfo {
    /// The game plays the words of the level's board file; these are what the file was made from.
    std::vector<std::string> words;
};

struct CategoryInfo {
    std::string name;
    /// Shown after "SIZE: ".
    std::string description;
    std::string icon;
    std::vector<LevelInfo> levelInfos;
};

/// The word game's one manager: starts and resumes levels and the daily puzzle, hands the board on show to the letter
/// board and the word grid, records found words, completes boards, keeps the hints, and saves all of it to
/// "/save.dat" at every change.
///
/// Its progress fields are those of `Progress`. The screens call it and read it; it shows the completion overlay.
class GameManager : public SingletonComponent<GameManager>, public Progress {
public:
    static constexpr const char* kName = "WordGame.GameManager";
    static inline const std::string dailyPuzzleId = kDailyPuzzleId;
    static constexpr const char* kSaveFile = "/save.dat";

    int adLevelCompleteAmount = 3;
    int startingHints = 3;
    Ref<LetterBoard> letterBoard;
    Ref<WordGrid> wordGrid;
    Template letterTilePrefab;
    std::vector<CategoryInfo> categoryInfos;
    std::vector<LevelInfo> dailyPuzzles;
    std::string dailyPuzzleIcon;
    std::optional<CategoryInfo> dailyPuzzleInfo;
    /// Made at start, 16 tiles under the manager's node.
    Ref<NodePool> LetterTilePool;
    /// The board on show, which lives in `SavedBoardStates`; none between boards.
    BoardProgress* ActiveBoardState = nullptr;
    bool AnimatingWord = false;
    /// The first sound source of the scene; plays as a board is completed.
    Ref<SoundSource> gameWinAudio;

    /// For the screens' effects: a word accepted, a hint shown, a board completed (with its hint award).
    Signal<const std::string&> WordAccepted;
    Signal<> HintShown, HintsRunOut;
    Signal<bool> BoardCompleted;

    const std::vector<CategoryInfo>& CategoryInfos();
    const CategoryInfo* GetCategoryInfo(const std::string& name);
    bool IsLevelCompleted(const CategoryInfo& categoryInfo, int levelIndex) const;
    int GetCompletedLevelCount(const CategoryInfo& categoryInfo) const;
    bool IsDailyPuzzle() const { return ActiveCategory == dailyPuzzleId; }

    /// Starts or resumes a level. False, and logged, when it has no board file: the screen stays where it was.
    bool StartLevel(const std::string& category, int levelIndex);
    /// Resumes the current daily puzzle while it is unfinished; draws a new one once it is done and its time has come.
    bool StartDailyPuzzle();
    void DisplayNextHint();
    void AddHint();
    /// Ignored while a found word is flying.
    void RestartBoard();
    void OnWordFound(const std::string& word, const std::vector<Ref<LetterTile>>& letterTiles, bool foundAllWords);

    bool LoadSave();
    void Save();

private:
    void OnCreate() override;
    void OnStart() override;

    void SetupActiveBoard();
    Routine CompleteWhenStill();
    void CompleteBoard();
    void NextAfterCompletion(bool wasCategoryLevel, const std::string& category, int index);
};

} // namespace chirpo::WordGame
