#pragma once

#include "engine/audio/sound_source.h"
#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

/// The rolling-block painter: a 2 × 2 × 4 block on a floor of 2 × 2 tiles, rolled a quarter turn by each swipe; every
/// tile it rests on takes its colour.
namespace chirpo::Tileroll {

/// Turns touch 0 into taps and swipes, each true for one frame.
class SwipeController : public Component {
public:
    static inline Ref<SwipeController> instance;
    float DEADZONE = 100, doubleTapDelta = 0.05f;
    bool tap = false, doubleTap = false, swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
    Vec2 swipeDelta, startTouch;
    float lastTap = -1000;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { sqrDeadZone = DEADZONE * DEADZONE; }
    void OnFrame() override;
    void Reset() { startTouch = swipeDelta = {}; }

    float sqrDeadZone = 0;
};

/// The block: it tests for walls on all four sides, paints what it stands on, and rolls about an edge when swiped.
class PlayerMove : public Component {
public:
    std::vector<Color> materials;
    Ref<SoundSource> ad;
    SoundPtr moveAudio, moveForbidden;
    /// The body that turns; every probe is placed about its position.
    Ref<Node> player;
    Ref<Node> right, left, up, down, rightup, rightdown, leftup, leftdown, forwardright, forwardleft, backright,
        backleft, rightleft_UP, rightleft_DOWN, updown_left, updown_right, vertical;
    float distane = 2.5f;
    int step = 9;
    float speed = 0.01f;
    bool roll_Up_Down = false, roll_Right_Left = false, input = true;
    bool moveR = false, moveL = false, moveU = false, moveD = false;
    /// The colour that tiles take.
    Color colour;
    /// For the scene: the banner comes and goes with the block.
    std::function<void(bool shown)> Banner;
    /// For the scene's look, as the block draws its colour.
    Signal<Color> ColourChosen;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PlaceStanding();
    void PlaceAlongZ();
    void PlaceAlongX();
    bool raycast_All(Vec3 direction, const Node& probe) const;
    void detectGrounds(const Node& probe) const;
    void Swiped(bool blocked, Node& pivot, Vec3 axis, bool upOrDown);
    Routine Rolling(Ref<Node> pivot, Vec3 axis, bool upOrDown);
};

} // namespace chirpo::Tileroll
