/*
 * Carries a reply from text to sound and keeps the brain's state in step. SpeakOut asks the device
 * for a file, onSynthesizeDone loads it in a job, Play starts it, and OnFrame notices its end.
 * Until the device has reported "Success", SpeakOut runs two timers instead, which set the same
 * states without sound. The brain holds the state; this component only reads and sets it.
 */
#include "chat/text_to_speech.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/speech_synthesis.h"

namespace chirpo::Chat {
namespace {

using AIState = ChatBrain::AIState;

/// Without a voice, the chat still goes through its states, silently, as long as speaking would take.
constexpr float kSilentStart = 1, kSilentEnd = 4;

} // namespace

void TextToSpeech::OnCreate() {
    manager = ChatBrain::Of(Self());
    Handle("onInitResult", [this](const std::string& message) { onInitResult(message); });
    Handle("onSynthesizeDone", [this](const std::string& text) { onSynthesizeDone(text); });
    Handle("onSynthesizeError", [this](const std::string& message) { onSynthesizeError(message); });
    // "onSynthesisBegin" and "onSynthesizeStart" change nothing.
}

void TextToSpeech::OnStart() {
    if (!manager) manager = ChatBrain::Of(Self());
    audioPath = Files::DataFolder();
    SpeechSynthesis::InitTextToSpeech(Self());
}

// Without a brain the state reads as Null, so OnFrame never sees Speaking and does nothing.
AIState TextToSpeech::State() const { return manager ? manager->CurrentState() : AIState::Null; }

void TextToSpeech::State(AIState state) {
    if (manager) manager->CurrentState(state);
}

void TextToSpeech::onInitResult(const std::string& message) {
    isInit = message == "Success";
    Log::Info("TTS ==== Init {}", message);
}

void TextToSpeech::SpeakOut(const std::string& text) {
    Log::Info("Trying to speak...");
    if (isInit) {
        if (_AudioSource) _AudioSource->Stop();
        State(AIState::WatingTextToAudio);
        SpeechSynthesis::StartSynthesizeToFile(text, audioPath, *PlayerPrefsKey::Locale, Self());
        return;
    }
    State(AIState::WatingTextToAudio);
    // Both timers bear the one name that OnFrame checks and that Stop and StopSpeak cancel.
    // Speaking is set after one second and ends after four, so the silent speech lasts three.
    After("SilentSpeech", kSilentStart, [this] {
        Log::Info("Start Speech...");
        State(AIState::Speaking);
    });
    After("SilentSpeech", kSilentEnd, [this] {
        Log::Info("Done Speech...");
        State(AIState::Null);
    });
}

void TextToSpeech::onSynthesizeDone(const std::string&) {
    // Each load gets a fresh number from a counter that is never reset. If load 2 starts while
    // load 1 is still reading, request is 2 and Play drops the result of load 1.
    const int load = request = ++loads_;
    Jobs::Run(
        this, [path = audioPath + "/speech.wav"] { return Samples::Decode(ReadFile(path).value_or("")); },
        [this, load](std::optional<Samples> speech) { Play(std::move(speech), load); });
}

void TextToSpeech::Play(std::optional<Samples> speech, int load) {
    if (load != request) return;
    request = 0;
    // An undecodable file and a missing sound source both have to set Null here; otherwise the
    // chat would stay in the waiting state, which OnFrame does not end.
    if (!speech || !_AudioSource) {
        Log::Warn("uwrERROR:{}", speech ? "the pet has no voice to speak with" : "speech.wav could not be read");
        Log::Info("Done Speech...");
        State(AIState::Null);
        return;
    }
    _AudioSource->Play(std::make_shared<Sound>(std::move(*speech), "speech"));
    Log::Info("Start Speech...");
    State(AIState::Speaking);
}

void TextToSpeech::onSynthesizeError(const std::string& message) {
    Log::Warn("TTS ==== onSynthesizeError{}", message);
    State(AIState::Null);
}

void TextToSpeech::OnFrame() {
    // A silent speech is Speaking with no sound playing, so the test below would end it at once.
    if (HasTimer("SilentSpeech")) return;
    // The end of playback is found by asking in each frame. A source that has been unbound counts
    // as finished too.
    if (State() == AIState::Speaking && (!_AudioSource || !_AudioSource->IsPlaying())) {
        Log::Info("Done Speech...");
        State(AIState::Null);
    }
}

void TextToSpeech::Stop() {
    State(AIState::Null);
    CancelTimer("SilentSpeech");
    if (_AudioSource) _AudioSource->Stop();
    // Loads are numbered from 1, so 0 matches none, and a load still under way is dropped when it
    // arrives at Play.
    request = 0;
    SpeechSynthesis::StopTextToSpeech();
}

void TextToSpeech::StopSpeak() {
    CancelTimer("SilentSpeech");
    State(AIState::Null);
    if (_AudioSource) _AudioSource->Stop();
}

bool TextToSpeech::IsSpeaking() const { return _AudioSource && _AudioSource->IsPlaying(); }

} // namespace chirpo::Chat
