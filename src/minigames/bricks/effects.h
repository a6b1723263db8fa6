#pragma once

#include "engine/audio/sound.h"
#include "engine/base/per_run.h"
#include "engine/scene/node.h"

/// Sounds and looks that no rule depends on. The sounds play on their node's source.
namespace chirpo::Bricks {

/// Slows with the game.
class PlayMusic : public Component {
public:
    SoundPtr BackgroundMusic;

private:
    void OnStart() override;
    void OnFrame() override;
};

class PlaySoundOnHit_Simple : public Component {
public:
    SoundPtr Sound;

private:
    void OnCollisionEnter(const Contact&) override;
};

/// Each hit on any of these sounds a little higher than the last, until the scale starts over.
class PlaySoundOnHit_Pitch : public Component {
public:
    static inline PerRun<float> pitch = 1;

    SoundPtr Sound;
    float PitchStep = 0.05f, MaxPitch = 1.3f;

private:
    void OnCollisionEnter(const Contact&) override;
};

class PlayClipOnHit : public Component {
public:
    std::string Clip;

private:
    void OnCollisionEnter(const Contact&) override;
};

class RandomColor : public Component {
    void OnStart() override;
};

/// Turns a ball's model as if it rolled along the table.
class Rolling : public Component {
public:
    float Radius = 1;

private:
    void OnFrame() override;
};

} // namespace chirpo::Bricks
