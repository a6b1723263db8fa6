#pragma once

#include "chat/chat_brain.h"
#include "engine/audio/sound_source.h"

namespace chirpo::Chat {

/// Speaks the chat's replies in the bound pet's voice: the device's voice writes "speech.wav" in the data folder, and
/// the pet's sound source plays it. It moves the chat brain through `WatingTextToAudio`, `Speaking` and back to `Null`.
///
///     speech._AudioSource = pet.Get<SoundSource>();
///     speech.SpeakOut("Hello!");
///
/// The voice answers by messages to this node ("onInitResult", "onSynthesizeDone", ...), which arrive on the main
/// thread. Without a pet's sound source when the speech is ready, nothing is heard and the chat returns to `Null`.
class TextToSpeech : public Component {
public:
    /// The bound pet's voice; replaced on every binding.
    Ref<SoundSource> _AudioSource;
    /// Not used.
    Ref<Node> textToSpeechPlugin;
    /// The voice reported that it is ready.
    bool isInit = false;
    std::string audioPath;
    Ref<ChatBrain> manager;
    /// The running load of the spoken file; 0 when none.
    int request = 0;

    void SpeakOut(const std::string& text);
    /// Stops the voice and the playback; the chat returns to `Null`.
    void Stop();
    void StopSpeak();
    bool IsSpeaking() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void onInitResult(const std::string& message);
    void onSynthesizeDone(const std::string& text);
    void onSynthesizeError(const std::string& message);
    void Play(std::optional<Samples> speech, int load);
    void State(ChatBrain::AIState state);
    ChatBrain::AIState State() const;

    int loads_ = 0;
};

} // namespace chirpo::Chat
