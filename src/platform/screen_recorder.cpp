/*
 * Gathers JPEG pictures and mixed sound in memory while recording, and turns them into an MP4 on
 * request. Start hooks OnMixed to the mixer, and the length of sound received so far decides how
 * many pictures are due. Stop unhooks it and adds the microphone's voice to the finished sound.
 * SaveToGallery then encodes a copy of the film in a job and remembers the path for that film. The
 * steps share `film_`, which Preview gives out only while no recording runs.
 */
#include "platform/screen_recorder.h"

#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/base/jobs.h"
#include "engine/base/text.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "platform/files.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>
#include <set>

namespace chirpo {
namespace {

constexpr float kPictureScale = 0.5f;
constexpr int kVoiceRate = 22050;
constexpr const char* kNoEncoder = "the ffmpeg program is not installed";

bool HasEncoder() {
    const char* path = std::getenv("PATH");
    return std::ranges::any_of(Split(path ? path : "", ':'),
                               [](auto& folder) { return access((folder + "/ffmpeg").c_str(), X_OK) == 0; });
}

// The words are taken by value because the argument list points into them and needs writable text,
// closed by a null pointer. The call blocks until the program ends, and only a normal exit with
// code 0 counts as success.
bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

bool Encode(const ScreenRecorder::Film& film, const std::string& path) {
    // The scratch files lie beside the target. The draft is renamed only once ffmpeg has
    // succeeded, so that `path` does not name a half-written video. As the draft ends in ".part",
    // ffmpeg cannot tell the format from the name and needs "-f mp4".
    const std::string pictures = path + ".mjpeg", sound = path + ".wav", draft = path + ".part";
    const bool made = Files::Write(pictures, std::accumulate(film.jpegs.begin(), film.jpegs.end(), std::string())) &&
                      Files::Write(sound, film.sound.EncodeWav()) &&
                      RunProgram({"ffmpeg",   "-nostdin",   "-loglevel",
                                  "error",    "-y",         "-f",
                                  "mjpeg",    "-framerate", std::to_string(film.kFramesPerSecond),
                                  "-i",       pictures,     "-i",
                                  sound,      "-preset",    "veryfast",
                                  "-pix_fmt", "yuv420p",    "-f",
                                  "mp4",      draft}) &&
                      rename(draft.c_str(), path.c_str()) == 0;
    for (const std::string& scrap : {pictures, sound, draft}) Files::Delete(scrap);
    return made;
}

std::string NewVideoPath() {
    static std::set<std::string> promised; // some may still be being encoded
    const DateTime t = Calendar::Now();
    for (int n = 1;; ++n) {
        const std::string path = Files::PathOf(fmt::format("Videos/{}-{:02}-{:02} {}.mp4", t.year, t.month, t.day, n));
        // With number 1 on the disk and number 2 promised but not yet written, this gives number
        // 3.
        if (!Files::Exists(path) && promised.insert(path).second) return path;
    }
}

} // namespace

void ScreenRecorder::Initialise() {
    if (HasEncoder()) Initialised.Raise(InitState::Success, "ready");
    else Initialised.Raise(InitState::Failure, kNoEncoder);
}

void ScreenRecorder::Start(bool withMicrophone) {
    if (recording_) return;
    if (!HasEncoder()) return StateChanged.Raise(State::Failed, kNoEncoder);
    recording_ = true;
    film_ = std::make_shared<Film>();
    if (withMicrophone) voice_ = Microphone::Start(kMostSeconds, kVoiceRate, false);
    Mixer::Mixed.Add(this, &ScreenRecorder::OnMixed);
    StateChanged.Raise(State::Started, "recording");
}

// The sound is the film's clock, so that pictures stay in step with it however slowly the machine draws.
void ScreenRecorder::OnMixed(std::span<const float> mix) {
    film_->sound.values.insert(film_->sound.values.end(), mix.begin(), mix.end());
    // At 0.1 seconds of sound, 1 + floor(0.1 * 15) = 2 pictures are due. If one is there already,
    // `have` is 1 and the job below fills place 1 alone; after a longer gap one picture fills
    // several places.
    const size_t have = film_->jpegs.size(),
                 due = 1 + static_cast<size_t>(film_->sound.Seconds() * Film::kFramesPerSecond);
    if (due > have) {
        // Each new place shows the last picture until its own is compressed.
        film_->jpegs.resize(due, have > 0 ? std::string(film_->jpegs.back()) : std::string());
        // The job shares ownership of the film, so its picture still lands in the right one after
        // Discard or a new Start. Without a capture, the new places keep the previous picture.
        if (std::optional<Bitmap> picture = Screen::Capture(kPictureScale, false))
            Jobs::Run(
                nullptr, [pixels = std::move(*picture)] { return pixels.EncodeJpeg(); },
                [film = film_, have, due](const std::string& jpeg) {
                    std::fill(&film->jpegs[have], &film->jpegs[due - 1] + 1, jpeg);
                });
    }
    if (film_->sound.Seconds() >= kMostSeconds) Stop();
}

void ScreenRecorder::Stop() {
    if (!std::exchange(recording_, false)) return;
    Mixer::Mixed.Remove(this);
    if (Microphone::IsRecordingInto(voice_)) Microphone::Stop();
    if (const SoundPtr voice = std::exchange(voice_, nullptr)) {
        std::vector<float>& mix = film_->sound.values;
        const std::vector<float>& spoken = voice->Data().values;
        // The voice has half the mix's rate, so i = 2 takes spoken[1] twice, and i = 3 the mean of
        // spoken[1] and spoken[2]. The bound on `i / 2 + 1` keeps the second index inside the
        // recording.
        for (size_t i = 0; i < mix.size() && i / 2 + 1 < spoken.size(); ++i)
            mix[i] += (spoken[i / 2] + spoken[(i + 1) / 2]) / 2;
        static_assert(Mixer::kRate == 2 * kVoiceRate);
    }
    StateChanged.Raise(State::Stopped, "stopped");
}

void ScreenRecorder::SaveToGallery(std::function<void(std::optional<std::string>)> done) {
    if (!Preview()) return;
    // A film that was saved before gets its earlier path back. The reference is weak, so that
    // remembering it does not keep a discarded film in memory.
    if (saved_.lock() == film_) return done(savedPath_);
    const std::string path = NewVideoPath();
    // The worker reads a copy, since picture jobs may still be writing into the shared film.
    Jobs::Run(
        nullptr, [film = *film_, path] { return Encode(film, path); },
        [self = Ref(*this), film = std::weak_ptr(film_), path, done](bool made) {
            // A failed encoding leaves `saved_` as it was, so the next request tries again.
            if (self && made) {
                self->saved_ = film;
                self->savedPath_ = path;
            }
            done(made ? std::optional(path) : std::nullopt);
        });
}

} // namespace chirpo
