/*
 * Answers the farm's buttons and gives the warnings, each of which shakes a mark at once and
 * sounds the alarm two seconds later.
 */
#include "rooms/farm/ui_farm.h"

#include "engine/scene/scenes.h"
#include "rooms/farm/farm.h"

namespace chirpo {

constexpr float kWarningSeconds = 2;

void UIFarm::ButtonClose() {
    PlaySound(clipclick);
    Scenes::Load(LastSceneName);
}

void UIFarm::ButtonFarmHouse() {
    PlaySound(clipclick);
    Scenes::Load(SceneName);
}

void UIFarm::ButtonSelectPlant(const std::string& label) {
    PlaySound(clipclick);
    // Buttons count from 1 and tags from 0, so "1" selects tag 0.
    farm->SetCurrentPlantTag(std::atoi(label.c_str()) - 1);
}

void UIFarm::Warn(Node& mark, Vec3 reach) {
    Tween::Shake(mark, reach, kWarningSeconds);
    // A child who keeps tapping hears the alarm once, and no later for it.
    if (!HasTimer("Alarm")) After("Alarm", kWarningSeconds, &UIFarm::SoundAlarm);
}

void UIFarm::SoundAlarm() {
    labelalarm->SetActive(true);
    Tween::Punch(*labelalarm, Vec3(0.12f), 0.5f);
    audiosource->PlayOneShot(alarm_clip);
    // A hide still pending from the last alarm would cut this showing short.
    CancelTimer("Hide");
    After("Hide", kWarningSeconds, [this] { labelalarm->SetActive(false); });
}

} // namespace chirpo
