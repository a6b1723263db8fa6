/*
 * Sets the view once, at start: skies 0 and 1 cover 20:00 to 04:59.
 */
#include "core/view/night_window.h"

#include "core/view/sky_manager.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr size_t kLastNightSky = 1;

} // namespace

void NightWindow::OnStart() {
    if (View) View->SetActive(SkyOfHour(Calendar::Now().hour) <= kLastNightSky);
}

} // namespace chirpo
