/*
 * Takes a film from the record button to the preview panel. Starting one tells the voice loop and
 * the recorder; after that the recorder's state events set the button's picture and, unless the
 * film failed, open the panel, whether the child stopped it or it ended by itself. In the preview
 * the sound sets the pace and the pictures follow it. Closing the panel sets the loop to
 * `Restart`.
 */
#include "core/ui/ui_recording.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/desktop.h"

namespace chirpo {
namespace {

using enum RepeatStateMachine::RepeatStates;

constexpr const char* kNotSaved = "Oh no, the video could not be saved.";

} // namespace

void UIRecording::OnCreate() {
    // The screen is given this one texture for good; `ShowFrame` replaces its contents. Until a
    // first frame is decoded it is black.
    picture_ = std::make_shared<Texture>(Bitmap(9, 16, kBlack));
    PreviewScreen->Show(picture_);
    Lifecycle::Paused.Add(this, [this] { repeatSet->StopRecordVideo(true); });
}

void UIRecording::OnEnable() {
    SetRecordButton(false);
    if (!ScreenRecorder::IsAvailable()) return;
    recorder_.Initialised.Add(this, &UIRecording::DidInitialiseEvent);
    recorder_.StateChanged.Add(this, &UIRecording::DidRecordingStateChangeEvent);
    recorder_.Initialise();
}

void UIRecording::OnDisable() {
    if (ScreenRecorder::IsAvailable()) {
        recorder_.Initialised.Remove(this);
        recorder_.StateChanged.Remove(this);
    }
    // A film cut short by leaving offers nothing to keep, and leaves the loop as it was.
    if (!recorder_.IsRecording()) return;
    // The handlers are already removed, so the state change from this stop cannot open the panel.
    repeatSet->StopRecordVideo(true);
    recorder_.Stop();
}

void UIRecording::StartRecording() {
    if (recorder_.IsRecording()) return StopRecording();
    repeatSet->StartRecordVideo();
    recorder_.Start(true);
}

void UIRecording::StopRecording() {
    repeatSet->StopRecordVideo(false);
    recorder_.Stop();
}

void UIRecording::DidInitialiseEvent(ScreenRecorder::InitState state, const std::string& message) {
    Log::Debug("screen recorder start-up {}: {}", static_cast<int>(state), message);
    if (state == ScreenRecorder::InitState::Success) RecordButton->Self().SetActive(true);
}

void UIRecording::DidRecordingStateChangeEvent(ScreenRecorder::State state, const std::string& message) {
    Log::Debug("screen recording {}: {}", static_cast<int>(state), message);
    SetRecordButton(state == ScreenRecorder::State::Started);
    if (state == ScreenRecorder::State::Started) return;
    // A film that stopped by itself at its longest, or never started.
    if (repeatSet->InVideoMode()) repeatSet->StopRecordVideo(false);
    // Leaves before the panel opens, since there is no film to offer.
    if (state == ScreenRecorder::State::Failed)
        return Desktop::Toasted.Raise({"The video could not start: " + message + ".", "⚠"});
    // Or the pet would repeat the film.
    repeatSet->SetCurrentState(Stop);
    Panel_Record->SetActive(true);
    ShowFrame(0);
}

void UIRecording::ShowFrame(size_t frame) {
    const auto film = recorder_.Preview();
    // The playback time can run past the last picture; the screen then keeps the one it has.
    if (!film || frame >= film->jpegs.size()) return;
    // The job holds its own copy of the frame's entry, so it does not depend on `film`, which goes
    // when this method returns.
    Jobs::Run(
        this, [jpeg = film->jpegs[frame]] { return Bitmap::Decode(jpeg); },
        [this](std::optional<Bitmap> decoded) {
            // A picture that cannot be decoded is passed over, and the one before it stays up.
            if (decoded) picture_->Replace(std::move(*decoded));
        });
}

void UIRecording::Preview() {
    // Without this, a second press would leave two `Play` routines feeding the same texture.
    StopRoutines();
    if (recorder_.Preview()) Run(Play());
}

Routine UIRecording::Play() {
    PreviewSound->Play(std::make_shared<Sound>(recorder_.Preview()->sound));
    // SIZE_MAX matches no real frame, so frame 0 counts as new and is drawn.
    for (size_t shown = SIZE_MAX; PreviewSound->IsPlaying();) {
        const auto frame = static_cast<size_t>(PreviewSound->PlaybackTime() * ScreenRecorder::Film::kFramesPerSecond);
        // Several game frames can fall on one picture, which is then decoded once. When the game
        // runs slowly, pictures are skipped and the rest stay level with the sound.
        if (std::exchange(shown, frame) != frame) ShowFrame(frame);
        co_await NextFrame();
    }
}

void UIRecording::SavePreview() {
    ClosePanel();
    recorder_.SaveToGallery([](std::optional<std::string> path) {
        Desktop::Toasted.Raise(path ? Desktop::Toast{"Video saved", "🎬"} : Desktop::Toast{kNotSaved, "⚠"});
    });
}

void UIRecording::SharePreview() {
    recorder_.SaveToGallery([](std::optional<std::string> path) {
        path ? Desktop::Share(*path) : Desktop::Toasted.Raise({kNotSaved, "⚠"});
    });
}

void UIRecording::Discard() {
    recorder_.Discard();
    ClosePanel();
}

void UIRecording::ClosePanel() {
    Panel_Record->SetActive(false);
    PreviewSound->Clip = nullptr;
    repeatSet->SetCurrentState(Restart);
}

} // namespace chirpo
