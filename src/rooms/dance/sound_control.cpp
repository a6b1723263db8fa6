/*
 * Plays one track at a time and fires the triggers of its timeline as playback passes their times.
 * Each start, stop and change of track goes through Rewind, which silences every source and resets
 * the place in the timeline with it.
 */
#include "rooms/dance/sound_control.h"

namespace chirpo {

void SoundControl::PlaySound() {
    if (FullIKSet) FullIKSet->SetEnabled(false);
    playeranimator->SetMachine(animatorcontroller);
    current_tag = 0;
    SetAudioClip();
}

void SoundControl::StopSound() {
    if (FullIKSet) FullIKSet->SetEnabled(true);
    Rewind();
    playeranimator->SetMachine(lastanimatorcontroller);
}

void SoundControl::Turn(int tracks) {
    const int count = static_cast<int>(musicSources.size());
    // Adding the count keeps a step left from going negative: with 4 tracks, 0 - 1 + 4 gives track
    // 3.
    current_tag = (current_tag + tracks + count) % count;
    SetAudioClip();
}

void SoundControl::SetAudioClip() {
    Rewind();
    Track().Play();
}

void SoundControl::Rewind() {
    for (const Ref<SoundSource>& source : musicSources) source->Stop();
    nextEvent_ = 0;
    heardUntil_ = 0;
    // A pause ends with the track that it held.
    playeranimator->Speed = ani_speed;
}

void SoundControl::Pause() {
    const bool pauses = GetIsPlaying();
    Track().SetPaused(pauses);
    playeranimator->Speed = pauses ? 0 : ani_speed;
}

std::string SoundControl::GetMusicName() const {
    const std::string& path = Track().Clip->Name();
    return path.substr(path.rfind('/') + 1);
}

void SoundControl::OnFrame() {
    if (!GetIsPlaying()) return;
    const float now = Track().PlaybackTime();
    // A playback time lower than the last frame's means that the track began again, so its cues do
    // too.
    const bool looped = now < std::exchange(heardUntil_, now);
    if (looped) nextEvent_ = 0;
    const std::vector<MusicEvent>& events = timelines.at(current_tag);
    while (nextEvent_ < events.size() && events[nextEvent_].time <= now) PlayDaceAnimation(events[nextEvent_++]);
}

void SoundControl::PlayDaceAnimation(const MusicEvent& event) {
    playeranimator->SetTrigger(event.trigger);
    // Kept for Pause and Rewind, which restore this speed after a pause has set it to 0.
    ani_speed = playeranimator->Speed;
}

} // namespace chirpo
