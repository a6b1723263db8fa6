#pragma once

#include "art/recipes/pets/species.h"

/// The features of a face, fitted to a head that has its middle at the origin.
namespace chirpo::art::pets {

/// The right eye: a ball sunk into the head, with lids that slide over it.
class Eye {
public:
    Eye(const Species& species, const Sculpt& head);

    Vec3 Centre() const { return centre_; }
    /// With its twin. Has the same vertices, in the same order, however far shut (0..1) they are.
    Mesh BuildPair(float shut) const;

private:
    /// From a point of the unit disc, x outwards and y up, to the front of the ball.
    Vec3 OnBall(Vec2 at, float lift) const;
    Mesh Disc(Vec2 centre, float radius, float lift, int rings) const;
    /// `side` is 1 for the right eye and -1 for the one that is to be mirrored.
    Mesh Eyeball(float side, std::string_view bone) const;
    Mesh Lids(float shut) const;

    const Species& species_;
    float radius_;
    Vec3 centre_;
    Quat facing_;
    Color lid_;
};

/// An open smile, and how the chin around it follows the jaw.
class Smile {
public:
    explicit Smile(const Species& species);

    Vec2 Middle() const { return {0, top_ - depth_ / 2}; }
    /// Makes room behind the lips, so that no fur shows through them when they stretch.
    void Hollow(Sculpt& head) const;
    /// Takes the head as it was before `Hollow`.
    Mesh Build(const Sculpt& head) const;
    /// How much of the jaw's turn a point of the head takes, 0..1.
    float JawShare(Vec3 point) const;

private:
    float UpperLip(float x) const;
    float LowerLip(float x) const;

    float top_, halfWidth_, depth_;
    Color line_;
};

/// Nose and whiskers.
Mesh Snout(const Species& species, const Sculpt& head);
/// Labelled "Brow".
Mesh Brows(const Species& species, const Sculpt& head);

} // namespace chirpo::art::pets
