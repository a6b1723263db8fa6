/*
 * Runs the weather picker: opening it quiets the pet, the first choice swaps the yard's light for
 * the weather's, and closing puts everything back. `IsWeatherSelectShow` tells whether the picker
 * is open, `IsWeatherSet` whether a weather has been chosen since, and `fog_` whether the light
 * carries fog. Closing without a choice therefore leaves lights and particles untouched.
 */
#include "rooms/weather/congnize_weather_dal.h"

#include "engine/base/text.h"
#include "learning/ui_cognize_info.h"

namespace chirpo {
namespace {

constexpr float kFogStart = 2, kFogAmount = 0.85f;

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

void CongnizeWeatherDal::OnCreate() {
    if (!WeatherLight) return;
    // Taken before `SetFog` first overwrites them, as these are the values that clear weather goes
    // back to.
    clearFogStart_ = WeatherLight->FogStart;
    clearFogAmount_ = WeatherLight->FogAmount;
}

void CongnizeWeatherDal::ShowSelectPanel() { IsWeatherSelectShow ? Close() : Open(); }

// The test keeps a closed picker from setting the pet's repeating to `Restart` again.
void CongnizeWeatherDal::CloseWeather() {
    if (IsWeatherSelectShow) Close();
}

void CongnizeWeatherDal::Open() {
    IsWeatherSelectShow = true;
    Show(SelectWeatherPanel, true);
    Show(PlayMenu, false);
    SetSprite(OpenSprite);
    if (repeatSM) repeatSM->SetCurrentState(RepeatStateMachine::RepeatStates::Stop);
    if (PlayerAni) {
        PlayerAni->SetTalkState(false);
        PlayerAni->SetListenState(false);
    }
}

void CongnizeWeatherDal::CloseCard() {
    if (UICognizeInfo* card = UICognizeInfo::Instance(); card && card->IsShown()) card->StopSpeak();
}

void CongnizeWeatherDal::Close() {
    CloseCard();
    IsWeatherSelectShow = false;
    if (IsWeatherSet) SetWeatherEnd();
    Show(SelectWeatherPanel, false);
    Show(PlayMenu, true);
    SetSprite(ClosedSprite);
    if (repeatSM) repeatSM->SetCurrentState(RepeatStateMachine::RepeatStates::Restart);
}

void CongnizeWeatherDal::ChangeWeather(const std::string& Type) {
    const std::optional<int> n = ParseInt(Type);
    // Text that is no number, or a number outside the weathers, changes nothing, not even an open
    // card.
    if (!n || *n < WeatherController::kSun || *n > WeatherController::kSnow) return;
    CloseCard();
    // Only the first choice after opening swaps the lights and enables the controller, which
    // happens before it is asked for a weather. Later choices go straight to the change.
    if (!IsWeatherSet) {
        IsWeatherSet = true;
        SetWeatherStart();
    }
    if (weatherCol) weatherCol->CheckIfWeatherTypeIsOn(*n);
    // Weathers count from 1 and the cards from 0, so weather 3 shows `Props[2]`. `Props` needs a
    // place for each weather up to `kSnow`; the reference in it may be null.
    if (const Ref<CognizeProps>& card = Props[static_cast<size_t>(*n - 1)]) card->SetItem();
    // Only the cloudy weather brings fog, and only a change to or from it touches the setting.
    if (*n == WeatherController::kCloudy || fog_) SetFog(*n == WeatherController::kCloudy);
}

void CongnizeWeatherDal::SetWeatherStart() {
    ShowLights(false, true);
    HideParticles();
    if (weatherCol) weatherCol->SetEnabled(true);
}

void CongnizeWeatherDal::SetWeatherEnd() {
    IsWeatherSet = false;
    ShowLights(true, false);
    HideParticles();
    if (weatherCol) weatherCol->SetEnabled(false);
    if (fog_) SetFog(false);
}

// The moon light goes out in both directions, so neither entering nor leaving the weather keeps it
// on.
void CongnizeWeatherDal::ShowLights(bool common, bool weather) {
    if (CommonLight) CommonLight->SetEnabled(common);
    if (WeatherLight) WeatherLight->SetEnabled(weather);
    if (WeatherMoonLight) WeatherMoonLight->SetEnabled(false);
}

void CongnizeWeatherDal::HideParticles() {
    Show(RainParticle, false);
    Show(SnowParticle, false);
}

void CongnizeWeatherDal::SetFog(bool on) {
    // Noted even without a light, so that `ChangeWeather` and `SetWeatherEnd` know whether there
    // is fog to clear.
    fog_ = on;
    if (!WeatherLight) return;
    WeatherLight->FogStart = on ? kFogStart : clearFogStart_;
    WeatherLight->FogAmount = on ? kFogAmount : clearFogAmount_;
}

void CongnizeWeatherDal::SetSprite(const std::string& sprite) {
    if (weatherSprite) weatherSprite->Show(sprite);
}

} // namespace chirpo
