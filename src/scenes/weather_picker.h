#pragma once

#include "rooms/ui_out_door.h"
#include "rooms/weather/weather_controller.h"
#include "scenes/rooms.h"

namespace chirpo {

/// The skies, lights and weathers of the yard, under `yard`, off until something enables the controller and its light.
WeatherController& AddWeathers(Node& yard);

/// The dalmatian's weather button at `at` on the yard screen, with its picker of five weathers and the weathers
/// themselves in the yard. Leaving the yard closes it.
void AddWeatherPicker(UIOutDoor& screen, const Room& yard, UIHUD& hud, Vec2 at);

} // namespace chirpo
