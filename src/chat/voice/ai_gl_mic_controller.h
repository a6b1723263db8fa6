#pragma once

#include "chat/voice/player_listen_controller.h"
#include "engine/audio/sound_source.h"

#include <array>

/// The microphone end of the voice-command road: a twin of the repeat loop that keeps a looping recording at 10000 Hz,
/// cuts out what the child said, and then either replays it (the pet repeats) or sends it to the online recogniser.
/// `AIGLIptController` steps it after every frame and sets the pet's poses.
///
/// With the voice-command layer on and the device recogniser chosen, the device listens and this loop stands still.
namespace chirpo {

class BaiduSTT;
class SoundControl;

class AIGLMicController : public Component {
public:
    enum class StatusEnum { NONE, LISTEN, RECORD, PLAY };
    enum class STTType { Nune, GoogleSTT, BaiduSTT };

    float _AvgVol = 0, _AvgVol_Dragged = 0;
    float _AvgVol_Duration = 1, _AvgVol_DurationStart = 0.8f;
    float _TalkValNormal = 0, _TalkMinBound = 0, _TalkMaxBound = 0.1f;
    float _RecEndThre = 0.05f, _RecStaThre = 0.1f;
    int _Mic_Rec_Freq = 10000, _Mic_Max_Rec_Sec = 15;
    float _Had_Lis_Secs = 0, _Had_Rec_Secs = 0, _Had_Ply_Secs = 0;
    StatusEnum _Status = StatusEnum::NONE;
    /// Holds the microphone's clip and plays the cut. By default the source on this node.
    Ref<SoundSource> AudioSouceSet;
    STTType currentSttType = STTType::GoogleSTT;
    /// The voice-command layer is on.
    bool hasAI = false;
    Ref<PlayerListenController> playerLCon;
    /// By default the one on this node.
    Ref<BaiduSTT> baiduStt;
    std::array<float, 256> m_dataForCalAvgVol{};
    float m_delay_listen = 0;
    int m_rec_start_pos = 0, m_rec_end_pos = 0;
    /// Keeps a log of the steps and shows the tuning panel on the debug overlay, for tuning the levels by hand.
    /// Scenes turn it off.
    bool _dbgMode = true;
    std::string m_dbg_log_str;
    /// How far the tuning panel is scrolled, in its own units.
    Vec2 m_dbg_gui_scrollPos{0, 0};

    void MStartNone();
    void MStop();
    void MStartListen(float delay);
    void MStartRecord();
    void MStartPlay();
    bool IsFromListenToRecord() const { return _Status == StatusEnum::LISTEN && _AvgVol >= _RecStaThre; }
    bool IsFromRecordToPlay() const;
    bool IsFromPlayToListen() const;
    bool isRepeat() const;
    void BaiduVoiceToText(const std::vector<float>& data);
    void SetAudioSourceVolume(float volume);
    /// The pet's voice keeps the pitch that the scene gave it.
    void SetAudioSourcePitch(float) {}
    void PlayerLCon_EndOfListen() { _Status = StatusEnum::PLAY; }
    void PlayerLCon_EndOfSpeech() { _Status = StatusEnum::NONE; }
    void PlayerLCon_RepeatVoiceDelegate();

protected:
    void OnStart() override;
    /// What becomes of the words cut out of the recording: replayed, or sent to the online recogniser.
    virtual void HandOver(const std::vector<float>& words);
    virtual void OnRecognised(const std::string& text);
    virtual void OnRecognitionFailed();

private:
    void OnDisable() override { MStop(); }
    void OnFrame() override;
    void Measure();
    void CutAndHandOver();
    bool MicRecords() const;
    void dbg_log(const std::string& line);
    /// The tuning panel, drawn on the debug overlay this frame.
    void DrawDebugPanel();

    SoundPtr clip_;
};

/// Moves the recorder from state to state after every frame, and sets the pet's talk and listen poses.
class AIGLIptController : public Component {
public:
    Ref<AIGLMicController> _micctl;
    Ref<PlayerAniController> _Aniset;
    Ref<SoundControl> danceSound;

    void ProcessMicCtl();
    void ResetCharaterAction();

private:
    void OnStart() override;
    void OnEnable() override { ResetCharaterAction(); }
    void OnLateFrame() override;
    void Pose(bool talking, bool listening);
};

} // namespace chirpo
