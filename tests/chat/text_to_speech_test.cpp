#include "chat/text_to_speech.h"

#include "platform/files.h"
#include "platform/speech_synthesis.h"
#include "tests/chat/chat_fixture.h"

namespace chirpo {
namespace {

using Chat::TextToSpeech;
using AIState = ChatBrain::AIState;

struct Speaking {
    Speaking()
        : app({.wire = [](Node& scene) {
              Node& chat = scene.AddChild("ChatObject");
              chat.Add<ListeningBrain>();
              chat.Add<TextToSpeech>();
              scene.AddChild("Pet").Add<SoundSource>();
          }}) {
        Speech()._AudioSource = Scenes::Root().Child("Pet").Get<SoundSource>();
        EXPECT_TRUE(app.Until([&] { return Speech().isInit; }, 10));
    }

    TextToSpeech& Speech() { return *Scenes::Root().GetInChildren<TextToSpeech>(); }
    ListeningBrain& Brain() { return *Scenes::Root().GetInChildren<ListeningBrain>(); }

    Driver app;
};

} // namespace

TEST(TextToSpeech, ThePetSaysTheReplyAndTheChatReturnsToWaiting) {
    Speaking chat;
    chat.Speech().SpeakOut("Hello, I am your pet!");
    EXPECT_EQ(chat.Brain().CurrentState(), AIState::WatingTextToAudio);
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().CurrentState() == AIState::Speaking; }, 10));
    EXPECT_TRUE(chat.Speech().IsSpeaking());
    const Samples heard = chat.app.Listen(0.5f);
    EXPECT_GT(heard.Peak(), 0.05f) << "the pet is heard";
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().CurrentState() == AIState::Null; }, 10));
    const std::optional<Samples> file = Samples::Decode(ReadFile(Files::PathOf("speech.wav")).value_or(""));
    ASSERT_TRUE(file);
    EXPECT_GT(file->Seconds(), 0.8f);
    EXPECT_LT(file->Seconds(), 4.f);
}

TEST(TextToSpeech, ASecondReplyStopsTheFirstAndStoppingEndsAtOnce) {
    Speaking chat;
    chat.Speech().SpeakOut("One two three four five six seven eight nine ten.");
    ASSERT_TRUE(chat.app.Until([&] { return chat.Speech().IsSpeaking(); }, 10));
    chat.Speech().SpeakOut("Hi.");
    EXPECT_FALSE(chat.Speech().IsSpeaking());
    ASSERT_TRUE(chat.app.Until([&] { return chat.Speech().IsSpeaking(); }, 10));
    chat.Speech().Stop();
    EXPECT_EQ(chat.Brain().CurrentState(), AIState::Null);
    EXPECT_FALSE(chat.Speech().IsSpeaking());
}

TEST(TextToSpeech, WithoutAPetToSpeakTheChatStillReturnsToWaiting) {
    Speaking chat;
    chat.Speech()._AudioSource = nullptr;
    chat.Speech().SpeakOut("Nobody hears this.");
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().states.size() >= 2; }, 10));
    EXPECT_EQ(chat.Brain().states, (std::vector{AIState::WatingTextToAudio, AIState::Null}));
}

TEST(SpeechSynthesis, EveryLanguageOfTheAppIsSpoken) {
    for (const char* language : {"en", "zh", "fra", "de", "it", "jp", "kor"}) {
        const auto started = std::chrono::steady_clock::now();
        const Samples speech = SpeechSynthesis::Speak("Hello, how are you today?", language);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        EXPECT_GT(speech.Seconds(), 0.5f) << language;
        EXPECT_GT(speech.Peak(), 0.1f) << language;
        std::cout << language << ": " << speech.Seconds() << " s of speech in " << took.count() << " ms\n";
    }
}

} // namespace chirpo
