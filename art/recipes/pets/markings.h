#pragma once

#include "art/recipes/palette.h"

/// Details with edges crisper than a sculpt's vertex colours can hold.
namespace chirpo::art::pets {

/// An oval of colour. It lands on the surface nearest to `near`.
struct Spot {
    Vec3 near;
    Vec2 radii;
    /// Degrees about the surface's normal.
    float roll = 0;
    /// How far from a true oval it is, 0..1.
    float wobble = 0;
};

/// Spots that lie on a sculpt and move with its bones. `coarse` ones have fewer facets, for models seen from afar.
Mesh Markings(const Sculpt& on, Color color, const std::vector<Spot>& spots, bool coarse = false);

/// In the material "Fur", which has a vinyl toy's faint sheen.
Mesh Furred(const Mesh& mesh);

/// Where a sculpt is first met from the front, at that x and y.
Vec3 FrontOf(const Sculpt& sculpt, Vec2 at);

/// A brush stroke seen from the front: a tube along `path(0..1)` that is thickest in the middle.
Mesh Brush(const std::function<Vec3(float)>& path, float radius, int steps = 10);

/// A ball of round curls, about the origin.
Mesh Pompom(Color color, Vec3 radii, int curls);

} // namespace chirpo::art::pets
