/*
 * Mixes all sound in an OpenAL Soft loopback device, which renders only when asked, and hands the
 * result to SDL. `Render` is the one place that pulls frames: SDL's audio thread calls it while a
 * device is open, and `Tick` does otherwise. It leaves a mono copy in `fresh` under a lock; `Tick`
 * moves that into `history` and raises `Mixed`. `Output` and `Spectrum` read `history`, so their
 * results change once a tick.
 */
#include "engine/audio/mixer.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL2/SDL.h>
#include <kissfft/kiss_fftr.h>

#include <mutex>

namespace chirpo {
namespace {

constexpr size_t kHistory = 8192;

ALCdevice* loopback = nullptr;
SDL_AudioDeviceID device = 0;
Mixer::OutputFormat running;
PerRun<float> masterVolume = 1.f;
std::vector<float> history(kHistory);

/// What the device's thread has mixed and the main thread has not yet collected.
std::mutex freshLock;
std::vector<float> fresh;

void Render(float* stereo, int frames) {
    alcRenderSamplesSOFT(loopback, stereo, frames);
    std::lock_guard lock(freshLock);
    // Holds at most one second, so `fresh` cannot grow without limit while the main thread is
    // stalled; what comes after that is still played but not recorded here.
    for (int i = 0; i < frames && fresh.size() < Mixer::kRate; ++i)
        fresh.push_back((stereo[2 * i] + stereo[2 * i + 1]) / 2);
}

void OpenDevice() {
    const Mixer::OutputFormat standard;
    SDL_AudioSpec wanted{.freq = standard.rate,
                         .format = AUDIO_F32SYS,
                         .channels = static_cast<Uint8>(standard.channels),
                         .samples = static_cast<Uint16>(standard.bufferFrames)};
    wanted.callback = [](void*, Uint8* bytes, int count) {
        // SDL counts bytes, and a stereo frame of floats takes 8: 4096 bytes are 512 frames.
        Render(reinterpret_cast<float*>(bytes), count / static_cast<int>(2 * sizeof(float)));
    };
    SDL_AudioSpec obtained{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    running = device ? Mixer::OutputFormat{obtained.channels, obtained.freq, obtained.samples} : standard;
    if (device) SDL_PauseAudioDevice(device, 0);
    else Log::Info("there is no sound device, so this run is silent");
}

void PlaceListener() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // OpenAL looks along negative z, so z is flipped here. `SoundSource::Update` flips it too, and
    // the two must agree or front and back would swap.
    const Vec3 toOpenAl(1, 1, -1);
    const Vec3 at = camera->Self().Position() * toOpenAl;
    const Vec3 axes[] = {camera->Self().Forward() * toOpenAl, camera->Self().Up() * toOpenAl};
    alListenerfv(AL_POSITION, &at.x);
    // OpenAL reads six floats from here, forward and then up, so the two vectors must lie next to
    // each other in this order.
    alListenerfv(AL_ORIENTATION, &axes[0].x);
}

} // namespace

float Mixer::MasterVolume() { return masterVolume; }
void Mixer::SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

std::vector<float> Mixer::Output(size_t count) { return {history.end() - std::min(count, kHistory), history.end()}; }

// Transforms the latest `2 * bins` samples, which yields `bins + 1` bands, and drops the last. For
// 512 bins that is 1024 samples, with bands about 43 Hz apart. Beyond 4096 bins the history is too
// short, and the bins left over stay 0.
std::vector<float> Mixer::Spectrum(size_t bins) {
    std::vector<float> window = Output(2 * bins);
    const auto size = static_cast<float>(window.size());
    // A Hann window fades both ends to keep a tone from smearing over distant bands. It also
    // halves the average level, so a full-scale sine reads 0.5 at the centre of a band and about
    // 0.42 midway between two.
    for (size_t i = 0; i < window.size(); ++i)
        window[i] *= 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(i) / size);
    std::vector<kiss_fft_cpx> bands(window.size() / 2 + 1);
    const kiss_fftr_cfg plan = kiss_fftr_alloc(static_cast<int>(window.size()), 0, nullptr, nullptr);
    kiss_fftr(plan, window.data(), bands.data());
    kiss_fftr_free(plan);
    std::vector<float> spectrum(bins);
    for (size_t i = 0; i < bins && i < bands.size(); ++i) spectrum[i] = 2 * std::hypot(bands[i].r, bands[i].i) / size;
    return spectrum;
}

void Mixer::Open(bool useDevice) {
    // The loopback device stays open for the life of the process, since sounds keep their buffers in it.
    if (!loopback) {
        // Must be set before the first OpenAL call, as the library reads it when it starts up.
        setenv("ALSOFT_DRIVERS", "null", 1); // SDL has the real device
        loopback = alcLoopbackOpenDeviceSOFT(nullptr);
        std::atexit([] {
            ALCcontext* context = alcGetCurrentContext();
            // A context must not be current when it is destroyed, and it must go before its
            // device. Setting `loopback` to null makes `IsOpen` false, so that sounds freed later
            // during exit leave OpenAL alone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            alcCloseDevice(std::exchange(loopback, nullptr));
        });
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kRate,
                                 ALC_MONO_SOURCES,
                                 256,
                                 0};
        alcMakeContextCurrent(alcCreateContext(loopback, format));
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
        // Each source may fade its own way.
        alEnable(AL_SOURCE_DISTANCE_MODEL);
    }
    std::fill(history.begin(), history.end(), 0.f);
    if (useDevice) OpenDevice();
}

void Mixer::Close() {
    // Closing the device waits for its callback to end, so `fresh` can then be cleared without the
    // lock.
    if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
    fresh.clear();
}

bool Mixer::IsOpen() { return loopback != nullptr; }

void Mixer::ResetOutput() {
    if (!device || running == OutputFormat{}) return;
    // Only SDL's side is reopened. The loopback device and its sources are untouched, so sounds go
    // on from where they were.
    SDL_CloseAudioDevice(std::exchange(device, 0));
    OpenDevice();
}

void Mixer::SetPaused(bool paused) {
    if (device) SDL_PauseAudioDevice(device, paused);
}

void Mixer::Tick() {
    alListenerf(AL_GAIN, masterVolume);
    PlaceListener();
    if (!device) {
        constexpr int kFrames = kRate / Time::kTicksPerSecond;
        float stereo[2 * kFrames];
        Render(stereo, kFrames);
    }
    std::unique_lock lock(freshLock);
    // Takes the whole vector and unlocks at once, so the audio thread never waits for the
    // listeners of `Mixed`.
    const std::vector<float> mixed = std::exchange(fresh, {});
    lock.unlock();
    history.insert(history.end(), mixed.begin(), mixed.end());
    // Keeps exactly `kHistory` samples, which `Output` relies on when it counts back from the end.
    history.erase(history.begin(), history.end() - kHistory);
    Mixed.Raise(mixed);
}

} // namespace chirpo
