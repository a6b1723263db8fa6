#pragma once

#include "engine/ui/lists.h"
#include "kit/theme.h"

/// What screens are made of. `at` is a widget's centre: from the screen's bottom left under a canvas, else from its
/// parent's centre.
namespace chirpo {

/// Deactivates a node as it is made, for what shows only later: `field.sell = StartHidden(AddModel(...))`.
Node& StartHidden(Node& node);

Node& AddCanvas(Node& parent, const std::string& name = "Screen", int order = kScreenOrder);
/// Draws nothing; its `Widget` can fade all that is under it.
Node& AddGroup(Node& parent, const std::string& name, Vec2 at = {}, Vec2 size = {});

struct BoxDef {
    Vec2 at;
    Vec2 size{100, 100};
    Color color = kCream;
    /// By default a pill or a disc.
    float radius = 1000;
    std::optional<Color> below;
    float softness = 0;
    std::string name = "Box";
};
Image& AddBox(Node& parent, const BoxDef& def);
/// A box with a white rim and a soft shadow, which blocks the pointer. Returns the group.
Node& AddCard(Node& parent, const BoxDef& def);
/// A colour icon such as "🍎", or a baked picture.
Image& AddIcon(Node& parent, const std::string& picture, Vec2 at, float size);

struct LabelDef {
    Vec2 at;
    Vec2 size{400, 60};
    float fontSize = 40;
    Color color = kInk;
    Align align = Align::Centre;
    /// For words that stand over a picture.
    std::optional<Color> outline;
    std::string name = "Label";
};
Label& AddLabel(Node& parent, std::string text, const LabelDef& def);

struct ButtonDef {
    Vec2 at;
    std::string icon;
    Color color = kSky;
    /// Its height; at least 96 for a child's finger.
    float size = 108;
    /// Wider than `size` makes a pill, with the text beside the icon.
    float width = 0;
    std::string text;
    /// Less than half the size makes a tile.
    float radius = 1000;
    /// Sinks without a click: for a talk button, whose microphone is open from the press.
    bool silent = false;
};
/// Named after the operation it is bound to, then its argument: "StartGame", "LoadSmallGames:GameMemory".
/// Its children are "Body", and under that "Face", "Icon" and "Label".
Button& AddButton(Node& parent, const std::string& name, const ButtonDef& def, Callback action = {});
/// A button's look alone, for a control of a game's own that answers the finger in its own way.
Node& AddButtonLook(Node& parent, const std::string& name, const ButtonDef& def);
/// Always top left. Give a `drop` of `kBannerHeight` on a screen with a top banner.
Button& AddBackButton(Node& canvas, const std::string& name, Callback action, float drop = 0);
/// Lets the back key press the button too, while nothing covers it. For screens with no other use for that key.
Button& AnswersBackKey(Button& button);
/// Makes any widget a button that sinks and clicks.
Button& MakeButton(Node& widget, Callback action = {});
Toggle& AddToggle(Node& parent, const std::string& name, const ButtonDef& def, const std::string& offIcon, bool on);
Slider& AddSlider(Node& parent, const std::string& name, Vec2 at, float width, Vec2 range, float value);
TextField& AddTextField(Node& parent, const std::string& name, Vec2 at, float width, const std::string& hint);
ScrollList& AddScrollList(Node& parent, const std::string& name, Vec2 at, Vec2 size, bool horizontal = false);

/// An icon and a value on a white pill, such as a coin count. The label's node is "<name>/Label".
Label& AddPill(Node& parent, const std::string& name, const std::string& icon, Vec2 at, float width = 220);
/// These return the part that fills.
Image& AddBar(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color = kSun);
Image& AddRingGauge(Node& parent, Vec2 at, float size, Color color = kGood);
/// A room's round button with its need gauge, on a group named "Door" at `at`. The button is named `name`; under it lie
/// the ring "SpriteProgress" and the warning glow "SpriteProgressBg", and beside it the label "CurrentValue".
struct NeedButton {
    Node& place;
    Node& button;
    Image& face;
    Image& fill;
    Node& warning;
    Label& value;
};
NeedButton AddNeedButton(Node& parent, const std::string& name, const std::string& icon, Vec2 at, float size,
                         Callback action);
/// A bar with a ball that rolls along as it fills.
Image& AddLoadingBar(Node& parent, Vec2 at);

} // namespace chirpo
