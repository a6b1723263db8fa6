#include "platform/recogniser.h"

#include "platform/speech_synthesis.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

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
