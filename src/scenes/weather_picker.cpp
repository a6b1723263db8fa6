/*
 * Builds the yard's five weathers and the picker that chooses between them. AddWeathers fills a
 * WeatherController with one look per weather: colours, the nodes to show, a sound and, for all
 * but the sunny one, the yard's sun to hide. AddWeatherPicker then gives that controller, the
 * yard's own light, the pet and the buttons to one CongnizeWeatherDal, which the buttons call.
 * Weathers are numbered from 1 and every table is indexed by number less one, so the tables must
 * keep the same order. The HUD's room events close the picker and show its button only outdoors.
 */
#include "scenes/weather_picker.h"

#include "engine/render/particles.h"
#include "kit/panels.h"
#include "rooms/weather/congnize_weather_dal.h"
#include "scenes/cards.h"

namespace chirpo {
namespace {

constexpr float kPickerRow = 212;
constexpr Color kGrey = 0x8C96A8;

struct WeatherChoice {
    const char* icon;
    Color color;
};
// In the order of the weathers' numbers.
constexpr std::array<WeatherChoice, WeatherController::kWeathers> kChoices{
    {{"☀️", kSun}, {"☁️", kSky}, {"🌧", 0x6FA8DC}, {"⛈", kGrape}, {"❄️", 0xBFE6FF}}};

/// Falls over the whole lawn in front of the camera.
Node& AddFall(Node& parent, const std::string& name, const ParticleDef& def) {
    // Starts 4.5 units up and inactive; the look that lists this node decides when it falls.
    Node& fall = parent.AddChild(name, {0, 4.5f, 1});
    fall.Add<Particles>(def);
    fall.SetActive(false);
    return fall;
}

/// Two banks of the yard's clouds, either side of its own, which they hide behind.
Node& AddClouds(Node& parent, const std::string& name, Color tint) {
    Node& clouds = parent.AddChild(name);
    // One bank at x -2.2 and one at 2.2.
    for (const float side : {-1.f, 1.f}) {
        Node& bank =
            AddModel(clouds, "yard/clouds", {.at = {2.2f * side, -0.2f, 1.5f}, .scale = 1.5f, .castsShadow = false});
        Tint(bank, tint);
    }
    clouds.SetActive(false);
    return clouds;
}

} // namespace

WeatherController& AddWeathers(Node& yard) {
    Node& weather = yard.AddChild("Weather");
    Environment& light = weather.Add<Environment>();
    // The light and the controller below both start disabled, so building the weathers does not by
    // itself replace the yard's own light.
    light.SetEnabled(false);
    light.FogStart = 14;
    auto& controller = weather.Add<WeatherController>();
    controller.Sky = light;
    controller.Ambience = weather.Add<SoundSource>();
    controller.Thunder = LoadSound("weather/thunder");
    controller.SetEnabled(false);

    // The shortest-lived, slowest drop still travels 0.55 * 9 = 4.95 units, more than the 4.5 it
    // starts above the yard's origin, so drops do not vanish in mid-air.
    const ParticleDef rain{.rate = 260,
                           .life = {0.55f, 0.7f},
                           .speed = {9, 11},
                           .size = {0.025f, 0.035f},
                           .direction = -kUp,
                           .spread = 4,
                           .area = {7, 0.2f, 7},
                           .streak = 0.035f,
                           .colors = {0xDDEEFF, 0xBFD8F0}};
    // A copy of the rain, so the storm follows later changes to it except in rate and direction.
    ParticleDef storm = rain;
    storm.rate = 320;
    // Leans a quarter unit sideways for each unit down, as if driven by wind.
    storm.direction = {0.25f, -1, 0};
    // Each set of clouds serves two weathers: the grey ones cloudy and snow, the dark ones rain
    // and thunderstorm. A change of tint or place therefore shows in both.
    Node& grey = AddClouds(weather, "GreyClouds", 0xB8C0CC);
    Node& dark = AddClouds(weather, "StormClouds", 0x6E7486);
    Node& sunny = weather.AddChild("Sunbeams", {0, 1.2f, 0.5f});
    sunny.Add<Particles>(ParticleDef{.rate = 10,
                                     .life = {2, 3},
                                     .speed = {0.1f, 0.3f},
                                     .size = {0.05f, 0.1f},
                                     .area = {5, 1.5f, 3},
                                     .colors = {0xFFF1A8, kSun},
                                     .additive = true});
    sunny.SetActive(false);

    using W = WeatherController;
    auto& looks = controller.Looks;
    // W::kSun is the weather's number, while the plain kSun used for the sunbeams is a colour. The
    // values are positional: five colours, then the nodes that belong to the look, then its sound.
    looks[W::kSun - 1] = {0x2C9CFF, 0xCCEEFF, 0xD8C8A4, 0xCCD4E0, 0xBCB0A2, {sunny}, LoadSound("weather/sun")};
    looks[W::kCloudy - 1] = {0x9AAAC0, 0xDDE2EA, 0x8C8A88, 0xB8BECA, 0xA8A6A8, {grey}, LoadSound("weather/wind")};
    looks[W::kRain - 1] = {0x6E7F98,
                           0xB6C0CE,
                           0x6E6E72,
                           0xA4ACBC,
                           0x989898,
                           {dark, AddFall(weather, "Rain", rain)},
                           LoadSound("weather/rain")};
    // Shares the rain's sound and dark clouds but has its own fall, and is the only look that sets
    // the final flag.
    looks[W::kThunderstorm - 1] = {0x3E4660,
                                   0x8890A4,
                                   0x5A5A66,
                                   0x8E94A8,
                                   0x7C7C84,
                                   {dark, AddFall(weather, "Storm", storm)},
                                   LoadSound("weather/rain"),
                                   true};
    looks[W::kSnow - 1] = {0xA9C4E4,
                           0xF2F6FC,
                           0xA8A8B0,
                           0xD6DEEC,
                           0xC8CCD6,
                           {grey, AddFall(weather, "Snow",
                                          {.rate = 70,
                                           .life = {4, 5},
                                           .speed = {0.7f, 1},
                                           .size = {0.05f, 0.1f},
                                           .direction = -kUp,
                                           .spread = 25,
                                           .area = {7, 0.2f, 7},
                                           .spin = 90,
                                           .colors = {kWhite, 0xEAF4FF}})},
                           LoadSound("weather/snow")};
    // The sun comes out only in the sunny weather.
    if (Node* sun = yard.FindChild("sun"))
        for (int n = W::kCloudy; n <= W::kSnow; ++n) looks[static_cast<size_t>(n - 1)].hidden = {*sun};
    return controller;
}

void AddWeatherPicker(UIOutDoor& screen, const Room& yard, UIHUD& hud, Vec2 at) {
    auto& picker = screen.Self().AddChild("WeatherPicker").Add<CongnizeWeatherDal>();
    picker.PlayMenu = screen.MenuPanel;
    // The yard's own Environment sits on the room's root, whereas the weathers' one sits on the
    // "Weather" child, so the picker holds the two apart.
    picker.CommonLight = yard.root.Get<Environment>();
    // Must come before the next line, which reads the weather light through this controller.
    picker.weatherCol = AddWeathers(yard.root);
    picker.WeatherLight = picker.weatherCol->Sky;
    picker.PlayerAni = yard.pet->Get<PlayerAniController>();
    picker.repeatSM = yard.pet->Get<RepeatStateMachine>();

    // Beside the menu rather than in it, since the menu goes while the picker is open.
    Button& button = AddButton(screen.Self(), "ShowSelectPanel", {at, picker.ClosedSprite, kSky, 96},
                               Bind(picker, &CongnizeWeatherDal::ShowSelectPanel));
    picker.weatherButton = button;
    picker.weatherSprite = button.Self().Child("Icon").Get<Image>();

    // The row is 640 wide. Its outer buttons sit 240 from the middle and are 104 across, so they
    // end at 292, inside the 320 of half the panel.
    Node& panel = AddCard(
        screen.Self(),
        {.at = {360, kPickerRow}, .size = {640, 136}, .color = kCream, .radius = 48, .name = "SelectWeatherPanel"});
    for (int n = 1; n <= WeatherController::kWeathers; ++n) {
        const WeatherChoice& choice = kChoices[static_cast<size_t>(n - 1)];
        const std::string type = std::to_string(n);
        // The number travels as text, both in the button's name and as the argument of
        // ChangeWeather. Button 3 sits in the middle at x 0, with 1 at -240 and 5 at 240.
        AddButton(panel, "ChangeWeather:" + type, {{(n - 3) * 120.f, 0}, choice.icon, choice.color, 104},
                  Bind(picker, &CongnizeWeatherDal::ChangeWeather, type));
    }
    // Hidden from the start, as the picker begins closed.
    panel.SetActive(false);
    picker.SelectWeatherPanel = panel;

    // Between the pet's chin and the picker, clear of the weather button.
    AddInfoCard(yard.root, {.camera = yard.camera, .at = {414, 446}, .size = {592, 320}});
    // One card per weather, with the title from kTitles used both for the node's name and to
    // choose what MakeCognize makes.
    for (int n = 1; n <= WeatherController::kWeathers; ++n) {
        const char* title = WeatherController::kTitles[static_cast<size_t>(n - 1)];
        picker.Props[static_cast<size_t>(n - 1)] =
            MakeCognize(picker.Self().AddChild(std::string(title) + "Card"), title);
    }

    // Leaving a room closes the picker, so an open panel does not follow the player into the next
    // one.
    hud.RoomLeft.Add(&picker, &CongnizeWeatherDal::CloseWeather);
    // The button is on the shared screen, not in the yard, so it has to be switched off by hand in
    // every room but OutDoor.
    hud.RoomEntered.Add(&button, [&button](RoomId room) { button.Self().SetActive(room == RoomId::OutDoor); });
}

} // namespace chirpo
