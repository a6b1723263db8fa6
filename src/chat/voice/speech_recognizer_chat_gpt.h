#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/time/routine.h"
#include "engine/ui/controls.h"

/// Says a line in the yard while the hub screen shows the pet speaking: English and Chinese come from the speech
/// synthesis service, the other languages from the device's own voice.
///
///     voice.SpeakOut("Hello! Hold the microphone and ask me something."); // the pet talks, then is free again
///
/// The service is `services.synthesis` in the settings; without one, the device's voice answers inside the app. A
/// failed request or file is logged and nothing is said. Main thread.
namespace chirpo {

namespace Chat {
class GetOpenAIChat;
}

class SpeechRecognizerChatGPT : public Component {
public:
    static constexpr const char* kSpeechFile = "/speech.wav";

    Ref<SoundSource> _AudioSource;
    /// Not read.
    Ref<Node> textToSpeechPlugin;
    /// Not read.
    Ref<Chat::GetOpenAIChat> openAI;
    /// The scene's pet when not set.
    Ref<PlayerAniController> _Aniset;
    bool isInit = false;
    std::string audioPath;
    RoutineId request = 0;

    void SpeakOut(const std::string& text);
    void Stop();
    void StopSpeak();
    bool IsSpeaking() const;
    void OnStartSpeech();
    void OnEndSpeech();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void onInitResult(const std::string& message);
    void onSynthesizeDone(const std::string&);
    void onSynthesizeError(const std::string& message);
    Routine RequestSpeech(std::string text, std::string language);
    void Play(const Samples& speech);
};

/// Has the yard's pet say hello, once in a run, when it has stood at ease for a while with nothing going on. The
/// child's press wins: no hello starts while the talk button is held or its recording runs, and a hello that is still
/// being made when the child presses is given up, so that the question is heard.
class YardGreeting : public Component {
public:
    static constexpr float kAfter = 8;
    static constexpr const char* kTerm = "YardGreeting";
    Ref<SpeechRecognizerChatGPT> Voice;
    Ref<PlayerAniController> Pet;
    Ref<Button> Talk;

private:
    void OnFrame() override;
    bool ChildIsTalking() const;

    float still_ = 0;
    /// The hello has been asked for and is not yet heard.
    bool coming_ = false;
};

} // namespace chirpo
