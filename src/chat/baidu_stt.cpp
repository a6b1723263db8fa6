/*
 * Turns recorded samples into text through two chained web requests. VoiceToText packs the samples
 * into PCM bytes, GetToken copies those bytes and fetches a token, and Recognise then sends the
 * copy together with that token. Recognised words leave through STTResultDeleget, while a failed
 * request or an unusable reply goes through Failed. OnCreate has to run before any recording,
 * since it binds aud, which the microphone methods use, and settles cuid and lan, which go into
 * the request.
 */
#include "chat/baidu_stt.h"

#include "chat/save_wav.h"

#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/settings.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

constexpr int kIdLength = 32, kPushToTalkSeconds = 10;
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";

} // namespace

BaiduSTT::BaiduSTT()
    : client_ID(Settings::Get("services.speech_client_id")),
      client_Secret(Settings::Secret("services.speech_client_secret", "CHIRPO_SPEECH_SECRET")),
      baiduAPI(Http::AddressOf("speech_to_text")), getTokenAPIPath(Http::AddressOf("speech_token")) {}

void BaiduSTT::OnCreate() {
    if (Prefs::Has(Cuid_BaiduTTS_PREF_KEY)) cuid = Prefs::GetString(Cuid_BaiduTTS_PREF_KEY);
    else {
        // The member starts as "0", so without this the new id would be 33 characters long instead
        // of kIdLength.
        cuid.clear();
        for (int i = 0; i < kIdLength; ++i) cuid += static_cast<char>('A' + Random.Int(0, 26));
        Prefs::SetString(Cuid_BaiduTTS_PREF_KEY, cuid);
    }
    aud = Self().Get<SoundSource>();
    if (!aud) aud = &Self().Add<SoundSource>();
    aud->PlaysOnEnable = false;
    // The flag is read once, here; changing isMustEnglish later leaves lan as it is.
    lan = isMustEnglish ? "en" : "zh";
}

std::string BaiduSTT::ConvertClipToBytes(const std::vector<float>& samples) const {
    if (!aud || !aud->Clip || samples.empty()) {
        Log::Info("录音数据为空");
        // The empty string tells VoiceToText to stop before any request is made.
        return "";
    }
    return SaveWav::Pcm(samples);
}

void BaiduSTT::VoiceToText(const std::vector<float>& data) {
    std::string bytes = ConvertClipToBytes(data);
    if (bytes.empty()) return;
    clipByte = std::move(bytes);
    // len and speech only mirror the latest recording; Recognise works out its own values from the
    // bytes it is given.
    len = static_cast<int>(clipByte.size());
    speech = Base64(clipByte);
    Run(GetToken());
}

Routine BaiduSTT::GetToken() {
    // Copied before the wait, because another VoiceToText may replace clipByte while this request
    // is under way.
    const std::string pcm = clipByte;
    const Http::Request request{
        .address = getTokenAPIPath,
        .body = "grant_type=" + Http::Encode(grant_Type) + "&client_id=" + Http::Encode(client_ID) +
                "&client_secret=" + Http::Encode(client_Secret),
        .headers = {"Content-Type: application/x-www-form-urlencoded"},
        .seconds = Seconds,
    };
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok()) {
        Failed("the token request failed: " + response.error);
        co_return;
    }
    // With exceptions turned off, malformed text parses to a discarded value, which fails
    // is_object. A missing key read with [] becomes null, which fails is_string.
    nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (!reply.is_object() || !reply["access_token"].is_string()) {
        Failed("the token reply holds no token");
        co_return;
    }
    token = reply["access_token"].get<std::string>();
    Run(Recognise(pcm));
}

Routine BaiduSTT::Recognise(std::string pcm) {
    // len counts the raw bytes, not the base64 text: one second at 8000 samples is 16000 bytes,
    // while speech is about 21300 characters.
    const nlohmann::ordered_json asked{{"format", format},   {"rate", rate},
                                       {"channel", channel}, {"token", token},
                                       {"cuid", cuid},       {"len", static_cast<int>(pcm.size())},
                                       {"lan", lan},         {"speech", Base64(pcm)}};
    const Http::Request request{.address = baiduAPI, .body = asked.dump(), .seconds = Seconds};
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok()) {
        Failed("the recognition request failed: " + response.error);
        co_return;
    }
    nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (!reply.is_object()) {
        Failed("the recognition reply could not be read");
        co_return;
    }
    Log::Info("err_no: {}, err_msg: {}", reply.value("err_no", nlohmann::json()).dump(),
              reply.value("err_msg", nlohmann::json()).dump());
    // The order matters: the array must be known to be non-empty before element 0 is read. Only
    // that first candidate is used.
    const bool heard = reply.value("err_msg", nlohmann::json()) == "success." && reply["result"].is_array() &&
                       !reply["result"].empty() && reply["result"][0].is_string();
    if (!heard) {
        Failed("the service heard nothing");
        co_return;
    }
    std::string text = reply["result"][0].get<std::string>();
    // The comma takes three bytes in UTF-8, so three are cut; a single trailing comma is removed
    // and those inside the text stay.
    if (text.ends_with(kFullWidthComma)) text.erase(text.size() - kFullWidthComma.size());
    audioToString = text;
    if (baidusttResultlbl) baidusttResultlbl->Text = text;
    STTResultDeleget.Raise(text);
}

void BaiduSTT::Failed(const std::string& why) {
    Log::Warn("speech to text: {}", why);
    STTFailedResultDeleget.Raise();
}

void BaiduSTT::StartMic() {
    if (Microphone::IsRecording()) Microphone::Stop();
    Log::Info("Start");
    aud->Clip = Microphone::Start(kPushToTalkSeconds, rate, false);
}

void BaiduSTT::EndMic() {
    // Asked before Stop, while the recording still has a position. The division gives whole
    // seconds: position 20000 at rate 8000 is 2. A clip no longer being recorded into counts as
    // the full ten.
    audioLength = Microphone::IsRecordingInto(aud->Clip) ? Microphone::Position() / rate : kPushToTalkSeconds;
    Log::Info("Stop");
    Microphone::Stop();
    if (aud->Clip) VoiceToText(aud->Clip->Data().values);
}

} // namespace chirpo
