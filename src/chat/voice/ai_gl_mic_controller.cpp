/*
 * Runs the voice loop as a state machine, from LISTEN to RECORD to PLAY and back, split between
 * two components. `AIGLMicController::OnFrame` measures loudness and advances the clocks and
 * positions; `AIGLIptController` then tests them in `OnLateFrame` and calls the `MStart...` method
 * of the next state, which resets the counters for that state. Leaving RECORD cuts the utterance
 * out of the ring and passes it to `HandOver`. Text from the online recogniser comes back through
 * `OnRecognised`, which gives it to the command dispatcher.
 */
#include "chat/voice/ai_gl_mic_controller.h"

#include "chat/baidu_stt.h"
#include "chat/speech_to_text.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/audio/microphone.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/debug_overlay.h"
#include "platform/prefs.h"
#include "rooms/dance/sound_control.h"

#include <fmt/format.h>

namespace chirpo {
namespace {

using enum AIGLMicController::StatusEnum;

// `kWindow` must not exceed the 256 entries of `m_dataForCalAvgVol`. At 10000 Hz it spans 25.6 ms.
constexpr int kWindow = 256, kFewestSamples = 101;
// `kLeadIn` is, in seconds, the stretch that `MStartRecord` steps back as `_Mic_Rec_Freq / 2`;
// change both together.
constexpr float kLeadIn = 0.5f, kCapMargin = 0.6f, kListenDelay = 0.3f;
constexpr size_t kLogCap = 4000, kLogKept = 1000;

} // namespace

void AIGLMicController::OnStart() {
    if (!AudioSouceSet) AudioSouceSet = Self().Get<SoundSource>();
    if (!baiduStt) baiduStt = Self().Get<BaiduSTT>();
    if (hasAI && !playerLCon) playerLCon = PlayerListenController::main;
    if (baiduStt) {
        baiduStt->STTResultDeleget.Add(this, &AIGLMicController::OnRecognised);
        baiduStt->STTFailedResultDeleget.Add(this, &AIGLMicController::OnRecognitionFailed);
    }
    if (playerLCon) playerLCon->RepeatVoiceDelegate.Add(this, &AIGLMicController::PlayerLCon_RepeatVoiceDelegate);
    SetAudioSourceVolume(Prefs::GetFloat(PlayerPrefsKey::Repeat_Volume, 1));
    // Left on, the tuning panel is what the overlay is for.
    if (_dbgMode) DebugOverlay::Enable(true);
}

// True only while the microphone fills this object's own clip, so the callers do not stop a
// recording that goes into another one.
bool AIGLMicController::MicRecords() const { return clip_ && Microphone::IsRecordingInto(clip_); }

void AIGLMicController::MStartNone() {
    _Status = NONE;
    _AvgVol = _AvgVol_Dragged = 0;
    // Has to come before `clip_` is dropped, because `MicRecords` needs the clip to recognise the
    // recording.
    if (MicRecords()) Microphone::Stop();
    clip_ = nullptr;
    if (AudioSouceSet) {
        AudioSouceSet->Stop();
        AudioSouceSet->Clip = nullptr;
    }
    dbg_log("Mic None");
}

void AIGLMicController::MStop() {
    if (_Status != NONE) MStartNone();
}

void AIGLMicController::MStartListen(float delay) {
    m_delay_listen = delay;
    _Status = LISTEN;
    // `OnFrame` does not measure during the delay, so `_AvgVol` stays at 0 and, with `_RecStaThre`
    // above 0, no sound can start a recording until the delay has run out.
    _Had_Lis_Secs = _AvgVol = 0;
    if (AudioSouceSet) AudioSouceSet->Stop();
    if (MicRecords()) Microphone::Stop();
    clip_ = Microphone::Start(static_cast<float>(_Mic_Max_Rec_Sec), _Mic_Rec_Freq, true);
    if (AudioSouceSet) AudioSouceSet->Clip = clip_;
    dbg_log("Mic Listen Started");
}

void AIGLMicController::MStartRecord() {
    _Had_Rec_Secs = _AvgVol = 0;
    _Status = RECORD;
    _TalkMaxBound = _TalkMinBound;
    _AvgVol_Duration = _AvgVol_DurationStart;
    if (AudioSouceSet) AudioSouceSet->Stop();
    if (MicRecords()) {
        const auto ring = static_cast<int>(clip_->Data().values.size());
        m_rec_end_pos = m_rec_start_pos;
        // Steps back half a second to keep the sounds made before the threshold was crossed. In a
        // ring of 150000 samples, position 2000 gives -3000, which wraps to 147000.
        m_rec_start_pos = Microphone::Position() - _Mic_Rec_Freq / 2;
        if (m_rec_start_pos < 0) m_rec_start_pos += ring;
        _Had_Rec_Secs = kLeadIn;
    } else {
        clip_ = Microphone::Start(static_cast<float>(_Mic_Max_Rec_Sec), _Mic_Rec_Freq, false);
        if (AudioSouceSet) AudioSouceSet->Clip = clip_;
        m_rec_start_pos = m_rec_end_pos = 0;
    }
    dbg_log("Mic Record Started");
}

void AIGLMicController::MStartPlay() {
    _AvgVol = _Had_Ply_Secs = 0;
    _Status = PLAY;
    if (AudioSouceSet) {
        AudioSouceSet->Stop();
        AudioSouceSet->Loop = false;
        AudioSouceSet->Mute = false;
    }
    if (!MicRecords()) return;
    Microphone::Stop();
    CutAndHandOver();
    dbg_log("Mic Play Started");
}

void AIGLMicController::CutAndHandOver() {
    Samples& ring = clip_->Edit();
    const auto size = static_cast<int>(ring.values.size());
    // In a ring of 150000 samples, start 147000 and end 3000 give -144000, corrected to 6000: 3000
    // samples from the tail, then 3000 from the front. Equal positions give an empty cut.
    int length = m_rec_end_pos - m_rec_start_pos;
    if (length < 0) length += size;
    // An utterance that wrapped round the end of the ring is joined in spoken order.
    std::vector<float> words;
    words.reserve(static_cast<size_t>(length));
    const int first = std::min(size - m_rec_start_pos, length);
    words.insert(words.end(), ring.values.begin() + m_rec_start_pos, ring.values.begin() + m_rec_start_pos + first);
    words.insert(words.end(), ring.values.begin(), ring.values.begin() + (length - first));
    // The words go to the front of the clip, where a replay begins. They are gathered in a
    // separate vector first, since writing in place could overwrite the wrapped part before it was
    // read.
    std::copy(words.begin(), words.end(), ring.values.begin());
    HandOver(words);
}

void AIGLMicController::HandOver(const std::vector<float>& words) {
    const bool errorSinceReady = playerLCon && playerLCon->STT && playerLCon->STT->speechError;
    // With `GoogleSTT` chosen, no error and no repeating, neither branch applies and the words go
    // nowhere from here.
    if (isRepeat() || (currentSttType == STTType::GoogleSTT && errorSinceReady)) {
        if (AudioSouceSet) AudioSouceSet->Play(clip_);
    } else if (currentSttType == STTType::BaiduSTT) {
        BaiduVoiceToText(words);
    }
}

bool AIGLMicController::IsFromRecordToPlay() const {
    // Ends on enough quiet, or just short of the clip's length: for 15 seconds the cap is 14.4,
    // lead-in included. A take longer than the ring would run over its own start.
    return _Status == RECORD &&
           (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kCapMargin >= static_cast<float>(_Mic_Max_Rec_Sec));
}

bool AIGLMicController::IsFromPlayToListen() const {
    // The clip still holds older samples behind the words, so the end is judged by the recorded
    // time and not by the source stopping. A take of 3 seconds goes back to listening at about
    // 2.73.
    return _Status == PLAY && _Had_Ply_Secs >= _Had_Rec_Secs - _AvgVol_DurationStart / 3;
}

bool AIGLMicController::isRepeat() const {
    return !hasAI || (playerLCon && playerLCon->currentStatus == PlayerListenStatus::Repeat);
}

void AIGLMicController::BaiduVoiceToText(const std::vector<float>& data) {
    if (baiduStt) baiduStt->VoiceToText(data);
    else OnRecognitionFailed();
}

void AIGLMicController::SetAudioSourceVolume(float volume) {
    if (AudioSouceSet) AudioSouceSet->Volume = volume;
}

void AIGLMicController::PlayerLCon_RepeatVoiceDelegate() {
    if (AudioSouceSet) AudioSouceSet->Play();
}

void AIGLMicController::OnRecognised(const std::string& text) {
    if (!playerLCon) return;
    if (text.empty()) return playerLCon->SpeekOut(PlayerListenController::kNotUnderstood, true, "test-utteranceId");
    playerLCon->handle(text);
}

void AIGLMicController::OnRecognitionFailed() {
    if (playerLCon) playerLCon->SpeekOut(PlayerListenController::kNotUnderstood, true, "test-utteranceId");
}

void AIGLMicController::Measure() {
    int counted = 0;
    if (_Status == LISTEN || _Status == RECORD) {
        if (MicRecords()) {
            const int p = Microphone::Position() - kWindow;
            const std::vector<float>& ring = clip_->Data().values;
            // Near the start of the ring the window shrinks instead of wrapping: position 100
            // gives 100 samples, which is under `kFewestSamples`, so the loudness reads 0.
            counted = kWindow + std::min(p, 0);
            const int from = std::max(p, 0);
            for (int i = 0; i < counted; ++i)
                m_dataForCalAvgVol[static_cast<size_t>(i)] = ring[static_cast<size_t>(from + i)];
        }
    }
    float loudness = 0;
    if (_Status == PLAY) {
        loudness = AudioSouceSet ? AudioSouceSet->Loudness() : 0;
    } else if (counted >= kFewestSamples) {
        for (int i = 0; i < counted; ++i)
            loudness = std::max(loudness, std::abs(m_dataForCalAvgVol[static_cast<size_t>(i)]));
    }
    _AvgVol = _Status == NONE ? 0 : loudness;
    // The held level rises at once but falls by no more than 1 per second, which smooths the talk
    // value computed from it.
    _AvgVol_Dragged = _AvgVol < _AvgVol_Dragged ? std::max(_AvgVol_Dragged - Time::Delta(), 0.f) : _AvgVol;
}

void AIGLMicController::OnFrame() {
    if (_dbgMode) DrawDebugPanel();
    if (_Status == NONE) {
        _AvgVol = _AvgVol_Dragged = 0;
        return;
    }
    if (_Status == LISTEN && m_delay_listen > 0) {
        m_delay_listen -= Time::Delta();
        return;
    }
    Measure();
    switch (_Status) {
    case LISTEN:
        _Had_Lis_Secs += Time::Delta();
        m_rec_start_pos = Microphone::Position();
        break;
    case RECORD:
        m_rec_end_pos = Microphone::Position();
        _Had_Rec_Secs += Time::Delta();
        _TalkMaxBound = std::max(_TalkMaxBound, _AvgVol);
        // A frame above `_RecEndThre` refills the full 0.8 seconds, so a shorter pause between
        // words does not end the recording.
        _AvgVol_Duration = _AvgVol > _RecEndThre ? _AvgVol_DurationStart : _AvgVol_Duration - Time::Delta();
        break;
    case PLAY:
        if (AudioSouceSet && AudioSouceSet->IsPlaying()) _Had_Ply_Secs = AudioSouceSet->PlaybackTime();
        // Places the held level between the two bounds: 0.1 between 0 and 0.4 gives 0.25. Equal
        // bounds give 0 and avoid a division by zero.
        _TalkValNormal = _TalkMaxBound > _TalkMinBound
                             ? Clamp((_AvgVol_Dragged - _TalkMinBound) / (_TalkMaxBound - _TalkMinBound), 0, 1)
                             : 0;
        break;
    default: break;
    }
}

void AIGLMicController::dbg_log(const std::string& line) {
    if (!_dbgMode) return;
    Log::Debug("[AIGLMic] {}", line);
    m_dbg_log_str = fmt::format("{:.2f}:{}\n{}", Time::Unscaled(), line, m_dbg_log_str);
    // New lines are put in front, so the cut drops the oldest text.
    if (m_dbg_log_str.size() > kLogCap) m_dbg_log_str.resize(kLogKept);
}

// ---- AIGLIptController

void AIGLIptController::OnStart() { danceSound = Find<SoundControl>(); }

void AIGLIptController::ResetCharaterAction() {
    if (_micctl && _micctl->_Status != NONE) _micctl->MStop();
}

void AIGLIptController::OnLateFrame() {
    if (!_micctl) return;
    const bool online = _micctl->currentSttType == AIGLMicController::STTType::BaiduSTT;
    if (!_micctl->hasAI || _micctl->isRepeat() || online) ProcessMicCtl();
}

void AIGLIptController::Pose(bool talking, bool listening) {
    if (!_Aniset) return;
    _Aniset->SetTalkState(talking);
    _Aniset->SetListenState(listening);
}

void AIGLIptController::ProcessMicCtl() {
    AIGLMicController& mic = *_micctl;
    if (danceSound && danceSound->IsDance) return mic.MStop();
    // While the pet speaks, the state is left as it is, whereas the checks before and after this
    // one stop the microphone. `MStop` does nothing in NONE, so repeating it each frame has no
    // further effect.
    if (mic.playerLCon && mic.playerLCon->isSpeaking) return;
    if (!_Aniset || !_Aniset->IsCanSpeak()) {
        Pose(false, false);
        return mic.MStop();
    }
    switch (mic._Status) {
    case NONE:
        mic.MStartListen(kListenDelay);
        Pose(false, false);
        break;
    case LISTEN:
        if (!mic.IsFromListenToRecord()) break;
        Log::Debug("Listen To Record");
        mic.MStartRecord();
        Pose(false, true);
        break;
    case RECORD:
        if (!mic.IsFromRecordToPlay()) break;
        Log::Debug("RecordToPlay");
        mic.MStartPlay();
        Pose(true, false);
        break;
    case PLAY:
        if (!mic.IsFromPlayToListen()) break;
        mic.MStartListen(kListenDelay);
        Pose(false, false);
        break;
    }
}

} // namespace chirpo
