// The bubble game's sound player.
#include "bubble/board/audio_manager.h"

#include "bubble/board/constants.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

#include <algorithm>

namespace chirpo::BubbleShooter {
namespace {

/// A sound's node outlives its clip by a little, so that the clip's tail is not cut.
constexpr float kTail = 0.05f;

} // namespace

// The Ref is tested on each call, so a manager whose node has gone is made anew rather than
// reached through a dead pointer.
AudioManager& AudioManager::Instance() {
    static Ref<AudioManager> instance;
    if (!instance) instance = World::PersistentRoot().AddChild("AudioManager").Add<AudioManager>();
    return *instance;
}

void AudioManager::OnCreate() { Self().SetPosition({0, 0, 0}); }

void AudioManager::OnFrame() {
    // The time left over is dropped, so a sweep falls on the first frame at or past 0.2 s: with
    // frames of 0.07 s, on the third, at 0.21 s.
    timeSet += Time::Delta();
    if (timeSet < kSweep) return;
    timeSet = 0;
    UpdateActiveAudio();
}

void AudioManager::PlaySound(const std::string& clip) {
    // The sound switch is read here and not in the Play overloads, which start a sound whatever it
    // says.
    if (CommonDataBubble::game_sound == 1) Play(clip, Self(), 1, false);
}

SoundSource* AudioManager::Play(const std::string& clip) { return Play(clip, Self(), 1, false); }

SoundSource* AudioManager::Play(const std::string& clip, Node& emitter, float volume) {
    return Play(clip, emitter, volume, false);
}

SoundSource* AudioManager::PlayLoop(const std::string& clip, Node& emitter, float volume) {
    return Play(clip, emitter, volume, true);
}

// Gives null for an empty name. The pointer returned does not own the source: it is good only
// until the node goes, by its timer, by Stop or with its emitter.
SoundSource* AudioManager::Play(const std::string& clip, Node& emitter, float volume, bool isLoop) {
    if (clip.empty()) return nullptr;
    SoundPtr sound = LoadSound("bubble/" + clip);
    Node& node = emitter.AddChild("Audio: " + clip);
    node.SetPosition(emitter.Position());
    SoundSource& source = node.Add<SoundSource>();
    // Read before the clip is moved into the source, since `sound` may be empty afterwards.
    const float seconds = sound->Seconds();
    SetSource(source, std::move(sound), volume, isLoop);
    source.Play();
    // A clip of 1.2 s has its node destroyed after 1.25 s. A loop gets no timer and runs until it
    // is stopped or its emitter goes.
    if (!isLoop) node.Destroy(seconds + kTail);
    _activeAudio.push_back({source, volume});
    return &source;
}

void AudioManager::SetSource(SoundSource& source, SoundPtr clip, float volume, bool isLoop) {
    source.Spatial = true;
    source.RollOff = SoundSource::Falloff::Logarithmic;
    source.MinDistance = 150;
    source.MaxDistance = 1500;
    source.Clip = std::move(clip);
    source.Loop = isLoop;
    source.Volume = volume;
}

void AudioManager::Stop(SoundSource* toStop) {
    // The pointer is only compared, never followed. The test for null matters because an entry
    // whose sound has gone would otherwise match a null `toStop`.
    const auto found = std::ranges::find_if(
        _activeAudio, [toStop](const ClipInfo& info) { return toStop && info.source.Get() == toStop; });
    if (found != _activeAudio.end() && found->source) found->source->Self().Destroy();
}

void AudioManager::PauseFX() {
    for (const ClipInfo& info : _activeAudio)
        if (info.source) info.source->SetPaused(true);
}

void AudioManager::UnpauseFX() {
    for (const ClipInfo& info : _activeAudio)
        if (info.source && !info.source->IsPlaying()) info.source->SetPaused(false);
}

void AudioManager::UpdateActiveAudio() {
    toRemove.clear();
    for (const ClipInfo& info : _activeAudio)
        if (!info.source) toRemove.push_back(info);
    std::erase_if(_activeAudio, [](const ClipInfo& info) { return !info.source; });
}

// The old music stops before the switch is read, so a call made while music is off still silences
// what was playing.
void AudioManager::PlayMusic(Node& owner, const std::string& music) {
    // The name alone is not enough, as `playing` keeps it after the music has stopped.
    if (playing == music && IsMusicPlaying()) return;
    stopMusic();
    if (CommonDataBubble::game_music != 1) return;
    playing = music;
    Node& node = owner.AddChild("Music");
    SoundSource& source = node.Add<SoundSource>();
    source.Clip = LoadSound(music);
    source.Loop = source.PlaysOnEnable = true;
    _activeMusic = source;
}

void AudioManager::stopMusic() {
    if (_activeMusic) _activeMusic->Self().Destroy();
    // Cleared at once, so that IsMusicPlaying is false from here on, whenever the node itself
    // goes.
    _activeMusic = nullptr;
}

void AudioManager::PauseMusic() {
    if (_activeMusic) _activeMusic->SetPaused(true);
}

void AudioManager::UnpauseMusic() {
    if (_activeMusic) _activeMusic->SetPaused(false);
}

bool AudioManager::IsMusicPlaying() const { return _activeMusic && _activeMusic->IsPlaying(); }

} // namespace chirpo::BubbleShooter
