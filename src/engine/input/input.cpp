/*
 * Turns queued window events into a state that holds still for one frame. The `Queue` functions
 * only append; `Read`, called once a frame, ages the touches and keys and then takes events from
 * the front until one has to wait. The polling functions look at the result and leave out what is
 * hidden or being cancelled, while `AllTouches` gives everything.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>

namespace chirpo {
namespace {

struct Event {
    enum Kind { Press, Move, Release, KeyDown, KeyUp, Text } kind;
    // The finger for pointer events, the key's number for key events.
    int id = 0;
    Vec2 position;
    std::string text;
};

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    // `heldBefore` is the state as the frame began; a key's press or release is the difference
    // between the two.
    Keys held, heldBefore;
    std::string typed;
    bool keysHidden = false;
    // Set by `CancelTouches`: polling shows no touches until the next `Read`, which marks them
    // `Cancelled`.
    bool cancelling = false;
} input;

Touch* TouchOf(int id) {
    for (Touch& touch : input.touches)
        if (touch.id == id) return &touch;
    return nullptr;
}

bool IsPolled(const Touch& touch) { return !touch.hidden && !input.cancelling; }

std::optional<Touch::Phase> PointerPhase() {
    const Touch* touch = TouchOf(0);
    return touch && IsPolled(*touch) ? std::optional(touch->phase) : std::nullopt;
}

/// False if the event has to wait for the next frame.
bool TakePointer(const Event& event, bool hide) {
    Touch* touch = TouchOf(event.id);
    // A touch takes nothing more in the frame it began or ended, so a press and release queued
    // together show as `Began` in one frame and `Ended` in the next.
    if (touch && (touch->phase == Touch::Began || !touch->IsDown())) return false;
    if (event.id == 0) input.pointer = event.position;
    // With no touch, a move or release only shifts the pointer, as for a hovering mouse or a
    // finger whose touch was cancelled earlier.
    if (!touch) {
        if (event.kind == Event::Press)
            input.touches.push_back(
                {.id = event.id, .position = event.position, .start = event.position, .hidden = hide});
        return true;
    }
    // Adds up, since one frame can take several moves. Going from x = 10 to 14 and back to 10
    // leaves a delta of 0, which counts as `Stationary`.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == Event::Release ? Touch::Ended
                   : touch->delta == Vec2(0)    ? Touch::Stationary
                                                : Touch::Moved;
    return true;
}

bool Take(const Event& event, bool hide) {
    // Relies on the three pointer kinds coming first in `Kind`.
    if (event.kind <= Event::Release) return TakePointer(event, hide);
    if (event.kind == Event::Text) {
        input.typed += event.text;
        return true;
    }
    // A key changes at most once a frame, so a quick tap is not lost. Key events behind typed text
    // wait as well: "a" followed by Enter gives the text first and Enter a frame later.
    if (input.held[event.id] != input.heldBefore[event.id] || !input.typed.empty()) return false;
    input.held[event.id] = event.kind == Event::KeyDown;
    return true;
}

// Hidden keys are still tracked. One pressed while hidden and still down afterwards shows as held,
// but not as newly pressed.
bool Shows(const Keys& keys, Key key) { return !input.keysHidden && keys[static_cast<size_t>(key)]; }

} // namespace

Vec2 Input::Pointer() { return input.pointer; }
bool Input::Pressed() { return PointerPhase() == Touch::Began; }
// The first test is needed because an empty optional compares as less than any phase, which would
// read as held with no touch at all.
bool Input::Held() { return PointerPhase() && PointerPhase() < Touch::Ended; }
bool Input::Released() { return PointerPhase() == Touch::Ended; }
bool Input::Cancelled() { return PointerPhase() == Touch::Cancelled; }

std::vector<Touch> Input::Touches() {
    std::vector<Touch> touches = input.touches;
    std::erase_if(touches, [](const Touch& touch) { return !IsPolled(touch); });
    return touches;
}

bool Input::KeyPressed(Key key) { return Shows(input.held & ~input.heldBefore, key); }
bool Input::KeyHeld(Key key) { return Shows(input.held, key); }
bool Input::KeyReleased(Key key) { return Shows(~input.held & input.heldBefore, key); }
const std::string& Input::Typed() { return input.typed; }

void Input::QueuePress(int finger, Vec2 position) { input.queue.push_back({Event::Press, finger, position}); }
void Input::QueueMove(int finger, Vec2 position) { input.queue.push_back({Event::Move, finger, position}); }
void Input::QueueRelease(int finger, Vec2 position) { input.queue.push_back({Event::Release, finger, position}); }
void Input::QueueText(std::string text) { input.queue.push_back({.kind = Event::Text, .text = std::move(text)}); }

void Input::QueueKey(Key key, bool down) {
    input.queue.push_back({down ? Event::KeyDown : Event::KeyUp, static_cast<int>(key)});
}

void Input::Reset() { input = {}; }

// The first event that has to wait holds back all those behind it, so the order across fingers and
// keys is kept.
void Input::Read(bool hideNewPresses, bool hideKeys) {
    // Touches that ended or were cancelled have had their one frame and go now, which also frees
    // the finger for a new press.
    std::erase_if(input.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : input.touches) {
        touch.phase = input.cancelling ? Touch::Cancelled : Touch::Stationary;
        touch.delta = {};
    }
    input.cancelling = false;
    // Has to come before any event is taken, or presses and releases would not show as changes.
    input.heldBefore = input.held;
    input.keysHidden = hideKeys;
    input.typed.clear();
    while (!input.queue.empty() && Take(input.queue.front(), hideNewPresses)) input.queue.pop_front();
    // Text typed while keys are hidden is dropped, not saved up. It goes after the loop, so that
    // it still holds back the key events behind it.
    if (hideKeys) input.typed.clear();
}

const std::vector<Touch>& Input::AllTouches() { return input.touches; }
void Input::CancelTouches() { input.cancelling = true; }

} // namespace chirpo
