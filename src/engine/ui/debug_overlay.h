#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <optional>
#include <string_view>

namespace chirpo {

class Painter;

/// Text and simple shapes for looking inside the app while it runs, asked for anew each frame from any component and
/// drawn over everything, widgets included. Off unless something turns it on; while it is off, asking draws nothing.
///
///     DebugOverlay::Enable(true);
///     ...
///     void OnFrame() override {
///         const float y = DebugOverlay::Text({10, 1270}, fmt::format("state {}", name));
///         DebugOverlay::Bar({10, y - 24, 200, 16}, loudness, 0x33CC66);
///     }
///
/// Places are logical pixels from the bottom left of the screen; what was asked in one frame shows until the next
/// frame begins.
namespace DebugOverlay {

void Enable(bool on);
bool IsEnabled();

/// A filled box, rounded by `radius`.
void Box(Rect box, Color color, float radius = 0);
/// A box's rim, `width` thick.
void Frame(Rect box, Color color, float width = 2);
/// A dark track filled from the left to `share` (0..1) of its width.
void Bar(Rect box, float share, Color color);
/// Lines of text, broken at line breaks only, with the top left corner of the first at `topLeft`. Gives the height
/// where the next line would start, so that calls can follow one another down the screen.
float Text(Vec2 topLeft, std::string_view text, float size = 18, Color color = kWhite);

/// Until the next call, only what lies inside `area` is drawn; nothing means the whole screen.
void Clip(std::optional<Rect> area);
/// Presses that begin inside `area` in the next frame go to the overlay alone, not to widgets or things below.
void Claim(Rect area);
bool Covers(Vec2 point);

/// A labelled button; true in the frame when a press on it is let go over it.
bool Button(Rect box, std::string_view label);
/// A track from `low` to `high` with a knob; holding the pointer on it moves the knob there. Gives the value.
float Slider(Rect box, float value, float low, float high);
/// A whole number with its name. A tap on it starts typing; Enter, or a press anywhere else, ends it, and only a
/// text that reads as a whole number changes `value`. True in the frame when `value` changed.
bool IntField(Rect box, std::string_view name, int& value);
/// Where the button with that label lies on the screen, for pressing it from a script.
std::optional<Rect> ButtonNamed(std::string_view label);
/// One of the overlay's fields takes what is typed.
bool IsTyping();

/// How many things were asked for this frame.
int Count();

/// The engine's side: forget the last frame's things when a frame begins, and draw them after the widgets.
void BeginFrame();
void Draw(Painter& painter);

} // namespace DebugOverlay
} // namespace chirpo
