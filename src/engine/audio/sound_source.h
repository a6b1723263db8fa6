#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace chirpo {

/// Plays sounds from its node: one main clip, and any number of one-shots over it. Deactivating the node stops them.
/// Sound ignores the time scale.
class SoundSource : public Listed<SoundSource> {
public:
    SoundPtr Clip;
    float Volume = 1;
    /// Changes speed and pitch together.
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlaysOnEnable = false;
    /// Heard from the node's position: in full within `MinDistance` of the camera, fading to nothing at `MaxDistance`.
    bool Spatial = false;
    float MinDistance = 5, MaxDistance = 60;
    /// How a spatial sound fades past `MinDistance`: evenly to nothing at `MaxDistance`, or as a real sound does,
    /// halving at twice `MinDistance` and no more quietly than at `MaxDistance`.
    enum class Falloff { Linear, Logarithmic };
    Falloff RollOff = Falloff::Linear;

    SoundSource();
    ~SoundSource() override;

    /// Starts `Clip` from its beginning. It counts as playing from this call on, also during the delay.
    void Play(float delay = 0);
    void Play(SoundPtr clip);
    void PlayOneShot(const SoundPtr& sound, float volume = 1, float pitch = 1);
    /// One-shots too.
    void Stop();
    void SetPaused(bool paused);
    /// One-shots count; a paused source is not playing.
    bool IsPlaying() const;
    /// Seconds into the main clip.
    float PlaybackTime() const;
    void Seek(float seconds);
    /// Roughly 0..1: how loud what it plays is just now, whatever its volume. For moving a mouth.
    float Loudness() const;

    /// For the engine: starts what is due and passes the fields on to the mixer.
    void Update(float seconds);

private:
    struct Voice;

    void OnEnable() override;
    void OnDisable() override;
    void Start(const SoundPtr& sound, bool main, float volume, float pitch, float delay);
    Voice* Main() const;

    std::vector<std::unique_ptr<Voice>> voices_;
    bool paused_ = false;
};

/// Plays a baked effect that belongs to no node and rings on across a scene change.
void PlaySound(const std::string& name, float volume = 1, float pitch = 1);

} // namespace chirpo
