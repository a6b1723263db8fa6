#pragma once

#include "engine/ui/controls.h"

/// The visible side of the chat: the room UI that opens and closes the chat panel, the message bubble, the prompt
/// sets and their toggles, and the microphone's level bars.
/// The chat's text field is the kit's, whose letter keys lift the field's card out of their way. The panels
/// belong to the persistent chat object (`ChatControl`); the chat brain (`Chat::AIManager`) fills them.
namespace chirpo {

namespace Chat {
class AIManager;
}

/// The room UI that hosts the chat owner's panels. Look it up afresh after a scene change.
class UIChat : public Component {
public:
    Ref<Node> Panel_Chat, Panel_Prompt;

    /// Only "Chat" is known.
    virtual void ShowPanel(const std::string& panelName);
    virtual void HidePanel(const std::string& panelName);
    virtual void PlayAction(const std::string&) {}
    /// For a button that opens the chat: on an empty list the pet offers a prompt at once, so that the screen never
    /// opens blank.
    void ShowChatScreen();

protected:
    void OnStart() override;
};

/// The giraffe's bath opens the chat as it opens, whatever the panel's name. The panel is docked beside the pet
/// while this UI shows it: its backdrop goes, so that the room stays in reach, its card moves to `DockAt` with the
/// size `DockSize` and shows only those of its parts that have a seat. A seat may move other parts of the chat, such
/// as the prompt bubble, too. Hiding the panel, or this UI leaving with its room, puts every part back as it was.
///
///     ui.DockAt = {112, 900};
///     ui.Seats = {{card.Child("Talk"), {}}, {card.Child("Info_Thinking"), {470, 60}}};
class UIGiraffe : public UIChat {
public:
    /// A part of the chat panel, and where it sits in its parent while docked. A part that `shows` is shown then;
    /// the others keep coming and going as the chat shows them. A part that `hides` stays where it is, and away.
    struct Seat {
        Ref<Node> part;
        Vec2 at;
        bool shows = false, hides = false;
    };
    Vec2 DockAt, DockSize{200, 200};
    std::vector<Seat> Seats;

    void ShowPanel(const std::string& panelName) override;
    void HidePanel(const std::string& panelName) override;
    bool Docked() const { return !undock_.empty(); }

private:
    void OnStart() override;
    void OnDisable() override;
    void Dock();
    void Undock();

    /// How to put each moved part back.
    std::vector<std::function<void()>> undock_;
};

/// One bubble of the message list: the text on three layered backgrounds, and a replay, question or action button.
class Message : public Component {
public:
    enum Kind { kPlain = 0, kQuestion = 1, kReplay = 2 };
    static constexpr float kButtonHeight = 20;

    float BgWidth = 280, MaxTextWidth = 280, AddWidth = 20, AddHeight = 20, FixedHeight = 0;
    Ref<Label> textComponent;
    Ref<Widget> textRect, bgRect, bgMiddleRect, bgForeRect;
    Ref<Node> ButtonVoice, ButtonPost, ButtonAction;
    std::string textMessage, textQuestion;
    /// The child's bubbles lean right, the pet's left.
    bool FromChild = false;

    void SetText(const std::string& newText, int type, const std::string& question);
    /// An action bubble, with pictures for the action button as it rests and as it is pressed.
    void SetText(const std::string& newText, const std::string& question, const std::string& buttonSprites,
                 const std::string& buttonPressSprites);
    void ReplayVoice();
    void PostQuestion();
    void PlayAction();

    /// The bubble's whole height, for stacking the list.
    float Height() const;

private:
    void Layout();
};

/// Stacks the bubbles under its node from the top down, a gap apart, for the message list.
class MessageStack : public Component {
public:
    float Width = 600, Gap = 18;

private:
    void OnLateFrame() override;
};

namespace Chat {

/// One prompt set, for one `PromptType`. The texts are filled from the localisation table when the chat starts.
struct PromptArray {
    std::string PromptType;
    std::vector<std::string> PromptTerm, Prompt, QuestionTerm, Question;
    std::vector<bool> HaveAction;
    std::vector<std::string> ActionName, ActionSpriteNormel, ActionSpritePress;
};

/// The microphone's level as a row of bars that grow and settle.
class SpectrumVis : public Component {
public:
    enum class axisStrech { dx, dy, dz, dyAndDz, all };
    std::array<float, 10> Spects{};
    std::vector<Ref<Node>> cubes;
    float sizePower = 20;
    axisStrech stretchAxis = axisStrech::dy;

private:
    void OnFrame() override;
};

} // namespace Chat

/// The chat's text field: a tap on it starts typing, and a press on another control does not end it, so that the
/// child can pick a prompt or scroll the bubbles while typing. Typing ends with Done, sending, or the panel closing.
class FocusInputField : public Component {
public:
    Ref<TextField> Field;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Moves the chat's card above the on-screen keys while its field is typed in, and puts it back when typing ends.
/// The keys themselves leave the card where it is.
class ChatViewAdaptMobileKeyBoard : public Component {
public:
    Ref<Node> _adaptPanelRt;
    Ref<TextField> _inputField;
    Vec3 _adaptPanelOriginPos{};
    float lastkeyboardHeight = 0;
    float rtx = 0, rty = 0;
    /// Canvas units per screen unit: 1, since canvases are laid out in the screen's own units.
    float convertValue = 1;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void MoveTo(float x, float y);
    void EndOfEdit();

    bool editing_ = false;
};

/// Offers a rewarded ad for a message point: its button shows while the chat brain allows one (`CanShowRewardAds`)
/// and an ad is ready, and a press plays it. The button then stays away until the message count has moved on.
class RewardAdOffer : public Component {
public:
    Ref<Chat::AIManager> Brain;
    Ref<Node> Button;

    void Press();

private:
    void OnFrame() override;

    int pressedAt_ = -1;
};

/// The prompt-type toggles. The third change may come with an interstitial, after which the selection applies.
class UISelectPrompt : public Component {
public:
    std::vector<Ref<Toggle>> ToggleList;
    bool haveSelect = false;
    int ClickCount = 0;

    void SetToggleState();

private:
    void OnStart() override;
    void Apply();
    void AdClosed();
};

} // namespace chirpo
