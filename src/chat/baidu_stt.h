#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"

namespace chirpo {

/// The client of the online speech-to-text service: a recording goes out as base64 PCM inside JSON, after a fresh
/// access token from the OAuth client-credentials grant, and the words come back through `STTResultDeleget`.
///
///     stt.STTResultDeleget.Add(this, &Loop::OnHeard);
///     stt.VoiceToText(samples);
///
/// The addresses are `services.speech_token` and `services.speech_to_text` in the settings, with the account in
/// `services.speech_client_id` and `services.speech_client_secret` (or CHIRPO_SPEECH_SECRET); none is built in.
/// Without addresses the device's recogniser answers inside the app. Every failure of either request, a reply without
/// a token or words and a server that stays silent for `Seconds` raise `STTFailedResultDeleget` once: a transport
/// error too, since the voice loop waits for an answer and would otherwise wait for good. The declared
/// `rate` is what the request says, whatever the recording's own. Requests are not tracked: each raises its own
/// result. Main thread.
class BaiduSTT : public Component {
public:
    static constexpr const char* Cuid_BaiduTTS_PREF_KEY = "Cuid_BaiduTTS_PREF_KEY";

    std::string token;
    /// The device id, made once per installation.
    std::string cuid = "0";
    std::string format = "wav";
    int rate = 8000;
    int channel = 1;
    std::string speech;
    int len = 0;
    std::string lan = "zh";
    std::string grant_Type = "client_credentials";
    std::string client_ID;
    std::string client_Secret;
    std::string baiduAPI;
    std::string getTokenAPIPath;
    std::string clipByte;
    /// The last words recognised.
    static inline std::string audioToString = "test";
    /// Shares the node's sound source; its clip is what `StartMic` records into.
    Ref<SoundSource> aud;
    int audioLength = 0;
    bool isMustEnglish = false;
    bool isDebug = false;
    Ref<Label> StatusTxt;
    Ref<Label> baidusttResultlbl;
    float Seconds = 30;

    Signal<const std::string&> STTResultDeleget;
    Signal<> STTFailedResultDeleget;

    BaiduSTT();

    void VoiceToText(const std::vector<float>& data);
    /// Push to talk: records ten seconds into `aud`, then sends the whole clip.
    void StartMic();
    void EndMic();

    /// Two bytes a sample, low byte first. Empty, with a log line, when `aud` holds no clip.
    std::string ConvertClipToBytes(const std::vector<float>& samples) const;

private:
    void OnCreate() override;
    Routine GetToken();
    Routine Recognise(std::string pcm);
    void Failed(const std::string& why);
};

} // namespace chirpo
