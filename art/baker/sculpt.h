#pragma once

#include "art/baker/mesh.h"

#include <deque>

namespace chirpo::art {

/// One lump of a `Sculpt`. Its setters chain.
class Lump {
public:
    Lump& Paint(Color color);
    /// How far it melts into what is there already; for `Dab`, how soft the colour's edge is.
    Lump& Blend(float radius);
    /// About its own centre; a limb has no need of it.
    Lump& Turn(float x, float y, float z);
    /// Also on the other side of x, with "L" and "R" swapped at the end of its bone's name.
    Lump& Mirror();
    Lump& Bone(std::string_view name);
    /// Cuts itself out instead, leaving its colour on the cut if it has one.
    Lump& Carve();
    /// Only colours (or binds) the surface that lies inside it.
    Lump& Dab();

private:
    friend class Sculpt;
    enum Form { kBall, kLimb, kBox, kRing };
    enum Effect { kAdd, kCarve, kDab };

    float DistanceTo(Vec3 point) const;
    Bounds Extent() const;

    Form form_;
    Vec3 centre_, size_;
    float radius_ = 0, endRadius_ = 0, reach_ = 0, blend_ = 0;
    Quat unturn_;
    Effect effect_ = kAdd;
    std::optional<Color> color_;
    NameId bone_ = 0, twinBone_ = 0;
    bool mirrored_ = false;
};

struct SculptDef {
    /// For the form. Keeping colour borders crisp adds to it.
    int triangles = 1200;
    /// The finest detail; by default a 56th of the longest side.
    float cell = 0;
    /// How dark creases get, 0..1.
    float occlusion = 0.6f;
    /// How far a colour may be off before a triangle is split for it; 1 never splits.
    float colorTolerance = 0.06f;
};

/// Soft things: lumps that melt into each other, in the order added.
///
///     Sculpt apple(0xE8402F, 0.04f);
///     apple.Ball({0, 0.1f, 0}, {0.11f, 0.1f, 0.11f});
///     apple.Ball({0, 0.22f, 0}, 0.035f).Carve();
///     Mesh mesh = apple.Build({.triangles = 400}).Glossy();
class Sculpt {
public:
    /// The colour and blend radius of lumps that are not given their own.
    explicit Sculpt(Color color = kWhite, float blend = 0.05f) : color_(color), blend_(blend) {}

    Lump& Ball(Vec3 centre, Vec3 radii);
    Lump& Ball(Vec3 centre, float radius) { return Ball(centre, Vec3(radius)); }
    Lump& Limb(Vec3 from, Vec3 to, float radius, float endRadius);
    Lump& Box(Vec3 centre, Vec3 size, float rounding);
    /// Lying flat.
    Lump& Ring(Vec3 centre, float radius, float thickness);

    Mesh Build(const SculptDef& def = {}) const;

    /// Negative inside.
    float DistanceTo(Vec3 point) const;
    /// The colour, normal and bones of the surface at a point: for fitting other meshes to it.
    Vertex At(Vec3 point) const;
    /// Where a ray from outside first meets the surface.
    Vec3 Hit(Vec3 from, Vec3 direction) const;

private:
    Lump& Add(Lump::Form form, Vec3 centre, Vec3 size, float radius, float reach);
    template <class Visit> float Evaluate(Vec3 point, Visit visit) const;
    Vec3 NormalAt(Vec3 point, float step) const;
    Vec3 Snap(Vec3 point, float cell) const;
    Mesh::Surface Net(const Bounds& extent, float cell) const;
    bool Refine(Mesh::Surface& surface, float cell, float tolerance) const;

    Color color_;
    float blend_;
    std::deque<Lump> lumps_;
};

} // namespace chirpo::art
