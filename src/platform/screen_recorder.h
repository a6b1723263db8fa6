#pragma once

#include "engine/audio/sound.h"
#include "engine/base/signal.h"

#include <span>

namespace chirpo {

/// Films the screen with the app's sound and the microphone, and makes an MP4 of it through the `ffmpeg` program.
/// Pictures are compressed, and the file encoded, off the main thread.
class ScreenRecorder : public Object {
public:
    enum class InitState { Success, Failure };
    enum class State { Started, Stopped, Failed };

    /// Kept in memory until discarded.
    struct Film {
        static constexpr int kFramesPerSecond = 15;

        std::vector<std::string> jpegs;
        Samples sound;
    };

    /// A recording stops by itself at this length.
    static constexpr int kMostSeconds = 60;

    /// With a message for the log.
    Signal<InitState, const std::string&> Initialised;
    Signal<State, const std::string&> StateChanged;

    /// Whether this device has a recorder at all. Ours is in the app, so the desktop always has one; a port to a
    /// device whose recorder may be missing answers here.
    static constexpr bool IsAvailable() { return true; }
    /// Reports `Success`, or `Failure` if there is no `ffmpeg` to make films with.
    void Initialise();
    /// Reports `Started`, or `Failed` if there is no `ffmpeg`.
    void Start(bool withMicrophone);
    /// Reports `Stopped`.
    void Stop();
    bool IsRecording() const { return recording_; }

    /// Null while recording, and without a film.
    std::shared_ptr<const Film> Preview() const { return recording_ ? nullptr : film_; }
    /// Encodes the film, once, into the data folder's "Videos". `done` gets its path, or nothing at a failure.
    void SaveToGallery(std::function<void(std::optional<std::string>)> done);
    void Discard() { film_.reset(); }

private:
    void OnMixed(std::span<const float> mix);

    std::shared_ptr<Film> film_;
    std::weak_ptr<Film> saved_;
    std::string savedPath_;
    SoundPtr voice_;
    bool recording_ = false;
};

} // namespace chirpo
