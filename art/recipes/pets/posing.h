#pragma once

#include "art/baker/model.h"

/// The words that the pets' clips are written in. They hold for any proportions: `Perform` fits them to a pet.
///
/// Angles are degrees from the relaxed stance. A positive pitch bows, yaw turns to the pet's right, roll leans to its
/// left. Limbs are the right ones; `Flipped` gives the left and `Mirrored` both.
namespace chirpo::art::posing {

Pose Head(float pitch, float yaw = 0, float roll = 0);
Pose Chest(float pitch, float yaw = 0, float roll = 0);
/// The feet stay where they are.
Pose Hips(Vec3 move, Vec3 turn = {});
/// At a raise of 55 it is level, and past 85 it meets the head. `bend` folds the elbow forwards, `curl` upwards.
Pose Arm(float raise, float forward = 0, float bend = 0, float curl = 0);
inline Pose Arms(float raise, float forward = 0, float bend = 0, float curl = 0) {
    return Arm(raise, forward, bend, curl).Mirrored();
}
/// Where the foot goes from its place on the ground; the leg follows.
Pose Foot(Vec3 move, Vec3 turn = {});
inline Pose Feet(Vec3 move, Vec3 turn = {}) { return Foot(move, turn).Mirrored(); }
/// The whole pet, turning about the ground under it.
Pose Whole(Vec3 move, Vec3 turn = {});
/// The whole pet, turning about its middle.
Pose Tumble(float pitch);
/// Shorter and wider by that share; below zero it stretches.
Pose Squash(float share, const std::string& part = "Root");
Pose Ears(float flare);
Pose Tail(float swing, float lift = 0);
/// Knees bent and body squashed, by an amount of about 1.
Pose Crouch(float amount);

inline const Pose kPawsOnBelly = Arms(8, 48, 50);
inline const Pose kTaDa = Arms(78, 18, 0, 8) + Head(-9) + Chest(-5) + Ears(18);

using Motion = std::function<Pose(float)>;

float Sine(float time, float period, float phase = 0);
/// 1 between two times and 0 outside them, easing in and out just inside.
float During(float time, float from, float to, float ease = 0.15f);
/// Swings between a pose and its opposite, from one time to another or for ever. The phase is in periods.
Motion Swing(Pose pose, float period, float from = -1, float to = 1e3f, float phase = 0);
/// Eases into a pose and out again.
Motion Hold(Pose pose, float from, float to, float ease = 0.15f);
/// Crouches, leaves the ground at one time, lands at the other with a squash, and settles.
Motion Jump(float takeOff, float landing, float height);
/// Eases all the way into a pose and stays, as for whole turns.
Motion Turn(Pose pose, float from, float to, Ease ease = Ease::InOutSine);
/// One breath in each period.
Motion Breathe(float period, float depth = 1);
Motion Wag(float period, float from = -1, float to = 1e3f);

/// Shuts the eyes, or opens the mouth, between two times.
void Squint(Clip& clip, float from, float to);
void Gape(Clip& clip, float from, float to);

/// Lifts the brows in the middle, or all along, between two times.
void Worry(Clip& clip, float from, float to);
void Surprise(Clip& clip, float from, float to);

/// An ellipsoid that goes with a bone, as it lies at rest.
struct Solid {
    std::string bone;
    Vec3 centre, radii;
};

/// How a species carries itself.
struct Bearing {
    /// Hanging ears swing out and never in; the others only twitch.
    bool earsHang = false;
    float earSwing = 1;
    /// Scales the turns of the head, and how far the arms rise above level.
    float headSwing = 1, armLift = 1;
    /// Ears that hang as low as the arms are lifted out of their way.
    bool earsReachArms = false;
    /// What the paws are kept out of.
    std::vector<Solid> solids;
};

/// The clip as this pet plays it: feet planted, paws outside the body, and forearms, ears and tail trailing behind it.
Clip Perform(const Clip& written, const Model& pet, const Bearing& bearing);

} // namespace chirpo::art::posing
