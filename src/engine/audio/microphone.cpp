/*
 * Records mono samples into a `Sound`, tick by tick, from either an SDL capture device or the
 * samples given to `Hear`. `Start` allocates the whole sound up front and `Tick` fills it in
 * place, so the caller can read the recording while it grows. The functions share the one `mic`
 * state without a lock, so they must run on the same thread.
 */
#include "engine/audio/microphone.h"

#include "engine/time/time.h"

#include <SDL2/SDL.h>

#include <utility>

namespace chirpo {
namespace {

struct State {
    bool useDevice = false;
    SDL_AudioDeviceID device = 0;
    SoundPtr recording;
    bool ring = false;
    size_t position = 0;
    /// What the driver plays to it, and how many ticks of that have passed.
    Samples heard;
    size_t ticks = 0;
} mic;

std::vector<float> FromDevice() {
    std::vector<float> block(SDL_GetQueuedAudioSize(mic.device) / sizeof(float));
    SDL_DequeueAudio(mic.device, block.data(), static_cast<Uint32>(block.size() * sizeof(float)));
    return block;
}

std::vector<float> FromQueue(int rate) {
    if (mic.heard.rate != rate) mic.heard = mic.heard.Resampled(rate);
    std::vector<float> block;
    // Both bounds come from the tick count, so rounding never loses or repeats a sample. With a
    // rate of 100 and 60 ticks a second, the first three ticks would take samples 0, 1..2 and
    // 3..4.
    for (size_t i = mic.ticks * rate / Time::kTicksPerSecond; i < (mic.ticks + 1) * rate / Time::kTicksPerSecond; ++i)
        block.push_back(i < mic.heard.values.size() ? mic.heard.values[i] : 0);
    return block;
}

} // namespace

SoundPtr Microphone::Start(float seconds, int rate, bool ring) {
    Stop();
    // At least one sample, as `Tick` divides by the size.
    const auto count = std::max<size_t>(static_cast<size_t>(seconds * static_cast<float>(rate)), 1);
    mic.recording = std::make_shared<Sound>(Samples{std::vector<float>(count), rate});
    mic.ring = ring;
    if (mic.useDevice && SDL_WasInit(SDL_INIT_AUDIO)) {
        const SDL_AudioSpec wanted{.freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = 256};
        mic.device = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
        if (mic.device) SDL_PauseAudioDevice(mic.device, 0);
    }
    return mic.recording;
}

void Microphone::Stop() {
    if (mic.device) SDL_CloseAudioDevice(std::exchange(mic.device, 0));
    mic.recording.reset();
    mic.position = 0;
}

bool Microphone::IsRecording() { return mic.recording != nullptr; }
bool Microphone::IsRecordingInto(const SoundPtr& sound) { return sound && sound == mic.recording; }
int Microphone::Position() { return static_cast<int>(mic.position); }

void Microphone::Hear(const Samples& samples) {
    mic.heard = samples;
    mic.ticks = 0;
}

void Microphone::Open(bool useDevice) {
    Stop();
    // `Stop` has to come first, since this overwrites the device's handle.
    mic = {.useDevice = useDevice};
}

void Microphone::Tick() {
    if (mic.recording) {
        Samples& samples = mic.recording->Edit();
        for (float value : mic.device ? FromDevice() : FromQueue(samples.rate)) {
            samples.values[mic.position] = value;
            mic.position = (mic.position + 1) % samples.values.size();
            // Position 0 after a step means that the last sample was just written. `Stop` may free
            // the sound that `samples` refers to, hence the break.
            if (mic.position > 0 || mic.ring) continue;
            Stop();
            break;
        }
    }
    // Counts without a recording too, so what is heard moves on meanwhile.
    ++mic.ticks;
}

} // namespace chirpo
