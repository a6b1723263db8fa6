/*
 * Puts questions to the chat client and checks the bubbles it hands to the brain. There are three
 * roads: a completion service that takes JSON, a plain endpoint that takes the question in its
 * address, and the built-in chatbot when neither is configured. Service answers are trimmed to
 * whole sentences before they are shown, and failures arrive as bubbles with the error flag set.
 * The tests also hold the client to one request at a time.
 */
#include "chat/get_open_ai_chat.h"

#include "tests/chat/chat_fixture.h"

#include <cstdlib>

namespace chirpo {
namespace {

using Chat::GetOpenAIChat;
using Bubble = ListeningBrain::Bubble;

struct Asking : ChatClientScene<GetOpenAIChat> {
    using ChatClientScene::ChatClientScene;

    std::vector<Bubble> Ask(const std::string& question, float seconds = 30) {
        Subject().SendQuestion(question);
        // Returns at the first bubble, then runs on for a moment so that a wrongly repeated one
        // would be in the returned list too. The list is not cleared here, so a second call needs
        // it emptied first.
        EXPECT_TRUE(app.Until([&] { return !Brain().bubbles.empty(); }, seconds));
        app.Wait(0.2f);
        return Brain().bubbles;
    }
};

// Sets the key for one scope and removes it again, so later tests do not inherit it. Declare it
// before the scene, so that the key is there when the client is built and outlasts it.
struct ChatKey {
    ChatKey() { setenv("CHIRPO_CHAT_KEY", "sk-test", 1); }
    ~ChatKey() { unsetenv("CHIRPO_CHAT_KEY"); }
};

} // namespace

TEST(GetOpenAIChat, AsksInTheCompletionFormAndPassesOnTheTrimmedAnswer) {
    const ChatKey key;
    Asking chat({{"chat", "/v1/chat/completions"}});
    chat.server.Serve("/v1/chat/completions",
                      {R"({"id": "x", "choices": [{"message": {"role": "assistant", "content": "\n\nHi. I am a"}}]})"});
    EXPECT_EQ(chat.Ask("what is your name."), (std::vector<Bubble>{{"Alpha", "Hi.", false}}));
    Loopback::Received sent = chat.server.Requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers["Content-Type"], "application/json");
    EXPECT_EQ(sent.headers["Authorization"], "Bearer sk-test");
    // Compared as raw text, so the order of the fields and the way numbers are written (1.0, not
    // 1) are part of what is checked.
    EXPECT_EQ(sent.body, R"({"model":"gpt-3.5-turbo","max_tokens":256,"temperature":0.7,"top_p":1.0,)"
                         R"("presence_penalty":0.0,"frequency_penalty":0.0,)"
                         R"("messages":[{"role":"user","content":"what is your name."}]})");
}

TEST(GetOpenAIChat, EveryFailureIsSpokenOnceAsAnError) {
    // Covers a bad status, a body that is not JSON, an empty list, an entry without a message and
    // a list of the wrong type. The last four share one message.
    const struct {
        Loopback::Answer answer;
        std::string reply;
    } cases[] = {
        {{.body = "{}", .status = 500}, "Error: HTTP 500, \nPlease Try Again!"},
        {{.body = "<html>"}, "Error: the answer could not be read, \nPlease Try Again!"},
        {{.body = R"({"choices": []})"}, "Error: the answer could not be read, \nPlease Try Again!"},
        {{.body = R"({"choices": [{"index": 0}]})"}, "Error: the answer could not be read, \nPlease Try Again!"},
        {{.body = R"({"choices": "many"})"}, "Error: the answer could not be read, \nPlease Try Again!"},
    };
    for (const auto& [answer, reply] : cases) {
        Asking chat({{"chat", "/v1/chat/completions"}});
        chat.server.Serve("/v1/chat/completions", answer);
        EXPECT_EQ(chat.Ask("hi."), (std::vector<Bubble>{{"Alpha", reply, true}})) << answer.body;
    }
    Asking silent({{"chat", "/v1/chat/completions"}});
    silent.server.Serve("/v1/chat/completions", {.seconds = 30});
    silent.Subject().Seconds = 0.5f;
    const std::vector<Bubble> bubbles = silent.Ask("hi.", 10);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_TRUE(bubbles[0].isError);
}

TEST(GetOpenAIChat, ANewQuestionDropsTheOldOneAndACancelledOneEndsSilently) {
    Asking chat({{"chat", "/slow"}});
    chat.server.Serve("/slow", {.body = R"({"choices": [{"message": {"content": "late"}}]})", .seconds = 1});
    chat.Subject().SendQuestion("first.");
    // Waits until the first request has reached the server, so the second question really
    // interrupts one under way.
    ASSERT_TRUE(chat.app.Until([&] { return chat.server.Count("/slow") == 1; }, 5));
    const std::string slow = chat.Subject().m_GptUrl;
    // The address is swapped between the questions, which lets the slow and the quick answer be
    // told apart.
    chat.Subject().m_GptUrl = chat.server.Address("/quick");
    chat.server.Serve("/quick", {R"({"choices": [{"message": {"content": "second answer"}}]})"});
    EXPECT_EQ(chat.Ask("second."), (std::vector<Bubble>{{"Alpha", "second answer", false}}));
    // Longer than the one second the slow answer takes, so it would have shown up by now if it had
    // not been dropped.
    chat.app.Wait(2);
    EXPECT_EQ(chat.Brain().bubbles.size(), 1u) << "the first answer never arrives";

    chat.Brain().bubbles.clear();
    chat.Subject().m_GptUrl = slow;
    chat.Subject().SendQuestion("third.");
    ASSERT_TRUE(chat.app.Until([&] { return chat.server.Count("/slow") == 2; }, 5));
    chat.Subject().CancelRequest();
    // Unlike a cancelled upload of a recording, a cancelled question leaves no bubble at all, not
    // even an error.
    chat.app.Wait(2);
    EXPECT_TRUE(chat.Brain().bubbles.empty());
}

TEST(GetOpenAIChat, ThePlainEndpointGetsTheQuestionAndFailsWithTheInternetPrompt) {
    Asking chat({{"plain_chat", "/plain?q="}});
    EXPECT_FALSE(chat.Subject().IsUseGPT);
    chat.server.Serve("/plain", {"\nI like carrots! And"});
    EXPECT_EQ(chat.Ask("do you like carrots & peas?"), (std::vector<Bubble>{{"Alpha", "I like carrots!", false}}));
    // The question is percent-encoded after "q=". Left as it is, the "&" would end the value and
    // the service would lose "peas?".
    EXPECT_EQ(chat.server.Requests().back().target, "/plain?q=do%20you%20like%20carrots%20%26%20peas%3F");

    chat.Brain().bubbles.clear();
    chat.server.Serve("/plain", {.status = 404});
    const std::vector<Bubble> failed = chat.Ask("hello");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].isError);
    EXPECT_NE(failed[0].text.find("grown-up"), std::string::npos) << failed[0].text;
}

TEST(GetOpenAIChat, WithNoAddressTheChatbotAnswers) {
    Asking chat;
    const std::vector<Bubble> bubbles = chat.Ask("what is your name.");
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_FALSE(bubbles[0].isError);
    EXPECT_EQ(bubbles[0].text.find("My name is"), 0u) << bubbles[0].text;
    chat.Brain().bubbles.clear();
    EXPECT_EQ(chat.Ask("my name is Sam.")[0].text.find("Sam") != std::string::npos, true);
}

TEST(GetOpenAIChat, TrimsAfterTheLastWholeSentence) {
    GetOpenAIChat chat;
    const std::pair<const char*, const char*> cases[] = {
        {"Hello there. I am a", "Hello there."},
        {"no mark at all", "no mark at all"},
        {".only at the start", ".only at the start"},
        {"你好。I am fine.", "你好。"},
        {"Good. Great!", "Good. Great!"},
        {"Why? Because. And", "Why? Because."},
        {"真的！好吗？", "真的！好吗？"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(chat.GetTrimText(text), trimmed) << text;
}

} // namespace chirpo
