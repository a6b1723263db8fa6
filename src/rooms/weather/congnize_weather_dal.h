#pragma once

#include "core/pet/player_ani_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "learning/cognize_props.h"
#include "rooms/weather/weather_controller.h"

namespace chirpo {

/// The dalmatian's weather button: it opens a picker of five weathers, and each choice turns the yard to that weather.
/// While the picker is open the pet does not repeat and the action menu is put away. One to a room scene.
///
///     picker.SelectWeatherPanel = panel;
///     AddButton(panel, "ChangeWeather:3", {...}, Bind(picker, &CongnizeWeatherDal::ChangeWeather, "3"));
///
/// A part that the scene leaves out is skipped.
class CongnizeWeatherDal : public Component {
public:
    Ref<Node> SelectWeatherPanel, PlayMenu;
    Ref<Button> weatherButton;
    /// The button's picture, which shows `ClosedSprite` or `OpenSprite`.
    Ref<Image> weatherSprite;
    std::string ClosedSprite = "⛅", OpenSprite = "❌";
    /// The room's own light, and those of a weather.
    Ref<Environment> CommonLight, WeatherLight, WeatherMoonLight;
    /// Kept hidden here: the weather shows its own.
    Ref<Node> RainParticle, SnowParticle;
    Ref<WeatherController> weatherCol;
    /// The card of each weather, in order, shown as it is chosen.
    std::array<Ref<CognizeProps>, WeatherController::kWeathers> Props;
    Ref<RepeatStateMachine> repeatSM;
    Ref<PlayerAniController> PlayerAni;
    bool IsWeatherSelectShow = false;
    bool IsWeatherSet = false;

    void ShowSelectPanel();
    /// `Type` is the weather's number, 1 to 5, as text; anything else is ignored.
    void ChangeWeather(const std::string& Type);
    /// Closes the picker if it is open.
    void CloseWeather();
    void SetWeatherStart();
    void SetWeatherEnd();

private:
    void OnCreate() override;
    void Open();
    void Close();
    void SetSprite(const std::string& sprite);
    void SetFog(bool on);
    void ShowLights(bool common, bool weather);
    void HideParticles();
    static void CloseCard();

    /// The weather light's own haze, which the cloudy weather thickens.
    float clearFogStart_ = 0, clearFogAmount_ = 0;
    bool fog_ = false;
};

} // namespace chirpo
