/*
 * Lets the yard's voice fetch speech from a loopback synthesis service and listens to what the app
 * plays. A test waits for isInit, calls SpeakOut and then steps the app while request and playback
 * run. The service delivers a real encoded clip, so loudness shows whether anything was spoken.
 */
#include "chat/voice/speech_recognizer_chat_gpt.h"
#include "engine/scene/scenes.h"
#include "tests/support/loopback.h"
#include "tests/support/play.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

/// The yard's voice against a synthesis service on this machine.
struct YardVoice {
    YardVoice() { server.Serve("/voice/api/speech", {.body = Utterance("hello there").EncodeWav()}); }
    SpeechRecognizerChatGPT& Voice() { return *Scenes::Root().GetInChildren<SpeechRecognizerChatGPT>(); }

    // Built before the app, whose settings are made from this server.
    Loopback server;
    Driver app{{.configFile = server.Settings({{"synthesis", "/voice"}}), .ads = false, .wire = [](Node& scene) {
                    Node& yard = scene.AddChild("Yard");
                    auto& voice = yard.Add<SpeechRecognizerChatGPT>();
                    voice._AudioSource = yard.Add<SoundSource>();
                }}};
};

TEST(YardVoice, AsksTheServiceWithTheWholeTextAsOneValueAndPlaysItsAnswer) {
    YardVoice yard;
    ASSERT_TRUE(yard.app.Until([&] { return yard.Voice().isInit; }, 5));
    yard.Voice().SpeakOut("Tom & Jerry = friends");
    ASSERT_TRUE(yard.app.Until([&] { return yard.Voice().IsSpeaking(); }, 5));
    ASSERT_EQ(yard.server.Requests().size(), 1u);
    // The "&" and "=" inside the text are encoded, so they cannot be taken for separators between
    // parameters.
    EXPECT_EQ(yard.server.Requests()[0].target,
              "/voice/api/speech?text=Tom%20%26%20Jerry%20%3D%20friends&lang=en-US&tone=happy");
    EXPECT_GT(yard.app.Listen(0.5f).Peak(), 0.05f);
}

TEST(YardVoice, StoppingAbortsARequestUnderWayAndNothingIsSaid) {
    YardVoice yard;
    yard.server.Serve("/voice/api/speech", {.body = Utterance("late").EncodeWav(), .seconds = 3});
    ASSERT_TRUE(yard.app.Until([&] { return yard.Voice().isInit; }, 5));
    yard.Voice().SpeakOut("Hello");
    yard.app.Wait(0.5f);
    yard.Voice().Stop();
    // Listens for four seconds, past the three the answer is held back, so a late clip would be
    // heard.
    EXPECT_LT(yard.app.Listen(4).Peak(), 0.01f);
    EXPECT_FALSE(yard.Voice().IsSpeaking());
}

} // namespace
} // namespace chirpo
