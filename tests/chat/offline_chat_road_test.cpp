/*
 * Runs the complete spoken conversation with no service configured: a recording is recognised, the
 * chatbot answers, and the answer is played through the pet's sound source. The relay brain joins
 * the three clients, since each one reports to the brain and the brain calls the next. Two
 * questions go through the same scene, so state left over from the first turn would spoil the
 * second.
 */
#include "chat/get_open_ai_audio.h"
#include "chat/get_open_ai_chat.h"
#include "chat/save_wav.h"
#include "chat/text_to_speech.h"
#include "tests/chat/chat_fixture.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

/// The least of a chat brain that passes a question along the offline road: heard, answered, spoken.
class RelayBrain : public ListeningBrain {
public:
    void SendMessageByAudio(const std::string& msg, bool isError) override {
        ListeningBrain::SendMessageByAudio(msg, isError);
        // Errors and empty texts stop here, so silence never becomes a question. The added full
        // stop ends the question like a written sentence.
        if (!isError && !msg.empty()) Self().Need<Chat::GetOpenAIChat>().SendQuestion(msg + ".");
    }
    void AddMessagePrefab(const std::string& sender, const std::string& msg, bool isError) override {
        ListeningBrain::AddMessagePrefab(sender, msg, isError);
        // Has to come before SpeakOut, which sets the waiting state itself; the other way round,
        // Null would overwrite it.
        CurrentState(AIState::Null);
        Self().Need<Chat::TextToSpeech>().SpeakOut(msg);
    }
};

} // namespace

TEST(OfflineChatRoad, ASpokenQuestionIsHeardAnsweredAndSpokenTwiceInARow) {
    Driver app({.wire = [](Node& scene) {
        Node& chat = scene.AddChild("ChatObject");
        chat.Add<RelayBrain>();
        chat.Add<GetOpenAIAudio>();
        chat.Add<Chat::GetOpenAIChat>();
        chat.Add<Chat::TextToSpeech>();
        scene.AddChild("Pet").Add<SoundSource>();
    }});
    RelayBrain& brain = *Scenes::Root().GetInChildren<RelayBrain>();
    Chat::TextToSpeech& speech = *Scenes::Root().GetInChildren<Chat::TextToSpeech>();
    // The source sits on another node, so it is connected by hand before the first answer is
    // spoken.
    speech._AudioSource = Scenes::Root().Child("Pet").Get<SoundSource>();

    const std::pair<const char*, const char*> questions[] = {{"what is your name", "My name is"},
                                                             {"tell me a joke", "?"}};
    for (const auto& [question, answer] : questions) {
        brain.heard.clear();
        brain.bubbles.clear();
        Samples recording = Utterance(question).Resampled(16000);
        recording.values.resize(320000);
        ASSERT_TRUE(SaveWav::Save("/Audio/test.wav", recording));
        Scenes::Root().GetInChildren<GetOpenAIAudio>()->SendFile("/Audio/test.wav");
        // The previous turn ended in Null, so Speaking can only belong to this question.
        ASSERT_TRUE(app.Until([&] { return brain.CurrentState() == ChatBrain::AIState::Speaking; }, 30)) << question;
        EXPECT_EQ(brain.heard, (std::vector<ListeningBrain::Heard>{{question, false}}));
        ASSERT_EQ(brain.bubbles.size(), 1u);
        EXPECT_NE(brain.bubbles[0].text.find(answer), std::string::npos) << brain.bubbles[0].text;
        EXPECT_GT(app.Listen(0.3f).Peak(), 0.05f) << "the pet is heard";
        // Lets the speech finish, so the next recording starts from an idle chat.
        ASSERT_TRUE(app.Until([&] { return brain.CurrentState() == ChatBrain::AIState::Null; }, 30));
    }
}

} // namespace chirpo
