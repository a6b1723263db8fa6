/*
 * Plays the word game through its own screens with a bot that reads the board, works out a path
 * for each word and drags across the tiles, then checks the game's state, its texts and its save
 * file. A test starts a Driver, opens the game with OpenWordGame and lets the bot go from screen
 * to screen. SavedGame first puts a save into a folder of its own, so a test can begin in the
 * middle of a category or with a broken file. The last tests try the word grid and the progress
 * texts without a game around them.
 */
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "kit/widgets.h"
#include "learning/wordgame/scene.h"
#include "learning/wordgame/screens.h"
#include "platform/files.h"
#include "tests/support/play.h"

#include <filesystem>

namespace chirpo::WordGame {
namespace {

using Path = std::vector<int>;

/// Plays the word game as a child would: it reads the letters on the board and drags across them, tile by tile.
class WordBot {
public:
    // Keeps a reference to the driver, which must outlive the bot.
    explicit WordBot(Driver& app) : app(app) {}

    // Asked for on each call and never kept, so a bot can go on working after the app has been
    // relaunched.
    static GameManager& Game() { return *GameManager::Instance(); }
    static UIScreenController& Screens() { return *UIScreenController::Instance(); }

    /// A way through neighbouring letters still on the board that spells the word.
    static std::optional<Path> Trace(const BoardProgress& board, const std::string& word) {
        // Tiles are numbered row by row: on a board three wide, tile 5 is in row 1, column 2.
        const int n = board.wordBoardSize;
        Path path;
        // A depth-first search that gets itself as its first argument, since a lambda cannot call
        // itself by name. A tile is taken if its letter is still on the board, is not in the path
        // yet and is the next one of the word; path.size() is the index of that letter.
        const auto extend = [&](auto& self, int tile) -> bool {
            if (board.tileStates[tile] != TileState::UsedButNotFound || std::ranges::count(path, tile) ||
                board.tileLetters[tile] != word[path.size()])
                return false;
            path.push_back(tile);
            if (path.size() == word.size()) return true;
            // The ranges are cut at the edges: for tile 5 on a board three wide they are rows 0 to
            // 2 and columns 1 to 2. The tile itself is among them but is turned down, being in the
            // path already.
            for (int r = std::max(tile / n - 1, 0); r <= std::min(tile / n + 1, n - 1); ++r)
                for (int c = std::max(tile % n - 1, 0); c <= std::min(tile % n + 1, n - 1); ++c)
                    if (self(self, r * n + c)) return true;
            // Frees the tile again, so that another way through the board may use it.
            path.pop_back();
            return false;
        };
        // An attempt that fails has taken back all its tiles, so each start finds the path empty.
        for (int tile = 0; tile < n * n; ++tile)
            if (extend(extend, tile)) return path;
        return std::nullopt;
    }

    // The finger stays down from the first tile to the last, as lifting it ends the selection. The
    // path must have at least one tile.
    void Drag(const Path& path) {
        app.Down("LetterTile:" + std::to_string(path[0]));
        for (size_t i = 1; i < path.size(); ++i) app.Move("LetterTile:" + std::to_string(path[i]));
        app.Up();
    }

    /// Finds `words` more of the board on show, or all that are left; then lets the last one land.
    void Solve(int words = 99) {
        // A reference into the running game, so the board is seen changing as words are found; it
        // is valid as long as the board is active.
        const BoardProgress& board = *Game().ActiveBoardState;
        for (size_t w = 0; w < board.words.size() && words > 0; ++w) {
            // Words found earlier are passed over without counting, so Solve(1) on a resumed board
            // finds one new word.
            if (board.foundWords[w]) continue;
            const std::optional<Path> path = Trace(board, board.words[w]);
            ASSERT_TRUE(path) << board.words[w] << " cannot be traced on " << board.wordBoardId;
            Drag(*path);
            --words;
            // Gives the word time to land before the next one is dragged or the board is looked
            // at.
            app.Wait(0.5f);
            // Leaving here is necessary: the loop's condition reads the board, which the game has
            // let go of by now.
            if (!Game().ActiveBoardState) break; // the board is done
        }
    }

    void ShowsScreen(const std::string& id) {
        // Both conditions are needed, because the current screen may already have the right id
        // while it is still sliding. On a timeout the ASSERT leaves just this helper, and the test
        // that called it goes on.
        ASSERT_TRUE(app.Until([&] { return !Screens().IsAnimating() && Screens().Current()->id == id; }, 4)) << id;
    }

    /// Waits out the completion overlay.
    void AfterCompletion(const std::string& then) {
        // The wait comes first because a change of screen that has not begun yet looks the same as
        // one that is over.
        app.Wait(0.5f);
        ASSERT_TRUE(app.Until([&] { return !Screens().IsAnimating(); }, 4));
        app.Wait(1.5f);
        ShowsScreen(then);
    }

    /// Taps a button once the screen has stopped sliding, then waits for the screen that it leads to.
    void Go(const std::string& button, const std::string& screen) {
        ASSERT_TRUE(app.Until([&] { return !Screens().IsAnimating(); }, 4));
        TapWhenReachable(app, button);
        ShowsScreen(screen);
    }

    // Starts from the list of categories and ends with the board solved, before the overlay has
    // gone, so the caller follows with AfterCompletion. The button counts levels from 1, the saved
    // id from 0: level 1 of Food is "Food_0".
    void PlayFirstLevelOf(const std::string& category) {
        Go("OnCategorySelected:" + category, UIScreenController::CategoryLevelsScreenId);
        Go("OnLevelSelected:1", UIScreenController::GameScreenId);
        Solve();
    }

    Driver& app;
};

// A missing save reads as an empty text.
std::string SaveText() { return ReadFile(Files::PathOf(GameManager::kSaveFile)).value_or(""); }

// WordGameDef and OpenWordGame both ask this, so how the app is started and how the game is
// reached always agree.
bool HubIsThere() {
    const std::vector<SceneDef> scenes = Catalogue();
    return std::ranges::any_of(scenes, [](const SceneDef& scene) { return scene.name == "WordGame"; });
}

/// The word game opens from the English hub; until that is built, the test plays the scene on its own.
DriverDef WordGameDef() {
    if (HubIsThere()) return {.ads = false};
    return {.wire = WireScene};
}

/// Opens the word game as a child does, from the first screen through the yard and the English lessons.
void OpenWordGame(Driver& app) {
    // Without the hub the app has started in the word game already, so there is nowhere to go.
    if (!HubIsThere()) return;
    GoToEnglishLesson(app, "WordGame", "WordGame");
    app.Wait(0.1f);
}

TEST(WordGame, ABotPlaysEveryCategoryAndTheDailyPuzzleAndComesBackToItsBoard) {
    Driver app(WordGameDef());
    OpenWordGame(app);
    WordBot bot(app);
    const int hints = WordBot::Game().CurrentHints;
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(TextOf("OnContinueButtonClicked"), "PLAY");

    // The first level, then the second under the overlay, where a hint is spent.
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    bot.Solve();
    bot.AfterCompletion(UIScreenController::GameScreenId);
    EXPECT_TRUE(WordBot::Game().CompletedLevels["Animals_0"]);
    // Levels count from 0 here, so this is the second one, made active when the first was
    // completed.
    EXPECT_EQ(WordBot::Game().ActiveLevelIndex, 1);
    app.Tap("DisplayNextHint");
    EXPECT_EQ(WordBot::Game().CurrentHints, hints - 1);
    // The text is read after a step, to let the screen catch up with the count.
    app.Step();
    EXPECT_EQ(TextOf("DisplayNextHint"), "HINT (2)");

    // One level of every other category, from its list.
    for (const char* category : {"Food", "Colours", "Home"}) {
        // Completing a level leads on to the next board, so each round has to go back two screens
        // to reach the categories.
        bot.Go("BackFromGame", UIScreenController::CategoryLevelsScreenId);
        bot.Go("BackToCategories", UIScreenController::CategoriesScreenId);
        bot.PlayFirstLevelOf(category);
        bot.AfterCompletion(UIScreenController::GameScreenId);
        EXPECT_TRUE(WordBot::Game().CompletedLevels[std::string(category) + "_0"]) << category;
    }

    // The daily puzzle gives a hint, and waits for tomorrow.
    bot.Go("BackFromGame", UIScreenController::CategoryLevelsScreenId);
    bot.Go("BackToCategories", UIScreenController::CategoriesScreenId);
    bot.Go("BackToMain", UIScreenController::MainScreenId);
    bot.Go("OnDailyPuzzleClicked", UIScreenController::GameScreenId);
    bot.Solve();
    app.Wait(0.5f);
    EXPECT_TRUE(IsReachable("ExtraHint"));
    bot.AfterCompletion(UIScreenController::MainScreenId);
    // One hint was spent and the daily puzzle gave one back: 3 - 1 + 1 = 3.
    EXPECT_EQ(WordBot::Game().CurrentHints, hints);
    // Midnight is fourteen hours after the clock's start at 10:00, so the countdown reads 13:59 as
    // long as the play so far has taken no more than a minute.
    const LocalTime midnight = *ParseDate("20260306");
    EXPECT_EQ(WordBot::Game().NextDailyPuzzleAt, midnight);
    EXPECT_EQ(TextOf("Countdown"), FormatCountdown(midnight - LocalNow()));
    EXPECT_TRUE(TextOf("Countdown").starts_with("13:59:")) << "the clock began at 10:00";

    // Half a board, then the app is closed; it opens again on the same board.
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    bot.Solve(1);
    // A copy, because the game that owns the board goes away with the relaunch.
    const BoardProgress left = *WordBot::Game().ActiveBoardState;
    EXPECT_EQ(std::ranges::count(left.foundWords, true), 1);
    const std::string saved = SaveText();
    app.Relaunch(5);
    // Checked before the game is opened again: closing and starting the app must leave the save as
    // it was.
    EXPECT_EQ(SaveText(), saved);
    OpenWordGame(app);
    EXPECT_EQ(TextOf("OnContinueButtonClicked"), "CONTINUE");
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    EXPECT_EQ(*WordBot::Game().ActiveBoardState, left);
    // A tile is visible exactly while its letter is in use and not found, so the screen has to
    // agree with the resumed board tile by tile.
    for (size_t tile = 0; tile < left.tileStates.size(); ++tile)
        EXPECT_EQ(IsShown("LetterTile:" + std::to_string(tile)), left.tileStates[tile] == TileState::UsedButNotFound)
            << tile;

    // What it leaves on the disk reads back as it was written.
    Progress read;
    ASSERT_TRUE(SaveFile::Read(saved, read, 0));
    // Reading and writing again must give the same text to the letter, so nothing in the save may
    // get lost or change its order.
    EXPECT_EQ(SaveFile::Write(read), saved);
    // Five boards were solved to the end: one in each of the four categories and the daily puzzle.
    EXPECT_EQ(read.CompletedLevels.size(), 5u);
    EXPECT_EQ(read.SavedBoardStates.at(left.wordBoardId), left);
}

/// A data folder that holds a save before the game opens.
class SavedGame : public testing::Test {
protected:
    SavedGame() {
        // mkdtemp replaces the X's inside the string itself, so from here on folder is the real
        // name. It throws on failure because ASSERT cannot be used in a constructor.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder");
    }
    // The drivers are local to the tests, so they are gone before their folder is removed.
    ~SavedGame() override { std::filesystem::remove_all(folder); }

    Driver Open(const std::string& save) {
        // An empty text writes no file, which makes it a first run. The save has to be on the disk
        // before the Driver is built, as the app starts there.
        if (!save.empty() && !Files::Write(folder + GameManager::kSaveFile, save)) throw std::runtime_error("no save");
        DriverDef def = WordGameDef();
        def.dataDir = folder;
        return Driver(def);
    }
    /// Opens the game on the save, and lets it wait for the child.
    static void Play(Driver& app) { OpenWordGame(app); }
    // Written by the game's own code, so the save has the format that the game reads.
    Driver Open(const Progress& progress) { return Open(SaveFile::Write(progress)); }

    // A new board made from the game's own file, with no word found, for a test to change before
    // saving.
    static BoardProgress Board(const std::string& id) { return NewBoardProgress(*Utilities::LoadWordBoard(id)); }

    Progress Fresh() const {
        Progress progress;
        progress.CurrentHints = 3;
        // The start of the day on which the test's clock begins, so it is already past and the
        // daily puzzle can be played.
        progress.NextDailyPuzzleAt = *ParseDate("20260305");
        return progress;
    }

    std::string folder = (std::filesystem::temp_directory_path() / "chirpo-word-XXXXXX").string();
};

TEST_F(SavedGame, TheLastLevelOfACategoryGivesAHintAndLeadsBackToTheCategories) {
    Progress progress = Fresh();
    // Levels 0 to 8 are done and level 9 is the active one, so a single board is left of the ten.
    for (int i = 0; i < 9; ++i) progress.CompletedLevels[Utilities::FormatBoardId("Animals", i)] = true;
    progress.ActiveCategory = "Animals";
    progress.ActiveLevelIndex = 9;
    Driver app = Open(progress);
    Play(app);
    WordBot bot(app);
    EXPECT_EQ(TextOf("OnContinueButtonClicked"), "CONTINUE");
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    EXPECT_EQ(TextOf("Game/Title"), "ANIMALS");
    bot.Solve();
    app.Wait(0.5f);
    EXPECT_TRUE(IsReachable("ExtraHint"));
    bot.AfterCompletion(UIScreenController::CategoriesScreenId);
    // Read from the disk, to show that the end of the category was saved and not just held in
    // memory.
    Progress read;
    ASSERT_TRUE(SaveFile::Read(SaveText(), read, 0));
    EXPECT_EQ(read.CurrentHints, 4);
    // With no level left to lead to, no category stays active: the name is empty and the index is
    // -1.
    EXPECT_EQ(read.ActiveCategory, "");
    EXPECT_EQ(read.ActiveLevelIndex, -1);
    EXPECT_TRUE(read.SavedBoardStates.empty());
    EXPECT_EQ(read.CompletedLevels.size(), 10u);
}

TEST_F(SavedGame, TheBackKeyWaitsForTheCompletionOverlayToLeave) {
    Driver app = Open(Fresh());
    Play(app);
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    bot.Solve();
    // Eight presses, a tenth of a second apart, are spread over the time in which the overlay is
    // up. If one of them got through, the bot would not end up on the game screen with level 1
    // active.
    for (int press = 0; press < 8; ++press) {
        app.PressKey(Key::Back);
        app.Wait(0.1f);
    }
    bot.AfterCompletion(UIScreenController::GameScreenId);
    EXPECT_FALSE(IsReachable("Complete/Card"));
    EXPECT_TRUE(IsReachable("BackFromGame"));
    EXPECT_EQ(WordBot::Game().ActiveLevelIndex, 1);
}

TEST_F(SavedGame, AWordAlreadyFoundIsNotTakenAgainFromOtherTiles) {
    Progress progress = Fresh();
    BoardProgress board = Board("Animals_0");
    // CAT is found along the top row, and the same letters lie in the row below.
    board.tileLetters = {'C', 'A', 'T', 'C', 'A', 'T', 'D', 'O', 'G'};
    // All nine letters count as present at first; the next line then takes away the top row, which
    // is tiles 0 to 2.
    board.tileStates.assign(9, TileState::UsedButNotFound);
    for (int tile : {0, 1, 2}) board.tileStates[tile] = TileState::Found;
    // The second word stays open, as a board with all its words found would be completed at once.
    board.foundWords = {true, false};
    progress.SavedBoardStates["Animals_0"] = board;
    progress.ActiveCategory = "Animals";
    Driver app = Open(progress);
    Play(app);
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    // The lower CAT is a proper path of three neighbours, so the word having been found is the
    // reason for turning it down.
    bot.Drag({3, 4, 5});
    app.Wait(0.5f);
    // The whole board is compared, so neither a tile nor a word may have changed.
    EXPECT_EQ(*WordBot::Game().ActiveBoardState, board);
    for (int tile : {3, 4, 5}) EXPECT_TRUE(IsReachable("LetterTile:" + std::to_string(tile)));
    EXPECT_EQ(TextOf("SelectedWord"), "");
}

TEST_F(SavedGame, ABoardLeftDuringItsLastWordsFlightIsCompletedWhenItIsResumed) {
    Progress progress = Fresh();
    BoardProgress board = Board("Animals_0");
    // All words are found but the level is not marked as completed, which is the state between
    // finding the last word and its landing.
    board.foundWords = {true, true};
    // Tiles that were not in use keep their state.
    for (TileState& tile : board.tileStates)
        if (tile == TileState::UsedButNotFound) tile = TileState::Found;
    progress.SavedBoardStates["Animals_0"] = board;
    progress.ActiveCategory = "Animals";
    Driver app = Open(progress);
    Play(app);
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    // Nothing is dragged: going back to the board is enough to bring the overlay and the next
    // level.
    bot.AfterCompletion(UIScreenController::GameScreenId);
    EXPECT_TRUE(WordBot::Game().CompletedLevels["Animals_0"]);
    EXPECT_FALSE(WordBot::Game().SavedBoardStates.contains("Animals_0"));
    EXPECT_EQ(WordBot::Game().ActiveBoardState->wordBoardId, "Animals_1");
}

TEST_F(SavedGame, RestartWaitsForAFlyingWordAndKeepsTheHintsShown) {
    Driver app = Open("");
    Play(app);
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    app.Tap("DisplayNextHint");
    // The reference is used again after the restarts, so it shows the active board being reset in
    // place.
    const BoardProgress& board = *WordBot::Game().ActiveBoardState;
    bot.Drag(*WordBot::Trace(board, board.words[0]));
    app.Tap("RestartBoard"); // while the word flies
    app.Wait(0.5f);
    // The first tap on restart was ignored: the word has landed and counts as found.
    EXPECT_TRUE(board.foundWords[0]);
    app.Tap("RestartBoard");
    app.Wait(0.2f);
    // With no word in the air, the same button clears the board.
    EXPECT_FALSE(board.foundWords[0]);
    // The hint was for letter 0 of word 0. It stays because it has been paid for, while the found
    // word is given up.
    EXPECT_EQ(board.hintLettersShown, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(std::ranges::count(board.tileStates, TileState::Found), 0);
    Progress read;
    ASSERT_TRUE(SaveFile::Read(SaveText(), read, 0));
    EXPECT_EQ(read.SavedBoardStates.at(board.wordBoardId), board);
}

TEST_F(SavedGame, AnUnfinishedDailyPuzzleResumesEvenAfterItsDayIsOver) {
    Driver app = Open(Fresh());
    Play(app);
    WordBot bot(app);
    bot.Go("OnDailyPuzzleClicked", UIScreenController::GameScreenId);
    // Kept for comparison, because taking a new puzzle for the new day would show in the index.
    const int puzzle = WordBot::Game().ActiveDailyPuzzleIndex;
    bot.Solve(1);
    bot.Go("BackFromGame", UIScreenController::MainScreenId);
    // The time away is given in minutes, so this is a whole day.
    app.Relaunch(24 * 60);
    OpenWordGame(app);
    bot.Go("OnDailyPuzzleClicked", UIScreenController::GameScreenId);
    EXPECT_EQ(WordBot::Game().ActiveDailyPuzzleIndex, puzzle);
    EXPECT_EQ(std::ranges::count(WordBot::Game().ActiveBoardState->foundWords, true), 1);
    EXPECT_EQ(TextOf("Game/Title"), "DAILY PUZZLE");
}

TEST_F(SavedGame, ALevelWithoutItsBoardFileLeavesTheScreenAsItWas) {
    Driver app = Open(Fresh());
    Play(app);
    WordBot bot(app);
    bot.ShowsScreen(UIScreenController::MainScreenId);
    // The call reports the failure, and no board may be left active by it. The half second below
    // would show a change of screen that starts late.
    EXPECT_FALSE(WordBot::Game().StartLevel("Animals", 99));
    ExpectLoggedError("Could not load WordBoard with the boardId: Animals_99");
    app.Wait(0.5f);
    bot.ShowsScreen(UIScreenController::MainScreenId);
    EXPECT_EQ(WordBot::Game().ActiveBoardState, nullptr);
}

TEST_F(SavedGame, ASaveThatDoesNotReadIsKeptAsideAndTheGameStartsAfresh) {
    // The text breaks off inside the list. Its 9 hints are well formed, yet they must not be taken
    // over: the game starts with its usual 3.
    Driver app = Open("{\"currentHints\":9,\"savedBoardStates\":[");
    Play(app);
    EXPECT_EQ(WordBot::Game().CurrentHints, 3);
    // The bytes are kept unchanged under another name, so starting afresh does not destroy them.
    EXPECT_EQ(ReadFile(folder + "/save.dat.spoilt"), "{\"currentHints\":9,\"savedBoardStates\":[");
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    Progress read;
    // A new save in good order has taken the place of the broken one.
    EXPECT_TRUE(SaveFile::Read(SaveText(), read, 0));
    EXPECT_EQ(read.CurrentHints, 3);
}

TEST_F(SavedGame, ASelectionGrowsOnlyThroughNeighboursAndASelectionThatSpellsNothingIsDropped) {
    Progress progress = Fresh();
    progress.ActiveCategory = "Animals";
    progress.ActiveLevelIndex = 2; // three words of three letters: a full board of three by three
    Driver app = Open(progress);
    Play(app);
    WordBot bot(app);
    bot.Go("OnContinueButtonClicked", UIScreenController::GameScreenId);
    const LetterBoard& board = *WordBot::Game().letterBoard;
    ASSERT_EQ(board.BoardSize(), 3);
    // Letters are read from the board, so the checks do not depend on how the words are laid out.
    const auto letter = [&](int tile) { return std::string(1, board.TileAt(tile)->Letter); };
    const auto tile = [](int index) { return "LetterTile:" + std::to_string(index); };

    // Across the diagonal, from the top left over the centre to the bottom right.
    app.Down(tile(0));
    app.Move(tile(4));
    app.Move(tile(8));
    EXPECT_EQ(board.SelectedWord(), letter(0) + letter(4) + letter(8));
    EXPECT_EQ(TextOf("SelectedWord"), board.SelectedWord());
    app.Move(tile(4)); // back over a selected tile
    // Going back over a selected tile neither adds it a second time nor takes anything away.
    EXPECT_EQ(board.SelectedWord().size(), 3u);
    app.Up();
    app.Step();
    // Lifting the finger drops the letters, and the diagonal has found no word.
    EXPECT_EQ(board.SelectedWord(), "");
    EXPECT_EQ(std::ranges::count(WordBot::Game().ActiveBoardState->foundWords, true), 0);

    // Two columns away adds nothing, until the finger is over a neighbour again.
    app.Down(tile(0));
    app.Move(tile(2));
    // Tile 2 is in the same row as tile 0 but two columns away, so the selection does not jump
    // over tile 1.
    EXPECT_EQ(board.SelectedWord(), letter(0));
    app.Move(tile(1));
    EXPECT_EQ(board.SelectedWord(), letter(0) + letter(1));
    app.Up();
    // The line's pieces went back to their pool.
    app.Step();
    EXPECT_FALSE(IsShown("LineEnd"));
}

/// A word grid alone, on a strip 90 wide, with slots of 10.
void WireGrid(Node& scene) {
    Node& canvas = AddCanvas(scene);
    Node& strip = AddGroup(canvas, "Strip", {360, 640}, {90, 400});
    WordGrid& grid = strip.Add<WordGrid>();
    // Slots and tiles are given as functions that build a node, in place of ready-made objects to
    // copy.
    grid.tilePrefab = [](Node& parent) -> Node& { return AddGroup(parent, "Slot", {}, {10, 10}); };
    grid.tileContainer = strip;
    grid.letterTilePool = canvas.AddChild("Tiles").Add<NodePool>(
        [](Node& parent) -> Node& {
            Node& tile = AddGroup(parent, "Tile", {}, {10, 10});
            tile.Add<LetterTile>();
            return tile;
        },
        4);
    grid.tileSize = 10;
    grid.spaceBetweenLetters = 0;
    grid.spaceBetweenWords = 10;
    // Comes after the container, the pool and the sizes have been set, so that the grid starts
    // with all of them.
    grid.Initialize();
}

TEST(WordGrid, BreaksRowsAtTheStripsWidthAndHandsOutHintsWordByWord) {
    Driver app({.wire = WireGrid});
    WordGrid& grid = *Find<WordGrid>();
    BoardProgress board;
    board.words = {"CAT", "HORSE", "BIRD"};
    board.foundWords = {false, false, false};
    grid.Setup(board);
    // CAT takes 30, the gap 10 and HORSE 50, which fills the strip's 90 exactly and still counts
    // as fitting. BIRD would need another 50, so it starts the second row.
    EXPECT_EQ(grid.Rows(), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    // next carries the turn from one call to the other, while word and letter receive the place of
    // the hint. After the third word the turn comes round to the first.
    int next = 0, word = 0, letter = 0;
    for (int expected : {0, 1, 2, 0}) {
        ASSERT_TRUE(grid.DisplayNextHint(next, word, letter));
        EXPECT_EQ(word, expected);
    }
    EXPECT_EQ(letter, 1) << "the second turn shows each word's second letter";
    EXPECT_TRUE(grid.SlotsOf(0)[1].displayed);

    // The same grid is set up again with its single word already found, so there is nothing to
    // hint at and word and letter become -1.
    board.words = {"OX"};
    board.foundWords = {true};
    grid.Setup(board);
    EXPECT_FALSE(grid.DisplayNextHint(next, word, letter));
    EXPECT_EQ(word, -1);
    EXPECT_EQ(letter, -1);
}

TEST(WordGame, ShowsProgressAndTheWaitForTheNextDailyPuzzle) {
    // The grid itself is not used here; its scene merely supplies a canvas for the ring and the
    // label.
    Driver app({.wire = WireGrid});
    Node& canvas = *FindNode("Screen");
    Image& ring = AddBox(canvas, {});
    Label& text = AddLabel(canvas, "", {});
    // Percentages go to the nearest whole number: 66.7 becomes 67, and the tie at 12.5 goes to the
    // even 12. The ring keeps the share unrounded.
    for (const auto& [share, shown] : {std::pair(2 / 3.f, "67%"), {0.f, "0%"}, {0.125f, "12%"}, {1.f, "100%"}}) {
        SetProgress(ring, text, share);
        EXPECT_EQ(text.Text, shown);
        EXPECT_FLOAT_EQ(ring.Fill(), share);
    }
    // 3595 seconds are 59 minutes and 55 seconds. The next value is one second short of a day, and
    // a time already past shows zeros and no minus sign.
    EXPECT_EQ(FormatCountdown(3595), "00:59:55");
    EXPECT_EQ(FormatCountdown(86399), "23:59:59");
    EXPECT_EQ(FormatCountdown(-5), "00:00:00");
}

} // namespace
} // namespace chirpo::WordGame
