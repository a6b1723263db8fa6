#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

Mesh Patch(Vec2 size, Color color) { return Flat(BoxOutline(size)).Paint(color); }

/// Faces -z and is nothing but its face and its bevel: a tenth of the triangles of a box.
Mesh Tile(Vec2 size, float bevel) {
    const auto slope = [bevel](float length, float inset) {
        return Flat({{-length / 2, 0}, {length / 2, 0}, {length / 2 - bevel, bevel}, {bevel - length / 2, bevel}})
            .Warp([](Vec3 p) { return Vec3(p.x, p.y, -p.y * 0.6f); })
            .At(0, -inset / 2, 0)
            .Around(2, kForward);
    };
    return Flat(BoxOutline(size - 2 * bevel)).At(0, 0, -bevel * 0.6f) + slope(size.x, size.y) +
           slope(size.y, size.x).Turn(0, 0, 90);
}

Mesh Print(const RoomDef& def) {
    constexpr float kStep = 0.5f;
    const int columns = RoundToInt(def.width / kStep);
    if (def.pattern == Wallpaper::Plain) return {};
    if (def.pattern == Wallpaper::Stripes)
        return Patch({kStep * 0.42f, def.height}, def.print).Row(columns, kRight * kStep).At(0, def.height / 2, 0);
    const Outline motif = def.pattern == Wallpaper::Dots    ? CircleOutline(0.065f, 12)
                          : def.pattern == Wallpaper::Stars ? StarOutline(0.09f)
                                                            : HeartOutline(0.075f);
    Mesh print;
    int row = 0;
    for (float y = def.wainscotHeight + 0.3f; y < def.height; y += kStep * 0.8f)
        print += Flat(motif).Paint(def.print).Row(columns - row++ % 2, kRight * kStep).At(0, y, 0);
    return print;
}

Mesh LowerWall(const RoomDef& def) {
    const float high = def.wainscotHeight;
    const bool tiled = def.wainscot == Wainscot::Tiles;
    Mesh wall = Patch({def.width, high}, tiled ? kWhite : def.wainscotColor).At(0, high / 2, -0.015f);
    const int rows = tiled ? std::max(1, RoundToInt(high / 0.35f)) : 1;
    const Vec2 step = tiled ? Vec2(high / rows) : Vec2(0.6f, high);
    const Vec2 size = step - (tiled ? Vec2(0.015f) : Vec2(0.15f, 0.4f));
    wall += Tile(size, tiled ? 0.015f : 0.035f)
                .Paint(def.wainscotColor.Lighter(tiled ? 0 : 0.2f))
                .Row(RoundToInt(def.width / step.x), kRight * step.x)
                .Row(rows, kUp * step.y)
                .At(0, high / 2 + (tiled ? 0 : 0.05f), -0.018f);
    return wall + Box({def.width, 0.08f, 0.12f}).At(0, high, 0) + Box({def.width, 0.17f, 0.11f}).At(0, 0.08f, 0);
}

Mesh Floor(const RoomDef& def) {
    const bool planks = def.flooring == Flooring::Planks;
    const Vec2 step = planks ? Vec2(0.35f, 1.6f) : Vec2(0.58f);
    const int columns = RoundToInt(def.width / step.x);
    const float depth = kWallZ - def.frontZ;
    Mesh floor = Ground({def.width, depth}).Paint(def.otherFloor.Darker(0.2f)).At(0, -0.012f, kWallZ - depth / 2);
    const Mesh tile = Tile(step - 0.006f, 0.012f).Turn(90, 0, 0).At(0, -0.008f, 0);
    Rng rng(7);
    for (int column = 0; column < columns; ++column) {
        const float x = (column - (columns - 1) / 2.f) * step.x;
        int row = column;
        for (float z = kWallZ + (planks ? column * 2 % 3 * step.y / 3 : 0); z > def.frontZ; z -= step.y)
            floor +=
                tile.Paint(Lerp(def.floor, def.otherFloor, planks ? rng.Value() : row++ % 2)).At(x, 0, z - step.y / 2);
    }
    return floor;
}

/// Hangs from y = 0 on the right of x = 0 and is gathered to the right, two thirds down.
Mesh Curtain(Vec2 size, Color color) {
    const Mesh cloth = Sheet(16, 8, [size](float u, float v) {
        const float spread = v > 0.375f ? Lerp(0.45f, 1, std::sqrt(InverseLerp(0.375f, 1, v))) : 0.7f - v * 2 / 3;
        return Vec3(size.x * (1 - (1 - u) * spread), size.y * (v - 1), 0.03f * std::sin(u * 8 * kPi));
    });
    const Mesh tie = Box({size.x * 0.52f, 0.06f, 0.1f}).Paint(kSun).At(size.x * 0.775f, -0.625f * size.y, 0);
    return cloth.Paint([color](Vec3 p) { return color.Darker(0.06f + 2 * p.z); }) + tie;
}

} // namespace

Mesh RoomShell(const RoomDef& def) { return RoomWall(def) + Floor(def); }

Mesh RoomWall(const RoomDef& def) {
    const Mesh wall = Patch({def.width, def.height}, def.paper).At(0, def.height / 2, 0) + Print(def).At(0, 0, -0.004f);
    return (wall + LowerWall(def)).At(0, 0, kWallZ);
}

Mesh RoomFloor(const RoomDef& def) { return Floor(def); }

Mesh WindowView(Vec2 size, View view) {
    const bool day = view == View::Day;
    const auto hill = [size](float phase, float height, Color color) {
        return Sheet(12, 1,
                     [=](float u, float v) {
                         return Vec3(size * Vec2(u - 0.5f, v * (height + 0.06f * std::sin(u * 5 + phase)) - 0.5f), 0);
                     })
            .Paint(color);
    };
    const auto disc = [size](float x, float y, float radius, Color color) {
        return Flat(CircleOutline(radius * size.x, 16)).Paint(color).At(x * size.x, y * size.y, -0.003f);
    };
    Mesh scene = Flat(BoxOutline(size)).Gradient(day ? 0xCFF1FF : 0x4A4796, day ? 0x58B8FF : 0x1B1D55) +
                 hill(0, 0.3f, day ? 0xA3DD6C : 0x2F5670).At(0, 0, -0.003f) +
                 hill(2.6f, 0.2f, day ? kGrass : Color(0x24465C)).At(0, 0, -0.006f) +
                 disc(0.18f, 0.24f, 0.1f, day ? 0xFFE066 : 0xFFF4C2);
    if (day)
        scene += disc(-0.24f, 0.14f, 0.05f, kWhite) + disc(-0.17f, 0.165f, 0.075f, kWhite) +
                 disc(-0.09f, 0.14f, 0.05f, kWhite);
    else
        for (const Vec2& at : {Vec2(-0.2f, 0.33f), Vec2(-0.1f, 0.14f), Vec2(-0.3f, -0.06f), Vec2(0.26f, -0.07f)})
            scene += Flat(StarOutline(0.04f * size.x)).Paint(0xFFF4C2).At(Vec3(at * size, -0.003f));
    return scene.Unlit().At(0, 0, -0.03f);
}

Mesh Window(Vec2 size, Color curtains, View view) {
    const Vec2 half = size / 2.f;
    Mesh window = WindowView(size, view).At(0, 0, 0.012f) + Box({0.09f, size.y, 0.16f}).At(half.x, 0, 0).Mirrored() +
                  Box({size.x + 0.12f, 0.1f, 0.17f}).At(0, half.y, 0) + Box({0.04f, size.y, 0.12f}, 0.01f) +
                  Box({size.x, 0.04f, 0.118f}, 0.01f) + Box({size.x + 0.26f, 0.08f, 0.26f}).At(0, -half.y, 0);
    if (curtains.a == 0) return window;
    const float reach = half.x + 0.24f, width = size.x * 0.2f + 0.2f;
    const Vec3 end(reach, half.y + 0.14f, -0.18f);
    window += (Curtain({width, size.y + 0.3f}, curtains).At(end - kRight * (width + 0.04f)) +
               Ball(0.055f, 10).Paint(kWood).At(end))
                  .Mirrored();
    return window + Rod(end * Vec3(-1, 1, 1), end, 0.035f).Paint(kWood);
}

Mesh Rug(Vec2 radii, const std::vector<Color>& rings) {
    const float step = 1.f / (rings.size() + 0.5f);
    Mesh rug;
    for (size_t i = 0; i < rings.size(); ++i) {
        const float outer = 1 - step * i, inner = i + 1 < rings.size() ? outer - step : 0;
        rug += Lathe({{outer, 0.002f}, {outer - 0.015f, 0.016f}, {inner, 0.016f}}, 40).Paint(rings[i]);
    }
    return rug.Scale({radii.x, 1, radii.y});
}

Mesh FramedPicture(Vec2 size, Color frame, Color canvas, const Mesh& subject) {
    const Mesh bars = Box({size.x + 0.07f, 0.07f, 0.07f}).At(0, size.y / 2, -0.035f).Around(2, kForward) +
                      Box({0.07f, size.y, 0.066f}).At(size.x / 2, 0, -0.035f).Mirrored();
    return bars.Paint(frame) + Patch(size, canvas).At(0, 0, -0.025f) + subject.At(0, 0, -0.03f);
}

Mesh Shelf(float length, Color color) {
    const Mesh bracket = Extrude({{0, 0}, {0, -0.18f}, {0.2f, 0}}, 0.04f).Turn(0, 90, 0).Paint(color.Darker(0.15f));
    return Box({length, 0.06f, 0.3f}).Paint(color).At(0, -0.03f, -0.15f) +
           bracket.At(length * 0.33f, -0.05f, 0).Mirrored();
}

Mesh Books(int count, int seed) {
    constexpr float kThickness = 0.075f;
    Rng rng(seed);
    Mesh books;
    for (int i = 0; i < count; ++i) {
        const float height = rng.Range(0.22f, 0.31f);
        const Mesh book = Box({kThickness, height, 0.19f}, 0.012f, 0).Paint(kBrights[(seed + i) % kBrights.size()]) +
                          Patch({kThickness * 0.6f, 0.025f}, kCream).At(0, height * 0.25f, -0.098f);
        books += book.At((i - (count - 1) / 2.f) * kThickness, height / 2, 0);
    }
    return books;
}

Mesh PotPlant(Color pot, int seed) {
    Mesh plant =
        Lathe({{0, 0}, {0.14f, 0}, {0.19f, 0.26f}, {0.22f, 0.26f}, {0.22f, 0.34f}, {0.18f, 0.34f}, {0.18f, 0.3f}}, 16)
            .Paint(pot) +
        Cylinder(0.18f, 0.02f, 0, 10).Paint(kInk).At(0, 0.29f, 0);
    Rng rng(seed);
    for (int i = 0; i < 8; ++i) {
        const float stem = 0.42f - 0.04f * i;
        const Mesh leaf = Cone(0.012f, stem, 0.008f, 4).Paint(kLeaf) +
                          Ball({0.095f, 0.18f, 0.02f}, 8).Gradient(kLeaf, kGrass.Lighter(0.15f)).At(0, stem + 0.15f, 0);
        plant += leaf.Turn(8 + 5.f * i, 137.f * i + rng.Range(-20, 20), 0).At(0, 0.3f, 0);
    }
    return plant;
}

Mesh Bunting(float length, int flags) {
    const auto along = [length](float t) { return Vec3(length * (t - 0.5f), length * 0.45f * t * (t - 1), -0.04f); };
    std::vector<Vec3> string{along(0)};
    Mesh bunting;
    for (int i = 0; i < flags; ++i) {
        const float t = (i + 0.5f) / flags, half = length / flags * 0.42f;
        string.push_back(along(t));
        bunting += Extrude({{-half, 0}, {0, -2.2f * half}, {half, 0}}, 0.015f, 0)
                       .Paint(kBrights[i % kBrights.size()])
                       .Turn(0, 0, Degrees(std::atan(0.45f * (2 * t - 1))))
                       .At(along(t));
    }
    string.push_back(along(1));
    return bunting + Sweep(string, 0.01f, 0.01f, 4);
}

} // namespace chirpo::art
