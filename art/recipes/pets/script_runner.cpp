/*
 * Writes the pet's clips for a running game into a Model: jumps, a roll, a slide, a fall, a crash,
 * bumps and flight. WriteRunner passes the model to four functions, which combine key poses with
 * layers that lift, turn or sway the whole body. The falling and flying clips are loops; the
 * others play once and return to the empty pose, except the crash, which stays down.
 */
#include "art/recipes/pets/script_runner.h"

#include "art/recipes/pets/posing.h"

namespace chirpo::art::posing {
namespace {

// Shared by the power jump and the roll, so a change here alters both.
const Pose kTucked = Feet({0, 0.14f, 0.12f}, {-55, 0, 0}) + Arms(12, 55, 40) + Chest(18) + Head(12) + Ears(10);

void Leaps(Model& script) {
    // The Jump lands at 0.62, which leaves 0.13 seconds on the ground to settle before the clip
    // ends.
    script.AddClip("runner_jump", 0.75f)
        .Key(0.08f, Crouch(0.5f) + Arms(5, -30))
        .Key(0.22f, Arms(70, 20) + Head(-12) + Feet({0, 0.1f, -0.08f}, {30, 0, 0}) + Ears(25), Ease::OutQuad)
        .Key(0.5f, Arms(55, 35) + Feet({0, 0.06f, 0.06f}, {-20, 0, 0}))
        .Key(0.75f, {})
        .Layer(Jump(0.12f, 0.62f, 0.35f))
        .Layer(Wag(0.2f));
    // The jump shoes and the springs: higher, with a somersault at the top.
    script.AddClip("runner_jump_power", 1.1f)
        .Key(0.1f, Crouch(0.7f) + Arms(5, -35))
        .Key(0.28f, Arms(80, 15) + Head(-15) + Ears(30), Ease::OutQuad)
        .Key(0.42f, kTucked)
        .Key(0.74f, kTucked)
        .Key(0.9f, Arms(60, 20))
        .Key(1.1f, {})
        .Layer(Jump(0.16f, 0.95f, 0.5f))
        .Layer(Turn(Tumble(-360), 0.36f, 0.82f));
}

void Rolls(Model& script) {
    // A Turn keeps its final value after its span, so it must be a full 360 for the pet to end
    // upright. Linear easing keeps the roll's speed even.
    script.AddClip("runner_roll", 0.7f)
        .Key(0.1f, kTucked + Crouch(0.8f))
        .Key(0.55f, kTucked + Crouch(0.8f))
        .Key(0.7f, {})
        .Layer(Turn(Tumble(-360), 0.08f, 0.6f, Ease::Linear));
    // Low and flat on the belly, arms forward, as down a slide.
    script.AddClip("runner_slide", 0.7f)
        .Key(0.12f, Whole({0, 0, 0.1f}, {55, 0, 0}) + Arms(85, 10) + Feet({0, 0.1f, -0.2f}, {50, 0, 0}) + Head(-40))
        .Key(0.55f, Whole({0, 0, 0.1f}, {55, 0, 0}) + Arms(85, 10) + Feet({0, 0.1f, -0.2f}, {50, 0, 0}) + Head(-40))
        .Key(0.7f, {});
    // Dropping off a high step: paws flung up.
    script.AddLoop("runner_fall", 0.5f)
        .Key(0, Arms(80, 5, 10) + Feet({0, 0.08f, 0.05f}) + Ears(35) + Head(-10))
        .Layer(Swing(Arms(0, 0, 0, 25) + Foot({0, 0.04f, 0}).Flipped(), 0.25f));
}

// The Turn lays the pet on its back with a bounce and stays applied, and the last key is not the
// empty pose, so the clip ends lying down.
void Bumps(Model& script) {
    // Into the obstacle and over backwards, then it lies there dazed.
    Clip& crash = script.AddClip("runner_crash", 1.3f)
                      .Key(0.08f, Arms(60, -20, 20) + Head(-25) + Chest(-15) + Ears(40) + Feet({0, 0.1f, 0.05f}))
                      .Key(0.5f, Arms(85, 10) + Head(-10) + Feet({0, 0.2f, 0.2f}, {-60, 0, 0}))
                      .Key(1.3f, Arms(70, 0, 30) + Head(0, 25) + Feet({0, 0.25f, 0.25f}, {-70, 0, 0}))
                      .Layer(Turn(Whole({0, 0, -0.55f}, {-80, 0, 0}), 0.1f, 0.55f, Ease::OutBounce));
    Squint(crash, 0.3f, 1.3f);
    Gape(crash, 0.05f, 0.4f);
    // A shoulder bumps a wall at the side, and the pet bounces off it.
    const Pose bumped = Hips({0.06f, 0, 0}, {0, 0, 8}) + Chest(0, 0, 10) + Arm(60, 0, 30) + Head(0, -15, 10) + Ears(20);
    script.AddClip("runner_bump_right", 0.45f).Key(0.1f, bumped, Ease::OutQuad).Key(0.45f, {}, Ease::OutBack);
    // Made by mirroring the right bump, so the two cannot drift apart.
    script.AddClip("runner_bump_left", 0.45f).Key(0.1f, bumped.Flipped(), Ease::OutQuad).Key(0.45f, {}, Ease::OutBack);
}

void Flies(Model& script) {
    const Pose soaring = Whole({0, 0.1f, 0}, {25, 0, 0}) + Arms(45, -10, 5) + Feet({0, 0.05f, -0.15f}, {40, 0, 0}) +
                         Head(-20) + Ears(35) + Tail(0, 30);
    // Periods of 1.2 and 0.6 fit the loop once and twice, so it closes smoothly.
    script.AddLoop("runner_fly", 1.2f)
        .Key(0, soaring)
        .Layer(Swing(Chest(0, 0, 6) + Head(0, 0, -4), 1.2f))
        .Layer(Swing(Foot({0, 0.03f, 0.03f}), 0.6f));
}

} // namespace

void WriteRunner(Model& script) {
    for (auto write : {Leaps, Rolls, Bumps, Flies}) write(script);
}

} // namespace chirpo::art::posing
