/*
 * Feeds scripts to RunScript on a fresh driver and checks the lines of JSON that come back.
 * Answers also checks the overall result and evens out the random folder name, so that the text of
 * two runs can be compared.
 */
#include "engine/base/text.h"
#include "tests/support/play.h"
#include "tools/driver/commands.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace chirpo {
namespace {

using testing::HasSubstr;

std::string Answers(const std::string& commands, bool succeeds) {
    Driver app;
    std::istringstream script(commands);
    std::ostringstream answers;
    EXPECT_EQ(RunScript(app, script, answers), succeeds) << answers.str();
    // Every run has a data folder of its own, which a message on the screen may name.
    return std::regex_replace(answers.str(), std::regex("/chirpo-\\w{6}/"), "/data/");
}

// The comment and the blank line get no answer, so five commands give five lines, and the last
// line break gives the empty sixth piece. Frame 1 is the one that the launch ran; the two failed
// commands before `state` added none.
TEST(Driver, AFailedCommandRunsNoFrameAndTheScriptGoesOn) {
    EXPECT_THAT(
        Split(Answers("# a comment\n\ntap Nothing\nwait soon\nstate\npref \"No such\"\nui # all\n", false), '\n'),
        testing::ElementsAre(HasSubstr("Nothing is not shown"), HasSubstr("\"ok\":false"),
                             HasSubstr("\"scene\":\"AgeGate\",\"frame\":1,"), HasSubstr("\"value\":null"),
                             HasSubstr("\"path\":\"Screen/StartGame\",\"kind\":\"button\""), ""));
}

TEST(Driver, TheSameCommandsGiveTheSameAnswers) {
    const std::string script = "load GameScene\nmonkey 30\nstate\nui\npref GameCoins\n";
    const std::string first = Answers(script, true), second = Answers(script, true);
    EXPECT_EQ(first.substr(first.find('\n')), second.substr(second.find('\n'))) << "the first line is a timing";
}

} // namespace
} // namespace chirpo
