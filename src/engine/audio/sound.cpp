/*
 * Loads sounds by name through a shared cache, and copies their samples into an OpenAL buffer when
 * a source first needs one. A name with an Ogg file gives a `Sound` at once, whose samples a
 * background job fills in later; any other name is read as WAV before the call returns. Sources
 * check `IsReady` before they ask for `Buffer`.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/base/asset_cache.h"
#include "engine/base/assets.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>

namespace chirpo {
namespace {

/// Emptied at launch, since a tune whose decoding was abandoned would never be ready.
PerRun<std::shared_ptr<AssetCache<Sound>>> cache;

AssetCache<Sound>& Cache() {
    if (!*cache) cache = std::make_shared<AssetCache<Sound>>();
    return **cache;
}

Samples Read(const std::string& path) {
    std::optional<Samples> samples = Samples::Decode(ReadFile(path).value_or(""));
    if (!samples) Log::Error("the sound {} is missing or damaged", path);
    return samples ? std::move(*samples) : Samples();
}

// Opens the file just for its length, so that a tune can tell its `Seconds` before it is decoded.
float SecondsOf(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return 0;
    sf_close(file);
    return static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

} // namespace

Sound::Sound(Samples samples, std::string name)
    : samples_(std::move(samples)), name_(std::move(name)), seconds_(samples_.Seconds()) {}

Sound::~Sound() = default;

Samples& Sound::Edit() {
    // Gives up only this object's share. A voice that is playing holds its own, so the old buffer
    // lives until that voice is gone.
    buffer_.reset();
    return samples_;
}

std::shared_ptr<unsigned> Sound::Buffer() {
    if (buffer_) return buffer_;
    buffer_ = {new unsigned(0), [](unsigned* name) {
                   // At exit the mixer may close before the last sound is freed; then only the
                   // number itself is left to delete.
                   if (Mixer::IsOpen()) alDeleteBuffers(1, name);
                   delete name;
               }};
    std::vector<int16_t> pcm;
    pcm.reserve(samples_.values.size());
    // Clamped before the cast, as 1.5 would come to 49150, more than an `int16_t` holds.
    for (float value : samples_.values) pcm.push_back(static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * 32767));
    alGenBuffers(1, buffer_.get());
    alBufferData(*buffer_, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2), samples_.rate);
    return buffer_;
}

SoundPtr LoadSound(const std::string& name) {
    return Cache().Get(name, [&] {
        if (!Assets::Exists(name + ".ogg")) return std::make_shared<Sound>(Read(Assets::PathOf(name + ".wav")), name);
        const std::string path = Assets::PathOf(name + ".ogg");
        auto tune = std::make_shared<Sound>(Samples(), name);
        tune->seconds_ = SecondsOf(path);
        tune->ready_ = false;
        Jobs::Run(
            nullptr, [path] { return Read(path); },
            [tune](Samples samples) {
                tune->Edit() = std::move(samples);
                // Set last, because a source takes the samples as soon as this is true.
                tune->ready_ = true;
            });
        return tune;
    });
}

void TrimSounds() { Cache().Trim(); }

} // namespace chirpo
