#include "learning/wordgame/board_check.h"
#include "learning/wordgame/board_search.h"
#include "learning/wordgame/word_board_creator.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace chirpo::WordGame {
namespace {

using Words = std::vector<std::string>;

/// A word so long that the search for its path runs for many seconds: something to abort.
const Words kEndless = {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL"};

std::unique_ptr<WordBoard> Build(const Words& words, int seed = 3) {
    auto board = std::make_unique<WordBoard>();
    board->words = words;
    board->rand = Rng(seed);
    BuildBoard(*board, std::stop_source().get_token());
    return board;
}

std::vector<bool> UsedTiles(const WordBoard& board) {
    std::vector<bool> used;
    for (const WordTile& tile : board.wordTiles) used.push_back(tile.used);
    return used;
}

/// Keeps polling, as the frames would, until nothing is being built.
void PollUntilIdle(WordBoardCreator& creator) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!creator.CurrentlyCreatingBoards().empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        creator.Update();
    }
    ASSERT_TRUE(creator.CurrentlyCreatingBoards().empty());
}

TEST(WordBoardMaker, ShapesTheBoardFromTheLetterCountAndPlacesEveryWord) {
    const auto nine = Build({"CAT", "DOG", "PIG"});
    EXPECT_EQ(nine->size, 3);
    EXPECT_EQ(UsedTiles(*nine), std::vector<bool>(9, true));

    for (int seed = 0; seed < 20; ++seed) {
        const auto ten = Build({"DUCK", "LAMB", "OX"}, seed);
        ASSERT_EQ(ten->size, 4);
        const std::vector<bool> used = UsedTiles(*ten);
        for (int i = 0; i < 16; ++i)
            if (i / 4 < 3 && i % 4 < 3) {
                EXPECT_TRUE(used[i]) << i;
            }
        EXPECT_FALSE(used[15]) << "the bottom right corner is never used";
        EXPECT_EQ(std::ranges::count(used, true), 10);
        EXPECT_EQ(ten->boardState, BoardState::DoneSuccess);
        EXPECT_EQ(CheckBoard(*ten), std::nullopt);
    }

    const auto square = Build({"FROG"});
    EXPECT_EQ(square->size, 2);
    EXPECT_EQ(CheckBoard(*square), std::nullopt) << "four mutually neighbouring tiles spell it";
    EXPECT_EQ(Build({})->boardState, BoardState::DoneSuccess);
}

TEST(WordBoardMaker, GivesTheSameBoardForTheSameSeed) {
    const Words words = {"TIGER", "ZEBRA", "PANDA", "SNAKE"};
    const std::string once = Utilities::WriteWordBoard(*Build(words, 11));
    EXPECT_EQ(Utilities::WriteWordBoard(*Build(words, 11)), once);
    std::set<std::string> seen;
    for (int seed = 0; seed < 10; ++seed) seen.insert(Utilities::WriteWordBoard(*Build(words, seed)));
    EXPECT_GT(seen.size(), 1u) << "another seed searches in another order";
}

TEST(WordBoardMaker, PacksWordsIntoRegionsThatTheyFillExactly) {
    // The last region is filled first, each region's words are placed last assigned first.
    EXPECT_EQ(Regions::Pack({3, 4}, {3, 4}), (std::vector<std::vector<int>>{{0}, {1}}));
    EXPECT_EQ(Regions::Pack({5}, {2, 3}), (std::vector<std::vector<int>>{{1, 0}}));
    EXPECT_EQ(Regions::Pack({3, 4}, {3, 3}), std::nullopt);
    EXPECT_EQ(Regions::Pack({2, 2, 2}, {2, 4}), std::nullopt);
    EXPECT_EQ(Regions::Pack({4}, {2, 1, 1}), (std::vector<std::vector<int>>{{2, 1, 0}}));
}

TEST(WordBoardMaker, JoinsRegionsThatTouchOnlyAtACorner) {
    // Region 1 holds the centre and the tile left of it; region 2 touches the centre only at its lower right.
    std::vector<WordTile> tiles(9);
    for (int i : {3, 4}) tiles[i].region = 1;
    tiles[8].region = 2;
    Regions::Merge(tiles, 3, 4);
    EXPECT_EQ(tiles[8].region, 1);

    // Four regions around a centre of its own make it a crossroad, and each pair of them a way to group them.
    std::vector<WordTile> cross(9);
    const int regions[9] = {1, 5, 2, 5, 5, 5, 3, 5, 4};
    for (int i = 0; i < 9; ++i) cross[i].region = regions[i];
    EXPECT_TRUE(Regions::IsCrossroad(cross, 3, 4));
    EXPECT_EQ(Regions::Groupings(cross, 3).size(), 6u);
}

TEST(WordBoardMaker, RefusesAnIdThatIsBeingBuilt) {
    WordBoardCreator creator;
    EXPECT_TRUE(creator.StartCreatingBoard("Long_0", kEndless, 1, {}));
    EXPECT_FALSE(creator.StartCreatingBoard("Long_0", {"CAT"}, 1, {}));
    ExpectLoggedError("\"Long_0\" already exist");
    EXPECT_EQ(creator.CurrentlyCreatingBoards(), Words{"Long_0"});
    creator.AbortBoardCreation("Long_0");
    EXPECT_FALSE(creator.IsCreatingBoard("Long_0"));
    creator.AbortBoardCreation("Long_0"); // only a warning
}

TEST(WordBoardMaker, BuildsManyBoardsAtOnceAndDropsTheAbortedOnes) {
    std::map<std::string, BoardState> finished;
    {
        WordBoardCreator creator;
        const auto keep = [&finished](WordBoard& board) { finished[board.id] = board.boardState; };
        for (int i = 0; i < 24; ++i) {
            const std::string id = "Board_" + std::to_string(i);
            const Words words = i % 3 == 0 ? kEndless : Words{"HORSE", "SHEEP", "MOUSE", "CAMEL"};
            ASSERT_TRUE(creator.StartCreatingBoard(id, words, keep, i, WordBoardCreator::kNeverRestart));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (int i = 0; i < 24; i += 3) creator.AbortBoardCreation("Board_" + std::to_string(i));
        creator.AbortBoardCreation("Board_1"); // finished or not, it is dropped
        PollUntilIdle(creator);

        // A board that runs past its restart time begins again; one that is quicker hands its result over.
        creator.StartCreatingBoard("Restarting", kEndless, keep, 2, 0);
        creator.StartCreatingBoard("Endless", kEndless, keep, 3, WordBoardCreator::kNeverRestart);
        for (int frame = 0; frame < 20; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            creator.Update();
        }
        EXPECT_TRUE(creator.IsCreatingBoard("Restarting"));
    } // and destroying the creator stops what is still running

    EXPECT_EQ(finished.size(), 15u);
    for (const auto& [id, state] : finished) {
        const int i = std::stoi(id.substr(6));
        EXPECT_TRUE(i % 3 != 0 && i != 1) << id << " was aborted";
        EXPECT_EQ(state, BoardState::DoneSuccess) << id;
    }
}

TEST(WordBoardMaker, HandsOverTheResultOfAWorkerThatFinishedAfterAskingForARestart) {
    WordBoardCreator creator;
    std::optional<int> seed;
    creator.StartCreatingBoard(
        "Quick", {"CAT", "DOG"}, [&](WordBoard& board) { seed = board.randSeed; }, 42, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    creator.Update();
    EXPECT_EQ(seed, 42);
}

TEST(WordBoardCheck, FindsBoardsThatCanLeaveAChildStuck) {
    const auto read = [](const std::string& line) { return Utilities::ParseWordBoard(line); };
    // C A T / D O G, side by side: sound.
    EXPECT_EQ(CheckBoard(*read("A_0,3,CAT_DOG,11C11A11T11D11O11G00-00-00-")), std::nullopt);
    // "EAR" lies inside "HEART": once it is traced there, "HEART" cannot be.
    const auto inside = CheckBoard(*read("A_0,3,HEART_EAR,11H11E11A11E11A11R11R11T00-"));
    ASSERT_TRUE(inside);
    EXPECT_NE(inside->find("cannot be traced"), std::string::npos);
    // A word twice, a letter too many and a letter too few are refused outright.
    EXPECT_TRUE(CheckBoard(*read("A_0,2,CAT_CAT,11C11A11T00-")));
    EXPECT_TRUE(CheckBoard(*read("A_0,2,CATS,11C11A11T00-")));
    EXPECT_TRUE(CheckBoard(*read("A_0,2,CA,11C11A11T00-")));
}

} // namespace
} // namespace chirpo::WordGame
