/*
 * Runs the built-in chatbot through its window and through bare instances, checking what it keeps
 * in the stored facts under Brain-Graphmaster. InitBot has to come before a question, and again
 * after a relaunch. The facts outlive the app, while a failed build or damaged facts must neither
 * destroy them nor stop the bot.
 */
#include "chat/chatbot_mobile_web.h"

#include "platform/prefs.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

ChatWindowExampleMobileWeb& Window() { return *ChatWindowExampleMobileWeb::Instance(); }

} // namespace

TEST(ChatbotMobileWeb, TheChildsNameIsRememberedTheNextDay) {
    Driver app({.wire = [](Node&) {}});
    Window().InitBot();
    EXPECT_NE(Window().SendQuestionToRobot("my name is sam").find("Sam"), std::string::npos);
    app.Relaunch(24 * 60);
    Window().InitBot();
    const std::string answer = Window().SendQuestionToRobot("what is my name");
    EXPECT_NE(answer.find("Your name is Sam"), std::string::npos) << answer;
    EXPECT_NE(Prefs::GetString("Brain-Graphmaster").find("Sam"), std::string::npos);
}

TEST(ChatbotMobileWeb, ASecondBuildAnswersAsTheFirstDid) {
    Driver app({.wire = [](Node&) {}});
    Window().InitBot();
    const std::string first = Window().SendQuestionToRobot("hello");
    Window().InitBot();
    EXPECT_EQ(Window().SendQuestionToRobot("hello"), first);
    // Two InitBot calls each append one document per file, so the list holds twice as many
    // documents as there are files.
    EXPECT_EQ(Window().aimlXmlDocumentList.size(), 2 * Window().aimlFiles.size()) << "the lists are never cleared";
}

TEST(ChatbotMobileWeb, AFailedBuildNeverOverwritesWhatWasLearnt) {
    Driver app({.wire = [](Node&) {}});
    const std::string learnt = R"(<root><item name="name" value="Sam"/></root>)";
    Prefs::SetString("Brain-Graphmaster", learnt);
    ChatbotMobileWeb bot;
    // The settings break off inside a tag, so parsing throws and the bot stays unbuilt. SaveBrain
    // must then leave the stored facts as they were.
    EXPECT_THROW(bot.LoadSettings("<root><item", "", "", "", "", "", ""), std::exception);
    bot.SaveBrain();
    EXPECT_EQ(Prefs::GetString("Brain-Graphmaster"), learnt);

    Prefs::SetString("Brain-Graphmaster", "not xml");
    ChatbotMobileWeb damaged;
    damaged.LoadBrain();
    EXPECT_TRUE(damaged.IsBuilt()) << "damaged facts leave the defaults";
    EXPECT_TRUE(damaged.myUser.predicates.empty());
}

} // namespace chirpo
