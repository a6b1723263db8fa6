/*
 * Gives scene nodes small behaviours that are set up through their public fields and work
 * independently of one another. Most act once, when their node starts or is enabled or when a
 * button calls them; RCGAnimateColors alone works every frame. The sound switch also writes its
 * state to the preferences, so it carries over to other scenes that read the same key.
 */
#include "minigames/road_crossing/helpers.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "minigames/road_crossing/messages.h"
#include "platform/desktop.h"
#include "platform/prefs.h"

namespace chirpo::RoadCrossing {

void RCGToggleSound::OnCreate() {
    if (!soundObject) return;
    // With nothing stored yet, the source's own volume is the starting state, and SetSound then
    // stores it.
    currentState = Prefs::GetFloat(playerPref, soundObject->Volume);
    SetSound();
}

void RCGToggleSound::SetSound() {
    Prefs::SetFloat(playerPref, currentState);
    if (look) look->Opacity = currentState == 1 ? 1 : 0.5f;
    if (soundObject) soundObject->Volume = currentState;
}

void RCGToggleSound::ToggleSound() {
    // Swaps 1 and 0.
    currentState = 1 - currentState;
    SetSound();
}

void RCGToggleSound::StartSound() {
    if (soundObject) soundObject->Play();
}

void RCGTextByPlatform::OnStart() {
    // The app runs on the desktop, played by mouse or touch screen.
    if (auto* label = Self().Get<Label>()) label->Text = computerText;
}

void RCGSelectButton::OnEnable() {
    if (selectedButton) Control::Select(selectedButton);
}

void RCGLoadLevel::LoadLevel(const std::string& name) { Scenes::Load(name); }

void RCGLoadLevel::RestartLevel() { Scenes::Load(Scenes::ActiveName()); }

void RCGLoadLevel::LoadURL(const std::string& url) { Desktop::OpenLink(url); }

void RCGButtonFunction::ExecuteFunction() {
    // The click plays even when there is no function or target to call.
    if (soundClick && soundSource) soundSource->PlayOneShot(soundClick);
    if (functionName.empty() || !functionTarget) return;
    // MovePlayer takes its parameter as text; other functions get a number, so "2.5" arrives as
    // 2.5 and text that is no number as 0.
    if (functionName == "MovePlayer") Call(*functionTarget, functionName, {.text = functionParameter});
    else Call(*functionTarget, functionName, {.number = std::strtof(functionParameter.c_str(), nullptr)});
}

void RCGPlaySound::OnStart() {
    if (playOnStart) PlaySound();
}

void RCGPlaySound::PlaySound() {
    if (!audioList.empty()) PlaySound(Random.Int(0, static_cast<int>(audioList.size())));
}

void RCGPlaySound::PlaySound(int index) {
    // An index outside the list plays nothing.
    if (index >= 0 && index < std::ssize(audioList)) PlayOnTagged(audioSourceTag, audioList[index]);
}

void RCGRandomizeTransform::OnStart() {
    const auto draw = [](Vec2 range) { return Random.Range(range.x, range.y); };
    Self().SetLocalEuler({draw(rotationRangeX), draw(rotationRangeY), draw(rotationRangeZ)});
    // One draw keeps the proportions; the other branch draws per axis and can stretch the model.
    if (uniformScale) Self().SetScale(Vec3(draw(scaleRangeX)));
    else Self().SetScale({draw(scaleRangeX), draw(scaleRangeY), draw(scaleRangeZ)});
    if (!colorList.empty()) Tint(Self(), Random.Pick(colorList));
}

void RCGAnimateColors::OnEnable() {
    changeTimeCount = changeTime;
    // The remainder keeps a large starting index inside the list: 5 with three colours gives
    // colour 2. Enabling again keeps the index but restarts the countdown.
    if (!colorList.empty()) shown = colorList[colorIndex % colorList.size()];
}

void RCGAnimateColors::OnFrame() {
    if (isPaused || colorList.empty()) return;
    const Color target = colorList[colorIndex % colorList.size()];
    // Covers a share of the remaining distance: 0.02 seconds at speed 1 gives 0.2. The clamp stops
    // a long frame from overshooting the target.
    shown = Lerp(shown, target, Clamp01(Time::Delta() * changeSpeed * 10));
    Tint(Self(), shown);
    changeTimeCount -= Time::Delta();
    if (changeTimeCount > 0) return;
    changeTimeCount = changeTime;
    // Three colours run 0, 1, 2 and back to 0; without looping the last one stays.
    if (colorIndex + 1 < std::ssize(colorList)) ++colorIndex;
    else if (isLooping) colorIndex = 0;
}

} // namespace chirpo::RoadCrossing
