#include "art/recipes/pets/script_steps.h"
#include "art/recipes/pets/posing.h"

namespace chirpo::art::posing {
namespace {

constexpr float kBeat = 0.5f;

struct Gait {
    float seconds, stride, lift;
    /// The share of the cycle that a foot is on the ground.
    float grounded;
    float bounce, lean, armSwing, elbow;
};

/// A grounded foot goes back evenly, so it does not slide if the pet is moved at stride / (seconds * grounded).
void Stride(Model& script, const std::string& name, Gait gait) {
    const auto side = [gait](float cycle) {
        const float air = InverseLerp(gait.grounded, 1, cycle), lift = std::sin(kPi * air);
        const float along = cycle < gait.grounded ? 0.5f - cycle / gait.grounded : SmoothStep(0, 1, air) - 0.5f;
        return Foot({0, gait.lift * lift, gait.stride * along}, {22 * Sine(air, 1) * lift, 0, 0}) +
               Arm(8, 8 - gait.armSwing * Sine(cycle, 1, 0.25f), gait.elbow);
    };
    script.AddLoop(name, gait.seconds).Layer(Wag(gait.seconds)).Layer([=](float t) {
        const float cycle = Repeat(t / gait.seconds, 1), bob = Sine(cycle, 0.5f, -0.25f), sway = Sine(cycle, 1);
        return side(cycle) + side(Repeat(cycle + 0.5f, 1)).Flipped() +
               Hips({0.012f * sway, gait.bounce * bob - 0.02f, 0}, {0, -7 * Sine(cycle, 1, 0.25f), 2 * sway}) +
               Chest(gait.lean, 12 * Sine(cycle, 1, 0.25f), -3 * sway) +
               Head(-gait.lean + 2 * Sine(cycle, 0.5f), -5 * Sine(cycle, 1, 0.25f));
    });
}

Clip& Dance(Model& script, const std::string& name, float bounce) {
    return script.AddLoop(name, 8 * kBeat).Layer(Wag(kBeat)).Layer([bounce](float t) {
        return Crouch(bounce * (0.5f + 0.5f * Sine(t, kBeat, 0.25f))) + Head(4 * Sine(t, kBeat, 0.1f));
    });
}

/// Points to the sky and the floor, on one side and then the other.
void Disco(Model& script) {
    const Pose up =
        Arm(82, 20) + Arm(12, -10, 55).Flipped() + Hips({0.05f, 0, 0}, {0, 0, 7}) + Chest(0, 0, 4) + Head(-9, 16, 8);
    const Pose down =
        Arm(8, 62, 20) + Arm(12, -10, 55).Flipped() + Hips({-0.04f, 0, 0}, {0, 0, -6}) + Chest(7, -18) + Head(7, -8);
    Clip& clip = Dance(script, "dance1", 0.5f);
    for (int beat = 0; beat <= 8; ++beat) {
        const Pose& pose = beat % 2 ? down : up;
        const Pose struck = beat % 8 < 4 ? pose : pose.Flipped();
        clip.Key(beat * kBeat, struck, Ease::InOutCubic).Key((beat + 0.4f) * kBeat, struck * 0.92f);
    }
}

/// Twists, then jumps round and wiggles its tail at the child.
void Twist(Model& script) {
    Dance(script, "dance2", 0.5f)
        .Key(0, Arms(32, 22, 55))
        .Layer(Swing(Hips({0.025f, 0, 0}, {0, 24, 0}) + Chest(0, -42) + Head(0, 16), kBeat))
        .Layer(Hold(Crouch(0.7f) + Chest(6), 0.5f, 1.8f, 0.5f))
        .Layer(Hold(Chest(12) + Hips({0, 0, -0.04f}) + Tail(0, 15), 2.2f, 3.4f))
        .Layer(Jump(1.9f, 2.25f, 0.16f))
        .Layer(Turn(Whole({}, {0, 180, 0}), 1.9f, 2.25f))
        .Layer(Jump(3.25f, 3.6f, 0.16f))
        .Layer(Turn(Whole({}, {0, 180, 0}), 3.25f, 3.6f));
}

/// Kicks to each side with swaying arms, and flaps like a chicken.
void Kicks(Model& script) {
    const Pose kick = Foot({0.1f, 0.16f, 0.14f}, {-45, 15, 15}) + Hips({-0.05f, 0, 0}, {0, 0, 9}) + Arm(78, 10, 0, 12) +
                      Arm(42, 10, 0, -20).Flipped() + Head(-4, 8, 7);
    const Pose wings = Arms(30, 0, 30, -45);
    Clip& clip = Dance(script, "dance3", 0.7f);
    for (int beat = 0; beat < 8; ++beat) {
        const float time = beat * kBeat;
        const Pose half = beat < 4 ? kick : wings + Arms(38) + Whole({0, 0.09f, 0}) + Head(-6, 0, 9);
        clip.Key(time, beat <= 4 ? Arms(42, 15, 15) : wings, Ease::InSine)
            .Key(time + kBeat / 2, beat % 2 ? half.Flipped() : half, Ease::OutSine);
    }
}

} // namespace

void WriteSteps(Model& script) {
    Stride(script, "walk", {0.8f, 0.24f, 0.07f, 0.5f, 0.012f, 3, 28, 15});
    Stride(script, "run", {0.46f, 0.34f, 0.13f, 0.34f, -0.025f, 12, 42, 55});
    for (auto write : {Disco, Twist, Kicks}) write(script);
}

} // namespace chirpo::art::posing
