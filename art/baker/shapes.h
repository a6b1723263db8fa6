#pragma once

#include "art/baker/mesh.h"

/// Hard things: white, matte and about the origin until painted and placed. Give small things few sides.
namespace chirpo::art {

using Outline = std::vector<Vec2>;

/// Centred. `steps` is how many facets round each half of a bevel: 48 triangles at 0, 108 at 1, 300 at 2.
Mesh Box(Vec3 size, float bevel = 0.02f, int steps = 1);
/// Centred.
Mesh Ball(Vec3 radii, int sides = 16);
inline Mesh Ball(float radius, int sides = 16) { return Ball(Vec3(radius), sides); }
/// Standing on y = 0.
Mesh Cylinder(float radius, float height, float bevel = 0.01f, int sides = 16);
Mesh Cone(float radius, float height, float topRadius = 0, int sides = 16);
/// Lying flat.
Mesh Torus(float radius, float thickness, int sides = 20, int tubeSides = 8);
/// Spins (radius, height) points about y. Go up the outside, and down again inside a cup; sharp corners stay sharp.
Mesh Lathe(const Outline& profile, int sides = 20);
/// An outline in x and y, given thickness along z, centred.
Mesh Extrude(Outline outline, float depth, float bevel = 0.01f);
/// A tube with round ends through the points, its radius changing evenly.
Mesh Sweep(const std::vector<Vec3>& path, float radius, float endRadius, int sides = 8);
inline Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 8) { return Sweep({from, to}, radius, radius, sides); }
/// Any smooth surface, from u and v in 0..1. With u to the right and v up, its front faces the viewer.
Mesh Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
/// Lying on y = 0, centred.
Mesh Ground(Vec2 size, int columns = 1, int rows = 1);
/// A flat outline in x and y that faces -z: for markings and decals.
Mesh Flat(Outline outline);

/// A smooth curve through the points, with `steps` points for each.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps = 4, bool closed = false);
/// Rounds every corner of a closed outline, or the inner ones of an open profile.
Outline Rounded(const Outline& outline, float radius, bool closed = true, int steps = 3);
Outline CircleOutline(float radius, int sides = 20);
Outline BoxOutline(Vec2 size);
Outline StarOutline(float radius, int points = 5, float inner = 0.5f);
Outline HeartOutline(float radius);

/// Smooth, repeatable noise in -1..1, about one bump a unit.
float Noise(Vec3 point);

} // namespace chirpo::art
