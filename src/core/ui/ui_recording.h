#pragma once

#include "core/pet/repeat_state_machine.h"
#include "engine/ui/image.h"
#include "platform/screen_recorder.h"

namespace chirpo {

/// The record button: films the room, then offers to play, keep, share or discard the film.
class UIRecording : public Component {
public:
    /// The button's picture.
    Ref<Image> RecordButton;
    Ref<Node> Panel_Record;
    Ref<RepeatStateMachine> repeatSet;
    /// Where the film plays; both are on the panel.
    Ref<Image> PreviewScreen;
    Ref<SoundSource> PreviewSound;

    /// Stops instead if it is recording.
    void StartRecording();
    void StopRecording() { recorder_.Stop(); }
    void Preview();
    void SavePreview();
    void SharePreview();
    void Discard();

private:
    void OnCreate() override;
    void OnEnable() override { SetRecordButton(false); }
    void OnDisable() override;
    void DidRecordingStateChangeEvent(ScreenRecorder::State state, const std::string& message);
    void SetRecordButton(bool isRecord) { RecordButton->Show(isRecord ? "icons/Record_2" : "icons/Record_1"); }
    void ShowFrame(size_t frame);
    Routine Play();
    void ClosePanel();

    ScreenRecorder recorder_;
    TexturePtr picture_;
};

} // namespace chirpo
