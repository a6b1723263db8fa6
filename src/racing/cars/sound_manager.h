#pragma once

#include "engine/audio/sound_source.h"
#include "engine/scene/node_pool.h"

/// Every sound of a racing scene goes through its one `SoundManager`: the interface clicks, the cars' engines and
/// crashes, and the music.
///
///     sounds.PlaySound(clickClip, true);                 // a click, heard even with effects off
///     sounds.PlaySound(crash, car.Position(), true);     // an effect in the world, removed once it has played
namespace chirpo::Racing {

class SoundManager : public Component {
public:
    bool MusicOn = true, SfxOn = true;
    float MusicVolume = 0.3f, SfxVolume = 1;
    Ref<chirpo::SoundSource> SoundSource;

    /// The interface click. It ignores `SfxOn`.
    void PlaySound(const SoundPtr& clip, bool isOneShot);
    /// Only while `SfxOn`; null otherwise.
    chirpo::SoundSource* PlaySound(const SoundPtr& sfx, Vec3 location, bool shouldDestroyAfterPlay);
    chirpo::SoundSource* PlayLoop(const SoundPtr& sfx, Vec3 location);
    chirpo::SoundSource* PlayLoop(const SoundPtr& sfx, Node& parent);
    void PlayBackgroundMusic(chirpo::SoundSource& music);
    void StopBackGroundMusic();

    static SoundManager* Of(const Node& anywhere);

private:
    chirpo::SoundSource& Spatial(Node& node, const SoundPtr& clip, float maxDistance);
    chirpo::SoundSource& Spatial(chirpo::SoundSource& source, const SoundPtr& clip, float maxDistance);

    Ref<chirpo::SoundSource> music_;
    /// The places of the one-shots in the world, used again: crashes come many a lap.
    Ref<NodePool> oneShots_;
};

/// Hands its looping clip to the scene's sound manager when the scene starts.
class BackgroundMusic : public Component {
public:
    SoundPtr SoundClip;

private:
    void OnStart() override;
};

} // namespace chirpo::Racing
