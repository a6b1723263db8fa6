#include "engine/ui/debug_overlay.h"

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chirpo::DebugOverlay {
namespace {

constexpr Color kTrack = kBlack.WithAlpha(0.55f);

struct Thing {
    Rect box;
    Color color;
    float radius = 0, ring = 0;
    /// Set for text, whose `box` holds the pen of its first line and, as its height, the letters' size.
    std::u32string text;
};

PerRun<bool> enabled = false;
PerRun<std::vector<Thing>> things;

} // namespace

void Enable(bool on) {
    enabled = on;
    if (!on) things->clear();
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
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    if (enabled && !text.empty() && size > 0)
        things->push_back({.box = {topLeft.x, topLeft.y - size, 0, size}, .color = color, .text = DecodeUtf8(text)});
    return topLeft.y - lines * lineHeight;
}

int Count() { return static_cast<int>(things->size()); }

void BeginFrame() { things->clear(); }

void Draw(Painter& painter) {
    if (!enabled) return;
    for (const Thing& thing : *things) {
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
            if (letter > ' ') painter.Glyph(pen, letter, Typeface::Round, size);
            pen.x += Font::Advance(letter, Typeface::Round) * size;
        }
    }
}

} // namespace chirpo::DebugOverlay
