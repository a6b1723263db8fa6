#pragma once

#include "core/view/living_room_camera_controller.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/lists.h"
#include "learning/cognize_props.h"

namespace chirpo {

/// The scene's info card: a thing's name and a few lines about it. In collection mode a Back button stays up and the
/// room camera stays on the thing until Back is pressed. While the card is busy the pet does not repeat.
///
/// Opening it marks the tap mask (`UIMaskEvent::IsCognizeUIShow`), so that taps on the room wait until it closes.
class UICognizeInfo : public Component {
public:
    /// The scene's card, if it has one: in a scene of several rooms, that of the room on show.
    static UICognizeInfo* Instance();
    static inline Ref<UICognizeInfo> instance;

    Ref<Node> UISinglePanel;
    Ref<Label> NameLabel, DescriptionLabel;
    /// Active means collection mode.
    Ref<Node> BackButton;
    /// What the fly-to tweens move.
    Ref<Node> CameraControll;
    Ref<LivingRoomCameraController> cameController;
    /// Holds `DescriptionLabel`, or the loading text.
    Ref<ScrollList> textList;
    Ref<ScrollList> ScrollSet;
    Ref<Node> LoadingSet;
    bool IsCollectionLock = false;
    Ref<CognizeProps> tempProp, tempCommonProp;
    bool IsSpeak = false;

    static constexpr const char* kLoading = "Loading.........";

    void SetDesLabel(CognizeProps& prop, bool IsCol);
    void SetDesLabelWait(CognizeProps& prop, bool IsCol);
    void StopSpeak();
    void BackState();
    /// When the voice has finished saying an utterance of this id.
    void SpeakEnd(const std::string& id);
    void SpeakDelayDes() { IsSpeak = true; }
    void SetLabelame(CognizeProps&) { IsSpeak = true; }
    bool IsCognizeSpeak() const { return IsSpeak; }
    bool IsShown() const { return UISinglePanel && UISinglePanel->IsActiveSelf(); }
    /// The press that closed the card in this frame must not open it again on the thing beneath.
    bool ClosedThisFrame() const { return closedOnFrame_ == Time::Frame(); }

    /// Asks the encyclopedia for the prop's text, unless a question is under way. An answer for a prop that has gone
    /// still closes the card.
    void Ask(CognizeProps& prop);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { IsSpeak = false; }
    void ShowText(const std::string& text);
    void EnterCollection(CognizeProps& prop, bool IsCol);
    void ReleaseMaskUnlessCollection();
    Routine Fetch(Ref<CognizeProps> prop);

    int64_t closedOnFrame_ = -1;
};

/// The card of this scene is open and busy; the pet keeps quiet meanwhile.
bool CardIsBusy();

} // namespace chirpo
