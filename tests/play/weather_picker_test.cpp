/*
 * Opens, uses and closes the yard's weather picker, mostly through its buttons, and checks what
 * has to change together: the menu, the light, the sun, the sound, the card and the pet's loop.
 * Opening the panel stops the loop and hides the play menu but leaves the light alone; a choice
 * then switches the light and the look. Closing undoes all of it, whether by the button or by
 * leaving the yard.
 */
#include "engine/scene/scenes.h"
#include "learning/ui_cognize_info.h"
#include "rooms/weather/congnize_weather_dal.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {
namespace {

using RepeatStates = RepeatStateMachine::RepeatStates;

class WeatherPicker : public testing::Test {
protected:
    // Waits for up to five seconds until the button can be reached, because panels and scenes need
    // time to move.
    void Press(const std::string& button) {
        app.UntilReachable(button, 5);
        app.Tap(button);
    }
    // Compares addresses, so it has to be this very light and not one with equal values.
    bool Lit(const Ref<Environment>& light) const { return &Environment::Current() == light.Get(); }

    Driver app{{.pet = "Dalmatian", .ads = false, .scene = "GameScene"}};
    // The order of the members matters: app must be running before the picker is looked up, and
    // the picker must be there before its controller is. The lookup is dereferenced, so the
    // fixture needs a pet that has a picker.
    CongnizeWeatherDal& picker = *Find<CongnizeWeatherDal>();
    WeatherController& weather = *picker.weatherCol;
    Node& sun = *FindNode("Yard")->FindChild("sun");
};

TEST_F(WeatherPicker, EachChoiceTurnsTheYardToThatWeatherAndClosingBringsTheDayBack) {
    Press("ShowSelectPanel");
    EXPECT_TRUE(picker.SelectWeatherPanel->IsActive());
    EXPECT_FALSE(picker.PlayMenu->IsActive()) << "the actions are put away";
    EXPECT_EQ(picker.repeatSM->currentState(), RepeatStates::Stop);
    EXPECT_TRUE(Lit(picker.CommonLight)) << "nothing changes before a choice";

    // Taken before the first choice, as the measure for the fog in the loop.
    const float clearFog = picker.WeatherLight->FogAmount;
    // Weathers count from 1 while Looks and kTitles count from 0, so weather 1 is found in slot 0.
    for (int n = 1; n <= WeatherController::kWeathers; ++n) {
        SCOPED_TRACE(n);
        Press("ChangeWeather:" + std::to_string(n));
        app.Wait(1.5f);
        EXPECT_EQ(weather.Current, n);
        EXPECT_TRUE(Lit(picker.WeatherLight));
        for (const Ref<Node>& shown : weather.Looks[static_cast<size_t>(n - 1)].shown) EXPECT_TRUE(shown->IsActive());
        EXPECT_EQ(sun.IsActiveSelf(), n == WeatherController::kSun);
        EXPECT_EQ(picker.WeatherLight->FogAmount > clearFog, n == WeatherController::kCloudy) << "only cloud is foggy";
        EXPECT_TRUE(weather.Ambience->IsPlaying());
        const UICognizeInfo* card = UICognizeInfo::Instance();
        ASSERT_TRUE(card && card->IsShown()) << "each weather opens its card, closing the last";
        EXPECT_EQ(card->NameLabel->Text, WeatherController::kTitles[static_cast<size_t>(n - 1)]);
    }

    // The button that opened the panel also closes it.
    Press("ShowSelectPanel");
    EXPECT_FALSE(picker.SelectWeatherPanel->IsActive());
    EXPECT_TRUE(picker.PlayMenu->IsActive());
    EXPECT_TRUE(Lit(picker.CommonLight));
    EXPECT_TRUE(sun.IsActiveSelf());
    EXPECT_FALSE(FindNode("Snow"));
    EXPECT_FALSE(weather.Ambience->IsPlaying());
    EXPECT_NE(picker.repeatSM->currentState(), RepeatStates::Stop) << "the pet listens again";
    EXPECT_FALSE(UICognizeInfo::Instance()->IsShown());
}

TEST_F(WeatherPicker, OnlyAnOpenPickerClosesAndLeavingTheYardClosesIt) {
    const RepeatStates before = picker.repeatSM->currentState();
    // Called directly, since the pet's loop must not be restarted by closing something that was
    // never open.
    picker.CloseWeather();
    EXPECT_EQ(picker.repeatSM->currentState(), before) << "a closed picker changes nothing";

    Press("ShowSelectPanel");
    // A number without a weather and a text that is no number are both refused, even with the
    // panel open.
    picker.ChangeWeather("7");
    picker.ChangeWeather("rain");
    EXPECT_FALSE(picker.IsWeatherSet) << "no such weather";
    // A real choice comes first, so that leaving the yard has something to undo.
    Press("ChangeWeather:3");
    Press("OpenKitchenScene");
    EXPECT_FALSE(picker.IsWeatherSelectShow);
    EXPECT_FALSE(picker.IsWeatherSet);
    EXPECT_FALSE(weather.IsEnabled());
    Press("OpenOutDoorScene");
    EXPECT_TRUE(Lit(picker.CommonLight));
    EXPECT_TRUE(picker.PlayMenu->IsActive());
}

TEST(WeatherPickers, OnlyTheDalmatianHasOne) {
    // Builds its own Driver, as the fixture could not be set up for a pet without a picker.
    Driver app({.pet = "Poodle", .ads = false, .scene = "GameScene"});
    EXPECT_FALSE(Find<CongnizeWeatherDal>());
}

} // namespace
} // namespace chirpo
