/*
 * Runs the room side of the chat: opening and docking its panels, laying out bubbles, moving the
 * spectrum bars, offering the reward button and lifting the card above the on-screen keys. The
 * room UIs borrow the panels from ChatControl and hand button presses back to it. A Message sizes
 * itself when its text is set, and MessageStack places the bubbles every frame from those sizes.
 * Docking and lifting both record where things were before moving them, so that they can be put
 * back.
 */
#include "chat/chat_panels.h"

#include "ads/mobile_ads_manager.h"
#include "chat/chat_control.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "kit/keyboard.h"
#include "platform/prefs.h"

namespace chirpo {
namespace {

constexpr int kAdEveryChanges = 3;
constexpr float kLowestBar = 1, kHighestBar = 1.8f;
/// From the list's edge to a bubble's.
constexpr float kEdge = 10;
/// The smallest change of the keys' height that moves the card.
constexpr float kKeyboardStep = 1.1f;

void SetActive(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

// ---- UIChat

void UIChat::OnStart() {
    // Without an owner both panels stay null, which SetActive accepts quietly.
    if (!ChatControl::Instance) return;
    Panel_Chat = ChatControl::Instance->Panel_Chat;
    Panel_Prompt = ChatControl::Instance->Panel_Prompt;
}

void UIChat::ShowPanel(const std::string& panelName) {
    if (panelName != "Chat") return;
    SetActive(Panel_Prompt, false);
    SetActive(Panel_Chat, true);
    if (ChatControl::Instance) ChatControl::Instance->ShowChat();
}

void UIChat::ShowChatScreen() {
    ShowPanel("Chat");
    Chat::AIManager* brain = ChatControl::Instance ? ChatControl::Instance->_AIManager.Get() : nullptr;
    // A prompt is offered only while the message list is empty, so reopening a chat in progress
    // adds nothing.
    if (brain && brain->Content && brain->Content->Children().empty()) brain->OfferPrompt();
}

void UIChat::HidePanel(const std::string& panelName) {
    if (panelName == "Chat") SetActive(Panel_Chat, false);
}

void UIGiraffe::OnStart() {
    UIChat::OnStart();
    ShowPanel("Chat");
}

void UIGiraffe::OnDisable() {
    // The panel belongs to the chat owner, who shows it elsewhere too: it must not stay docked in another room.
    if (!Docked()) return;
    // Hidden before Undock, so the parts return to their places out of sight.
    SetActive(Panel_Chat, false);
    Undock();
}

void UIGiraffe::ShowPanel(const std::string&) {
    // The bath may open the chat in the frame that this UI first shows, before it has started.
    if (!Panel_Chat) UIChat::OnStart();
    SetActive(Panel_Chat, true);
    SetActive(Panel_Prompt, false);
    Dock();
    if (ChatControl::Instance) ChatControl::Instance->ShowChat();
}

void UIGiraffe::HidePanel(const std::string&) {
    SetActive(Panel_Chat, false);
    Undock();
}

// Rearranges the shared chat card for this room. Each change first notes how to reverse it in
// undock_, and Undock replays those notes.
void UIGiraffe::Dock() {
    // Docking twice would record the docked positions as the ones to go back to.
    if (Docked() || !Panel_Chat || !IsLive()) return;
    Node* card = Panel_Chat->FindChild("Card");
    if (!card) return;
    // A part that is already off gets no undo step; otherwise Undock would turn on something that
    // was hidden before docking.
    const auto hide = [this](Node& node) {
        if (!node.IsActiveSelf()) return;
        node.SetActive(false);
        undock_.push_back([part = Ref(node)] { SetActive(part, true); });
    };
    if (auto* modal = Panel_Chat->Get<Modal>(); modal && modal->IsEnabled()) {
        modal->SetEnabled(false);
        undock_.push_back([modal = Ref(*modal)] {
            if (modal) modal->SetEnabled(true);
        });
    }
    if (Node* backdrop = Panel_Chat->FindChild("Backdrop")) hide(*backdrop);
    // Card parts without an entry in Seats are hidden, so a part newly added to the card stays
    // invisible while docked until it is given a seat.
    for (Node* part : card->Children())
        if (std::ranges::none_of(Seats, [part](const Seat& seat) { return seat.part.Get() == part; })) hide(*part);
    for (const Seat& seat : Seats) {
        if (!seat.part) continue;
        if (seat.hides) {
            hide(*seat.part);
            continue;
        }
        // The capture reads the old position at this point, so it has to come before the move.
        undock_.push_back([part = seat.part, was = seat.part->LocalPosition()] {
            if (part) part->SetLocalPosition(was);
        });
        seat.part->SetLocalPosition({seat.at, 0});
        // Only a part that was off is turned off again later; one already showing keeps its state.
        if (seat.shows && !seat.part->IsActiveSelf()) {
            seat.part->SetActive(true);
            undock_.push_back([part = seat.part] { SetActive(part, false); });
        }
    }
    auto& frame = card->Need<Widget>();
    // Size and position are captured by value before the two assignments below replace them.
    undock_.push_back([frame = Ref(frame), size = frame.Size, was = card->LocalPosition()] {
        if (!frame) return;
        frame->Size = size;
        frame->Self().SetLocalPosition(was);
    });
    frame.Size = DockSize;
    card->SetLocalPosition({DockAt, 0});
}

void UIGiraffe::Undock() {
    // Backwards, so that a part moved twice ends where it began.
    for (auto undo = undock_.rbegin(); undo != undock_.rend(); ++undo) (*undo)();
    // Emptied so that a second Undock does nothing and the next Dock starts a fresh record.
    undock_.clear();
}

// ---- Message

void Message::SetText(const std::string& newText, int type, const std::string& question) {
    // Types other than these two leave the buttons and FixedHeight untouched. The overload with
    // sprites depends on that: it sets the height itself and then passes kPlain.
    if (type == kReplay) {
        SetActive(ButtonPost, false);
        SetActive(ButtonVoice, true);
        FixedHeight = kButtonHeight;
    } else if (type == kQuestion) {
        SetActive(ButtonPost, true);
        SetActive(ButtonVoice, false);
        FixedHeight = kButtonHeight;
    }
    // The outer background is the bubble's first child, so it is drawn beneath the rest.
    textMessage = newText;
    textQuestion = question;
    Layout();
}

void Message::SetText(const std::string& newText, const std::string& question, const std::string& buttonSprites,
                      const std::string& buttonPressSprites) {
    if (ButtonAction) {
        if (auto* icon = ButtonAction->FindBelow("Icon"); icon && !buttonSprites.empty())
            if (auto* picture = icon->Get<Image>()) picture->Show(buttonSprites);
        (void)buttonPressSprites;
        ButtonAction->SetActive(true);
    }
    // Set before SetText, whose Layout reads it to work out the bubble's height.
    FixedHeight = kButtonHeight;
    SetText(newText, kPlain, question);
}

void Message::Layout() {
    if (!textComponent) return;
    textComponent->Text = textMessage;
    // Measured with wrapping at MaxTextWidth, so a short text gives a narrow bubble and a long one
    // grows in height.
    const Vec2 preferred = textComponent->Measure(MaxTextWidth);
    const float width = std::min(MaxTextWidth, preferred.x);
    textComponent->Size = {width, preferred.y};
    const float height = preferred.y + AddHeight + FixedHeight;
    if (bgRect) bgRect->Size = {BgWidth, height};
    // The bubble hugs its side of the list, and its text sits in it.
    const float inner = width + AddWidth, lean = (BgWidth - inner) / 2 * (FromChild ? 1.f : -1.f);
    // lean shifts the centre by half the spare width. With BgWidth 600 and inner 400 it is 100, to
    // the right for the child and to the left for the pet, so the bubble's edge meets the edge of
    // the 600.
    for (const Ref<Widget>& back : {bgMiddleRect, bgForeRect}) {
        if (!back) continue;
        // Both backgrounds share a centre, so taking 8 off the front one leaves a border of 4 on
        // each side.
        const float rim = back == bgForeRect ? 8.f : 0.f;
        back->Size = {inner - rim, height - rim};
        back->Self().SetLocalPosition({lean, FixedHeight / 2, 0});
    }
    textComponent->Self().SetLocalPosition({lean, FixedHeight / 2, 0});
    // The button's centre sits 64 beyond the bubble's right edge, for either side: with lean -100
    // and inner 400 that is 164.
    for (const Ref<Node>& button : {ButtonVoice, ButtonPost, ButtonAction})
        if (button) button->SetLocalPosition({lean + inner / 2 + 64, 0, 0});
}

void MessageStack::OnLateFrame() {
    // top runs downwards from 0 and marks where the next bubble begins. With heights 120 and 60,
    // the first centre is at -60; the second counts as 96 high, so its centre is at -168 less Gap.
    float top = 0;
    for (Node* child : Self().Children()) {
        const Message* message = child->Get<Message>();
        // Skipped before top moves, so a hidden message leaves no hole.
        if (!message || !child->IsActiveSelf()) continue;
        const float height = std::max(message->Height(), 96.f);
        // The child's bubbles keep to the right edge; the pet's keep to the left, with room for their button.
        const float side = (Width - message->BgWidth) / 2 - kEdge;
        // With Width 700 and BgWidth 600, side is 50 less the edge of 10, so the child's row sits
        // at 40 and the pet's at -40.
        child->SetLocalPosition({message->FromChild ? side : -side, top - height / 2, 0});
        top -= height + Gap;
    }
}

float Message::Height() const { return bgRect ? bgRect->Size.y : 0; }

// Goes through ChatControl and not straight to the brain, so a replay counts towards the
// interstitials, as the other two buttons' actions do.
void Message::ReplayVoice() {
    if (ChatControl::Instance) ChatControl::Instance->SpeakByMessage(textMessage);
}

void Message::PostQuestion() {
    if (ChatControl::Instance) ChatControl::Instance->SendMessageByPrompt(textQuestion);
}

void Message::PlayAction() {
    if (ChatControl::Instance) ChatControl::Instance->PlayActionByPrompt(textQuestion);
}

// ---- SpectrumVis

void Chat::SpectrumVis::OnFrame() {
    const float dt = Time::Delta();
    // Stops at the shorter list, so spare bars or spare spectrum values are ignored.
    for (size_t i = 0; i < cubes.size() && i < Spects.size(); ++i) {
        if (!cubes[i]) continue;
        Node& bar = *cubes[i];
        // Silence aims at 1, the resting size. With sizePower 2, a value of 0.4 aims at 1.8, which
        // is also the cap for x and y below.
        const float target = Spects[i] * sizePower + 1;
        Vec3 scale = bar.Scale();
        // Covers a fraction of the remaining distance per frame. Limiting the fraction to 1 makes
        // a long frame land on the target instead of overshooting it.
        const auto toward = [target](float& value, float f) { value += (target - value) * Clamp(f, 0, 1); };
        switch (stretchAxis) {
        case axisStrech::dx: toward(scale.x, dt * sizePower); break;
        case axisStrech::dy: toward(scale.y, 2 * dt); break;
        case axisStrech::dz: toward(scale.z, dt * sizePower); break;
        case axisStrech::dyAndDz:
            toward(scale.z, dt * sizePower);
            toward(scale.y, dt * sizePower);
            break;
        case axisStrech::all:
            toward(scale.z, 2 * dt);
            toward(scale.y, 2 * dt);
            toward(scale.x, 2 * dt);
            break;
        }
        scale.x = Clamp(scale.x, kLowestBar, kHighestBar);
        scale.y = Clamp(scale.y, kLowestBar, kHighestBar);
        bar.SetScale(scale);
    }
}

// ---- RewardAdOffer

void RewardAdOffer::OnFrame() {
    if (!Button) return;
    const MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    const int count = Prefs::GetInt(Chat::AIManager::kMessageCount);
    // The last test keeps the button away after a press until the stored message count changes.
    const bool offered = Brain && Brain->CanShowRewardAds() && ads && ads->IsCanShowReward() && count != pressedAt_;
    // Acts only on a change; otherwise the pop-in would start over on every frame.
    if (offered == Button->IsActiveSelf()) return;
    Button->SetActive(offered);
    if (!offered) return;
    Button->SetScale(0.6f);
    Tween::Scale(*Button, 1, 0.35f).With(Ease::OutBack).Unscaled();
}

void RewardAdOffer::Press() {
    if (!Brain) return;
    // Recorded before the ad is requested, so OnFrame does not bring the button straight back.
    pressedAt_ = Prefs::GetInt(Chat::AIManager::kMessageCount);
    SetActive(Button, false);
    Brain->ShowRewardAds();
}

// ---- UISelectPrompt

void UISelectPrompt::OnStart() {
    // Switching from one type to another turns one toggle on and another off: that is one change.
    const auto changed = [this](bool on) {
        // A toggle going off while another is on is the other half of a switch and is ignored.
        // Turning the last one off does count, and Apply then falls back to "Normal".
        const bool anyOn = std::ranges::any_of(ToggleList, [](const Ref<Toggle>& t) { return t && t->IsOn(); });
        if (on || !anyOn) SetToggleState();
    };
    for (const Ref<Toggle>& toggle : ToggleList)
        if (toggle) toggle->Changed.Add(this, changed);
}

void UISelectPrompt::SetToggleState() {
    const int before = ClickCount++;
    MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    // The count is read before this change, so 2 means the third. Showing the ad restarts the
    // count and leaves Apply to AdClosed.
    if (before == kAdEveryChanges - 1 && ads && ads->IsInterstitialReady()) {
        ClickCount = 0;
        ads->InterstitialClosed.Add(this, &UISelectPrompt::AdClosed);
        return ads->ShowInterstitial();
    }
    Apply();
}

void UISelectPrompt::AdClosed() {
    // Unsubscribes first, since the signal also fires for interstitials shown elsewhere, which
    // must not apply the selection again.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Remove(this);
    Apply();
}

void UISelectPrompt::Apply() {
    if (!ChatControl::Instance) return;
    for (const Ref<Toggle>& toggle : ToggleList) {
        if (!toggle || !toggle->IsOn()) continue;
        haveSelect = true;
        // The first toggle that is on wins, and its node's name is the prompt type, so renaming
        // the node changes what is selected.
        return ChatControl::Instance->SelectPromptType(toggle->Self().Name);
    }
    haveSelect = false;
    ChatControl::Instance->SelectPromptType("Normal");
}

void FocusInputField::OnStart() {
    if (!Field) Field = Self().Get<TextField>();
    if (Field) Field->KeepsFocus = true;
}

// Only writes log lines; keeping the focus is left to KeepsFocus, set at the start.
void FocusInputField::OnFrame() {
    if (!Field) return;
    for (const Touch& touch : Input::AllTouches()) {
        if (touch.phase != Touch::Began) continue;
        const bool onField = Control::Of(Canvas::WidgetAt(touch.position)) == Field.Get();
        if (onField) Log::Info("[FocusInputField]: selected");
        else if (Field->HasFocus()) Log::Info("[FocusInputField]: another control pressed; still typing");
    }
}

void ChatViewAdaptMobileKeyBoard::OnStart() {
    if (!_adaptPanelRt) return;
    _adaptPanelOriginPos = _adaptPanelRt->LocalPosition();
    rtx = _adaptPanelOriginPos.x;
    rty = _adaptPanelOriginPos.y;
    if (_inputField) _inputField->Changed.Add(this, [](const std::string&) {});
}

void ChatViewAdaptMobileKeyBoard::MoveTo(float x, float y) {
    if (_adaptPanelRt) _adaptPanelRt->SetLocalPosition({x, y, _adaptPanelOriginPos.z});
}

void ChatViewAdaptMobileKeyBoard::EndOfEdit() {
    MoveTo(rtx, rty);
    // Back to zero along with the card, so the next lift is compared with the resting position.
    lastkeyboardHeight = 0;
}

void ChatViewAdaptMobileKeyBoard::OnDisable() {
    // Restores the card only if typing was under way; otherwise a card that others have moved
    // since would be pulled back to an old place.
    if (std::exchange(editing_, false)) EndOfEdit();
}

void ChatViewAdaptMobileKeyBoard::OnLateFrame() {
    if (!_adaptPanelRt || !_inputField) return;
    const bool editing = _inputField->HasFocus();
    // Keeps last frame's answer beside this one's, so the start and the end of typing are each
    // acted on once.
    const bool was = std::exchange(editing_, editing);
    if (was && !editing) return EndOfEdit();
    // Others may move the card while nobody types (the giraffe's bath docks it), so only typing moves it here, from
    // wherever it rests when typing begins.
    if (!editing) return;
    // The resting place is taken anew each time typing begins, so the card returns to where it was
    // then and not to where it started.
    if (!was) {
        _adaptPanelOriginPos = _adaptPanelRt->LocalPosition();
        rtx = _adaptPanelOriginPos.x;
        rty = _adaptPanelOriginPos.y;
    }
    // The on-screen keys stand for the device's keyboard: their height is what the card must rise.
    const OnScreenKeyboard* keys = _inputField->Self().Get<OnScreenKeyboard>();
    const Widget* card = _adaptPanelRt->Get<Widget>();
    // The card's present lift, handed to LiftFor along with the card, whose position already
    // includes it.
    const float raised = _adaptPanelRt->LocalPosition().y - rty;
    const float height = keys && card ? keys->LiftFor(*card, raised) / convertValue : 0;
    const float c = convertValue * height;
    // Compared with the last height applied and not the last frame's, so slow changes add up: from
    // 300, a height of 301 is ignored and 302 moves the card.
    if (std::abs(c - lastkeyboardHeight) < kKeyboardStep) return;
    lastkeyboardHeight = c;
    MoveTo(rtx, rty + c);
    // The keys went away while the field still had them: typing is over.
    if (c == 0) {
        // With lastkeyboardHeight at 0, a c of 0 has already returned above, so a field that has
        // just gained focus is not blurred before its keys appear.
        _inputField->Blur();
        // Cleared here so that the next frame does not see an end of typing and restore the card a
        // second time.
        editing_ = false;
        EndOfEdit();
    }
}

} // namespace chirpo
