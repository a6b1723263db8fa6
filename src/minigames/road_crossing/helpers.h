#pragma once

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/math/color.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

/// The hopper scene's small behaviours: the sound switch, the start words, scene buttons, buttons that call by name,
/// sound players and the scenery's random looks.
namespace chirpo::RoadCrossing {

/// A sound switch kept under `playerPref`, which the lane runner and the zigzag car share.
class RCGToggleSound : public Component {
public:
    Ref<SoundSource> soundObject;
    std::string playerPref = "SoundVolume";
    float currentState = 1;
    /// The switch's own picture: opaque when on, half clear otherwise.
    Ref<Widget> look;

    void SetSound();
    void ToggleSound();
    void StartSound();

private:
    void OnCreate() override;
};

/// Says how to start, in the words of the device it runs on.
class RCGTextByPlatform : public Component {
public:
    std::string computerText = "CLICK TO START", mobileText = "TAP TO START", consoleText = "PRESS 'A' TO START";

private:
    void OnStart() override;
};

/// Makes its button the one that enter and space press, while it shows: the result panel's play-again.
class RCGSelectButton : public Component {
public:
    Ref<Control> selectedButton;

private:
    void OnEnable() override;
};

class RCGLoadLevel : public Component {
public:
    void LoadLevel(const std::string& name);
    void RestartLevel();
    void LoadURL(const std::string& url);
};

/// Calls `functionName` with its parameter on `functionTarget`, after a click.
class RCGButtonFunction : public Component {
public:
    Ref<Node> functionTarget;
    std::string functionName, functionParameter;
    SoundPtr soundClick;
    Ref<SoundSource> soundSource;

    void ExecuteFunction();
};

/// A random clip of its list, one-shot on the sound source of the node with the tag.
class RCGPlaySound : public Component {
public:
    std::vector<SoundPtr> audioList;
    std::string audioSourceTag = "GameController";
    bool playOnStart = true;

    void PlaySound();
    void PlaySound(int index);

private:
    void OnStart() override;
};

/// Gives its node a random turn and size, and its models one colour of the list, as it starts.
class RCGRandomizeTransform : public Component {
public:
    Vec2 rotationRangeX, rotationRangeY, rotationRangeZ;
    Vec2 scaleRangeX{1, 1}, scaleRangeY{1, 1}, scaleRangeZ{1, 1};
    /// One draw, from the x range, for all three axes.
    bool uniformScale = true;
    std::vector<Color> colorList;

private:
    void OnStart() override;
};

/// Steps its models' colour through a list, blending from one to the next: a warning light's blink.
class RCGAnimateColors : public Component {
public:
    std::vector<Color> colorList;
    float changeTime = 1, changeSpeed = 1;
    bool isLooping = true, isPaused = false;
    int colorIndex = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    Color shown;
    float changeTimeCount = 0;
};

} // namespace chirpo::RoadCrossing
