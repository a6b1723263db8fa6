/*
 * Connects a record button, a film panel and the pet's repeat loop through one UIRecording
 * component. The button starts a recording, and the panel's four buttons discard, preview, share
 * or save the film by calling the same component. The component and panel live beside the pet,
 * while the record button lives on the canvas.
 */
#include "scenes/video_recorder.h"

#include "core/ui/ui_recording.h"
#include "kit/panels.h"

namespace chirpo {

void AddVideoRecorder(Node& canvas, Node& pet, Vec2 at) {
    // Beside the pet rather than on the canvas, so that hiding the room's buttons does not end a film.
    Node& root = pet.Parent()->AddChild("Recording");
    UIRecording& recording = root.Add<UIRecording>();
    recording.repeatSet = pet.Need<RepeatStateMachine>();
    Button& record =
        AddButton(canvas, "StartRecording", {.at = at, .icon = "icons/Record_1", .color = kCoral, .size = 96},
                  Bind(recording, &UIRecording::StartRecording));
    recording.RecordButton = record;
    // Looks up the button's child by the name "Icon", so the recorder can reach its picture.
    recording.RecordIcon = record.Self().Child("Icon").Need<Image>();
    // Until the recorder has started up.
    StartHidden(record.Self());

    const Panel panel = AddPanel(root, "Panel_Record", {.size = {620, 980}});
    recording.Panel_Record = panel.root;
    recording.PreviewSound = panel.root.Add<SoundSource>();
    // The dark card forms a rim round the white preview: (425 - 396) / 2 = 14.5 units at the sides
    // and 16 above and below.
    Node& frame = AddCard(panel.card, {.at = {0, 84}, .size = {425, 736}, .color = kInk, .radius = 36, .name = "Film"});
    recording.PreviewScreen = AddBox(frame, {.size = {396, 704}, .color = kWhite, .radius = 22});
    const auto add = [&](int place, const char* name, const char* icon, Color color, void (UIRecording::*action)()) {
        // Cells are 140 apart and buttons 124 wide, which leaves 16 between neighbours.
        const Vec2 where = GridCell(place, 4, 4, {140, 0}) + Vec2(0, -382);
        AddButton(panel.card, name, {.at = where, .icon = icon, .color = color, .size = 124}, Bind(recording, action));
    };
    add(0, "Discard", "icons/bin", kCoral, &UIRecording::Discard);
    add(1, "Preview", Icons::kPlay, kSky, &UIRecording::Preview);
    add(2, "SharePreview", "icons/share", kGrape, &UIRecording::SharePreview);
    add(3, "SavePreview", Icons::kYes, kGrass, &UIRecording::SavePreview);
}

} // namespace chirpo
