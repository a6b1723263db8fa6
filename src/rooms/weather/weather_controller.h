#pragma once

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"

namespace chirpo {

/// Turns a place's sky, light and air to one of five weathers, with what falls or flies in each and its sound:
///
///     WeatherController& weather = room.AddChild("Weather").Add<WeatherController>();
///     weather.Sky = weatherLight;
///     weather.Looks[WeatherController::kRain - 1].shown = {rain};
///     weather.CheckIfWeatherTypeIsOn(WeatherController::kRain);
///
/// Disabled, it hides all it shows and goes quiet; the place's own light is then the caller's to bring back.
class WeatherController : public Component {
public:
    enum Weather { kSun = 1, kCloudy, kRain, kThunderstorm, kSnow };
    static constexpr int kWeathers = 5;
    /// What each weather's card is called, and what the encyclopedia is asked about.
    static constexpr std::array<const char*, kWeathers> kTitles{"Sun", "Clouds", "Rain", "Thunderstorm", "Snow"};

    struct Look {
        Color skyTop, skyHorizon, sun, ambientUp, ambientDown;
        /// Rain, snow, clouds: shown only in this weather.
        std::vector<Ref<Node>> shown;
        /// Looped while it lasts.
        SoundPtr sound;
        /// Flashes, with `Thunder`, every few seconds.
        bool lightning = false;
        /// Such as the sun: put away in this weather, and back after it.
        std::vector<Ref<Node>> hidden;
    };
    /// Weather n is at n - 1.
    std::array<Look, kWeathers> Looks;
    /// The weathers that may be chosen.
    std::array<bool, kWeathers> Enabled{true, true, true, true, true};
    /// The light that it colours.
    Ref<Environment> Sky;
    Ref<SoundSource> Ambience;
    SoundPtr Thunder;
    float ChangeSeconds = 1.2f;
    /// The weather now shown, or 0.
    int Current = 0;

    /// Changes to weather n when that one is enabled, else to the first that is.
    void CheckIfWeatherTypeIsOn(int n);

private:
    void OnDisable() override;
    void Change(int n);
    void Flash();
    void Uncover();

    /// What this weather put away, to be shown again after it.
    std::vector<Ref<Node>> covered_;
};

} // namespace chirpo
