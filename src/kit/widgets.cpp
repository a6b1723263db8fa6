/*
 * Builds the kit's widgets as small trees of nodes, the larger ones out of boxes, icons and
 * labels, and hands back the part that the caller goes on to use. Siblings are added back to
 * front: shadow, rim, fill, then icon and words. A pressable widget pairs a button, whose signals
 * carry the caller's action, with a component that moves and pales its look. That component and
 * the toggle find parts by node name, so renaming "Body", "Face", "Lip", "Icon" or "Label" breaks
 * them.
 */
#include "kit/widgets.h"

#include "engine/audio/sound_source.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/keyboard.h"

namespace chirpo {
namespace {

// Width of the white rim on each side. Inner boxes are smaller by twice this and their radius by
// once this, which keeps the rim even round the corners: radius 40 outside goes with 33 inside.
constexpr float kRim = 7;
/// In pixels.
constexpr float kRefusalShake = 10;

/// Sinks under the finger, springs back, pales while its button cannot be used, and breathes while it is the selected
/// control, the one that the enter key presses. One that cannot be used yet ticks and shakes its head when pressed.
class ButtonFeel : public Component {
public:
    ButtonFeel(Button& button, Node& body, bool silent = false) : button_(button), body_(body) {
        button.Pressed.Add(this, [this, silent] {
            if (!silent) PlaySound(Sounds::kTap);
            // A spring back or a shake still running from the last touch would fight the pressed
            // scale.
            Tween::KillAll(*body_);
            body_->SetScale(0.9f);
        });
        // Unscaled, so that buttons on a pause panel still move when the pause has stopped scaled
        // time.
        button.Released.Add(this, [this] { Tween::Scale(*body_, 1, 0.45f).With(Ease::OutElastic).Unscaled(); });
        // A button that cannot be used yet still answers, with a tick and a shake of the head.
        button.Refused.Add(this, [this] {
            PlaySound(Sounds::kTick);
            Tween::Shake(*body_, {kRefusalShake, 0, 0}, 0.35f).Unscaled();
        });
    }

private:
    static constexpr float kBreath = 0.08f;

    void OnLateFrame() override {
        // Breathing swings the scale between 1 and 1.08. When it ends, the scale is put back to 1
        // once and not on every later frame, which would flatten the press and the spring back.
        const bool breathing = button_->IsSelected() && !button_->IsDown();
        if (breathing) body_->SetScale(1 + kBreath * (0.5f + 0.5f * std::sin(Time::Unscaled() * 5)));
        else if (std::exchange(breathing_, false)) body_->SetScale(1);
        breathing_ = breathing;
        // Stores the new state and goes on only if it differs from the old one. As `usable_`
        // starts true, a button that is made unusable pales on its first late frame.
        if (std::exchange(usable_, button_->Usable) == button_->Usable) return;
        for (Widget* part : body_->AllInChildren<Widget>(true)) {
            // The icon and words fade less than the face and lip, so they stay readable. Rim and
            // shadow keep their opacity, and so do parts with other names.
            const bool isContent = part->Self().Name == "Icon" || part->Self().Name == "Label";
            if (isContent || part->Self().Name == "Face" || part->Self().Name == "Lip")
                part->Opacity = usable_ ? 1 : isContent ? 0.7f : 0.22f;
        }
    }

    Ref<Button> button_;
    Ref<Node> body_;
    bool usable_ = true, breathing_ = false;
};

// Places the ball from the bar's fill: on a bar 528 wide, a fill of 0.25 gives x = (0.25 - 0.5) *
// 528 = -132. The turn is taken from x as well, so the ball rolls only as far as it travels, while
// the hop follows the clock and goes on when loading stalls.
class RollingBall : public Component {
public:
    // Read without a check, so it must be set before the first late frame.
    Ref<Image> Bar;

private:
    void OnLateFrame() override {
        const float x = (Bar->Fill() - 0.5f) * Bar->Size.x;
        Self().SetLocalPosition({x, 12 * std::abs(std::sin(Time::Unscaled() * 8)), 0});
        Self().SetLocalEuler({0, 0, -x * 1.5f});
    }
};

// Call this before adding the inner boxes, since the rim is a full white box that they must lie
// over.
void AddRimAndShadow(Node& parent, Vec2 size, float radius) {
    AddBox(parent, {.at = {0, -6}, .size = size, .color = kShadow, .radius = radius, .softness = 8, .name = "Shadow"});
    AddBox(parent, {.size = size, .color = kWhite, .radius = radius, .name = "Rim"});
}

// The button sits on the outer node and only "Body" is scaled, so the outer node keeps its size
// while the look sinks. `args` go to the constructor of `T`, such as a toggle's first state.
template <class T, class... Args>
T& AddPressable(Node& parent, const std::string& name, const ButtonDef& def, Args... args) {
    Node& node = AddButtonLook(parent, name, def);
    T& button = node.Add<T>(args...);
    node.Add<ButtonFeel>(button, node.Child("Body"), def.silent);
    return button;
}

} // namespace

Node& StartHidden(Node& node) {
    node.SetActive(false);
    return node;
}

Node& AddCanvas(Node& parent, const std::string& name, int order) {
    Node& node = parent.AddChild(name);
    // Puts the canvas at the origin even under a parent that has been moved, so that positions
    // count from the screen's corner.
    node.SetPosition({});
    node.Add<Canvas>().Order = order;
    return node;
}

Node& AddGroup(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    return parent.AddChild(name, {at, 0}).Add<Widget>(size).Self();
}

Image& AddBox(Node& parent, const BoxDef& def) {
    Image& box = parent.AddChild(def.name, {def.at, 0}).Add<Image>(def.size);
    box.Tint = def.color;
    box.TintBelow = def.below;
    box.Radius = def.radius;
    box.Softness = def.softness;
    return box;
}

Node& AddCard(Node& parent, const BoxDef& def) {
    Node& card = AddGroup(parent, def.name, def.at, def.size);
    // Set on the group, which has the card's full size, so the rim stops the pointer too.
    card.Need<Widget>().BlocksPointer = true;
    AddRimAndShadow(card, def.size, def.radius);
    AddBox(card, {{}, def.size - 2 * kRim, def.color, def.radius - kRim, def.below, 0, "Fill"});
    return card;
}

Image& AddIcon(Node& parent, const std::string& picture, Vec2 at, float size) {
    Image& icon = parent.AddChild("Icon", {at, 0}).Add<Image>(Vec2(size));
    icon.Show(picture);
    return icon;
}

Label& AddLabel(Node& parent, std::string text, const LabelDef& def) {
    Label& label = parent.AddChild(def.name, {def.at, 0}).Add<Label>(def.size);
    label.Text = std::move(text);
    label.FontSize = def.fontSize;
    label.Tint = def.color;
    label.Alignment = def.align;
    // The outline grows with the letters: a font size of 40 gives 3.4. Without an outline colour
    // the width is 0 and the ink colour below has no effect.
    label.Outline = def.outline ? def.fontSize * 0.085f : 0;
    label.OutlineColor = def.outline.value_or(kInk);
    return label;
}

Node& AddButtonLook(Node& parent, const std::string& name, const ButtonDef& def) {
    // A width below the height is raised to it, so the default of 0 gives a square.
    const Vec2 size(std::max(def.width, def.size), def.size), inner = size - 2 * kRim;
    const float lip = std::round(def.size * 0.06f), radius = def.radius - kRim;
    Node& node = AddGroup(parent, name, def.at, size);
    Node& body = AddGroup(node, "Body");
    AddRimAndShadow(body, size, def.radius);
    AddBox(body, {.size = inner, .color = def.color.Darker(0.22f), .radius = radius, .name = "Lip"});
    // The face is shorter than the lip and raised by half the difference, so the darker lip shows
    // only along the bottom. At size 108 the lip is 6 high: the lip box spans -47 to 47 and the
    // face -41 to 47.
    AddBox(body, {{0, lip / 2}, inner - Vec2(lip / 2, lip), def.color.Lighter(0.22f), radius, def.color, 0, "Face"});
    // The text moves right by half the icon's room and the icon goes to the left end. A pill 300
    // by 108 has its icon at -90 and its text centred near 36, about 191 wide. An icon alone stays
    // in the middle.
    const float iconRoom = def.icon.empty() ? 0 : def.size * 0.66f;
    if (!def.icon.empty())
        AddIcon(body, def.icon, {def.text.empty() ? 0 : (def.size - size.x) / 2 + 6, lip / 3}, def.size * 0.58f);
    if (!def.text.empty())
        AddLabel(body, def.text,
                 {.at = {iconRoom / 2, lip / 3},
                  .size = {size.x - iconRoom - def.size * 0.35f, def.size * 0.62f},
                  .fontSize = def.size * 0.42f,
                  .color = kWhite,
                  .outline = def.color.Darker(0.45f)});
    return node;
}

Button& AddButton(Node& parent, const std::string& name, const ButtonDef& def, Callback action) {
    Button& button = AddPressable<Button>(parent, name, def);
    // An empty action is not added; the caller can still add to `Clicked` later.
    if (action) button.Clicked.Add(std::move(action));
    return button;
}

// The canvas counts from the bottom left, so the height is taken from the screen's when the button
// is made. At the default size of 108, a centre 76 from the edges leaves a margin of 22.
Button& AddBackButton(Node& canvas, const std::string& name, Callback action, float drop) {
    return AddButton(canvas, name, {.at = {76, Screen::Size().y - 76 - drop}, .icon = Icons::kBack, .color = kCoral},
                     std::move(action));
}

Button& AnswersBackKey(Button& button) {
    button.StandIn = Key::Back;
    return button;
}

Button& MakeButton(Node& widget, Callback action) {
    Button& button = widget.Add<Button>();
    // The widget is its own body here, so all that lies under it sinks with it.
    widget.Add<ButtonFeel>(button, widget);
    if (action) button.Clicked.Add(std::move(action));
    return button;
}

Toggle& AddToggle(Node& parent, const std::string& name, const ButtonDef& def, const std::string& offIcon, bool on) {
    Toggle& toggle = AddPressable<Toggle>(parent, name, def, on);
    // `def.icon` is the picture for on and must not be empty, because the "Icon" node is made only
    // for a named icon. The names are captured by copy, as `def` may be gone when the toggle
    // changes.
    const auto show = [icon = Ref(toggle.Self().Child("Icon").Need<Image>()), onIcon = def.icon, offIcon](bool isOn) {
        icon->Show(isOn ? onIcon : offIcon);
    };
    // The look was made with the on picture, so a toggle that starts off needs this first call.
    show(on);
    toggle.Changed.Add(show);
    return toggle;
}

Slider& AddSlider(Node& parent, const std::string& name, Vec2 at, float width, Vec2 range, float value) {
    Node& node = AddGroup(parent, name, at, {width, 80});
    Slider& slider = node.Add<Slider>(range.x, range.y, value);
    slider.Grabbed.Add(&slider, [] { PlaySound(Sounds::kTick); });
    slider.FillBar = AddBar(node, "Track", {}, {width - 40, 36}, kSky);
    // Added after the bar, so that the knob lies over it.
    slider.Knob = AddCard(node, {.size = {64, 64}, .color = kSun, .name = "Knob"});
    return slider;
}

TextField& AddTextField(Node& parent, const std::string& name, Vec2 at, float width, const std::string& hint) {
    Node& node = AddGroup(parent, name, at, {width, 96});
    AddBox(node, {.size = {width, 96}, .color = kTrack, .radius = 36});
    AddBox(node, {.size = {width - 10, 86}, .color = kWhite, .radius = 31});
    TextField& field = node.Add<TextField>();
    field.Shown = AddLabel(node, "", {.size = {width - 56, 76}, .align = Align::Left});
    // Same size and alignment as the shown text, so typed words begin where the hint did.
    field.Hint =
        AddLabel(node, hint,
                 {.size = {width - 56, 76}, .color = kInk.WithAlpha(0.4f), .align = Align::Left, .name = "Hint"})
            .Self();
    field.Caret = AddBox(node, {.size = {4, 44}, .color = kCoral, .name = "Caret"}).Self();
    field.Pressed.Add(&field, [&node] {
        PlaySound(Sounds::kTap);
        Tween::Punch(node, Vec3(0.04f), 0.3f).Unscaled();
    });
    AddKeyboard(field);
    return field;
}

ScrollList& AddScrollList(Node& parent, const std::string& name, Vec2 at, Vec2 size, bool horizontal) {
    ScrollList& list = AddGroup(parent, name, at, size).Add<ScrollList>();
    list.Content = list.Self().AddChild("Content");
    list.Horizontal = horizontal;
    return list;
}

Label& AddPill(Node& parent, const std::string& name, const std::string& icon, Vec2 at, float width) {
    Node& pill = AddGroup(parent, name, at, {width, 72});
    AddRimAndShadow(pill, {width, 72}, 36);
    // The icon is taller than the pill and stands out by 6 above and below. Its right edge is at
    // 76 - width / 2 and the label begins at 82 - width / 2, so the gap is 6 at any width.
    AddIcon(pill, icon, {34 - width / 2, 0}, 84);
    return AddLabel(pill, "0", {.at = {30, 0}, .size = {width - 104, 52}, .fontSize = 42});
}

Image& AddBar(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Node& bar = AddGroup(parent, name, at, size);
    AddRimAndShadow(bar, size, size.y);
    AddBox(bar, {.size = size - 12.f, .color = kTrack});
    // As large as the track, which shows wherever this is not filled.
    return AddBox(bar, {.size = size - 12.f, .color = color.Lighter(0.25f), .below = color, .name = "Fill"});
}

Image& AddRingGauge(Node& parent, Vec2 at, float size, Color color) {
    // Track and gauge share size and thickness, so the gauge covers the track exactly as it goes
    // round. Both go straight under `parent`, without a group.
    AddBox(parent, {.at = at, .size = Vec2(size), .color = kTrack, .name = "Track"}).Ring = size * 0.09f;
    Image& ring = AddBox(parent, {.at = at, .size = Vec2(size), .color = color, .name = "Gauge"});
    ring.Ring = size * 0.09f;
    ring.FillKind = Image::Around;
    return ring;
}

NeedButton AddNeedButton(Node& parent, const std::string& name, const std::string& icon, Vec2 at, float size,
                         Callback action) {
    // The value label hangs on this group and not on the button, so it keeps its size when the
    // button sinks.
    Node& place = AddGroup(parent, "Door", at);
    Node& button = AddGroup(place, name, {}, Vec2(size));
    MakeButton(button, std::move(action));
    Node& warning =
        AddBox(button, {.size = Vec2(size + 12), .color = kLow, .softness = 10, .name = "SpriteProgressBg"}).Self();
    Beckon(warning);
    AddBox(button, {.at = {0, -6}, .size = Vec2(size), .color = kShadow, .softness = 8});
    AddBox(button, {.size = Vec2(size), .color = kWhite});
    Image& face = AddBox(button, {.size = Vec2(size - 14)});
    Image& fill = AddRingGauge(button, {}, size - 12);
    // Replaces the name "Gauge" that the ring was made with; its track is still called "Track".
    fill.Self().Name = "SpriteProgress";
    AddIcon(button, icon, {}, size * 0.55f);
    // Beside the ring, over its top right edge, so that the ring and its picture stay clear while it counts.
    Label& value = AddLabel(place, "",
                            {.at = {size * 0.42f, size * 0.5f},
                             .size = {96, 38},
                             .fontSize = 30,
                             .color = kWhite,
                             .outline = kInk,
                             .name = "CurrentValue"});
    return {place, button, face, fill, warning, value};
}

Image& AddLoadingBar(Node& parent, Vec2 at) {
    Image& fill = AddBar(parent, "LoadingBar", at, {540, 60}, kSun);
    // The ball goes under the bar's group, beside the fill and over it. Both are centred there, so
    // the ball's x matches the fill's edge, and the caller has only to set the fill.
    AddIcon(*fill.Self().Parent(), "icons/ball", {}, 92).Self().Add<RollingBall>().Bar = fill;
    return fill;
}

} // namespace chirpo
