/*
 * Checks speech at two levels: the chat component that speaks a reply through the pet and moves
 * the brain's state, and the synthesiser below it. A reply takes the brain from waiting for audio
 * to speaking and back to Null, and the audio is also left in speech.wav, where tests measure its
 * length. The synthesiser tests need no scene, and cover the app's languages as well as the limits
 * on very long answers.
 */
#include "chat/text_to_speech.h"

#include "platform/files.h"
#include "platform/speech_synthesis.h"
#include "tests/chat/chat_fixture.h"

#include <sys/resource.h>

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
        // The source is on another node and can be looked up only once the scene exists. The wait
        // below spares each test from speaking before the component is ready.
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
    // Set by SpeakOut itself, before the app takes another step.
    EXPECT_EQ(chat.Brain().CurrentState(), AIState::WatingTextToAudio);
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().CurrentState() == AIState::Speaking; }, 10));
    EXPECT_TRUE(chat.Speech().IsSpeaking());
    const Samples heard = chat.app.Listen(0.5f);
    EXPECT_GT(heard.Peak(), 0.05f) << "the pet is heard";
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().CurrentState() == AIState::Null; }, 10));
    const std::optional<Samples> file = Samples::Decode(ReadFile(Files::PathOf("speech.wav")).value_or(""));
    ASSERT_TRUE(file);
    // Wide bounds for one short sentence: enough to catch an empty or cut file, or speech that
    // runs far too slowly.
    EXPECT_GT(file->Seconds(), 0.8f);
    EXPECT_LT(file->Seconds(), 4.f);
}

TEST(TextToSpeech, ASecondReplyStopsTheFirstAndStoppingEndsAtOnce) {
    Speaking chat;
    chat.Speech().SpeakOut("One two three four five six seven eight nine ten.");
    ASSERT_TRUE(chat.app.Until([&] { return chat.Speech().IsSpeaking(); }, 10));
    chat.Speech().SpeakOut("Hi.");
    // The first reply must fall silent within the call, so speech seen after this point belongs to
    // the second.
    EXPECT_FALSE(chat.Speech().IsSpeaking());
    ASSERT_TRUE(chat.app.Until([&] { return chat.Speech().IsSpeaking(); }, 10));
    chat.Speech().Stop();
    // Stop resets both the state and the sound before it returns.
    EXPECT_EQ(chat.Brain().CurrentState(), AIState::Null);
    EXPECT_FALSE(chat.Speech().IsSpeaking());
}

TEST(TextToSpeech, WithoutAPetToSpeakTheChatStillReturnsToWaiting) {
    Speaking chat;
    chat.Speech()._AudioSource = nullptr;
    chat.Speech().SpeakOut("Nobody hears this.");
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().states.size() >= 2; }, 10));
    // The full history shows that Speaking was never entered; the last state alone could not tell.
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

TEST(SpeechSynthesis, ALongAnswerIsCutShortInMemoryThatDoesNotGrow) {
    // Adds whole pieces until the size is reached, so it may overshoot by part of a piece but
    // never splits a multi-byte character. With 26 letters and 300000 bytes it stops at 11539
    // pieces, or 300014 bytes.
    const auto repeated = [](std::string_view piece, size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += piece;
        return text;
    };
    // The shapes differ in where a text can be split: at sentences, at spaces only, or nowhere
    // obvious.
    const struct {
        const char* name;
        std::string text, language;
    } cases[] = {
        {"sentences", repeated("The cat sat on the mat. Did it? It did! ", 900'000), "en"},
        {"one endless sentence", repeated("and then the dog ran ", 900'000), "en"},
        {"no spaces at all", repeated("abcdefghijklmnopqrstuvwxyz", 300'000), "en"},
        {"characters without spaces", repeated("\u6211\u559c\u6b22\u6211\u7684\u732b", 300'000), "zh"},
    };
    for (const auto& answer : cases) {
        rusage before{}, after{};
        // ru_maxrss is the peak of the whole process and never falls, so the difference shows
        // growth beyond all earlier peaks. Linux counts it in kilobytes, which makes 200 << 10 a
        // bound of 200 megabytes.
        getrusage(RUSAGE_SELF, &before);
        const auto started = std::chrono::steady_clock::now();
        const Samples speech = SpeechSynthesis::SpeakAnswer(answer.text, answer.language);
        const auto took = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LE(speech.Seconds(), SpeechSynthesis::kMostSecondsSpoken) << answer.name;
        // Ending within five seconds of the cap shows that the text was spoken up to the limit,
        // not given up early.
        EXPECT_GT(speech.Seconds(), SpeechSynthesis::kMostSecondsSpoken - 5) << answer.name;
        EXPECT_GT(speech.Peak(), 0.1f) << answer.name;
        EXPECT_LT(took, 60) << answer.name;
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 << 10) << answer.name << ": kilobytes more at the most";
    }
}

TEST(TextToSpeech, AnAnswerOfNearlyAMegabyteIsSpokenForAMinuteAtMost) {
    Speaking chat;
    std::string answer;
    while (answer.size() < 900'000) answer += "Once upon a time there was a little pet. ";
    chat.Speech().SpeakOut(answer);
    // The long wait leaves time to synthesise the audio before playback begins.
    ASSERT_TRUE(chat.app.Until([&] { return chat.Brain().CurrentState() == AIState::Speaking; }, 60));
    const std::optional<Samples> file = Samples::Decode(ReadFile(Files::PathOf("speech.wav")).value_or(""));
    ASSERT_TRUE(file);
    // Measured from the written file, so the test need not sit through the playback.
    EXPECT_LE(file->Seconds(), SpeechSynthesis::kMostSecondsSpoken);
}

} // namespace chirpo
