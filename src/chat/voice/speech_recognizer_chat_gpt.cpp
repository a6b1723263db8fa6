/*
 * Turns a text into sound over one of two roads and plays it. The service road runs in
 * `RequestSpeech` as a routine; the device road writes a file and reports back through the
 * messages handled in `OnCreate`. Both meet in `Play`, which starts the hub's speaking animation,
 * and `OnFrame` notices the end. `YardGreeting` uses the same voice for its hello and takes it
 * back when the child talks first.
 */
#include "chat/voice/speech_recognizer_chat_gpt.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/speech_synthesis.h"
#include "rooms/ui_out_door.h"

namespace chirpo {
namespace {

UIOutDoor* Hub() { return UIOutDoor::instance.Get(); }

PerRun<bool> greeted;

} // namespace

void SpeechRecognizerChatGPT::OnCreate() {
    // Registered before `OnStart` starts the synthesiser, so that its init result finds a handler.
    Handle("onInitResult", [this](const std::string& message) { onInitResult(message); });
    Handle("onSynthesizeDone", [this](const std::string& message) { onSynthesizeDone(message); });
    Handle("onSynthesizeError", [this](const std::string& message) { onSynthesizeError(message); });
    Handle("onSynthesisBegin", [](const std::string&) {});
    Handle("onSynthesizeStart", [](const std::string&) {});
}

void SpeechRecognizerChatGPT::OnStart() {
    if (!_Aniset) _Aniset = Find<PlayerAniController>();
    audioPath = Files::DataFolder();
    SpeechSynthesis::InitTextToSpeech(Self());
}

void SpeechRecognizerChatGPT::onInitResult(const std::string& message) {
    if (message == "Success") isInit = true;
    Log::Info("SpeechRecognizerChatGPT init: {}", message);
}

void SpeechRecognizerChatGPT::SpeakOut(const std::string& text) {
    Log::Info("Trying to speak...");
    std::string language = "zh-CN";
    if (isInit) {
        StopSpeak();
        const std::string name = Localisation::LanguageName(PlayerPrefsKey::Locale);
        // English asks the service for en-US, Chinese keeps zh-CN, and any other language leaves
        // here for the device's voice, which finishes in `onSynthesizeDone`.
        if (name == "English") language = "en-US";
        else if (name != "Chinese")
            return SpeechSynthesis::StartSynthesizeToFile(text, audioPath, PlayerPrefsKey::Locale, Self());
    }
    if (text.empty()) return;
    // An older request still under way is dropped, or its sound would later cut into this one.
    if (request) StopRoutine(request);
    request = Run(RequestSpeech(text, language));
}

// Both strings are taken by value because the routine outlives the call; references could dangle
// after the `co_await`.
Routine SpeechRecognizerChatGPT::RequestSpeech(std::string text, std::string language) {
    std::string address = Http::AddressOf("synthesis");
    if (!address.ends_with('/')) address += '/';
    address += "api/speech?text=" + Http::Encode(text) + "&lang=" + Http::Encode(language) + "&tone=happy";
    const Http::Request get{.address = address};
    Http::Response response;
    co_await Http::Send(get, response);
    // Cleared on failure too: while `request` is set, `OnFrame` takes the line as still coming and
    // does not end the speaking.
    request = 0;
    const std::optional<Samples> speech =
        response.Ok() && response.status == 200 ? Samples::Decode(response.body) : std::nullopt;
    if (!speech) {
        Log::Warn("Failed to request audio: {}", response.Ok() ? "no sound in the answer" : response.error);
        co_return;
    }
    Play(*speech);
}

void SpeechRecognizerChatGPT::onSynthesizeDone(const std::string&) {
    const std::optional<std::string> file = ReadFile(audioPath + kSpeechFile);
    const std::optional<Samples> speech = file ? Samples::Decode(*file) : std::nullopt;
    if (!speech) {
        Log::Warn("uwrERROR: {} could not be read", kSpeechFile);
        return OnEndSpeech();
    }
    Play(*speech);
}

void SpeechRecognizerChatGPT::onSynthesizeError(const std::string& message) { Log::Warn("{}", message); }

void SpeechRecognizerChatGPT::Play(const Samples& speech) {
    if (!_AudioSource) return;
    _AudioSource->Play(std::make_shared<Sound>(speech, "speech"));
    OnStartSpeech();
}

void SpeechRecognizerChatGPT::Stop() {
    if (_AudioSource) _AudioSource->Stop();
    if (Hub()) Hub()->SetSpeakAnim(false);
    // The id is zeroed with the stop, so `OnFrame` and a later call do not take it for a running
    // request.
    if (request) StopRoutine(std::exchange(request, 0));
    SpeechSynthesis::StopTextToSpeech();
}

void SpeechRecognizerChatGPT::StopSpeak() {
    if (_AudioSource) _AudioSource->Stop();
}

bool SpeechRecognizerChatGPT::IsSpeaking() const { return _AudioSource && _AudioSource->IsPlaying(); }

void SpeechRecognizerChatGPT::OnStartSpeech() {
    if (!Hub()) return;
    Hub()->WaitingAnim(false);
    Hub()->SetSpeakAnim(true);
}

void SpeechRecognizerChatGPT::OnEndSpeech() {
    if (Hub()) Hub()->SetSpeakAnim(false);
}

void SpeechRecognizerChatGPT::OnFrame() {
    if (_Aniset && _Aniset->isChating && !IsSpeaking() && !request) OnEndSpeech();
}

bool YardGreeting::ChildIsTalking() const { return (Talk && Talk->IsDown()) || (Hub() && Hub()->IsRecording()); }

void YardGreeting::OnFrame() {
    if (!Voice || !Pet) return;
    if (coming_) {
        // Once the pet speaks, a press does nothing until it is done, as for any answer.
        if (Pet->isChating) coming_ = false;
        else if (ChildIsTalking()) {
            coming_ = false;
            Voice->Stop();
        }
        return;
    }
    if (greeted) return;
    const bool free =
        Pet->isCanChat() && !Pet->isThinking && !Pet->isChating && Pet->Self().IsActive() && !ChildIsTalking();
    // One busy frame starts the count again: after 7.9 seconds of rest a press sets it to 0, and
    // the hello needs a further 8.
    still_ = free ? still_ + Time::Delta() : 0;
    if (still_ < kAfter) return;
    // Set before the line is heard, so a hello that fails or is given up is not tried again in
    // this run.
    greeted = true;
    coming_ = true;
    Voice->SpeakOut(Localisation::Get(kTerm, PlayerPrefsKey::Locale));
}

} // namespace chirpo
