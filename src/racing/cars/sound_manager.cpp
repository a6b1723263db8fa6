/*
 * Plays the sounds of a racing scene through one manager found by type. Interface clicks use a
 * single source made on first need, effects in the world get spatial sources of their own, and
 * music is one remembered source at a time. Methods that place an effect return null when effects
 * are off or the clip is missing, so callers must check before they use the source.
 */
#include "racing/cars/sound_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace chirpo::Racing {

void SoundManager::PlaySound(const SoundPtr& clip, bool isOneShot) {
    if (!SoundSource) SoundSource = Self().AddChild("AudioSource").Add<chirpo::SoundSource>();
    if (isOneShot) return SoundSource->PlayOneShot(clip);
    SoundSource->Play(clip);
}

chirpo::SoundSource& SoundManager::Spatial(Node& node, const SoundPtr& clip, float maxDistance) {
    return Spatial(node.Add<chirpo::SoundSource>(), clip, maxDistance);
}

chirpo::SoundSource& SoundManager::Spatial(chirpo::SoundSource& source, const SoundPtr& clip, float maxDistance) {
    source.Clip = clip;
    source.Volume = SfxVolume;
    source.Spatial = true;
    source.MinDistance = 0;
    source.MaxDistance = maxDistance;
    return source;
}

chirpo::SoundSource* SoundManager::PlaySound(const SoundPtr& sfx, Vec3 location, bool shouldDestroyAfterPlay) {
    if (!SfxOn || !sfx) return nullptr;
    if (shouldDestroyAfterPlay) {
        // The pool is made at the first such effect, and its factory gives each node the source
        // that Need expects below.
        if (!oneShots_) {
            oneShots_ = Self().AddChild("OneShots").Add<NodePool>([](Node& parent) -> Node& {
                Node& temp = parent.AddChild("TempAudio");
                temp.Add<chirpo::SoundSource>();
                return temp;
            });
        }
        Node& temp = oneShots_->Take(location);
        chirpo::SoundSource& source = Spatial(temp.Need<chirpo::SoundSource>(), sfx, 50);
        source.Play();
        // The clip's length is the delay before the node goes back, so the returned source must
        // not be kept beyond that: a later effect may be using it.
        oneShots_->Return(temp, sfx->Seconds());
        return &source;
    }
    Node& temp = Self().AddChild("TempAudio");
    temp.SetPosition(location);
    chirpo::SoundSource& source = Spatial(temp, sfx, 50);
    source.Play();
    return &source;
}

chirpo::SoundSource* SoundManager::PlayLoop(const SoundPtr& sfx, Vec3 location) {
    if (!SfxOn || !sfx) return nullptr;
    Node& temp = Self().AddChild("TempAudio");
    temp.SetPosition(location);
    chirpo::SoundSource& source = Spatial(temp, sfx, 50);
    source.Loop = true;
    source.Play();
    return &source;
}

chirpo::SoundSource* SoundManager::PlayLoop(const SoundPtr& sfx, Node& parent) {
    if (!SfxOn || !sfx) return nullptr;
    // As a child of `parent` the sound travels with it, and it carries to 100 instead of the 50 of
    // sounds at a fixed place.
    chirpo::SoundSource& source = Spatial(parent.AddChild("TempAudio"), sfx, 100);
    source.Loop = true;
    source.Play();
    return &source;
}

void SoundManager::PlayBackgroundMusic(chirpo::SoundSource& music) {
    if (!MusicOn) return;
    // Stops the previous track so that two don't overlap; handing in the same source again just
    // restarts it with the current volume.
    if (music_ && music_.Get() != &music) music_->Stop();
    music_ = music;
    music.Volume = MusicVolume;
    music.Loop = true;
    music.Play();
}

void SoundManager::StopBackGroundMusic() {
    if (music_) music_->Stop();
}

// The node plays no part in the search. The result is null in a scene without a manager.
SoundManager* SoundManager::Of(const Node&) { return chirpo::Find<SoundManager>().Get(); }

void BackgroundMusic::OnStart() {
    SoundManager* sounds = SoundManager::Of(Self());
    if (!sounds) return Log::Warn("{}: no sound manager in the scene, so no music", Self().Path());
    auto& source = Self().Add<chirpo::SoundSource>();
    // The volume is left to the manager, which sets it as it starts the music. With MusicOn off
    // the source is made but not played.
    source.Clip = SoundClip;
    source.Loop = true;
    sounds->PlayBackgroundMusic(source);
}

} // namespace chirpo::Racing
