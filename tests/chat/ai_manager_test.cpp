/*
 * Plays the chat brain through presses, prompts, replies and stops in a small hand-built scene,
 * then checks its state, its indicators and the texts of its bubbles. Wire builds that scene for
 * the Driver, and the tests read it back through Brain() and Texts(), which look at the live scene
 * on each call instead of keeping references. Replies are either given by the offline chatbot or
 * pushed in directly with AddMessagePrefab. The last two tests need no brain: they build scenes of
 * their own to check how bubbles take their size from their text and how level bars follow the
 * microphone levels.
 */
#include "chat/ai_manager.h"
#include "chat/get_open_ai_chat.h"
#include "engine/audio/microphone.h"
#include "engine/scene/scenes.h"
#include "kit/widgets.h"
#include "platform/prefs.h"
#include "tests/support/play.h"

#include <set>

namespace chirpo {
namespace {

using Chat::AIManager;
using AIState = ChatBrain::AIState;

/// The chat brain with a message list and its indicators, but no services: questions go unanswered until a test
/// answers them as the chat service would.
class ChatBrainTest : public testing::Test {
protected:
    // Static because it is handed to the Driver while the fixture's own members are still being
    // initialised.
    static void Wire(Node& scene) {
        Node& canvas = AddCanvas(scene);
        auto& brain = scene.AddChild("ChatObject").Add<AIManager>();
        brain.canShowMessage = true;
        ScrollList& list = AddScrollList(canvas, "Messages", {360, 640}, {600, 600});
        brain.Content = list.Content;
        brain.Scrollrect = list;
        // Both speakers share one maker, so tests can tell bubbles apart by text and order only.
        // Just the label is set on the message: no background, foreground or voice button.
        brain.MessagePrefabME = brain.MessagePrefabAI = [](Node& parent) -> Node& {
            Node& bubble = AddGroup(parent, "Bubble", {}, {400, 100});
            bubble.Add<Message>().textComponent = AddLabel(bubble, "", {});
            return bubble;
        };
        for (const char* name : {"ButtonTalk", "Info_Thinking", "Info_TalkWaiting", "Info_TalkRunning"})
            AddGroup(canvas, name);
        brain.ButtonTalk = canvas.Child("ButtonTalk");
        brain.Info_Thinking = canvas.Child("Info_Thinking");
        brain.Info_TalkWaiting = canvas.Child("Info_TalkWaiting");
        brain.Info_TalkRunning = canvas.Child("Info_TalkRunning");
        brain.Panel_Prompt = AddGroup(canvas, "Panel_Prompt");
        brain.Prompts = {
            {.PromptType = "Animals", .PromptTerm = {"Prompt_Normal_1", "Prompt_Normal_2", "Prompt_Normal_3"}},
            {.PromptType = "Solo", .PromptTerm = {"Prompt_Play_1"}}};
        // The link goes both ways: the brain asks through AIChat, and the answer finds its way
        // back through manager.
        auto& answers = brain.Self().Add<Chat::GetOpenAIChat>();
        answers.manager = brain;
        brain.AIChat = answers;
    }

    // The first scene's chat object has a brain of its own, which the client would find first.
    void SetUp() override { Brain().AIChat->manager = Brain(); }
    // The lookup is dereferenced unchecked, so the scene must hold an AIManager whenever this is
    // called.
    AIManager& Brain() { return *Scenes::Root().GetInChildren<AIManager>(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Every child of Content must carry a Message, since the result of Get is not checked.
        for (Node* bubble : Brain().Content->Children()) texts.push_back(bubble->Get<Message>()->textMessage);
        return texts;
    }

    Driver app{{.ads = false, .wire = Wire}};
};

TEST_F(ChatBrainTest, AShortPressSendsNothingAndALongOneIsCutAtNineteenSeconds) {
    Brain().StartRecoed();
    EXPECT_EQ(Brain().CurrentState(), AIState::Record);
    app.Wait(0.8f);
    Brain().EndRecord();
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    EXPECT_TRUE(Brain().ButtonTalk->IsActive());
    EXPECT_FALSE(Brain().Info_TalkRunning->IsActive());

    Brain().StartRecoed();
    // 18.9 s is just inside the limit, and 18.9 + 0.2 = 19.1 s is just past it. EndRecord is not
    // called this time, so the recording has to end without a release.
    app.Wait(18.9f);
    EXPECT_TRUE(Microphone::IsRecording());
    app.Wait(0.2f);
    EXPECT_FALSE(Microphone::IsRecording());
    // There is no upload here, so the recording takes the recognition-error path back to waiting.
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    EXPECT_TRUE(Brain().ButtonTalk->IsActive());
}

TEST_F(ChatBrainTest, HeardNothingOrFailedToHearReturnsToWaitingWithNoIndicatorLeft) {
    for (const bool isError : {false, true}) {
        // No recording led here, so the waiting state is set by hand. Both widgets start opposite
        // to what is expected below, so neither pass of the loop can succeed on values left from
        // before.
        Brain().CurrentState(AIState::WatingAudioToText);
        Brain().Info_TalkWaiting->SetActive(true);
        Brain().ButtonTalk->SetActive(false);
        Brain().SendMessageByAudio(isError ? "timed out" : "", isError);
        EXPECT_EQ(Brain().CurrentState(), AIState::Null);
        EXPECT_FALSE(Brain().Info_TalkWaiting->IsActive());
        EXPECT_TRUE(Brain().ButtonTalk->IsActive());
        EXPECT_TRUE(Texts().empty()) << "an error text is never shown";
    }
}

TEST_F(ChatBrainTest, AReleaseWithoutARecordingReturnsToWaiting) {
    Brain().StartRecoed();
    // The microphone is stopped behind the brain's back, so EndRecord comes when nothing is being
    // recorded.
    Microphone::Stop();
    Brain().EndRecord();
    EXPECT_EQ(Brain().CurrentState(), AIState::Null);
    EXPECT_TRUE(Brain().ButtonTalk->IsActive());
}

TEST_F(ChatBrainTest, QuestionsAndAnswersBecomeBubblesAndTheFiftyFirstPushesOutTheOldest) {
    // Compared as a difference, because the stored count need not start at zero.
    const int before = Prefs::GetInt(AIManager::kMessageCount);
    Brain().SendMessageByPrompt("hello");
    EXPECT_EQ(Brain().CurrentState(), AIState::WatingText);
    EXPECT_TRUE(Brain().Info_Thinking->IsActive());
    EXPECT_FALSE(Brain().ButtonTalk->IsActive());
    // The offline chatbot answers, and the pet speaks the answer.
    ASSERT_TRUE(app.Until([&] { return Texts().size() == 2; }, 10));
    EXPECT_EQ(Texts().front(), "hello");
    EXPECT_FALSE(Texts().back().empty());
    EXPECT_FALSE(Brain().Info_Thinking->IsActive());
    EXPECT_TRUE(Brain().ButtonTalk->IsActive());
    Brain().AddMessagePrefab("Alpha", "hi\nthere", false);
    // Three bubbles exist by now, yet the stored count has risen by only one.
    EXPECT_EQ(Prefs::GetInt(AIManager::kMessageCount), before + 1);

    // An error reply is spoken but never shown.
    Brain().AddMessagePrefab("Alpha", "no network", true);
    EXPECT_EQ(Texts().size(), 3u);

    // 3 + 48 = 51 bubbles, one over the limit of 50. "hello" drops out, so "hi\nthere" moves from
    // index 2 to index 1, and the last text is "47".
    for (int i = 0; i < 48; ++i) Brain().AddMessagePrefab("Alpha", std::to_string(i), false);
    app.Step();
    EXPECT_EQ(Texts().size(), 50u);
    EXPECT_EQ(Texts()[1], "hi\nthere");
    EXPECT_EQ(Texts().back(), "47");
}

TEST_F(ChatBrainTest, ASecondQuestionReplacesThePendingOneSoNoAnswerLandsUnderTheWrongQuestion) {
    Brain().SendMessageByPrompt("what is your name");
    Brain().SendMessageByPrompt("tell me a joke");
    // A fixed wait, not Until: it must leave time for an unwanted fourth bubble, where Until would
    // return at the third. The three expected are both questions and a single answer.
    app.Wait(5);
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(Texts()[1], "tell me a joke");
    EXPECT_EQ(Texts()[2].find("Chirpo"), std::string::npos) << Texts()[2];
}

TEST_F(ChatBrainTest, AStoppedChatIgnoresLateResults) {
    Brain().SendMessageByPrompt("hello");
    // Stop is not the same as Null: a reply or a recognised text that arrives in Stop adds no
    // bubble and does not move the state on.
    Brain().StopChat(true);
    Brain().AddMessagePrefab("Alpha", "late", false);
    Brain().SendMessageByAudio("also late", false);
    EXPECT_EQ(Brain().CurrentState(), AIState::Stop);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"hello"}));
}

TEST_F(ChatBrainTest, PromptsNeverRepeatAndASetOfOneReusesItsPrompt) {
    Brain().SelectPrompt("Normal"); // no such set here: nothing is chosen, and nothing shows
    Brain().SendMessageByPrompt();
    EXPECT_TRUE(Brain().PromptText().empty());
    EXPECT_TRUE(Texts().empty());

    // With the chat screen closed, prompts come in the prompt panel.
    Brain().Content->SetActive(false);
    // With one prompt there is no other to switch to, so the rule against repeats has to give way
    // here.
    for (int i = 0; i < 5; ++i) {
        Brain().SelectPrompt("Solo");
        EXPECT_EQ(Brain().PromptText(), "I know a funny joke!");
    }
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        Brain().SelectPrompt("Animals");
        EXPECT_TRUE(Brain().Panel_Prompt->IsActive());
        shown.push_back(Brain().PromptText());
    }
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3u);
    // Only neighbours must differ: A, B, A is allowed, A, A is not.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
    // The panel closes by itself; the extra 0.1 s puts the check past the edge.
    app.Wait(AIManager::kPromptShownFor + 0.1f);
    EXPECT_FALSE(Brain().Panel_Prompt->IsActive());

    // With it open, a prompt is the pet's bubble; a set without questions gives it no question button.
    Brain().Content->SetActive(true);
    Brain().SelectPrompt("Animals");
    EXPECT_FALSE(Brain().Panel_Prompt->IsActive());
    // A single bubble also shows that the 5 + 30 = 35 prompts given in the panel left none behind.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts().front(), Brain().PromptText());
}

TEST_F(ChatBrainTest, TheTwelfthReplyAllowsANativeAd) {
    for (int i = 0; i < 11; ++i) Brain().AddMessagePrefab("Alpha", "reply", false);
    EXPECT_FALSE(Brain().CanShowNativeAds());
    Brain().AddMessagePrefab("Alpha", "reply", false);
    EXPECT_TRUE(Brain().CanShowNativeAds());
    // The twelfth reply both allows the ad and sets the count back to 0. The thirteenth leaves it
    // at 0, not 1, so replies are not counted while the ad is already allowed.
    EXPECT_EQ(Brain().messageCount, 0);
    Brain().AddMessagePrefab("Alpha", "reply", false);
    EXPECT_EQ(Brain().messageCount, 0);
}

TEST(Bubbles, AReplyIsTallerByItsButtonAndLongTextWrapsInsideTheBubble) {
    Driver app{{.ads = false, .wire = [](Node& scene) {
                    Node& canvas = AddCanvas(scene);
                    // The two bubbles are built alike, so a difference in height can come only
                    // from the button.
                    for (const char* name : {"Plain", "Reply"}) {
                        Node& bubble = AddGroup(canvas, name, {360, 640}, {280, 100});
                        Message& message = bubble.Add<Message>();
                        message.bgRect = bubble.Get<Widget>();
                        message.bgForeRect = AddBox(bubble, {});
                        message.textComponent = AddLabel(bubble, "", {.fontSize = 32});
                        message.ButtonVoice = AddGroup(bubble, "ReplayVoice");
                        message.ButtonVoice->SetActive(false);
                    }
                }}};
    Message& plain = *FindNode("Plain")->Get<Message>();
    Message& reply = *FindNode("Reply")->Get<Message>();
    const std::string longText = "a very long answer that cannot possibly fit on one line of the bubble";
    plain.SetText(longText, Message::kPlain, "");
    reply.SetText(longText, Message::kReplay, "");
    EXPECT_FLOAT_EQ(reply.Height() - plain.Height(), Message::kButtonHeight);
    EXPECT_TRUE(reply.ButtonVoice->IsActive());
    EXPECT_FALSE(plain.ButtonVoice->IsActive());
    EXPECT_FLOAT_EQ(plain.bgRect->Size.x, 280);
    EXPECT_LE(plain.textComponent->Size.x, 280);
    EXPECT_GT(plain.textComponent->Size.y, 60) << "it wraps onto more lines";

    // This bubble held the long text a moment ago, so SetText has to shrink the foreground again,
    // not just grow it. The limit of 140 is half the bubble's width of 280.
    plain.SetText("hi", Message::kPlain, "");
    EXPECT_LT(plain.bgForeRect->Size.x, 140) << "a short text makes a small bubble";
}

TEST(LevelBars, GrowWithTheMicrophoneButStayBetweenOneAndOnePointEight) {
    Driver app{{.ads = false, .wire = [](Node& scene) {
                    auto& bars = scene.AddChild("Bars").Add<Chat::SpectrumVis>();
                    for (int i = 0; i < 2; ++i) bars.cubes.push_back(bars.Self().AddChild("Bar"));
                }}};
    auto& bars = *Scenes::Root().GetInChildren<Chat::SpectrumVis>();
    // Levels far outside the range test both ends: 1 is held at a scale of 1.8, and -1 rests at 1
    // instead of shrinking the bar or counting as loud.
    bars.Spects = {1, -1};
    app.Wait(3);
    EXPECT_FLOAT_EQ(bars.cubes[0]->Scale().y, 1.8f);
    EXPECT_FLOAT_EQ(bars.cubes[1]->Scale().y, 1);
    // A small level lands between the limits: 0.01 settles at 1.2, as 1 + 0.01 * 20 would give.
    // The first bar has to come down from 1.8 to get there, hence the second wait.
    bars.Spects = {0.01f, 0};
    app.Wait(3);
    EXPECT_NEAR(bars.cubes[0]->Scale().y, 1.2f, 0.01f);
}

} // namespace
} // namespace chirpo
