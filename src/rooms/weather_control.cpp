/*
 * Applies one of five kinds of weather by showing its node, hiding the others and writing its
 * colours to the light straight away. Switch also runs at the start with Current, and it starts or
 * cancels the repeating Flash.
 */
#include "rooms/weather_control.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr int kStorm = 4;
constexpr float kFlashEvery = 3.5f;

} // namespace

void WeatherControl::Switch(int kind) {
    if (kind < 1 || kind > kKinds || !Kinds[kind - 1].enabled) {
        // For a kind out of range or switched off, a random enabled one stands in, numbered index
        // + 1. With none enabled, Current and the scene stay as they were.
        std::vector<int> open;
        for (int i = 0; i < kKinds; ++i)
            if (Kinds[i].enabled) open.push_back(i + 1);
        if (open.empty()) {
            Log::Warn("{} has no weather to show", Self().Path());
            return;
        }
        kind = open[Random.Int(0, static_cast<int>(open.size()))];
    }
    Current = kind;
    for (int i = 0; i < kKinds; ++i)
        if (Kinds[i].shown) Kinds[i].shown->SetActive(i + 1 == kind);
    const Kind& now = Kinds[kind - 1];
    if (Light) {
        Light->SkyTop = now.skyTop;
        Light->SkyHorizon = Light->Fog = now.skyHorizon;
        Light->Sun = now.sun;
        Light->AmbientUp = now.ambientUp;
    }
    CancelTimer("Flash");
    if (kind == kStorm) Every("Flash", 1, kFlashEvery, &WeatherControl::Flash);
}

void WeatherControl::Flash() {
    if (!Light) return;
    // Kept so that FlashEnd can put it back 0.12 seconds later.
    const Color sky = Light->SkyTop;
    Light->SkyTop = Color(0xE8E4FF);
    After("FlashEnd", 0.12f, [this, sky] { Light->SkyTop = sky; });
    if (Rumble) Rumble->Play(0.25f);
}

} // namespace chirpo
