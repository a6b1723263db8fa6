#pragma once

#include "engine/audio/sound_source.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The zigzag scene's small behaviours.
namespace chirpo::Zigzag {

/// Says how to start, in the words of the device it runs on.
class YOXTextByPlatform : public Component {
public:
    std::string desktopText = "CLICK TO START", phoneText = "TAP TO START", consoleText = "PRESS 'A' TO START";

private:
    void OnStart() override;
};

/// A sound switch kept under `playerPref`, for the scene's music source.
class YOXToggleSound : public Component {
public:
    std::string playerPref = "SoundVolume";
    Ref<SoundSource> soundObject;
    /// The button's look, opaque when on and half clear when off.
    Ref<Widget> buttonLook;

    void ToggleSound();
    void StartSound();

private:
    void OnStart() override;
    void Show(float volume);
};

/// Gives its node a random turn, size and colour as it starts.
class YOXRandomizeTransform : public Component {
public:
    Vec2 rotationRangeX, rotationRangeY{0, 360}, rotationRangeZ;
    /// All three axes take one draw from it.
    Vec2 scaleRange{1, 1};
    std::vector<Color> colorList;

private:
    void OnStart() override;
};

/// Goes once the camera has passed it by `distance` along x.
class YOXRemoveAfterDistance : public Component {
public:
    float distance = 10;

private:
    void OnFrame() override;
};

/// Goes after `removeAfter` seconds.
class YOXRemoveAfterTime : public Component {
public:
    float removeAfter = 1;

private:
    void OnStart() override { Self().Destroy(removeAfter); }
};

/// The same for effects: goes `life_time` seconds after it is made.
class partical_destory : public Component {
public:
    float life_time = 1;

private:
    void OnStart() override { Self().Destroy(life_time); }
};

/// Keeps its world rotation as it was at the start, whatever its parent does.
class YOXLockRotation : public Component {
private:
    void OnStart() override { locked = Self().Rotation(); }
    void OnLateFrame() override { Self().SetRotation(locked); }
    Quat locked;
};

} // namespace chirpo::Zigzag
