#pragma once

#include "engine/audio/sound_source.h"

#include <array>

namespace chirpo {

/// What a voice loop needs of the pet on its node. The avatar derives from it.
class Talker : public Component {
public:
    virtual bool IsCanSpeak() const = 0;
    virtual void SetTalkState(bool talking) = 0;
    virtual void SetListenState(bool listening) = 0;
    /// A pet that chats never repeats, and leaves the microphone to the chat.
    virtual bool Chats() const { return false; }
};

/// Makes the pet repeat what the child says: it keeps the microphone recording into a ring, notices a voice against the
/// room's noise, and plays that span back once the child has finished.
///
/// Whatever takes over the screen sets `Stop` when it opens and `Restart` when it closes.
class RepeatStateMachine : public Component {
public:
    enum class RepeatStates { Idle, Listen, Speak, PlayAction, Pause, Stop, Restart };

    /// Holds the microphone's ring, and is never played.
    Ref<SoundSource> AudioSouceListen;
    /// Its pitch is what makes the voice high. Not the source that the avatar's own sounds play on.
    Ref<SoundSource> AudioSoucePlay;
    float _RecLowLimit = 0.1f;
    int _Mic_Rec_Freq = 10000;
    float _Mic_Max_Rec_Sec = 15;
    /// The silence that ends an utterance.
    float _AvgVol_DurationStart = 0.8f;

    RepeatStates currentState() const { return state; }
    void SetCurrentState(RepeatStates wanted);

    /// The screen recorder takes the microphone between these two.
    void StartRecordVideo();
    void StopRecordVideo(bool isHide);
    bool InVideoMode() const { return IsVideo; }

    void SetAudioSourceVolume(float volume) { AudioSoucePlay->Volume = volume; }
    /// The pet's voice keeps its own pitch.
    void SetAudioSourcePitch(float) {}

private:
    void OnCreate() override;
    void OnStart() override { SetCurrentState(RepeatStates::PlayAction); }
    void OnDisable() override { StopRecord(); }
    void OnFrame() override;
    void OnAppPaused();
    void OnAppResumed();

    void Enter();
    void Exit();
    void EnterListen();
    void EnterSpeak();
    void StepIdle();
    void StepListen();
    void StepSpeak();

    void Measure(bool updateThreshold);
    void Reset();
    void StopRecord();
    void Pose(bool listening, bool talking);
    bool IsRecording() const;
    bool PetIsFree() const { return PlayerAni && PlayerAni->IsCanSpeak(); }

    Ref<Talker> PlayerAni;
    RepeatStates state = RepeatStates::Pause;

    // The threshold is the mean of the loudest levels of the last five half seconds.
    float _RecCurrent = 0.1f;
    std::array<float, 5> _RecArray{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    size_t ArrayIndex = 0;
    float ArrayTime = 0, MaxAvgVol = 0.1f;

    float _AvgVol = 0, _AvgVol_Duration = 1;
    float _Had_Rec_Secs = 0, _Had_Ply_Secs = 0;
    float IdleStartTime = 0;
    int m_rec_start_pos = 0, m_rec_end_pos = 0;
    bool IsPaused = false, IsVideo = false;
};

} // namespace chirpo
