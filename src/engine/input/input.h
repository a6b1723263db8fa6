#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

namespace chirpo {

/// The letters are for a desktop's test screens, which move a piece by A, D, W and S, and whose developer aids take G,
/// R and S.
enum class Key { Back, Left, Right, Up, Down, Space, Enter, Backspace, A, D, S, W, G, R, Count };

/// One finger, in logical pixels. The mouse is finger 0.
struct Touch {
    /// `Ended` and `Cancelled` last one frame. A press is cancelled when a modal backdrop or an ad takes over.
    enum Phase { Began, Moved, Stationary, Ended, Cancelled };

    int id = 0;
    Phase phase = Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Where it began.
    Vec2 start;
    /// It began under a modal backdrop, so only widgets hear of it.
    bool hidden = false;

    bool IsDown() const { return phase < Ended; }
};

/// This frame's input, for polling. Presses under a modal backdrop or an ad do not show here.
namespace Input {

Vec2 Pointer();
bool Pressed();
/// True on the frame of the press too.
bool Held();
bool Released();
bool Cancelled();
std::vector<Touch> Touches();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// What was typed this frame, as UTF-8.
const std::string& Typed();

/// A widget lies under the pointer. Colliders hear presses even so: their handlers ask this for themselves.
bool IsOverWidget();

// For the window and the driver. Events queue up, and a frame takes one press or release of each finger or key.
void QueuePress(int finger, Vec2 position);
void QueueMove(int finger, Vec2 position);
void QueueRelease(int finger, Vec2 position);
void QueueKey(Key key, bool down);
void QueueText(std::string text);

// For the engine.
void Reset();
void Read(bool hideNewPresses, bool hideKeys);
/// Hidden ones included.
const std::vector<Touch>& AllTouches();
/// Presses under way end as cancelled in the next frame, and show no more in this one.
void CancelTouches();

} // namespace Input
} // namespace chirpo
