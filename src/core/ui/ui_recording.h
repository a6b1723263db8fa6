#pragma once

#include "core/pet/repeat_state_machine.h"
#include "engine/ui/controls.h"
#include "platform/screen_recorder.h"

namespace chirpo {

/// The record button: films the room, then offers to play, keep, share or discard the film. The scene hides the button;
/// it shows once the recorder has started up, which needs the encoder.
class UIRecording : public Component {
public:
    Ref<Button> RecordButton;
    /// The button's picture, which shows whether a film is being made.
    Ref<Image> RecordIcon;
    Ref<Node> Panel_Record;
    Ref<RepeatStateMachine> repeatSet;
    /// Where the film plays; both are on the panel.
    Ref<Image> PreviewScreen;
    Ref<SoundSource> PreviewSound;

    /// Stops instead if it is recording.
    void StartRecording();
    void StopRecording();
    void Preview();
    void SavePreview();
    void SharePreview();
    void Discard();
    /// Starts the recorder up again, as after the encoder has been installed.
    void Initialise() { recorder_.Initialise(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DidInitialiseEvent(ScreenRecorder::InitState state, const std::string& message);
    void DidRecordingStateChangeEvent(ScreenRecorder::State state, const std::string& message);
    void SetRecordButton(bool isRecord) { RecordIcon->Show(isRecord ? "icons/Record_2" : "icons/Record_1"); }
    void ShowFrame(size_t frame);
    Routine Play();
    void ClosePanel();

    ScreenRecorder recorder_;
    TexturePtr picture_;
};

} // namespace chirpo
