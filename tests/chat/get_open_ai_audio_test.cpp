/*
 * Sends a saved recording to a loopback recognition service and checks what reaches the brain as
 * text and error flag. Each upload goes through a WAV file on disk: the test saves it, SendFile
 * reads it, and the app is stepped until the brain hears something. With no service configured,
 * the same call is answered by the device's own recogniser.
 */
#include "chat/get_open_ai_audio.h"

#include "chat/save_wav.h"
#include "platform/files.h"
#include "tests/chat/chat_fixture.h"
#include "tests/support/utterance.h"

namespace chirpo {
namespace {

using Heard = ListeningBrain::Heard;

/// As the chat records it: 20 seconds at 16000 Hz, whatever was said.
Samples ChatRecording(const std::string& sentence) {
    // Resampling comes first because the counts below are in samples at 16000 Hz: 4000 zeros are a
    // quarter of a second of silence in front, and 320000 samples are 20 seconds. The resize pads
    // a short sentence with silence and would cut a longer one.
    Samples clip = Utterance(sentence).Resampled(16000);
    clip.values.insert(clip.values.begin(), 4000, 0.f);
    clip.values.resize(320000);
    return clip;
}

struct Upload : ChatClientScene<GetOpenAIAudio> {
    using ChatClientScene::ChatClientScene;

    std::vector<Heard> Send(const Samples& clip = ChatRecording("hello")) {
        EXPECT_TRUE(SaveWav::Save("/Audio/test.wav", clip));
        Subject().SendFile("/Audio/test.wav");
        // Anything already in the list ends this wait at once, so clear it before sending a second
        // time.
        EXPECT_TRUE(app.Until([&] { return !Brain().heard.empty(); }, 60));
        return Brain().heard;
    }
};

} // namespace

TEST(GetOpenAIAudio, PostsTheWholeRecordingAndPassesOnTheWords) {
    Upload chat({{"recognition_upload", "/api/recog"}});
    chat.server.Serve("/api/recog", {.body = R"({"text": "apple", "other": 1})"});
    EXPECT_EQ(chat.Send(), (std::vector<Heard>{{"apple", false}}));
    Loopback::Received sent = chat.server.Requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers["Content-Type"], "audio/wav");
    // 320000 samples of two bytes plus a 44-byte header.
    EXPECT_EQ(sent.body.size(), 640044u);
    EXPECT_EQ(sent.body, *ReadFile(Files::PathOf("Audio/test.wav")));
}

TEST(GetOpenAIAudio, EveryFailureReachesTheBrainOnceAndOddRepliesAreEmptyTexts) {
    // A reply that arrives with a good status but holds no usable text counts as hearing nothing,
    // not as an error. The failed status alone sets the flag here.
    const struct {
        Loopback::Answer answer;
        Heard expected;
    } cases[] = {
        {{.body = R"({"text": ""})"}, {"", false}},          {{.body = R"({"words": "apple"})"}, {"", false}},
        {{.body = R"({"text": 7})"}, {"", false}},           {{.body = "<html>no</html>"}, {"", false}},
        {{.body = "{}", .status = 500}, {"HTTP 500", true}},
    };
    for (const auto& [answer, expected] : cases) {
        Upload chat({{"recognition_upload", "/api/recog"}});
        chat.server.Serve("/api/recog", answer);
        EXPECT_EQ(chat.Send(), std::vector<Heard>{expected}) << answer.body;
    }
}

TEST(GetOpenAIAudio, ASilentServerTimesOutAndAnAbortEndsAsAnError) {
    Upload chat({{"recognition_upload", "/api/recog"}});
    chat.server.Serve("/api/recog", {.seconds = 30});
    // Half a second against a server that holds its answer for 30, so the end must come from the
    // client's own limit.
    chat.Subject().Seconds = 0.5f;
    const auto before = std::chrono::steady_clock::now();
    const std::vector<Heard> heard = chat.Send();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].isError);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));

    chat.Brain().heard.clear();
    chat.Subject().SendFile("/Audio/test.wav");
    chat.app.Step(2);
    chat.Subject().CancelRequest();
    // Nothing is stepped between the cancel and this check, so CancelRequest has to report before
    // it returns. The wait afterwards gives a second report time to show up.
    EXPECT_EQ(chat.Brain().heard, (std::vector<Heard>{{"the upload was aborted", true}}));
    chat.app.Wait(1);
    EXPECT_EQ(chat.Brain().heard.size(), 1u);
}

TEST(GetOpenAIAudio, AMissingRecordingIsAnErrorAndNeverTheOldOne) {
    Upload chat({{"recognition_upload", "/api/recog"}});
    // The server stands ready with "old", so an upload of any leftover recording would show up as
    // a text and as a request.
    chat.server.Serve("/api/recog", {.body = R"({"text": "old"})"});
    Files::Delete(Files::PathOf("Audio/test.wav"));
    chat.Subject().SendFile("/Audio/test.wav");
    ASSERT_TRUE(chat.app.Until([&] { return !chat.Brain().heard.empty(); }, 5));
    EXPECT_TRUE(chat.Brain().heard[0].isError);
    EXPECT_EQ(chat.server.Requests().size(), 0u);
}

TEST(GetOpenAIAudio, WithNoAddressTheDeviceRecognisesTheChild) {
    Upload chat;
    EXPECT_EQ(chat.Send(ChatRecording("what is your name")), (std::vector<Heard>{{"what is your name", false}}));
    chat.Brain().heard.clear();
    // Pure silence is a successful result with an empty text.
    EXPECT_EQ(chat.Send(Samples{.values = std::vector<float>(320000), .rate = 16000}),
              (std::vector<Heard>{{"", false}}));
}

} // namespace chirpo
