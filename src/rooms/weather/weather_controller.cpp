/*
 * Switches a place to one weather at a time. Change swaps the nodes on show, the looped sound and
 * the lightning timer at once, while the sky's colours glide over ChangeSeconds. Current picks the
 * entry of Looks, and covered_ remembers what the weather put away, so that the next change or
 * OnDisable can bring it back.
 */
#include "rooms/weather/weather_controller.h"

#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kFlashEvery = 2.8f, kFlashSeconds = 0.12f;
constexpr Color kFlash = 0xF4F6FF;

} // namespace

// An n that is out of range or switched off falls back to the lowest enabled one: 3 with Enabled
// {false, true, false, true, true} gives 2. With none enabled, nothing changes.
void WeatherController::CheckIfWeatherTypeIsOn(int n) {
    if (n >= 1 && n <= kWeathers && Enabled[static_cast<size_t>(n - 1)]) return Change(n);
    const auto first = std::ranges::find(Enabled, true);
    if (first != Enabled.end()) Change(static_cast<int>(first - Enabled.begin()) + 1);
}

void WeatherController::Change(int n) {
    Current = n;
    const Look& look = Looks[static_cast<size_t>(n - 1)];
    // Hidden first, since weathers may share what they show.
    for (const Look& other : Looks)
        for (const Ref<Node>& node : other.shown)
            if (node) node->SetActive(false);
    for (const Ref<Node>& node : look.shown)
        if (node) node->SetActive(true);
    Uncover();
    for (const Ref<Node>& node : look.hidden) {
        // A node that was already inactive is not recorded, or Uncover would later show what
        // something else had hidden.
        if (!node || !node->IsActiveSelf()) continue;
        node->SetActive(false);
        covered_.push_back(node);
    }
    CancelTimer("Flash");
    if (look.lightning) After("Flash", kFlashEvery, &WeatherController::Flash);
    if (Ambience) {
        Ambience->Loop = true;
        if (look.sound) Ambience->Play(look.sound);
        else Ambience->Stop();
    }
    if (!Sky) return;
    Node& sky = Sky->Self();
    // Colour tweens still running, a flash's fade among them, would pull against the new ones.
    Tween::KillAll(sky);
    const std::pair<Color*, Color> colours[] = {
        {&Sky->SkyTop, look.skyTop}, {&Sky->SkyHorizon, look.skyHorizon}, {&Sky->SkyBelow, look.skyHorizon},
        {&Sky->Sun, look.sun},       {&Sky->AmbientUp, look.ambientUp},   {&Sky->AmbientDown, look.ambientDown},
        {&Sky->Fog, look.skyHorizon}};
    for (const auto& [field, to] : colours) Tween::Value(sky, *field, to, ChangeSeconds).With(Ease::InOutSine);
}

void WeatherController::Flash() {
    After("Flash", kFlashEvery, &WeatherController::Flash);
    if (!Sky) return;
    const Look& look = Looks[static_cast<size_t>(Current - 1)];
    Sky->AmbientUp = Sky->SkyTop = kFlash;
    // The flash holds for 0.12 seconds and then fades over 0.36, so it ends after 0.48, well
    // before the next one at 2.8.
    Tween::Value(Sky->Self(), Sky->AmbientUp, look.ambientUp, kFlashSeconds * 3).Delay(kFlashSeconds);
    Tween::Value(Sky->Self(), Sky->SkyTop, look.skyTop, kFlashSeconds * 3).Delay(kFlashSeconds);
    if (Ambience && Thunder) Ambience->PlayOneShot(Thunder);
}

void WeatherController::Uncover() {
    for (const Ref<Node>& node : covered_)
        if (node) node->SetActive(true);
    covered_.clear();
}

void WeatherController::OnDisable() {
    CancelTimers();
    Uncover();
    for (const Look& look : Looks)
        for (const Ref<Node>& node : look.shown)
            if (node) node->SetActive(false);
    if (Ambience) Ambience->Stop();
    Current = 0;
}

} // namespace chirpo
