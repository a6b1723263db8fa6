// How the zoo's animals move: every clip is written once for the shared rig and scaled by the animal's build.

#include "art/recipes/zoo/beast_clips.h"

namespace chirpo::art::zoo {
namespace {

// Builds four clips from one Beast: two loops for standing and walking, and two keyed clips for a
// meal and a call. Small helpers turn angles in degrees into poses for named bones, and poses are
// added together so that each part of the body can be written apart. The loops are mostly waves
// over time, while the meal and the call step through keyed poses and end on an empty one. The
// bone names must match those that `AddBones` gives the rig in beasts.cpp.
constexpr float kWalkSeconds = 1, kIdleSeconds = 4;

// `phase` counts in cycles, not radians: 0.25 starts the wave at its peak. The loops close without
// a jump because each period used here fits a whole number of times into its loop.
float Wave(float t, float seconds, float phase = 0) { return std::sin(2 * kPi * (t / seconds + phase)); }

Pose Legs(float swing, float lift, bool front, bool right) {
    const std::string end = std::string(front ? "F" : "B") + (right ? "R" : "L");
    return {{"Leg" + end, {.turn = {swing, 0, 0}}}, {"Shin" + end, {.turn = {lift, 0, 0}}}};
}

/// Diagonal pairs swing together; a leg bends as it comes forward.
Pose Gait(float t, float stride) {
    Pose pose;
    for (const bool front : {true, false})
        for (const bool right : {true, false}) {
            // Front right and back left share a phase; the other two run half a cycle apart from
            // them. At t = 0 the first pair passes through the middle of its swing with shins bent
            // 38 and 30 degrees while the other pair is straight.
            const float phase = 2 * kPi * t / kWalkSeconds + (front == right ? 0 : kPi);
            const float lift = std::max(std::cos(phase), 0.f);
            pose = pose + Legs(-stride * std::sin(phase), (front ? 38 : 30) * lift, front, right);
        }
    return pose;
}

Pose Blink(float amount) { return Pose{{"EyeR", {.scale = {1, 1 - 0.9f * amount, 1}}}}.Mirrored(); }

Pose Trunk(float a, float b, float c) {
    return {{"Trunk1", {.turn = {a, 0, 0}}}, {"Trunk2", {.turn = {b, 0, 0}}}, {"Trunk3", {.turn = {c, 0, 0}}}};
}

} // namespace

void AddBeastClips(Model& model, const Beast& b) {
    const bool low = b.legs < 0.35f;
    const float stride = low ? 32 : 24, bob = 0.03f * b.legs;
    const bool trunk = b.trunk;

    // Capturing by value copies the Beast behind the reference, so the layer does not need the
    // caller's `b` to outlive this call.
    model.AddLoop("idle", kIdleSeconds).Key(1.5f, {}).Key(1.56f, Blink(1)).Key(1.66f, {}).Layer([=](float t) {
        Pose pose{{"Body", {.scale = {1 + 0.012f * Wave(t, 2), 1 + 0.02f * Wave(t, 2), 1}}},
                  {"Head", {.turn = {3 * Wave(t, 4, 0.3f), 14 * Wave(t, 4), 3 * Wave(t, 4, 0.1f)}}},
                  {"Neck", {.turn = {2 * Wave(t, 2, 0.2f), 0, 0}}},
                  {"Tail", {.turn = {0, 18 * Wave(t, 2), 4 * Wave(t, 1)}}},
                  {"TailTip", {.turn = {0, 14 * Wave(t, 2, 0.8f), 0}}}};
        // Clipping keeps the ears still for half the loop, and squaring lets the flick start and
        // stop softly.
        const float flick = std::max(Wave(t, 4, 0.6f), 0.f);
        pose =
            pose +
            Pose{{"EarR", {.turn = {0, b.ears == Ears::Flaps ? 18 * Wave(t, 2) : 0, -16 * flick * flick}}}}.Mirrored();
        if (trunk) pose = pose + Trunk(-6 + 6 * Wave(t, 4), -5 + 8 * Wave(t, 4, 0.15f), 10 * Wave(t, 4, 0.3f));
        return pose;
    });

    model.AddLoop("walk", kWalkSeconds).Layer([=](float t) {
        // Twice the pace of the legs, once for each diagonal pair. The neck's 4 degrees and the
        // head's -3 nearly cancel, which keeps the muzzle steady.
        const float p = Wave(t, kWalkSeconds / 2, 0.25f);
        Pose pose =
            Gait(t, stride) +
            Pose{
                {"Body", {.turn = {0, 3 * Wave(t, kWalkSeconds), 2 * Wave(t, kWalkSeconds)}, .move = {0, -bob * p, 0}}},
                {"Neck", {.turn = {4 * p, 0, 0}}},
                {"Head", {.turn = {-3 * p, -4 * Wave(t, kWalkSeconds), 0}}},
                {"Tail", {.turn = {0, 14 * Wave(t, kWalkSeconds), 0}}},
                {"TailTip", {.turn = {0, 18 * Wave(t, kWalkSeconds, 0.8f), 0}}}} +
            Pose{{"EarR", {.turn = {0, 0, -6 * p}}}}.Mirrored();
        if (trunk)
            pose = pose + Trunk(-8 * Wave(t, kWalkSeconds), 10 * Wave(t, kWalkSeconds, 0.1f), 12 * Wave(t, 1, 0.2f));
        return pose;
    });

    // Down to the ground, a few munches, and up again.
    const Vec2 reach = SnoutReach(b);
    const float drop = std::max(reach.x - 0.22f, 0.f);
    // Treats neck and head as one straight rod of length `reach.y` that has to fall by `drop`. The
    // hippo's snout must fall 0.615 over 0.74, about 56 degrees; the elephant's drop is longer
    // than its rod, so the ratio is held at 1, where asin is still defined, and the bow at 70.
    const float bow = std::min(Degrees(std::asin(std::min(drop / std::max(reach.y, 0.1f), 1.f))), 70.f);
    const Pose down = Pose{{"Neck", {.turn = {bow * 0.75f, 0, 0}}},
                           {"Head", {.turn = {bow * 0.35f, 0, 0}}},
                           {"Body", {.turn = {4, 0, 0}, .move = {0, -0.02f, 0}}}} +
                      (trunk ? Trunk(-20, -30, -20) : Pose{}) + Legs(-6, 10, true, true) + Legs(-6, 10, true, false);
    model.AddClip("eat", 2.6f)
        .Key(0.15f, Pose{{"Neck", {.turn = {-6, 0, 0}}}, {"Head", {.turn = {-8, 0, 0}}}}, Ease::OutSine)
        .Key(0.55f, down, Ease::InOutSine)
        .Key(2.05f, down)
        .Key(2.35f, Pose{{"Neck", {.turn = {-5, 0, 0}}}, {"Head", {.turn = {-4, 0, 0}}}}, Ease::OutBack)
        .Key(2.6f, {})
        .Layer([](float t) {
            // Two and a half cycles a second with the lower halves clipped, which gives three
            // munches. The wave is zero at both 0.6 and 2, so the jaw does not jump at the
            // window's edges, and the window lies inside the held `down` pose.
            const float chew = t > 0.6f && t < 2 ? std::max(std::sin(2 * kPi * t * 2.5f), 0.f) : 0;
            return Pose{{"Jaw", {.turn = {12 * chew, 0, 0}}}, {"Head", {.turn = {0, 0, 3 * chew}}}} +
                   Pose{{"EarR", {.turn = {0, 0, -8 * chew}}}}.Mirrored();
        });

    // A crouch, then up on its hind legs with its mouth open for its call, an overshoot and a settle. One that lies
    // low lifts only its head and snaps, with a swish of its tail.
    const float rear = low ? 0 : 14;
    const Pose crouch = Pose{{"Body", {.move = {0, -0.07f * b.legs, 0}, .scale = {1.05f, 0.93f, 1.04f}}},
                             {"Neck", {.turn = {10, 0, 0}}}} +
                        (low ? Pose{}
                             : Legs(-8, 18, true, true) + Legs(-8, 18, true, false) + Legs(8, 14, false, true) +
                                   Legs(8, 14, false, false)) +
                        Blink(0.5f);
    Pose up = Pose{{"Body", {.turn = {-rear, 0, 0}, .move = {0, 0.1f * b.legs, 0}, .scale = {0.97f, 1.05f, 0.98f}}},
                   {"Neck", {.turn = {low ? -3.f : -18.f, 0, 0}}},
                   {"Head", {.turn = {low ? -10.f : -14.f, 0, 0}}},
                   {"Jaw", {.turn = {b.teeth ? 30.f : 22.f, 0, 0}}},
                   {"Tail", {.turn = {low ? 0.f : -40.f, low ? 35.f : 0.f, 0}}},
                   {"TailTip", {.turn = {0, low ? 40.f : 0.f, 0}}}} +
              Pose{{"EarR", {.turn = {0, 0, -25}}}}.Mirrored() + (trunk ? Trunk(-70, -60, -50) : Pose{});
    // The hind legs turn by `rear` to cancel the body's tilt of -`rear`, so their upper halves
    // stay upright. The front legs get different angles so that they do not move as one.
    if (!low)
        up = up + Legs(-30, 50, true, true) + Legs(-22, 40, true, false) + Legs(rear, -rear, false, true) +
             Legs(rear, -rear, false, false);
    const Pose settle =
        Pose{{"Body", {.turn = {3, 0, 0}, .scale = {1.02f, 0.98f, 1.02f}}}, {"Head", {.turn = {5, 0, 0}}}};
    model.AddClip("tap", 1.5f)
        .Key(0.2f, crouch, Ease::OutSine)
        .Key(0.45f, up, Ease::OutBack)
        .Key(0.95f, up)
        .Key(1.2f, settle, Ease::InOutSine)
        .Key(1.5f, {}, Ease::OutSine);
}

} // namespace chirpo::art::zoo
