/*
 * Runs the showroom and the weather cards: arrows step an index round a ring and swap what is
 * shown, while the lamps and the camera move by themselves every frame. VehicleList has to be
 * created before Showroom starts, since Showroom copies its list of models once.
 */
#include "learning/showroom.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "learning/show_items.h"

namespace chirpo {

void VehicleList::OnCreate() {
    Instance = this;
    playerCars.clear();
    for (const char* name : kNames) {
        const std::string model = std::string("Cars/") + name;
        if (Assets::Exists(model + ".glb")) playerCars.push_back(model);
        else {
            Log::Warn("The showroom has no model {}", model);
            // An empty entry keeps the positions in step with kNames; Showroom drops such entries
            // from its own copy, so its carIndex counts only models that exist.
            playerCars.emplace_back();
        }
    }
}

void Showroom::OnStart() {
    if (VehicleList::Instance) playerCars = VehicleList::Instance->playerCars;
    std::erase(playerCars, std::string());
    carIndex = 0;
    Show();
}

void Showroom::Show() {
    if (currentCar) currentCar->DestroyNow();
    currentCar = nullptr;
    if (playerCars.empty() || !spawnTransform || !MakeCar) return;
    currentCar = MakeCar(*spawnTransform, playerCars[carIndex]);
}

void Showroom::Step(int step) {
    CloseOpenCard();
    const int count = static_cast<int>(playerCars.size());
    if (count == 0) return;
    carIndex = ((carIndex + step) % count + count) % count;
    Show();
}

void ReturnToPreviousScene() {
    // With no way back stored, it goes where the picture sets go.
    Scenes::Load(PreviousScene());
}

void Showroom::GoToLivingRoom() {
    CloseOpenCard();
    ReturnToPreviousScene();
}

void CognizeWeather::OnStart() {
    if (Props[0]) Props[0]->SetItem();
}

void CognizeWeather::Step(int step) {
    CloseOpenCard();
    // The index runs from 1 to 5, so it is shifted to 0 to 4 for the wrap: stepping back from 1
    // gives (0 - 1 + 5) % 5 + 1 = 5.
    CurrentWeatherIndex = (CurrentWeatherIndex - 1 + step + 5) % 5 + 1;
    if (weatherCol) weatherCol(CurrentWeatherIndex);
    if (Props[CurrentWeatherIndex - 1]) Props[CurrentWeatherIndex - 1]->SetItem();
}

void CognizeWeather::BackToSelect() {
    CloseOpenCard();
    if (BackButton) BackButton->SetActive(false);
}

void LightsShowroom::OnStart() {
    if (parentLights) ambient_ = parentLights->AmbientUp;
    Every("NewColour", 3, 3, [this] {
        red = Random.Range(0, 1);
        green = Random.Range(0, 1);
        blue = Random.Range(0, 1);
    });
}

void LightsShowroom::OnFrame() {
    // Moves the colour part of the way to its target; the cap stops a frame longer than three
    // seconds from overshooting.
    const float share = std::min(1.f, Time::Delta() / 3);
    colour_ = {colour_.r + (red - colour_.r) * share, colour_.g + (green - colour_.g) * share,
               colour_.b + (blue - colour_.b) * share, 1};
    if (illuminMaterial) Tint(*illuminMaterial, colour_, "Glow");
    // Blends from the light saved at the start, not from the current one, or the tint would build
    // up frame by frame.
    if (parentLights) parentLights->AmbientUp = Lerp(ambient_, colour_, 0.25f);
}

void OrbitCamera::OnStart() {
    const Vec3 angles = Self().Euler();
    x = smoothX = angles.y;
    // An angle such as 350 becomes -10, which lies within the limits; left as it is, the clamp
    // would pull it to the upper one.
    y = smoothY = angles.x > 180 ? angles.x - 360 : angles.x;
}

void OrbitCamera::OnLateFrame() {
    if (!target) return;
    const float dt = Time::Delta();
    // x may grow past 360: wrapping it alone would send smoothX turning all the way back.
    x += xSpeed * 0.02f + 20 * dt;
    smoothX += (x - smoothX) * std::min(1.f, 5 * dt);
    smoothY += (y - smoothY) * std::min(1.f, 5 * dt);
    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = std::clamp(y, yMinLimit, yMaxLimit);
    const Quat rotation = FromEuler({smoothY, smoothX, 0});
    Self().SetRotation(rotation);
    Self().SetPosition(target->Position() + rotation * Vec3(0, 0, -distance));
}

} // namespace chirpo
