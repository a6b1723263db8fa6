/*
 * Small behaviours for scene nodes, driven by the fields set on them. The sound switch has the
 * lasting state: its volume is kept in the preferences, and `Show` copies it to the source and the
 * button.
 */
#include "minigames/zigzag/helpers.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "platform/prefs.h"

namespace chirpo::Zigzag {

void YOXTextByPlatform::OnStart() {
    // The app runs on the desktop, played by mouse or touch screen.
    if (auto* label = Self().Get<Label>()) label->Text = desktopText;
}

void YOXToggleSound::OnStart() {
    // With nothing stored yet, the source's own volume stands, or 1 without a source.
    const float standing = soundObject ? soundObject->Volume : 1;
    Show(Prefs::Has(playerPref) ? Prefs::GetFloat(playerPref) : standing);
}

void YOXToggleSound::ToggleSound() {
    // A missing key counts as on, so the first press stores 0. A stored 0.5 would turn to 1.
    const float volume = Prefs::GetFloat(playerPref, 1) == 1 ? 0 : 1;
    Prefs::SetFloat(playerPref, volume);
    Show(volume);
}

void YOXToggleSound::Show(float volume) {
    if (soundObject) soundObject->Volume = volume;
    if (buttonLook) buttonLook->Opacity = volume == 1 ? 1 : 0.5f;
}

void YOXToggleSound::StartSound() {
    if (soundObject) soundObject->Play();
}

void YOXRandomizeTransform::OnStart() {
    Self().SetLocalEuler({Random.Range(rotationRangeX.x, rotationRangeX.y),
                          Random.Range(rotationRangeY.x, rotationRangeY.y),
                          Random.Range(rotationRangeZ.x, rotationRangeZ.y)});
    Self().SetScale(Vec3(Random.Range(scaleRange.x, scaleRange.y)));
    if (colorList.empty()) return;
    const Color color = Random.Pick(colorList);
    Tint(Self(), color);
}

void YOXRemoveAfterDistance::OnFrame() {
    const Node* camera = FindTagged("MainCamera");
    // Only x counts: with the camera at 25 and `distance` 10, a node goes once its x is below 15.
    if (camera && Self().Position().x < camera->Position().x - distance) Self().Destroy();
}

} // namespace chirpo::Zigzag
