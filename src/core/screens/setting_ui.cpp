/*
 * Applies and stores the language and voice settings of the pet's scenes. Creation finds the
 * scene's voice loops and applies the stored language; the sliders are filled at start. Later
 * changes go to the preferences, and the repeat settings also go straight to the loops. Opening
 * the panel stops game time, and both closing it and destroying the component start it again.
 */
#include "core/screens/setting_ui.h"

#include "chat/voice/ai_gl_mic_controller.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/product.h"

namespace chirpo {
namespace {

/// Stored indexes up to this one also mean English.
constexpr int kLastOtherEnglish = 2;

} // namespace

void SettingUI::OnCreate() {
    // The loops must be found before `GetLoacle` runs below, since it sets the speech recognition
    // of `AIGLMC`.
    for (RepeatStateMachine* loop : Scenes::Root().AllInChildren<RepeatStateMachine>(true)) repeatSM.push_back(loop);
    if (const auto loops = Scenes::Root().AllInChildren<AIGLMicController>(true); !loops.empty())
        AIGLMC = loops.front();
    // Only the first run takes the device's language: "fr" stores 7, and a language not in the
    // list stores English. The flag then keeps later starts from overwriting the player's choice.
    if (Prefs::GetInt("FirstGame") == 0) {
        const auto spoken = std::ranges::find(kLanguages, Product::DeviceLanguage(), &Language::deviceCode);
        Prefs::SetInt(PlayerPrefsKey::TTS_Locale, spoken == kLanguages.end() ? kEnglish : spoken->index);
        Prefs::SetInt("FirstGame", 1);
    }
    GetLoacle(Prefs::GetInt(PlayerPrefsKey::TTS_Locale, kEnglish));
}

void SettingUI::OnStart() {
    const auto show = [](Slider* slider, const char* key) {
        // A setting never saved shows as 1.
        if (slider) slider->SetValue(Prefs::GetFloat(key, 1));
    };
    show(TTSPitchSlider, PlayerPrefsKey::TTS_Pitch);
    show(TTSSpeechRateSlider, PlayerPrefsKey::TTS_Rate);
    show(RepeatPitchSlider, PlayerPrefsKey::Repeat_Pitch);
    show(RepeatVolumeSlider, PlayerPrefsKey::Repeat_Volume);
}

void SettingUI::StopVoiceActions() const {
    if (AIGLMC && AIGLMC->playerLCon) AIGLMC->playerLCon->stopAllAction();
}

void SettingUI::OnDestroy() {
    // A scene left with the panel open would otherwise pass its stopped clock on to the next one.
    if (open_) Time::SetScale(1);
}

// Index 1 becomes 6 and applies "en" with Google recognition; 5 applies "zh" with Baidu. An index
// not in the list keeps the current locale, but the recogniser is still set and the signal still
// raised.
void SettingUI::GetLoacle(int index) {
    if (index >= 0 && index <= kLastOtherEnglish) index = kEnglish;
    const auto language = std::ranges::find(kLanguages, index, &Language::index);
    if (language != kLanguages.end()) PlayerPrefsKey::Locale = language->locale;
    if (AIGLMC) {
        using STTType = AIGLMicController::STTType;
        AIGLMC->currentSttType = *PlayerPrefsKey::Locale == "zh" ? STTType::BaiduSTT : STTType::GoogleSTT;
        StopVoiceActions();
    }
    LocaleApplied.Raise();
}

void SettingUI::OpenSettingPanel() {
    StopVoiceActions();
    open_ = true;
    Time::SetScale(0);
    SettingPanel->SetActive(true);
}

void SettingUI::CloseSettingPanel() {
    if (AIGLMC)
        Log::Debug("--current {}",
                   AIGLMC->currentSttType == AIGLMicController::STTType::BaiduSTT ? "BaiduSTT" : "GoogleSTT");
    Log::Debug("--locale = {}", *PlayerPrefsKey::Locale);
    open_ = false;
    Time::SetScale(1);
    SettingPanel->SetActive(false);
}

// The message takes the settings' place without touching `open_` or the time scale, so game time
// stays stopped until `CloseSettingPanel`.
void SettingUI::ShowMessagePanel() {
    if (!MessgePanel) return;
    SettingPanel->SetActive(false);
    MessgePanel->SetActive(true);
}

void SettingUI::HideMessagePanel() {
    SettingPanel->SetActive(true);
    if (MessgePanel) MessgePanel->SetActive(false);
}

void SettingUI::OnLocaleSliderChange(Ref<Label> value) {
    const std::optional<int> index = value ? ParseInt(value->Text) : std::nullopt;
    if (!index) return;
    // Stored as given, even 0 to 2, since `GetLoacle` maps those to English each time it applies
    // them.
    Prefs::SetInt(PlayerPrefsKey::TTS_Locale, *index);
    GetLoacle(*index);
}

// The three TTS handlers only store their value; no loop is told of it here.
void SettingUI::OnTTSPitchSliderChange(float value) { Prefs::SetFloat(PlayerPrefsKey::TTS_Pitch, value); }
void SettingUI::OnTTSSpeechRateSliderChange(float value) { Prefs::SetFloat(PlayerPrefsKey::TTS_Rate, value); }
void SettingUI::OnTTSVolumeSliderChange(float value) { Prefs::SetFloat(PlayerPrefsKey::TTS_Volume, value); }

// Each loop is checked because its reference may be empty by now. The value is stored even if no
// loop is there to take it.
void SettingUI::OnRepeatPitchSliderChange(float value) {
    for (RepeatStateMachine* loop : repeatSM)
        if (loop) loop->SetAudioSourcePitch(value);
    if (AIGLMC) AIGLMC->SetAudioSourcePitch(value);
    Prefs::SetFloat(PlayerPrefsKey::Repeat_Pitch, value);
}

void SettingUI::OnRepeatVolumeSliderChange(float value) {
    for (RepeatStateMachine* loop : repeatSM)
        if (loop) loop->SetAudioSourceVolume(value);
    if (AIGLMC) AIGLMC->SetAudioSourceVolume(value);
    Prefs::SetFloat(PlayerPrefsKey::Repeat_Volume, value);
}

} // namespace chirpo
