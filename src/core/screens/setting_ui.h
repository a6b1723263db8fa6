#pragma once

#include "core/pet/repeat_state_machine.h"
#include "engine/ui/controls.h"

namespace chirpo {

class AIGLMicController;

/// The settings of the pet's scenes: its language and its voices. Game time stands still while they are open.
class SettingUI : public Component {
public:
    struct Language {
        /// As stored under "TTS_Locale".
        int index;
        const char *locale, *deviceCode, *name;
    };
    static constexpr int kEnglish = 6;
    static constexpr std::array<Language, 7> kLanguages{{{kEnglish, "en", "en", "English"},
                                                         {5, "zh", "zh", "中文"},
                                                         {7, "fra", "fr", "Français"},
                                                         {8, "de", "de", "Deutsch"},
                                                         {10, "it", "it", "Italiano"},
                                                         {13, "jp", "ja", "日本語"},
                                                         {15, "kor", "ko", "한국어"}}};

    Ref<Node> SettingPanel, MessgePanel;
    Ref<Slider> TTSPitchSlider, TTSSpeechRateSlider, TTSVolumeSlider, RepeatPitchSlider, RepeatVolumeSlider;
    /// Raised whenever a language has been applied.
    Signal<> LocaleApplied;

    void OpenSettingPanel();
    void CloseSettingPanel();
    void ShowMessagePanel();
    void HideMessagePanel();

    /// The label holds a language's index.
    void OnLocaleSliderChange(Ref<Label> value);
    void OnTTSPitchSliderChange(float value);
    void OnTTSSpeechRateSliderChange(float value);
    void OnTTSVolumeSliderChange(float value);
    void OnRepeatPitchSliderChange(float value);
    void OnRepeatVolumeSliderChange(float value);
    void InitSTTLocal(int value) { GetLoacle(value); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void GetLoacle(int index);

    /// One for each room's pet.
    std::vector<Ref<RepeatStateMachine>> repeatSM;
    /// The scene's voice-command loop, if it has one.
    Ref<AIGLMicController> AIGLMC;
    void StopVoiceActions() const;
    bool open_ = false;
};

} // namespace chirpo
