/*
 * Feeds synthetic speech, noise and silence to the microphone and checks what the listening
 * component passes to its dispatcher. The first turn starts by itself about two seconds after
 * launch; after a result, the next one has to be asked for with StartListeningNoBeep. The
 * dispatcher also steers the component, since its device setting and isDoAction decide whether a
 * turn starts at all. Tests therefore wait out the start before they speak.
 */
#include "chat/speech_to_text.h"

#include "engine/audio/microphone.h"
#include "tests/chat/chat_fixture.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

/// A dispatcher that writes down what reaches it.
class HeardDispatcher : public ListenDispatcher {
public:
    std::vector<std::string> handled, said;
    int timeouts = 0;
    // Chooses the device's recogniser; with false the component must leave the microphone alone.
    bool device = true;

    void handle(const std::string& result) override { handled.push_back(result); }
    void SpeekOut(const std::string& text, bool, const std::string&) override { said.push_back(text); }
    void SpeechTimeoutReaction() override { ++timeouts; }
    bool UsesDeviceRecogniser() const override { return device; }
};

struct Listening {
    explicit Listening(bool device = true)
        : app({.wire = [device](Node& scene) {
              Node& pet = scene.AddChild("PlayerListenController");
              // Set while the scene is being wired, well before the first turn would start.
              pet.Add<HeardDispatcher>().device = device;
              pet.Add<SpeechToText>();
          }}) {}

    HeardDispatcher& Dispatcher() { return *Scenes::Root().GetInChildren<HeardDispatcher>(); }
    SpeechToText& Stt() { return *Scenes::Root().GetInChildren<SpeechToText>(); }

    Driver app;
};

} // namespace

TEST(SpeechToText, TheDeviceHearsACommandAndHandsItToTheDispatcher) {
    Listening pet;
    pet.app.Wait(2.1f);
    ASSERT_TRUE(SpeechRecogniser::IsListening()) << "the first turn starts two seconds in";
    Microphone::Hear(Utterance("sing a song"));
    ASSERT_TRUE(pet.app.Until([&] { return !pet.Dispatcher().handled.empty(); }, 20));
    EXPECT_EQ(pet.Dispatcher().handled, (std::vector<std::string>{"sing a song"}));
    pet.app.Wait(1);
    // Checked a second after the result, so a turn that restarted by itself would be noticed.
    EXPECT_FALSE(SpeechRecogniser::IsListening()) << "a result starts no new turn by itself";

    pet.Stt().StartListeningNoBeep();
    Microphone::Hear(Utterance("tell me a story"));
    // The first command is still in the list, so the wait is for a second entry.
    ASSERT_TRUE(pet.app.Until([&] { return pet.Dispatcher().handled.size() == 2; }, 20));
    EXPECT_EQ(pet.Dispatcher().handled.back(), "tell me a story");
}

TEST(SpeechToText, SilenceTimesOutAndABusyDispatcherIsNotListenedFor) {
    Listening pet;
    pet.app.Wait(2.1f);
    ASSERT_TRUE(pet.app.Until([&] { return pet.Dispatcher().timeouts == 1; }, 20));
    EXPECT_TRUE(pet.Stt().speechError);
    // The turn has to be over before the next step; otherwise a recogniser still listening would
    // look like a newly started turn.
    ASSERT_TRUE(pet.app.Until([&] { return !SpeechRecogniser::IsListening(); }, 5));

    // While the dispatcher is busy with an action, the request to listen is dropped and the
    // recogniser stays idle.
    pet.Dispatcher().isDoAction = true;
    pet.Stt().StartListeningNoBeep();
    EXPECT_FALSE(SpeechRecogniser::IsListening());
}

TEST(SpeechToText, InANoisyRoomTurnsStillEndAndCommandsAreStillHeard) {
    Listening pet;
    pet.app.Wait(2.1f);
    // A fan as loud as the recogniser's least level: the turn waits for speech, and times out without it.
    Microphone::Hear(RoomNoise(12, 0.025f));
    EXPECT_TRUE(pet.app.Until([&] { return pet.Dispatcher().timeouts == 1; }, 7)) << "no turn runs to its cap";
    EXPECT_TRUE(pet.Dispatcher().handled.empty());
    pet.Stt().StartListeningNoBeep();
    // The command is now mixed into room noise, and the recognised text must still match exactly.
    Microphone::Hear(InTheRoom(Utterance("sing a song"), 14, 1));
    ASSERT_TRUE(pet.app.Until([&] { return !pet.Dispatcher().handled.empty(); }, 20));
    EXPECT_EQ(pet.Dispatcher().handled, (std::vector<std::string>{"sing a song"}));
}

TEST(SpeechToText, WithTheOnlineRecogniserChosenItNeverListens) {
    Listening online(false);
    // Past the two seconds at which the first turn would otherwise have started.
    online.app.Wait(3);
    EXPECT_FALSE(SpeechRecogniser::IsListening()) << "the voice loop records for the online recogniser";
}

TEST(SpeechToText, PausingAndResumingAddsItsListenerOnce) {
    Listening pet;
    pet.app.Wait(2.1f);
    // One pause is followed by two resumes. If each resume added a listener, the single "dance"
    // would be handled twice, and the extra second of waiting gives the second copy time to
    // arrive.
    Lifecycle::Paused.Raise();
    Lifecycle::Resumed.Raise();
    Lifecycle::Resumed.Raise();
    Microphone::Hear(Utterance("dance"));
    ASSERT_TRUE(pet.app.Until([&] { return !pet.Dispatcher().handled.empty(); }, 20));
    pet.app.Wait(1);
    EXPECT_EQ(pet.Dispatcher().handled, (std::vector<std::string>{"dance"}));
}

} // namespace chirpo
