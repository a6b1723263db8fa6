/*
 * Pins down the text a saved word game becomes and what reading it gives back. One half-played
 * board serves both the format check and the round trip, where the output of Write goes into Read
 * and the two Progress values must be equal. The date helpers are checked alongside because the
 * save keeps a day, not a time. The last test feeds hand-written text to the reader, to tell what
 * is dropped piece by piece from what fails the whole read.
 */
#include "learning/wordgame/save_file.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace chirpo::WordGame {
namespace {

using namespace std::string_literals;

BoardProgress TwoWords() {
    const auto board = Utilities::ParseWordBoard("Animals_0,3,CAT_DOG,11T11A00-11D11C00-11O11G00-");
    BoardProgress progress = NewBoardProgress(*board);
    // Word 1 is DOG, and tiles 3, 6 and 7 hold its D, O and G, so the found word and the found
    // tiles agree.
    progress.foundWords[1] = true;
    progress.tileStates[3] = progress.tileStates[6] = progress.tileStates[7] = TileState::Found;
    progress.hintLettersShown = {{0, 0}};
    progress.nextHintIndex = 1;
    return progress;
}

TEST(WordGameSave, WritesTheGamesOwnFormatAndReadsItBackEqual) {
    const BoardProgress board = TwoWords();
    // The s suffix keeps the literal's full length: an unused tile's letter is a raw zero
    // character, at which a plain C string would end. In tileStates the found D is 1, the unfound
    // T is 2 and an unused tile is 0.
    EXPECT_EQ(SaveFile::ConvertToJsonString(SaveFile::ConvertBoardStateToJson(board)),
              "{\"wordBoardId\":\"Animals_0\",\"wordBoardSize\":3,\"nextHintIndex\":1,"
              "\"words\":[\"CAT\",\"DOG\"],\"foundWords\":[False,True],\"tileStates\":[2,2,0,1,2,0,1,1,0],"
              "\"tileLetters\":[\"T\",\"A\",\"\0\",\"D\",\"C\",\"\0\",\"O\",\"G\",\"\0\"],"
              "\"hintLetters\":[\"0,0\"]}"s);

    Progress progress;
    progress.CurrentHints = 3;
    EXPECT_EQ(SaveFile::Write(progress),
              "{\"currentHints\":3,\"activeCategory\":\"\",\"activeLevelIndex\":0,\"ActiveDailyPuzzleIndex\":-1,"
              "\"NextDailyPuzzleAt\":\"19700101\",\"LevelsToCompleteBeforeAd\":0,\"savedBoardStates\":[],"
              "\"completedLevels\":[]}");

    progress.ActiveCategory = "Animals";
    progress.SavedBoardStates["Animals_0"] = board;
    progress.CompletedLevels = {{"Food_0", true}, {"Daily_Puzzle_2", true}};
    progress.NextDailyPuzzleAt = *ParseDate("20240105");
    Progress read;
    ASSERT_TRUE(SaveFile::Read(SaveFile::Write(progress), read, 0));
    EXPECT_EQ(read, progress);
}

TEST(WordGameSave, KeepsTheDayOfTheNextDailyPuzzleAlone) {
    const LocalTime evening = *ParseDate("20240105") + 18 * 3600 + 30 * 60;
    EXPECT_EQ(FormatDate(evening), "20240105");
    EXPECT_EQ(NextMidnight(evening), *ParseDate("20240106"));
    EXPECT_EQ(NextMidnight(*ParseDate("20241231") + 86399), *ParseDate("20250101"));
    // Shape alone is not enough: 20241305 has eight digits but a 13th month, and 20240230 names a
    // day that even a leap year lacks.
    for (const char* wrong : {"", "2024015", "20241305", "20240230", "2024-1-5", "yesterday"})
        EXPECT_EQ(ParseDate(wrong), std::nullopt) << wrong;

    Progress read;
    ASSERT_TRUE(SaveFile::Read("{\"NextDailyPuzzleAt\":\"31 December\"}", read, 1234));
    EXPECT_EQ(read.NextDailyPuzzleAt, 1234) << "a date that does not read is now, as an empty one is";
}

TEST(WordGameSave, ReadsLenientlyAndDropsOnlyWhatIsSpoilt) {
    Progress read;
    // Missing keys read as nothing; a record without its next hint reads it as 0; other keys are ignored.
    ASSERT_TRUE(SaveFile::Read(
        "{ \"currentHints\" : 2, \"savedBoardStates\" : [{\"wordBoardId\":\"Food_0\",\"wordBoardSize\":2,"
        "\"words\":[\"PIE\"],\"foundWords\":[false],\"tileStates\":[2,2,2,0],\"tileLetters\":[\"P\",\"I\",\"E\",\"-\"],"
        "\"colour\":\"red\"}, {\"wordBoardId\":\"Food_1\",\"wordBoardSize\":3,\"words\":[\"EGG\"],\"foundWords\":[],"
        "\"tileStates\":[2],\"tileLetters\":[\"E\"]}, 7] }",
        read, 0));
    EXPECT_EQ(read.CurrentHints, 2);
    ASSERT_EQ(read.SavedBoardStates.size(), 1u) << "the record whose sizes do not match its board is dropped alone";
    EXPECT_EQ(read.SavedBoardStates["Food_0"].nextHintIndex, 0);
    // With its key missing the index reads as 0, not as the -1 that a fresh Progress writes.
    EXPECT_EQ(read.ActiveDailyPuzzleIndex, 0);
    EXPECT_TRUE(read.CompletedLevels.empty());

    for (const char* spoilt : {"", "{", "{\"currentHints\":3", "[1,2]", "True", "{\"a\":1}x", "\0\0\0"})
        EXPECT_FALSE(SaveFile::Read(spoilt, read, 0)) << spoilt;
    // The brackets balance, so it is the depth of 100 that gets this text refused.
    std::string deep(100, '[');
    EXPECT_FALSE(SaveFile::Parse(deep + std::string(100, ']')));
}

} // namespace
} // namespace chirpo::WordGame
