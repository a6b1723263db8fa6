/*
 * Checks the speech recogniser client from samples to words against a loopback server. Recognition
 * starts the server and the app, records what the two delegates raise, and serves a working token,
 * so a test usually adds just the recogniser's reply and calls Recognise. The client fetches the
 * token first and then sends the audio, and one outcome is expected per recording. The last test
 * gives no addresses, and the words then come from the device itself.
 */
#include "chat/baidu_stt.h"

#include "platform/prefs.h"
#include "tests/chat/chat_fixture.h"
#include "tests/support/utterance.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

struct Recognition {
    explicit Recognition(bool mustEnglish = false, bool online = true)
        : app({.configFile =
                   online ? server.Settings({{"speech_token", "/oauth/2.0/token"}, {"speech_to_text", "/server_api"}})
                          : "",
               .wire = [mustEnglish](Node& scene) {
                   Node& loop = scene.AddChild("VoiceLoop");
                   // The client needs a clip on its source, as the test that clears it shows. The
                   // clip's rate of 10000 does not reach the request, which still declares 8000.
                   loop.Add<SoundSource>().Clip = std::make_shared<Sound>(Samples{.values = {0}, .rate = 10000});
                   loop.Add<BaiduSTT>().isMustEnglish = mustEnglish;
               }}) {
        // The handlers capture this, so a Recognition must stay where it was built.
        Stt().STTResultDeleget.Add([this](const std::string& text) { results.push_back(text); });
        Stt().STTFailedResultDeleget.Add([this] { ++failures; });
        server.Serve("/oauth/2.0/token", {R"({"access_token": "24.abc", "expires_in": 2592000})"});
    }

    BaiduSTT& Stt() { return *Scenes::Root().GetInChildren<BaiduSTT>(); }
    // Returns on the first outcome, then runs half a second more so that a second, unwanted one
    // would be counted too. Nothing is cleared between calls, so use it once per Recognition: a
    // second call would find the old outcome and stop waiting at once.
    void Recognise(const std::vector<float>& samples) {
        Stt().VoiceToText(samples);
        EXPECT_TRUE(app.Until([&] { return !results.empty() || failures > 0; }, 30));
        app.Wait(0.5f);
    }
    // Reads the latest request, so call it after the recognition request: the token request's body
    // is a form, and parsing it would throw.
    nlohmann::json Sent() { return nlohmann::json::parse(server.Requests().back().body); }

    // Must stay declared before app, whose initialiser asks the server for its settings file.
    Loopback server;
    Driver app;
    std::vector<std::string> results;
    int failures = 0;
};

} // namespace

TEST(BaiduSTT, GetsATokenThenSendsThePcmAndRaisesTheWords) {
    Recognition stt;
    // Only the first candidate is used, without its closing full-width comma; "x" is ignored.
    stt.server.Serve("/server_api", {"{\"err_no\": 0, \"err_msg\": \"success.\", \"result\": [\"你好，\", \"x\"]}"});
    stt.Recognise({0.5f, -0.5f});
    EXPECT_EQ(stt.results, (std::vector<std::string>{"你好"}));
    EXPECT_EQ(BaiduSTT::audioToString, "你好");
    const std::vector<Loopback::Received> sent = stt.server.Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, "grant_type=client_credentials&client_id=&client_secret=");
    const std::string cuid = Prefs::GetString(BaiduSTT::Cuid_BaiduTTS_PREF_KEY);
    EXPECT_EQ(cuid.size(), 32u);
    EXPECT_TRUE(std::ranges::all_of(cuid, [](char c) { return c >= 'A' && c <= 'Z'; }));
    // Compared as raw text, so the order of the fields counts as well. len is 4 for two samples of
    // two bytes each: the size of the PCM, not of the longer encoded text.
    EXPECT_EQ(sent[1].body, R"({"format":"wav","rate":8000,"channel":1,"token":"24.abc","cuid":")" + cuid +
                                R"(","len":4,"lan":"zh","speech":"/z8BwA=="})");

    stt.app.Relaunch();
    EXPECT_EQ(stt.Stt().cuid, cuid) << "the device keeps its id";
}

TEST(BaiduSTT, AnAsciiCommaStaysAndEnglishIsAskedFor) {
    Recognition stt(true);
    // This reply has no err_no and still counts as a success.
    stt.server.Serve("/server_api", {R"({"err_msg": "success.", "result": ["hello,"]})"});
    stt.Recognise({0.1f});
    EXPECT_EQ(stt.results, (std::vector<std::string>{"hello,"}));
    EXPECT_EQ(stt.Sent()["lan"], "en");
}

TEST(BaiduSTT, EveryFailureRaisesTheFailureOnce) {
    // In the last two cases the recogniser would answer "no", so a client that carried on without
    // a token would raise a result instead of the failure.
    const struct {
        Loopback::Answer token, recognition;
    } cases[] = {
        {{R"({"access_token": "t"})"}, {R"({"err_no": 3301, "err_msg": "speech quality error."})"}},
        {{R"({"access_token": "t"})"}, {R"({"err_msg": "success.", "result": []})"}},
        {{R"({"access_token": "t"})"}, {R"({"err_msg": "success."})"}},
        {{R"({"access_token": "t"})"}, {"not json"}},
        {{R"({"access_token": "t"})"}, {.status = 502}},
        {{R"({"error": "invalid_client"})"}, {R"({"err_msg": "success.", "result": ["no"]})"}},
        {{.status = 401}, {R"({"err_msg": "success.", "result": ["no"]})"}},
    };
    for (const auto& [token, recognition] : cases) {
        Recognition stt;
        stt.server.Serve("/oauth/2.0/token", token);
        stt.server.Serve("/server_api", recognition);
        stt.Recognise({0.2f});
        EXPECT_EQ(stt.failures, 1) << token.body << " " << recognition.body;
        EXPECT_TRUE(stt.results.empty());
    }
    Recognition silent;
    silent.server.Serve("/server_api", {.seconds = 30});
    // The client's own limit of half a second runs out long before the 30 s reply.
    silent.Stt().Seconds = 0.5f;
    silent.Recognise({0.2f});
    EXPECT_EQ(silent.failures, 1);
}

TEST(BaiduSTT, NothingToSendSendsNothing) {
    Recognition stt;
    // Neither call raises anything, failure included, so a caller must not wait for a delegate
    // after passing no samples or having no clip.
    stt.Stt().VoiceToText({});
    stt.Stt().aud->Clip = nullptr;
    stt.Stt().VoiceToText({0.5f});
    stt.app.Wait(1);
    EXPECT_EQ(stt.server.Requests().size(), 0u);
    EXPECT_EQ(stt.failures, 0);
}

TEST(BaiduSTT, WithNoAddressesTheDeviceRecognisesAtTheDeclaredRate) {
    Recognition stt(true, false);
    // VoiceToText takes bare values with no rate, so the speech must first be brought to the rate
    // the client assumes.
    const Samples spoken = Utterance("what is your name").Resampled(stt.Stt().rate);
    stt.Recognise(spoken.values);
    // Telephone quality: the recogniser's model is made for 16 kHz, so it does not catch every word.
    ASSERT_EQ(stt.results.size(), 1u);
    EXPECT_NE(stt.results[0].find("your name"), std::string::npos) << stt.results[0];
}

} // namespace chirpo
