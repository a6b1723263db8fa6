/*
 * Checks the path from level text to usable data: FastStringReader splits lines, TokensOf splits
 * cells, Codes turns tokens into numbers, and Levels stores shots, type, target and board. The
 * header has to be loaded before the board, because its type sets G::rows, which then sizes and
 * limits the board. Malformed text throws, while ValidateLevel returns a list of rule violations
 * instead. The last tests apply those rules to the twenty levels in the assets.
 */
#include "bubble/board/constants.h"
#include "bubble/board/levels.h"
#include "engine/base/assets.h"

#include <gtest/gtest.h>

#include <set>

namespace chirpo::BubbleShooter {
namespace {

struct BubbleLevels : testing::Test {
    // Headers of type 4 set the shared G::rows to 11 and one test sets it to 2; 250 is put back
    // for whatever runs next.
    void TearDown() override { G::rows = 250; }
};

TEST_F(BubbleLevels, HeaderSetsShotsTypeTargetAndTheBoardHeight) {
    // The second line is labelled Shots, yet its number becomes the game type: lines are read by
    // position, not by label.
    Levels::LoadShootBull("30\nShots 2\nTarget 5");
    EXPECT_EQ(int(CommonDataBubble::max_bull_number), 30);
    EXPECT_EQ(int(CommonDataBubble::current_bull_number), 30);
    EXPECT_EQ(int(CommonDataBubble::current_game_type), 2);
    EXPECT_EQ(int(CommonDataBubble::current_target_quliity), 5);
    // With no fourth line the cluster kind is 0.
    EXPECT_EQ(int(CommonDataBubble::current_game_addType), 0);
    EXPECT_EQ(G::rows, 250);

    Levels levels;
    // Spaces after a number, runs of spaces and carriage returns are accepted.
    Levels::LoadShootBull("30 \r\nType   4\r\nTarget 5\r\nAdd 2\r\n");
    EXPECT_EQ(G::rows, 11);
    EXPECT_EQ(int(CommonDataBubble::current_game_addType), 2);
    levels.LoadLevel("1 2 3");
    ASSERT_NE(levels.GetLevel(0), nullptr);
    // The text has one row of three cells, but the level takes its height from G::rows and is
    // always 11 wide.
    EXPECT_EQ(levels.GetLevel(0)->rows, 11);
    EXPECT_EQ(levels.GetLevel(0)->cols, 11);
    EXPECT_EQ(levels.GetLevel(1), nullptr);
}

TEST_F(BubbleLevels, MalformedHeadersAreErrorsThatNameTheFileAndLine) {
    // In turn: no target line, a space before the shot count, a label without a value, a word for
    // a number, and an empty text. A leading space is refused although a trailing one is accepted.
    for (const char* text :
         {"30\nType 2", " 30\nType 2\nTarget 5", "30\nType\nTarget 5", "30\nType 2\nTarget five", ""}) {
        EXPECT_THROW(Levels::LoadShootBull(text, "leveldatashoot9"), LevelFileError) << text;
    }
    try {
        Levels::LoadShootBull("30\nType 2\nTarget x5", "leveldatashoot9");
    } catch (const LevelFileError& error) {
        // Lines are counted from 1 and the offending token is quoted whole.
        EXPECT_STREQ(error.what(), "leveldatashoot9 line 3: \"x5\" is not a whole number");
    }
}

TEST_F(BubbleLevels, TokensCollapseAnyRunOfSpacesButNotTabs) {
    EXPECT_EQ(TokensOf("  1      2 3  "), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(TokensOf("1" + std::string(20, ' ') + "2"), (std::vector<std::string>{"1", "2"}));
    // A line of spaces alone gives one empty token, not an empty list.
    EXPECT_EQ(TokensOf("     "), (std::vector<std::string>{""}));
    EXPECT_EQ(TokensOf("1\t2"), (std::vector<std::string>{"1\t2"}));
}

TEST_F(BubbleLevels, BoardRowsAreLinesAndTheLastLineFeedAddsNoRow) {
    Levels levels;
    levels.LoadLevel("1 - 105\r\n2\n\n3\n");
    // The text has four rows, 0 to 3, because the blank line counts as row 2; rowsInData is one
    // less than that. The cluster loader's rowsMoveData differs: three rows give 3.
    EXPECT_EQ(G::rowsInData, 3);
    const LevelData& level = *levels.GetLevel(0);
    EXPECT_EQ(level.data(0, 0), "1");
    EXPECT_EQ(level.data(0, 2), "105");
    // A cell past the end of its line reads as "-", while the blank line's first cell reads as an
    // empty string. Both decode to 0.
    EXPECT_EQ(level.data(0, 3), "-");
    EXPECT_EQ(level.data(2, 0), "");
    EXPECT_EQ(level.data(3, 0), "3");
    EXPECT_EQ(Codes::CharToType(level.data(0, 2)), 5);

    EXPECT_THROW(levels.LoadLevel("1 1 1 1 1 1 1 1 1 1 1 1"), LevelFileError);
    // The limit is whatever G::rows holds at the moment of loading.
    G::rows = 2;
    EXPECT_THROW(levels.LoadLevel("1\n1\n1"), LevelFileError);
}

TEST_F(BubbleLevels, CodesOfTokens) {
    // 150 loses its 100, as 105 does above, while 100 and 201 are kept as they are.
    EXPECT_EQ(Codes::CharToType("150"), 50);
    EXPECT_EQ(Codes::CharToType("201"), 201);
    EXPECT_EQ(Codes::CharToType("100"), 100);
    EXPECT_EQ(Codes::CharToType("-"), 0);
    EXPECT_EQ(Codes::CharToType(""), 0);
    EXPECT_THROW(Codes::CharToType("x"), std::invalid_argument);
    // The whole token has to be a number; std::stoi by itself would accept this one as 3.
    EXPECT_THROW(Codes::CharToType("3a"), std::invalid_argument);
}

TEST(BubbleReader, ReadsLinesCharactersAndRefusesOnceClosed) {
    FastStringReader reader{std::string("ab\r\ncd\ref")};
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(reader.Read(), 'a');
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    // The carriage return and line feed are consumed together as one line end, so the next read
    // starts at c.
    EXPECT_EQ(line, "b");
    char buffer[4] = {};
    // The arguments are buffer, size, start and count. Characters are copied raw, so the carriage
    // return arrives as the third, and buffer[0] is not written.
    EXPECT_EQ(reader.Read(buffer, 4, 1, 3), 3);
    EXPECT_EQ(std::string(buffer + 1, 3), "cd\r");
    // 2 + 3 runs past the 4 characters of the buffer. This refused read and the next two consume
    // nothing, which is why "ef" is still left for ReadToEnd.
    EXPECT_THROW(reader.Read(buffer, 4, 2, 3), std::invalid_argument);
    EXPECT_THROW(reader.Read(buffer, 4, -1, 1), std::out_of_range);
    EXPECT_THROW(reader.Read(nullptr, 4, 0, 1), std::invalid_argument);
    EXPECT_EQ(reader.ReadToEnd(), "ef");
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_FALSE(reader.ReadLine(line));
    reader.Close();
    EXPECT_THROW(reader.Peek(), std::logic_error);
    // The cast selects the constructor that takes a C string.
    EXPECT_THROW(FastStringReader(static_cast<const char*>(nullptr)), std::invalid_argument);
}

TEST(BubbleLevelRules, ASoundLevelPassesAndEachBrokenRuleIsNamed) {
    EXPECT_EQ(ValidateLevel(1, "30\nType 2\nTarget 5", "1 1 2 2 3 3 - - - - -\n1 2 3 4 5 6 7 8 1 2"),
              std::vector<std::string>{});
    const struct {
        const char* header;
        const char* board;
        const char* says;
    } cases[] = {
        {"30\nType 8\nTarget 5", "1", "game type 8"},
        {"0\nType 2\nTarget 5", "1", "0 shots"},
        {"30\nType 2\nTarget 0", "1", "target 0"},
        {"30\nType 2\nTarget 5\nAdd 3", "1", "moving-cluster kind 3"},
        {"30\nType 2\nTarget 5", "1\n-\n1", "line 2: an empty row"},
        {"30\nType 2\nTarget 5", "1\n1 1 1 1 1 1 1 1 1 1 1", "beyond the row's 10 cells"},
        {"30\nType 2\nTarget 5", "1 16", "16 is no bubble"},
        {"30\nType 2\nTarget 5", "1 x", "not a bubble code"},
        {"30\nType 2\nTarget 5", "- -", "no bubble on the board"},
        {"30\nType 4\nTarget 5", "1 2 3", "without its centre piece 53"},
        {"30\nType 7\nTarget 5", "1 2 53", "without its centre piece 50"},
        {"30\nType 2", "1", "at least 3"},
        {"30\nType 2\nTarget 12", "1", "more than the 11 cells"},
        {"30\nType 3\nTarget 2", "1 51", "only 1 to rescue"},
        {"30\nType 6\nTarget 1", "1 51 1", "never goes"},
        {"30\nType 6\nTarget 1", "1 61 1", "61 in the top row"},
        {"30\nType 7\nTarget 1", "1 36 50", "36 cannot turn"},
        {"30\nType 4\nTarget 1", "1 44 53", "44 cannot turn"},
        {"30\nType 3\nTarget 1", "1 51 41 1", "would freeze the rescue 51"},
        {"30\nType 3\nTarget 1", "1 1 58 58 1\n1 1 55 1\n1 45 1", "would freeze the rescue 58"},
        {"30\nType 2\nTarget 1", "1 1 58 1 1\n1 1 55 1", "lacks its 58 in line 1 column 3"},
        {"30\nType 2\nTarget 1", "1 1 1 1 92", "lacks its 91"},
        {"30\nType 2\nTarget 1", "1 1 1 1\n1 1 1 69", "lacks its 70"},
    };
    for (const auto& c : cases) {
        // Level 3 here, level 1 for the guide colour check at the end of the test.
        const std::vector<std::string> problems = ValidateLevel(3, c.header, c.board);
        ASSERT_EQ(problems.size(), 1u) << c.says;
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(ValidateLevel(3, "30\nType 7\nTarget 5", "1 2 50").empty());
    EXPECT_TRUE(ValidateLevel(3, "30\nType 2\nTarget 5", "1 51 41 1").empty()) << "rescues are not counted here";
    // The 42 erupts to the right and the 51 stands on its left.
    EXPECT_TRUE(ValidateLevel(3, "30\nType 3\nTarget 1", "1 51 1 1 1 42").empty()) << "its line runs away";
    EXPECT_EQ(ValidateLevel(1, "30\nType 2\nTarget 5", "1 2\n1 2\n1 2").size(), 1u) << "no guide colour low down";
}

TEST(BubbleLevelRules, TheTwentyLevelsShowEverySpecial) {
    // On the main boards or in the moving clusters.
    std::set<int> shown;
    for (int number = 1; number <= 20; ++number)
        for (const std::string& file :
             {Levels::BoardName(number), "data/bubble/leveldataadd" + std::to_string(number) + ".txt"}) {
            // Just two of the twenty levels have a cluster file, so a missing one is normal.
            if (!Assets::Exists(file)) continue;
            FastStringReader reader{std::string(Assets::Read(file))};
            for (std::string line; reader.ReadLine(line);)
                for (const std::string& token : TokensOf(line)) shown.insert(Codes::CharToType(token));
        }
    for (int code = 15; code <= 208; ++code) {
        // A token such as 150 decodes to 50 and counts for that code, so codes 100 to 200 are not
        // looked for.
        if (!Codes::IsKnown(code) || code == 80 || (code > 99 && code < 201)) continue;
        EXPECT_TRUE(shown.contains(code)) << code << " is on no level";
    }
}

TEST(BubbleLevelRules, EveryShippedLevelKeepsTheRules) {
    for (int number = 1; number <= 20; ++number) {
        // Stops the test at a missing file, before Read is asked for it.
        ASSERT_TRUE(Assets::Exists(Levels::HeaderName(number)) && Assets::Exists(Levels::BoardName(number))) << number;
        EXPECT_EQ(
            ValidateLevel(number, Assets::Read(Levels::HeaderName(number)), Assets::Read(Levels::BoardName(number))),
            std::vector<std::string>{});
    }
}

} // namespace
} // namespace chirpo::BubbleShooter
