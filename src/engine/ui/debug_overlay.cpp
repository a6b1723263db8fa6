/*
 * Drawing calls append entries to one list, and `Draw` plays it back in the order of asking, clip
 * changes included. `Button`, `Slider` and `IntField` read the pointer and the keys within the
 * call, draw themselves through `Box` and `Text`, and give their result at once. What must outlast
 * a call is kept beside the list: the field being typed into, and the claims and buttons of this
 * frame and the one before, which `BeginFrame` shifts along.
 */
#include "engine/ui/debug_overlay.h"

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace chirpo::DebugOverlay {
namespace {

constexpr Color kTrack = kBlack.WithAlpha(0.55f), kFace = 0x4A5A78, kKnob = 0xF2F2F2, kTyping = 0xFFD54A;

// One entry of the list. `Draw` looks at `clips` first, then takes an entry with letters as text
// and any other as a box, or as a rim where `ring` is set.
struct Thing {
    Rect box;
    Color color;
    float radius = 0, ring = 0;
    /// Set for text, whose `box` holds the pen of its first line and, as its height, the letters' size.
    std::u32string text;
    /// Changes the clip instead of drawing.
    bool clips = false;
    std::optional<Rect> clip;
};

/// The field being typed into: its name and what has been typed.
struct Typing {
    std::string name, text;
};

PerRun<bool> enabled = false;
PerRun<std::vector<Thing>> things;
// `claims` and `buttons` fill up during a frame; `claimed` and `lastButtons` hold the finished
// lists of the frame before.
PerRun<std::vector<Rect>> claims, claimed;
PerRun<std::optional<Typing>> typing;
PerRun<std::vector<std::pair<std::string, Rect>>> buttons, lastButtons;

bool Inside(Rect box) { return box.Contains(Input::Pointer()); }

/// The text's width, on one line.
float Width(std::string_view text, float size) {
    float width = 0;
    for (char32_t letter : DecodeUtf8(text)) width += Font::Advance(letter, Typeface::Round) * size;
    return width;
}

/// Text in the middle of a box, as high as fits.
void Caption(Rect box, std::string_view text, Color color) {
    const float size = std::min(box.height * 0.6f, 18.f);
    const Vec2 middle = box.Centre();
    // `Text` puts the pen one `size` below the height it is given, so the letters stand 0.45 of
    // their size below the middle. A box 20 high gets letters of 12; from 30 up they stay at 18.
    Text({middle.x - Width(text, size) / 2, middle.y + size * 0.55f}, text, size, color);
}

} // namespace

void Enable(bool on) {
    enabled = on;
    // Switching off also drops a half-typed number and old claims, so none of it is there when the
    // overlay is next switched on.
    if (on) return;
    things->clear();
    claims->clear();
    claimed->clear();
    buttons->clear();
    lastButtons->clear();
    typing->reset();
}

bool IsEnabled() { return enabled; }

void Box(Rect box, Color color, float radius) {
    if (enabled && !box.IsEmpty()) things->push_back({.box = box, .color = color, .radius = radius});
}

void Frame(Rect box, Color color, float width) {
    if (enabled && !box.IsEmpty() && width > 0) things->push_back({.box = box, .color = color, .ring = width});
}

void Bar(Rect box, float share, Color color) {
    Box(box, kTrack);
    Box({box.x, box.y, box.width * std::clamp(share, 0.f, 1.f), box.height}, color);
}

float Text(Vec2 topLeft, std::string_view text, float size, Color color) {
    const float lineHeight = size * Font::kLineHeight;
    // Counted even while the overlay is off, so a caller that stacks lines gets the same heights
    // either way. Two lines of size 20 move down by 40 times `kLineHeight`.
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    if (enabled && !text.empty() && size > 0)
        things->push_back({.box = {topLeft.x, topLeft.y - size, 0, size}, .color = color, .text = DecodeUtf8(text)});
    return topLeft.y - lines * lineHeight;
}

void Clip(std::optional<Rect> area) {
    if (enabled) things->push_back({.clips = true, .clip = area});
}

void Claim(Rect area) {
    if (enabled && !area.IsEmpty()) claims->push_back(area);
}

// Looks at the finished claims of the frame before, so the answer does not depend on which
// component has run so far in this one.
bool Covers(Vec2 point) {
    return enabled && std::ranges::any_of(*claimed, [&](const Rect& area) { return area.Contains(point); });
}

bool Button(Rect box, std::string_view label) {
    if (enabled) buttons->emplace_back(label, box);
    const bool held = Input::Held() && Inside(box);
    Box(box, held ? kKnob : kFace, 6);
    Caption(box, label, held ? kBlack : kWhite);
    return enabled && Input::Released() && Inside(box);
}

float Slider(Rect box, float value, float low, float high) {
    if (enabled && Input::Held() && Inside(box) && box.width > 0)
        value = low + (high - low) * std::clamp((Input::Pointer().x - box.x) / box.width, 0.f, 1.f);
    // Equal limits would divide by zero, so the knob then rests at the left. A value outside the
    // limits pins the knob to an end but is returned unchanged.
    const float share = high > low ? std::clamp((value - low) / (high - low), 0.f, 1.f) : 0;
    Box({box.x, box.Centre().y - 3, box.width, 6}, kTrack, 3);
    const float knob = box.height;
    Box({box.x + share * box.width - knob / 2, box.y, knob, knob}, kKnob, knob / 2);
    return value;
}

bool IntField(Rect box, std::string_view name, int& value) {
    if (!enabled) return false;
    // A field is known by its name alone, as nothing else links its calls from frame to frame.
    // Fields shown together need different names.
    const bool mine = typing->has_value() && (*typing)->name == name;
    if (!mine && Input::Pressed() && Inside(box)) typing = Typing{std::string(name), std::to_string(value)};
    bool changed = false;
    if (typing->has_value() && (*typing)->name == name) {
        std::string& text = (*typing)->text;
        for (char letter : Input::Typed())
            if (std::isdigit(static_cast<unsigned char>(letter)) || letter == '-') text += letter;
        if (Input::KeyPressed(Key::Backspace) && !text.empty()) text.pop_back();
        if (Input::KeyPressed(Key::Enter) || (mine && Input::Pressed() && !Inside(box))) {
            int read = 0;
            // A minus is accepted anywhere while typing, so the text is judged here. "12-3" stops
            // at the minus, an empty text has no number and one too large for an int gives an
            // error; each leaves `value` as it was.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
            if (error == std::errc() && end == text.data() + text.size() && read != value) {
                value = read;
                changed = true;
            }
            // Ends the life of `text`, which refers into `typing`, so what is shown below looks
            // the field up again.
            typing->reset();
        }
    }
    const bool editing = typing->has_value() && (*typing)->name == name;
    Box(box, kTrack, 4);
    Frame(box, editing ? kTyping : kFace, 2);
    const std::string shown = editing ? (*typing)->text + "|" : std::to_string(value);
    Text({box.x + 8, box.Max().y - 4}, fmt::format("{}: {}", name, shown), std::min(box.height - 8, 18.f));
    return changed;
}

// Where a label is used twice, the first one asked for wins.
std::optional<Rect> ButtonNamed(std::string_view label) {
    // Between frames, the one just drawn; during one, the one before, whose buttons are on the screen.
    for (const auto* frame : {&*buttons, &*lastButtons})
        for (const auto& [name, box] : *frame)
            if (name == label) return box;
    return std::nullopt;
}

bool IsTyping() { return enabled && typing->has_value(); }

// Clip changes count too, and a button with a label adds two, its box and its caption.
int Count() { return static_cast<int>(things->size()); }

void BeginFrame() {
    things->clear();
    // Swapping before clearing hands over the full list and keeps the memory of both for reuse.
    claimed->swap(*claims);
    claims->clear();
    lastButtons->swap(*buttons);
    buttons->clear();
}

void Draw(Painter& painter) {
    if (!enabled) return;
    for (const Thing& thing : *things) {
        if (thing.clips) {
            painter.Clip(thing.clip);
            continue;
        }
        painter.Ink = {.top = thing.color, .bottom = thing.color};
        if (thing.text.empty()) {
            painter.Shape(thing.box, thing.radius, 0, thing.ring);
            continue;
        }
        const float size = thing.box.height;
        Vec2 pen = thing.box.Min();
        for (char32_t letter : thing.text) {
            if (letter == '\n') {
                pen = {thing.box.x, pen.y - size * Font::kLineHeight};
                continue;
            }
            // Spaces and control characters draw nothing but still move the pen, by the same
            // advances that `Width` adds up.
            if (letter > ' ') painter.Glyph(pen, letter, Typeface::Round, size);
            pen.x += Font::Advance(letter, Typeface::Round) * size;
        }
    }
    // A clip left set by the last caller must not reach what is painted next.
    painter.Clip(std::nullopt);
}

} // namespace chirpo::DebugOverlay
