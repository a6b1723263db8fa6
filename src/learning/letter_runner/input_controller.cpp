/*
 * Turns keys, touches and on-screen button names into four runner moves and a throw. Each frame,
 * unless time is stopped or no player is set, keys go straight to `Apply`, while the first finger
 * is followed from press to release and its stroke is classified by `Recognise`. The buttons enter
 * at `Apply` too, so the enable switches hold for keys, strokes and buttons alike.
 */
#include "learning/letter_runner/input_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "learning/letter_runner/game_controller.h"

namespace chirpo::Runner {

// The sensitivity divides the screen width, so a higher value accepts shorter strokes, and its
// floor keeps the divisor above zero. At width 1080 and sensitivity 12 the limit is 90: a stroke
// of (30, 100) is about 104 long and rises more than it runs, so it is `Up`.
InputController::Swipe InputController::Recognise(Vec2 from, Vec2 to, float screenWidth, float sensitivity) {
    const Vec2 d = to - from;
    if (Length(d) <= screenWidth / std::max(sensitivity, 1e-3f)) return Swipe::None;
    // Steeper than 45 degrees is up or down, flatter is sideways, and exactly 45 is neither.
    const float rise = std::abs(d.y), run = std::abs(d.x);
    if (rise > run) return d.y > 0 ? Swipe::Up : Swipe::Down;
    if (rise < run) return d.x > 0 ? Swipe::Right : Swipe::Left;
    return Swipe::None;
}

void InputController::Apply(Swipe swipe) {
    if (!playerScript) return;
    switch (swipe) {
    case Swipe::Up:
        // Leaving before the flags are set keeps a disabled move from looking performed to the
        // tutorial.
        if (!enableJump) return;
        isJump = swipeUp = true;
        playerScript->Jump();
        break;
    case Swipe::Down:
        if (!enableDown) return;
        isDown = swipeDown = true;
        RollPlayer();
        break;
    case Swipe::Left:
        if (!enableLeft) return;
        isLeft = swipeLeft = true;
        playerScript->LeftSideMoving();
        break;
    case Swipe::Right:
        if (!enableRight) return;
        isRight = swipeRight = true;
        playerScript->RightSideMoving();
        break;
    case Swipe::None: break;
    }
}

void InputController::RollPlayer() {
    if (playerScript) playerScript->RollPlayer();
}

void InputController::Throw() {
    if (!playerScript || !playerScript->IsAlive()) return;
    tapped = true;
    if (GameController::Static) GameController::Static->GenerateWeapon();
}

void InputController::OnFrame() {
    if (Time::Scale() == 0 || !playerScript) return;
    if (Input::KeyPressed(Key::Left)) Apply(Swipe::Left);
    if (Input::KeyPressed(Key::Right)) Apply(Swipe::Right);
    if (Input::KeyPressed(Key::Down)) Apply(Swipe::Down);
    if (Input::KeyPressed(Key::Space)) Apply(Swipe::Up);
    if (Input::KeyPressed(Key::Up)) Throw();

    const std::vector<Touch> touches = Input::Touches();
    toucheCount = static_cast<int>(touches.size());
    for (const Touch& touch : touches) {
        if (touch.id != 0) {
            // A second finger is a tap of its own.
            if (touch.phase == Touch::Began) Throw();
            continue;
        }
        if (touch.phase == Touch::Began) {
            // Presses on the pause button and the like are the widgets' business.
            tracking_ = !Input::IsOverWidget();
            recognised_ = false;
            swipeStart = touch.position;
        }
        // Where the press began decides for the whole touch: one that started on a widget stays
        // ignored even after sliding off it.
        if (!tracking_) continue;
        swipeEnd = touch.position;
        // `Ended` is accepted as well as `Moved`, so a flick that first passes the limit on
        // release still counts. `recognised_` allows one move per stroke.
        if (!recognised_ && (touch.phase == Touch::Moved || touch.phase == Touch::Ended)) {
            const Swipe swipe = Recognise(swipeStart, swipeEnd, Screen::Size().x, tSensitivity);
            if (swipe != Swipe::None) {
                recognised_ = true;
                Apply(swipe);
            } else if (Length(swipeEnd - swipeStart) > Screen::Size().x / tSensitivity) {
                swipeStart = swipeEnd; // a stroke along the diagonal starts again
            }
        }
        if (touch.phase == Touch::Ended) {
            // Measured from the touch's own start, because a diagonal restart may have moved
            // `swipeStart`. A finger that has already swiped does not throw as well.
            if (!recognised_ && Length(touch.position - touch.start) <= kTapReach) Throw();
            tracking_ = false;
        }
    }
}

void InputController::Down_Button_Action_Perfrom(const std::string& name) {
    if (name == "Left") Apply(Swipe::Left);
    else if (name == "Right") Apply(Swipe::Right);
    else if (name == "Down") Apply(Swipe::Down);
    else if (name == "Jump") Apply(Swipe::Up);
}

// Release clears only the held flags; the swipe flags set on the press stay for the tutorial.
void InputController::UP_Button_Action_Perfrom(const std::string& name) {
    if (name == "Left") isLeft = false;
    else if (name == "Right") isRight = false;
    else if (name == "Down") isDown = false;
    else if (name == "Jump") isJump = false;
}

} // namespace chirpo::Runner
