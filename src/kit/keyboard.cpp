/*
 * Puts a tray of letter keys on its own canvas below a text field and lifts the field's card clear
 * of it. `AddKeyboard` builds everything hidden; from then on `OnLateFrame` follows the field's
 * focus and calls `Show` to slide the tray in or hide it. Keys go through `Press` to the field,
 * and `lift_` remembers how far the card was moved so that it can be put back.
 */
#include "kit/keyboard.h"

#include "engine/base/text.h"
#include "engine/render/screen.h"
#include "engine/time/tween.h"
#include "kit/widgets.h"

namespace chirpo {
namespace {

constexpr float kKey = 96, kPitch = 100, kMargin = 14;
constexpr int kRows = 5;
// 5 * 100 + 2 * 14 = 528 pixels.
constexpr float kTrayHeight = kRows * kPitch + 2 * kMargin;
/// Under the effects, so that a key's sparkle or a toast still shows over it.
constexpr int kKeyboardOrder = kEffectOrder - 1;
constexpr char32_t kErase = U'\b', kDone = U'\n';

struct KeyCap {
    char32_t letter;
    // In columns. The widths of each row in `kLayout` add up to 7, which `AddKeyboard` relies on
    // to centre the rows.
    int wide = 1;
};

const std::array<std::vector<KeyCap>, kRows> kLayout{{
    {{U'A'}, {U'B'}, {U'C'}, {U'D'}, {U'E'}, {U'F'}, {U'G'}},
    {{U'H'}, {U'I'}, {U'J'}, {U'K'}, {U'L'}, {U'M'}, {U'N'}},
    {{U'O'}, {U'P'}, {U'Q'}, {U'R'}, {U'S'}, {U'T'}, {U'U'}},
    {{U'V'}, {U'W'}, {U'X'}, {U'Y'}, {U'Z'}, {kErase, 2}},
    {{U'?'}, {U' ', 4}, {kDone, 2}},
}};
const std::array kRowColors{kSky, kGrass, kSun, kPink, kGrape};

/// The node just below the field's canvas: the card that the field sits on, or the field itself.
Node& CardOf(Node& field) {
    // Stops one step short of the canvas, since lifting the canvas would move everything on it.
    Node* node = &field;
    while (node->Parent() && !node->Parent()->Get<Canvas>()) node = node->Parent();
    return *node;
}

Node& CanvasOf(Node& field) {
    Node* node = &field;
    while (node->Parent() && !node->Get<Canvas>()) node = node->Parent();
    return *node;
}

/// Enough to show the whole card above the tray, if it fits under the banner, and always enough to show the field.
float LiftFor(Rect field, std::optional<Rect> card) {
    constexpr float kGap = 24;
    // A field whose bottom is at 300 needs 528 + 24 - 300 = 252. If its card starts at 200 it
    // would like 352, but with only 300 of room below the banner the lift is 300. Were the room
    // less than 252, the field's need would win.
    float lift = kTrayHeight + kGap - field.y;
    if (card) {
        const Rect whole = *card;
        const float room = Screen::Size().y - kBannerHeight - whole.Max().y;
        lift = std::max(lift, std::min(kTrayHeight + kGap - whole.y, room));
    }
    // What already lies above the tray is never pulled down.
    return std::max(lift, 0.f);
}

std::string KeyName(char32_t letter) {
    switch (letter) {
    case kErase: return "Erase";
    case kDone: return "Done";
    case U' ': return "Space";
    case U'?': return "Question";
    default: return EncodeUtf8(std::u32string(1, letter));
    }
}

void AddKey(Node& tray, OnScreenKeyboard& keyboard, const KeyCap& key, Vec2 at, Color color) {
    // A key two columns wide also covers the gap between them: 96 + 100 = 196.
    const float width = kKey + kPitch * static_cast<float>(key.wide - 1);
    ButtonDef def{.at = at, .color = color, .size = kKey, .width = width, .radius = 28};
    if (key.letter == kErase) def.icon = Icons::kBack, def.color = kCoral;
    else if (key.letter == kDone) def.icon = Icons::kYes, def.color = kGood;
    else if (key.letter != U' ') def.text = EncodeUtf8(std::u32string(1, key.letter));
    const char32_t letter = key.letter;
    AddButton(tray, "Key:" + KeyName(letter), def, [&keyboard, letter] { keyboard.Press(letter); });
}

} // namespace

void OnScreenKeyboard::Press(char32_t letter) {
    if (!Field) return;
    if (letter == kErase) return Field->EraseLetter();
    if (letter == kDone) {
        // Losing the focus is enough to put the tray away, as `OnLateFrame` notices it.
        Field->Blur();
        return Field->Submit();
    }
    // Capitals begin words; the rest are small, as a name or a question is written.
    const bool startsWord = Field->Text.empty() || Field->Text.back() == ' ';
    // After "M" the key O types "o". Space and the question mark lie outside A to Z and pass
    // unchanged.
    const char32_t typed = startsWord || letter > U'Z' || letter < U'A' ? letter : letter - U'A' + U'a';
    Field->Type(EncodeUtf8(std::u32string(1, typed)));
}

// Works out the lift for a card that already stands `raised` pixels above its resting place,
// without moving it. The raise is taken off both rectangles first, or it would be counted twice.
float OnScreenKeyboard::LiftFor(const Widget& card, float raised) const {
    if (!shown_ || !Field) return 0;
    const auto lowered = [raised](Rect rect) { return Rect{rect.x, rect.y - raised, rect.width, rect.height}; };
    // The namespace is needed because the member of the same name hides the free function.
    return chirpo::LiftFor(lowered(Field->Self().Need<Widget>().ScreenRect()), lowered(card.ScreenRect()));
}

void OnScreenKeyboard::OnLateFrame() {
    if (!Field) return;
    // The card stays lifted under a finger that took the focus away, so that the press lands where it began.
    const bool pressing = std::ranges::any_of(Input::AllTouches(), &Touch::IsDown);
    if (Field->HasFocus() || !pressing) Show(Field->HasFocus());
}

void OnScreenKeyboard::Show(bool shown) {
    // Called every frame, so it acts only when the state changes.
    if (std::exchange(shown_, shown) == shown || !Tray) return;
    Node& tray = Tray->Child("Keys");
    Tween::KillAll(tray);
    // Running tweens on the card would overwrite the position set below.
    if (Lifted) Tween::KillAll(*Lifted);
    if (shown) {
        Tray->SetActive(true);
        tray.SetLocalPosition({Screen::Size().x / 2, -kTrayHeight / 2, 0});
        Tween::MoveLocal(tray, {Screen::Size().x / 2, kTrayHeight / 2, 0}, 0.25f).With(Ease::OutBack).Unscaled();
        const Widget* card = Lifted ? Lifted->Get<Widget>() : nullptr;
        // Measured before the card moves, while it is still in its resting place.
        lift_ = chirpo::LiftFor(Field->Self().Need<Widget>().ScreenRect(),
                                card ? std::optional(card->ScreenRect()) : std::nullopt);
    } else {
        Tray->SetActive(false);
    }
    if (!Lifted || lift_ == 0) return;
    // Moves by a difference rather than to a stored place, so hiding takes off exactly the lift
    // that showing added.
    const Vec3 at = Lifted->LocalPosition() + Vec3(0, shown ? lift_ : -lift_, 0);
    Lifted->SetLocalPosition(at);
    if (!shown) lift_ = 0;
}

OnScreenKeyboard& AddKeyboard(TextField& field) {
    Node& canvas = CanvasOf(field.Self());
    Node& tray = AddCanvas(canvas.Parent() ? *canvas.Parent() : canvas, field.Self().Name + "Keyboard", kKeyboardOrder);
    tray.SetActive(false);
    const Vec2 screen = Screen::Size();
    Node& keys = AddCard(tray, {.at = {screen.x / 2, kTrayHeight / 2},
                                .size = {screen.x + 40, kTrayHeight + 40},
                                .color = kCream,
                                .radius = 48,
                                .below = Color(0xFFECC4),
                                .name = "Keys"});

    // Sits on the field's node and not on the tray, which is inactive while hidden and could not
    // wake itself.
    OnScreenKeyboard& keyboard = field.Self().Add<OnScreenKeyboard>();
    keyboard.Field = field;
    keyboard.Tray = tray;
    keyboard.Lifted = CardOf(field.Self());
    field.Keys = tray;
    for (int row = 0; row < kRows; ++row) {
        // Relative to the middle of the tray, so the screen's width cancels out: the first column
        // is at -300 and the seventh at 300.
        float x = (screen.x - 7 * kPitch) / 2 + kPitch / 2 - screen.x / 2;
        const float y = kTrayHeight / 2 - kMargin - kPitch * (static_cast<float>(row) + 0.5f) + 10;
        for (const KeyCap& key : kLayout[row]) {
            const float span = kPitch * static_cast<float>(key.wide - 1);
            // Erase begins at column x = 200 and spans two, so its centre is 200 + 100 / 2 = 250.
            AddKey(keys, keyboard, key, {x + span / 2, y}, kRowColors[row]);
            x += kPitch * static_cast<float>(key.wide);
        }
    }
    return keyboard;
}

} // namespace chirpo
