/*
 * Plays a node's sounds as a list of voices, each of which gets an OpenAL source once its delay is
 * over and its sound is ready. The play and stop calls edit the list; `Update` drops voices that
 * are over, starts those that are due and passes the public fields to OpenAL. A changed field is
 * thus heard from the next `Update`. At most one voice is the main one, since `Play` removes the
 * old one first.
 */
#include "engine/audio/sound_source.h"

#include "engine/scene/world.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace chirpo {
namespace {

constexpr size_t kMaxVoices = 16;
constexpr float kLoudnessWindow = 0.03f;

} // namespace

// A voice waits until `buffer` is set, then plays, then is over. Holding `buffer` keeps the audio
// alive even if the sound is edited meanwhile.
struct SoundSource::Voice {
    SoundPtr sound;
    bool main;
    float volume, pitch, delay;
    float startAt = 0;
    ALuint name = 0;
    std::shared_ptr<unsigned> buffer;

    ~Voice() {
        // Runs before the members are destroyed, so the source lets go of the buffer first; OpenAL
        // refuses to delete a buffer in use.
        if (name) alDeleteSources(1, &name);
    }

    bool IsOver() const {
        // A waiting voice is not over, which keeps it in the list and makes `IsPlaying` true
        // during a delay.
        if (!buffer) return false;
        // If OpenAL had no source left to give, `name` is still 0 and the voice counts as over, so
        // the next `Update` drops it.
        ALint state = AL_STOPPED;
        if (name) alGetSourcei(name, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

    float Time() const {
        float seconds = startAt;
        if (name) alGetSourcef(name, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
};

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::OnEnable() {
    Listed::OnEnable();
    if (PlaysOnEnable) Play();
}

void SoundSource::OnDisable() {
    Listed::OnDisable();
    Stop();
}

void SoundSource::Start(const SoundPtr& sound, bool main, float volume, float pitch, float delay) {
    if (!sound || !IsEnabled() || !Self().IsActive()) return;
    // Makes room by dropping the oldest one-shot. If the front voice is the main one, the bool
    // adds 1 and the voice after it goes instead.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin() + voices_.front()->main);
    voices_.emplace_back(new Voice{sound, main, volume, pitch, delay});
    // Starts an undelayed sound right now. Passing 0 leaves the delays of the other voices as they
    // are.
    Update(0);
}

void SoundSource::Play(float delay) {
    std::erase_if(voices_, [](const auto& voice) { return voice->main; });
    // Also resumes one-shots that were paused.
    SetPaused(false);
    Start(Clip, true, 1, 1, delay);
}

void SoundSource::Play(SoundPtr clip) {
    Clip = std::move(clip);
    Play();
}

void SoundSource::PlayOneShot(const SoundPtr& sound, float volume, float pitch) {
    Start(sound, false, volume, pitch, 0);
}

void SoundSource::Stop() {
    voices_.clear();
    paused_ = false;
}

void SoundSource::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    for (const auto& voice : voices_)
        if (voice->name && !voice->IsOver()) paused ? alSourcePause(voice->name) : alSourcePlay(voice->name);
}

bool SoundSource::IsPlaying() const {
    return !paused_ && std::ranges::any_of(voices_, [](const auto& voice) { return !voice->IsOver(); });
}

SoundSource::Voice* SoundSource::Main() const {
    for (const auto& voice : voices_)
        if (voice->main) return voice.get();
    return nullptr;
}

float SoundSource::PlaybackTime() const { return Main() ? Main()->Time() : 0; }

void SoundSource::Seek(float seconds) {
    Voice* voice = Main();
    if (!voice) return;
    // A voice that still waits has no source to move; `Update` applies `startAt` when it starts.
    voice->startAt = Clamp(seconds, 0, voice->sound->Seconds());
    if (voice->name) alSourcef(voice->name, AL_SEC_OFFSET, voice->startAt);
}

// Takes the peak of the sound's own samples over the next 0.03 seconds, 1323 of them at 44100 Hz.
// Volume and distance therefore play no part, and the loudest voice decides.
float SoundSource::Loudness() const {
    float peak = 0;
    for (const auto& voice : voices_) {
        if (paused_ || !voice->name || voice->IsOver()) continue;
        const Samples& samples = voice->sound->Data();
        const auto at = [&](float time) {
            return std::min(static_cast<size_t>(time * static_cast<float>(samples.rate)), samples.values.size());
        };
        const float now = voice->Time();
        for (size_t i = at(now), end = at(now + kLoudnessWindow); i < end; ++i)
            peak = std::max(peak, std::abs(samples.values[i]));
    }
    return peak;
}

void SoundSource::Update(float seconds) {
    std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
    for (const auto& voice : voices_) {
        voice->delay -= paused_ ? 0 : seconds;
        // The delay runs on while a tune is being decoded, so a tune that is ready late starts as
        // soon as it can.
        const bool starts = !voice->buffer && !paused_ && voice->delay <= 0 && voice->sound->IsReady();
        if (starts) {
            voice->buffer = voice->sound->Buffer();
            alGenSources(1, &voice->name);
        }
        const ALuint name = voice->name;
        if (!name) continue;
        const Vec3 at = Spatial ? Self().Position() : Vec3();
        alSourcef(name, AL_GAIN, Mute ? 0 : Clamp01(Volume * voice->volume));
        alSourcef(name, AL_PITCH, Clamp(Pitch * voice->pitch, 0.01f, 8));
        alSourcei(name, AL_LOOPING, Loop && voice->main);
        // A source that is not spatial sits at the origin relative to the listener, so moving the
        // camera does not change it.
        alSourcei(name, AL_SOURCE_RELATIVE, !Spatial);
        alSource3f(name, AL_POSITION, at.x, at.y, -at.z);
        alSourcef(name, AL_REFERENCE_DISTANCE, MinDistance);
        alSourcef(name, AL_MAX_DISTANCE, MaxDistance);
        // Takes effect for each source because `Mixer::Open` enabled it. With distances of 5 and
        // 60, a sound 10 away plays at 5 / 10 = 0.5 if logarithmic, and at 1 - 5 / 55, about 0.91,
        // if linear.
        alSourcei(name, AL_DISTANCE_MODEL,
                  RollOff == Falloff::Logarithmic ? AL_INVERSE_DISTANCE_CLAMPED : AL_LINEAR_DISTANCE_CLAMPED);
        // The fields are set before the source first plays, so that it does not begin at a default
        // volume or place.
        if (!starts) continue;
        alSourcei(name, AL_BUFFER, static_cast<ALint>(*voice->buffer));
        alSourcef(name, AL_SEC_OFFSET, voice->startAt);
        alSourcePlay(name);
    }
}

void PlaySound(const std::string& name, float volume, float pitch) {
    static Ref<SoundSource> speaker;
    // All these effects share one source and so its 16 voices; one more cuts off the oldest.
    if (!speaker) speaker = World::PersistentRoot().AddChild("Speaker").Add<SoundSource>();
    speaker->PlayOneShot(LoadSound(name), volume, pitch);
}

} // namespace chirpo
