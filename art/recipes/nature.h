#pragma once

#include "art/recipes/palette.h"

/// What every outdoor place is dressed with. All stand on y = 0.
namespace chirpo::art {

/// About 3.4 tall. A tree that is only seen from afar can do with fewer triangles in its leaves.
Mesh Tree(int seed, Color leaves = kLeaf, int triangles = 700);
Mesh Bush(int seed, Color leaves = kLeaf);
Mesh Cloud(int seed);
/// The same puffs, lit and soft, for a cloud seen up close among the vinyl toys.
Mesh VinylCloud(int seed);
Mesh Flower(Color petals);
/// Flowers and tufts scattered over a centred area, but not within `clearing` of its middle.
Mesh FlowerBed(Vec2 size, int count, float clearing, int seed);
Mesh PicketFence(float length);
/// A dappled lawn that runs out to rolling hills towards +z.
Mesh LawnAndHills();

} // namespace chirpo::art
