#include "platform/recogniser.h"

#include "engine/base/assets.h"
#include "platform/speech_level.h"
#include "platform/speech_synthesis.h"
#include "platform/stand_ins.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

namespace chirpo {
namespace {

constexpr double kBudgetMb = 370;

double ResidentMb() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(Recogniser, HearsTheVoiceWordForWordWithinTheMemoryBudget) {
    Driver app({.scene = "GameScene"});
    app.Wait(1);
    const double before = ResidentMb();
    const char* sentences[] = {"what is your name", "sing a song",    "tell me a story",
                               "I love you",        "tell me a joke", "can you dance"};
    for (const char* sentence : sentences) {
        const Samples speech = Utterance(sentence);
        const auto started = std::chrono::steady_clock::now();
        const bool first = !Recogniser::IsLoaded();
        std::string words = sentence;
        for (char& c : words) c = static_cast<char>(std::tolower(c));
        EXPECT_EQ(Recogniser::Recognise(speech), words);
        std::cout << (first ? "first, with loading: " : "") << sentence << ": " << speech.Seconds() << " s heard in "
                  << MsSince(started) << " ms\n";
    }
    const double after = ResidentMb();
    std::cout << "memory: " << before << " MB in the yard, " << after << " MB after recognising\n";
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(after, kBudgetMb);
#endif
    const auto started = std::chrono::steady_clock::now();
    const Samples spoken = SpeechSynthesis::Speak("Hello! My name is Chirpo. What is your name?", "en");
    std::cout << "synthesis: " << spoken.Seconds() << " s of speech in " << MsSince(started) << " ms\n";
}

} // namespace chirpo

namespace chirpo {

TEST(Recogniser, HearsEachUtteranceWholeSoThatTheFirstOfARunIsHeardAsWellAsAnyLater) {
    // Heard as a stream, the first of a run came out as "the like bananas".
    const Samples first = Utterance("do you like bananas");
    const Recogniser::Hypothesis cold = Recogniser::Hear(first);
    for (const char* other : {"tell me a joke", "good night"}) Recogniser::Hear(Utterance(other));
    const Recogniser::Hypothesis warm = Recogniser::Hear(first);
    EXPECT_EQ(cold.words, "do you like bananas");
    EXPECT_EQ(cold.words, warm.words);
    EXPECT_FLOAT_EQ(cold.confidence, warm.confidence) << "nothing of the earlier utterances carries over";
}

TEST(Recogniser, AnUnsureGuessIsNoAnswer) {
    // Loud noise alone leaves the recogniser guessing at words.
    const Samples noise = RoomNoise(3, 0.1f);
    EXPECT_LT(Recogniser::Hear(noise).confidence, Recogniser::kLeastConfidence);
    EXPECT_EQ(Recogniser::Recognise(noise), "");
    EXPECT_EQ(Recogniser::Recognise(Samples{.rate = 16000}), "");
    const Recogniser::Hypothesis sure = Recogniser::Hear(Utterance("sing a song"));
    EXPECT_GE(sure.confidence, Recogniser::kLeastConfidence);
    EXPECT_EQ(Recogniser::Recognise(Utterance("sing a song")), "sing a song");
}

TEST(Recogniser, AGuessForATableIsHeardAsItsSureWordsWhenOnlyItsEndsAreUnsure) {
    // Each word with its confidence, as the recogniser heard it; kLeastConfidence is 0.03.
    const auto guess = [](std::initializer_list<std::pair<const char*, float>> words) {
        Recogniser::Hypothesis heard{.confidence = 1};
        for (const auto& [text, confidence] : words) {
            heard.words += (heard.words.empty() ? "" : " ") + std::string(text);
            heard.each.push_back({text, confidence});
            heard.confidence = std::min(heard.confidence, confidence);
        }
        return heard;
    };
    const struct {
        Recogniser::Hypothesis heard;
        const char* sure;
    } cases[] = {
        // Heard so on the awb voice, clean: a breath after the command made up a word.
        {guess({{"brush", .9f}, {"your", .8f}, {"teeth", .9f}, {"now", .5f}, {"i'm", .013f}}), "brush your teeth now"},
        {guess({{"wave", .01f}, {"sing", .7f}, {"a", .6f}, {"song", .8f}}), "sing a song"},
        {guess({{"dance", .4f}, {"than", .006f}}), "dance"},
        {guess({{"sing", .9f}, {"a", .9f}, {"song", .9f}}), "sing a song"},
        // An unsure word in the middle makes another sentence: nothing.
        {guess({{"tell", .9f}, {"me", .9f}, {"if", .01f}, {"i'm", .02f}, {"horses", .5f}}), ""},
        // Fewer than half the words sure: noise, not a child.
        {guess({{"please", .2f}, {"save", .002f}, {"us", .01f}, {"all", .003f}}), ""},
        {guess({{"sun", .01f}, {"that", .002f}, {"will", .02f}, {"swarm", .3f}}), ""},
        {guess({{"the", .01f}}), ""},
        {Recogniser::Hypothesis{}, ""},
    };
    for (const auto& [heard, sure] : cases) EXPECT_EQ(Recogniser::SureWords(heard), sure) << heard.words;
}

TEST(Recogniser, KnowsThePetsWorldAndStillHearsWordsOutsideIt) {
    ASSERT_TRUE(Assets::Exists("hearing/pet.lm")) << "the build makes the pet's language model";
    // "How many legs does a cat have" is heard as other words by English at large; the pet's world knows it.
    EXPECT_EQ(Recogniser::Recognise(Utterance("how many legs does a cat have")), "how many legs does a cat have");
    EXPECT_EQ(Recogniser::Recognise(Utterance("do you like bananas")), "do you like bananas");
}

TEST(Recogniser, TheTalkButtonsRecordingIsHeardThroughTheRoomsNoise) {
    const Samples question = Utterance("tell me a story please");
    const Samples recording = InTheRoom(question, 14, 3);
    const std::string heard = StandIns::Heard(recording);
    EXPECT_TRUE(heard.starts_with("tell me a story")) << heard;
    EXPECT_EQ(StandIns::Heard(RoomNoise(5, 0.02f)), "") << "the noise alone is no speech";
}

TEST(SpeechLevel, FollowsTheRoomsNoiseAndFallsBackWhenItStops) {
    SpeechLevel level;
    constexpr size_t kWindow = 320;
    const auto hear = [&](const Samples& sound) {
        int loud = 0;
        for (size_t at = 0; at + kWindow <= sound.values.size(); at += kWindow) {
            const float rms = SpeechLevel::Rms(std::span(sound.values).subspan(at, kWindow));
            loud += level.Known() && rms >= level.Level();
            level.Heard(rms);
        }
        return loud;
    };
    EXPECT_EQ(level.Level(), SpeechLevel::kLeast);
    hear(RoomNoise(3, 0.02f));
    EXPECT_EQ(hear(RoomNoise(10, 0.02f, Recogniser::kRate, 8)), 0) << "a fan is no speech";
    const Samples voice = InTheRoom(Utterance("can you dance with me"), 14, 0);
    EXPECT_GT(hear(voice), 20) << "speech 14 dB above the fan is";
    hear(Samples{std::vector<float>(3 * Recogniser::kRate), Recogniser::kRate});
    EXPECT_EQ(level.Level(), SpeechLevel::kLeast) << "the fan was turned off";
}

} // namespace chirpo

namespace chirpo {

TEST(Recogniser, AnUnsureGuessIsHeardAgainThroughAFaintHissAndTheSurerKept) {
    // A made voice at a child's pitch buzzes, with deep valleys between its harmonics that no room lets through.
    // Heard as it is, these came out as "do you like the old" and "can you then", both unsure.
    for (const char* sentence : {"do you like apples", "can you dance"}) {
        const Samples voice = MadeVoice(sentence);
        ASSERT_GT(voice.Seconds(), 0.5f) << "espeak-ng speaks";
        const Recogniser::Hypothesis heard = Recogniser::Hear(voice);
        EXPECT_EQ(heard.words, sentence);
        EXPECT_GE(heard.confidence, Recogniser::kLeastConfidence);
        EXPECT_FLOAT_EQ(Recogniser::Hear(voice).confidence, heard.confidence) << "the hiss is the same each time";
    }
}

TEST(Recogniser, AnUnsureGuessForATableIsHeardAgainWithTheTablesPhrases) {
    // In a fan's noise 14 dB below the child these were heard as "i am from" and "and please", unsure.
    for (const char* command : {"dance for me", "dance please"}) {
        const std::string heard =
            Recogniser::Recognise(InTheRoom(Utterance(command), 14, 0.3f), Recogniser::Heed::Table);
        EXPECT_NE(heard.find("dance"), std::string::npos) << command << " was heard as \"" << heard << "\"";
    }
}

} // namespace chirpo
