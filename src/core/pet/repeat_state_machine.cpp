/*
 * Runs the loop Idle, Listen, Speak and back, one step per frame. Idle meters the microphone
 * against a moving threshold, Listen follows the voice until it falls silent, and Speak cuts the
 * span between m_rec_start_pos and m_rec_end_pos out of the ring and plays it. PlayAction is where
 * the avatar parks the loop while it is busy, and OnFrame leaves it once the pet is free.
 * SetCurrentState runs Exit and Enter around a change, while StopRecord sets Pause directly.
 */
#include "core/pet/repeat_state_machine.h"

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

#include <numeric>

namespace chirpo {
namespace {

using enum RepeatStateMachine::RepeatStates;

// Must stay longer than _Mic_Max_Rec_Sec: an utterance longer than the ring would overwrite its
// own beginning.
constexpr float kRingSeconds = 20;
constexpr float kPreRoll = 0.5f;
constexpr float kSlotSeconds = 0.5f;
/// After entering `Idle`, so that the pet does not hear its own last sound.
constexpr float kDeafSeconds = 0.5f;
constexpr float kCapMargin = 0.6f;
constexpr float kRestAfterSpeaking = 1;
constexpr int kMeterSamples = 256, kFewestSamples = 101;

// Adds the first four and last four of the 64 values, so other sounds still playing also hold back
// the return to Idle.
bool OutputIsQuiet() {
    const std::vector<float> spectrum = Mixer::Spectrum(64);
    const float lowest = std::accumulate(spectrum.begin(), spectrum.begin() + 4, 0.f);
    return std::accumulate(spectrum.end() - 4, spectrum.end(), lowest) < 0.01f;
}

} // namespace

void RepeatStateMachine::OnCreate() {
    PlayerAni = Self().Get<Talker>();
    Lifecycle::Paused.Add(this, &RepeatStateMachine::OnAppPaused);
    Lifecycle::Resumed.Add(this, &RepeatStateMachine::OnAppResumed);
}

void RepeatStateMachine::SetCurrentState(RepeatStates wanted) {
    // Once in Stop, only Restart gets out, so touches and actions behind an open screen cannot
    // wake the loop.
    if (wanted == state || (state == Stop && wanted != Restart)) return;
    Exit();
    state = wanted == Restart ? Idle : wanted;
    // A chatting pet is sent to PlayAction before Enter runs, so Idle never opens the microphone
    // for it.
    if (state == Idle && PlayerAni && PlayerAni->Chats()) state = PlayAction;
    Enter();
}

void RepeatStateMachine::Enter() {
    switch (state) {
    case Idle:
        Pose(false, false);
        IdleStartTime = Time::Now();
        return Reset();
    case Listen: return EnterListen();
    case Speak: return EnterSpeak();
    case PlayAction: Pose(false, false); return AudioSoucePlay->Stop();
    default: return Reset();
    }
}

void RepeatStateMachine::Exit() {
    // The end is marked here, before EnterSpeak needs it to cut the span.
    if (state == Listen) m_rec_end_pos = Microphone::Position();
    if (state == Listen || state == Speak) Pose(false, false);
}

void RepeatStateMachine::OnFrame() {
    if (state == Idle) StepIdle();
    else if (state == Listen) StepListen();
    else if (state == Speak) StepSpeak();
    else if (state == PlayAction && PetIsFree() && IsVideo) state = RepeatStates::Pause;
    else if (state == PlayAction && PetIsFree()) SetCurrentState(Idle);
}

void RepeatStateMachine::StepIdle() {
    if (!IsRecording()) return;
    Measure(true);
    m_rec_start_pos = Microphone::Position();
    // In the deaf time after entering Idle, Measure leaves _AvgVol at the 0 that Reset gave it, so
    // this cannot fire.
    if (_AvgVol > _RecCurrent) SetCurrentState(Listen);
}

void RepeatStateMachine::EnterListen() {
    Pose(true, false);
    _Had_Rec_Secs = _AvgVol = 0;
    _AvgVol_Duration = _AvgVol_DurationStart;
    AudioSoucePlay->Stop();
    if (!IsRecording()) {
        AudioSouceListen->Clip = Microphone::Start(kRingSeconds, _Mic_Rec_Freq, false);
        m_rec_start_pos = m_rec_end_pos = 0;
        return;
    }
    const auto ring = static_cast<int>(AudioSouceListen->Clip->Data().values.size());
    _Had_Rec_Secs = kPreRoll;
    // Starts half a second back, to keep the beginning of the word that was noticed. With a ring
    // of 200000 values and the microphone at 2000, 2000 - 5000 + 200000 gives 197000, near the
    // ring's end.
    m_rec_start_pos = (Microphone::Position() - _Mic_Rec_Freq / 2 + ring) % ring;
}

void RepeatStateMachine::StepListen() {
    // A touch sound or an action drops the utterance unplayed.
    if (!PetIsFree()) return SetCurrentState(PlayAction);
    Measure(false);
    _Had_Rec_Secs += Time::Delta();
    // Each loud frame restarts the countdown, so short gaps between words do not end the
    // utterance.
    _AvgVol_Duration = _AvgVol >= _RecCurrent ? _AvgVol_DurationStart : _AvgVol_Duration - Time::Delta();
    // With the default limit of 15 seconds, listening ends at about 14.4 even if the voice goes
    // on.
    if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kCapMargin >= _Mic_Max_Rec_Sec) SetCurrentState(Speak);
}

void RepeatStateMachine::EnterSpeak() {
    _Had_Ply_Secs = _AvgVol = 0;
    AudioSoucePlay->Clip = nullptr;
    if (IsRecording()) {
        // Turning the ring joins an utterance that wrapped round its end, within this frame.
        Samples words = AudioSouceListen->Clip->Data();
        const auto ring = static_cast<int>(words.values.size());
        std::rotate(words.values.begin(), words.values.begin() + m_rec_start_pos, words.values.end());
        // With a ring of 200000, a start at 197000 and an end at 23000 leave 26000 values. The
        // rotation has put the start at index 0, so cutting the tail is enough.
        words.values.resize((m_rec_end_pos - m_rec_start_pos + ring) % ring);
        AudioSoucePlay->Play(std::make_shared<Sound>(std::move(words), "audio"));
    }
    Pose(false, true);
}

void RepeatStateMachine::StepSpeak() {
    // Drops a third of the closing silence: 3 recorded seconds play for about 2.73.
    const float spoken = _Had_Rec_Secs - _AvgVol_DurationStart / 3;
    if (_Had_Ply_Secs < spoken) {
        // A source that has stopped early counts as finished, so the loop cannot hang here.
        _Had_Ply_Secs = AudioSoucePlay->IsPlaying() ? AudioSoucePlay->PlaybackTime() : spoken;
        return;
    }
    AudioSoucePlay->Stop();
    _Had_Ply_Secs += Time::Delta();
    // The same counter now times the rest, so Idle comes at least a second after the voice ends.
    if (_Had_Ply_Secs - kRestAfterSpeaking >= spoken && OutputIsQuiet()) SetCurrentState(Idle);
}

void RepeatStateMachine::Measure(bool updateThreshold) {
    if (updateThreshold && Time::Now() - IdleStartTime < kDeafSeconds) return;
    const int end = Microphone::Position();
    // Too few samples for a reading, as at the start of the ring; the last level stands.
    if (end < kFewestSamples || !IsRecording()) return;
    const std::vector<float>& ring = AudioSouceListen->Clip->Data().values;
    _AvgVol = 0;
    // The level is the peak of up to 256 samples before the write position, without reaching back
    // across the ring's start.
    for (int i = std::max(end - kMeterSamples, 0); i < end; ++i) _AvgVol = std::max(_AvgVol, std::abs(ring[i]));

    if (ArrayTime < kSlotSeconds) {
        ArrayTime += Time::Delta();
        MaxAvgVol = std::max(MaxAvgVol, _AvgVol);
        return;
    }
    ArrayIndex = (ArrayIndex + 1) % _RecArray.size();
    // Each slot starts from the low limit instead of 0, which keeps a silent room from pulling the
    // threshold below it.
    _RecArray[ArrayIndex] = std::exchange(MaxAvgVol, _RecLowLimit);
    ArrayTime = 0;
    // Levels of 0.1 four times and 0.6 once give 0.2. While listening the threshold stays put, so
    // the child's own voice does not raise it in mid-sentence.
    if (updateThreshold) _RecCurrent = std::accumulate(_RecArray.begin(), _RecArray.end(), 0.f) / _RecArray.size();
}

void RepeatStateMachine::Reset() {
    _AvgVol = 0;
    AudioSoucePlay->Stop();
    AudioSoucePlay->Clip = nullptr;
    // A pet in a room that is not shown must not take the microphone.
    if (!IsRecording() && !IsVideo && IsLive())
        AudioSouceListen->Clip = Microphone::Start(kRingSeconds, _Mic_Rec_Freq, true);
}

void RepeatStateMachine::StopRecord() {
    // Set without SetCurrentState, because entering Pause runs Reset, which could start the
    // microphone again.
    state = RepeatStates::Pause;
    // Asked before the clips are dropped, since IsRecording compares against the ring's clip. A
    // recording into some other clip is left running.
    if (IsRecording()) Microphone::Stop();
    for (SoundSource* source : {AudioSouceListen.Get(), AudioSoucePlay.Get()}) {
        if (!source) continue;
        source->Stop();
        source->Clip = nullptr;
    }
}

void RepeatStateMachine::Pose(bool listening, bool talking) {
    if (!PlayerAni) return;
    PlayerAni->SetListenState(listening);
    PlayerAni->SetTalkState(talking);
}

bool RepeatStateMachine::IsRecording() const {
    return AudioSouceListen && Microphone::IsRecordingInto(AudioSouceListen->Clip);
}

void RepeatStateMachine::OnAppPaused() {
    // During a video the microphone belongs to the recorder, so nothing is stopped.
    if (!IsLive() || IsVideo) return;
    IsPaused = true;
    Log::Debug(" ======= Enter Pause");
    StopRecord();
}

void RepeatStateMachine::OnAppResumed() {
    // Only a loop that OnAppPaused stopped is started again, and the exchange makes that happen
    // once.
    if (!IsLive() || !std::exchange(IsPaused, false)) return;
    Log::Debug(" ======= Exit Pause");
    SetCurrentState(Idle);
}

void RepeatStateMachine::StartRecordVideo() {
    IsVideo = true;
    StopRecord();
    Pose(false, false);
}

void RepeatStateMachine::StopRecordVideo(bool isHide) {
    IsVideo = false;
    // Goes through PlayAction, so listening starts only when the pet is free. With isHide the loop
    // stays paused.
    if (!isHide) SetCurrentState(PlayAction);
}

} // namespace chirpo
