// The zoo's yard with its gate, and the animal park's pens: wood, rope and lawn from the same toy box as the yard.

#include "art/recipes/care/foods.h"
#include "art/recipes/nature.h"
#include "art/recipes/zoo/beast_clips.h"

namespace chirpo::art {
namespace {

/// Leaves enough for a tree at the back of the park.
constexpr int kFarTree = 320;
constexpr Color kKerb = 0xDDBF83, kPath = 0xF0DBA8, kSand = 0xF6D98E, kWater = 0x5FC8F0, kPost = 0xB8773E,
                kRail = 0xD9964F;

/// A rail fence along x, from its left end.
Mesh RailFence(float length) {
    const int posts = std::max(2, RoundToInt(length / 0.7f) + 1);
    const Mesh post = Cylinder(0.07f, 0.72f, 0, 6).Paint(kPost) + Cone(0.09f, 0.14f, 0, 6).Paint(kSun).At(0, 0.72f, 0);
    const float step = length / static_cast<float>(posts - 1);
    return post.Row(posts, {step, 0, 0}).At(length / 2, 0, 0) +
           Box({length, 0.07f, 0.06f}, 0, 0).Paint(kRail).Row(2, {0, 0.28f, 0}).At(length / 2, 0.42f, 0);
}

Mesh Gate() {
    const Mesh pillar = Cylinder(0.28f, 2.3f, 0.05f, 14).Paint(kCream) +
                        Cylinder(0.33f, 0.18f, 0.04f, 14).Paint(kCoral).Row(2, {0, 2.3f, 0}).At(0, 1.14f, 0) +
                        Cone(0.36f, 0.5f, 0, 14).Paint(kCoral).At(0, 2.45f, 0) + Ball(0.1f, 8).Paint(kSun).At(0, 3, 0);
    // A striped arch over the way in, like a zebra's back.
    std::vector<Vec3> arc;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * static_cast<float>(i) / 16;
        arc.push_back({-1.6f * std::cos(a), 2.35f + 0.8f * std::sin(a), 0});
    }
    const Mesh arch = Sweep(arc, 0.2f, 0.2f, 12).Paint([](Vec3 p) {
        const float a = std::atan2(p.y - 2.35f, -p.x);
        return static_cast<int>(a / kPi * 11 + 11) % 2 ? Color(kWhite) : Color(0x2E2A36);
    });
    const Mesh paw = Ball({0.26f, 0.22f, 0.05f}, 14).At(0, -0.06f, 0) +
                     Ball({0.09f, 0.11f, 0.05f}, 10).At(0.2f, 0.2f, 0).Mirrored() +
                     Ball({0.09f, 0.11f, 0.05f}, 10).At(0.07f, 0.3f, 0).Mirrored();
    const Mesh badge = Cylinder(0.5f, 0.12f, 0.04f, 24).Turn(-90, 0, 0).Paint(kSun) + paw.Paint(kInk).At(0, 0, -0.13f);
    return pillar.At(1.6f, 0, 0).Mirrored() + arch + badge.At(0, 3.15f, -0.2f);
}

Mesh Trough() {
    const Mesh sides =
        Box({0.9f, 0.26f, 0.08f}, 0.03f).Row(2, {0, 0, 0.42f}) + Box({0.08f, 0.26f, 0.5f}, 0.03f).Row(2, {0.86f, 0, 0});
    return sides.Paint(kRail).At(0, 0.2f, 0) + Box({0.86f, 0.06f, 0.42f}, 0.02f).Paint(kPost).At(0, 0.1f, 0) +
           Box({0.1f, 0.12f, 0.1f}, 0.02f).Paint(kPost).Row(2, {0.76f, 0, 0}).Row(2, {0, 0, 0.36f}).At(0, 0.05f, 0);
}

Mesh Rock(int seed, float size) {
    Sculpt rock(0xC9C2D4, size * 0.3f);
    Rng rng(seed);
    rock.Ball({0, size * 0.3f, 0}, {size, size * 0.6f, size * 0.8f});
    for (int i = 0; i < 3; ++i) rock.Ball(rng.InsideSphere() * size * 0.6f + kUp * size * 0.4f, size * 0.5f);
    return rock.Build({.triangles = 260}).Gradient(0xA9A2B8, 0xE4DEEA);
}

/// A flower cheap enough to scatter by the hundred: a flat star of petals round a bead, tipped to the sky.
Mesh Daisy(Color petals) {
    const Mesh head =
        Flat(StarOutline(0.055f, 5, 0.6f)).Paint(petals).TwoSided() + Ball(0.022f, 4).Paint(0xFFA928).At(0, 0, -0.012f);
    return head.Turn(70, 0, 0).At(0, 0.12f, 0) + Cone(0.008f, 0.12f, 0.006f, 3).Paint(kLeaf);
}

/// Daisies and tufts over a centred area, as `FlowerBed` scatters them, at a fifth of the triangles.
Mesh Daisies(Vec2 size, int count, int seed) {
    const Mesh tuft = Cone(0.02f, 0.14f, 0, 3).Gradient(kLeaf, kGrass.Lighter(0.2f)).Turn(0, 0, 22).Around(3);
    const std::array colors{Color(kWhite), Color(kPink), Color(kSun), Color(kGrape), Color(kCoral)};
    Rng rng(seed);
    Mesh bed;
    for (int i = 0; i < 2 * count; ++i) {
        const Vec2 at = Vec2{rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)} * size;
        bed += (i % 2 ? tuft : Daisy(rng.Pick(colors))).Turn(0, rng.Range(-30, 30), 0).At(at.x, 0, at.y);
    }
    return bed;
}

/// A band along the ground through the points, a hair above it, from `from` to `to` across its width (-0.5 to 0.5).
Mesh Ribbon(const std::vector<Vec3>& points, float width, float height, float from = -0.5f, float to = 0.5f) {
    const std::vector<Vec3> line = Curve(points, 6);
    const auto at = [&](float v) {
        const float place = v * static_cast<float>(line.size() - 1);
        const int i = std::min(static_cast<int>(place), static_cast<int>(line.size()) - 2);
        return Lerp(line[i], line[i + 1], place - static_cast<float>(i));
    };
    return Sheet(1, static_cast<int>(line.size()) - 1, [&](float u, float v) {
        const Vec3 ahead = at(std::min(v + 0.01f, 1.f)) - at(std::max(v - 0.01f, 0.f));
        const Vec3 side = Normalized(Vec3(ahead.z, 0, -ahead.x));
        return at(v) + side * (Lerp(from, to, u) * width) + kUp * height;
    });
}

/// Paw prints along the ground, one foot then the other, from `from` towards `to`.
Mesh PawPrints(Vec3 from, Vec3 to, int steps) {
    const Mesh paw =
        Flat(CircleOutline(0.09f, 8)).Scale({1, 0.85f, 1}) + Flat(CircleOutline(0.035f, 6)).At(-0.075f, 0.09f, 0) +
        Flat(CircleOutline(0.035f, 6)).At(0, 0.12f, 0) + Flat(CircleOutline(0.035f, 6)).At(0.075f, 0.09f, 0);
    const Vec3 way = Normalized(to - from), side = Vec3(way.z, 0, -way.x);
    const float yaw = Degrees(std::atan2(way.x, way.z));
    Mesh prints;
    for (int i = 0; i < steps; ++i) {
        const Vec3 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps - 1)) +
                        side * (i % 2 ? 0.16f : -0.16f) + kUp * 0.036f;
        prints += paw.Turn(90, yaw, 0).At(at);
    }
    return prints.Paint(0xD9B478);
}

/// A path with a kerb of darker sand along both edges. The kerb is only its edges, since every layer of ground is
/// drawn again for each pixel.
Mesh Path(const std::vector<Vec3>& points, float width) {
    const float kerb = 0.12f / (width + 0.24f);
    const Mesh edges = Ribbon(points, width + 0.24f, 0.03f, -0.5f, kerb - 0.5f) +
                       Ribbon(points, width + 0.24f, 0.03f, 0.5f - kerb, 0.5f);
    return Ribbon(points, width, 0.03f).Paint(kPath) + edges.Paint(kKerb);
}

Mesh Bench() {
    const Mesh legs = Box({0.07f, 0.4f, 0.4f}, 0, 0).Paint(kInk).At(0.55f, 0.2f, 0).Mirrored();
    const Mesh slats = Box({1.3f, 0.05f, 0.12f}, 0.015f, 0).Row(3, {0, 0, 0.14f}).At(0, 0.42f, 0) +
                       Box({1.3f, 0.12f, 0.05f}, 0.015f, 0).Row(2, {0, 0.16f, 0}).At(0, 0.62f, 0.2f);
    return legs + slats.Paint(kCoral) + Box({0.06f, 0.46f, 0.05f}, 0, 0).Paint(kInk).At(0.55f, 0.62f, 0.22f).Mirrored();
}

Mesh Lamp() {
    return Cylinder(0.05f, 1.9f, 0, 8).Paint(0x3E6B8A) + Cylinder(0.12f, 0.08f, 0.02f, 8).Paint(0x3E6B8A) +
           Ball(0.17f, 10).Paint(0xFFF2B0).Unlit().At(0, 2.02f, 0) +
           Cone(0.2f, 0.14f, 0, 8).Paint(kCoral).At(0, 2.16f, 0);
}

/// Three balloons on strings, tied at the origin.
Mesh Balloons() {
    Mesh bunch;
    const std::array<Vec3, 3> tops{Vec3(-0.25f, 1.55f, 0), Vec3(0.05f, 1.75f, 0.05f), Vec3(0.3f, 1.5f, -0.05f)};
    const std::array<Color, 3> colors{kCoral, kSky, kSun};
    for (int i = 0; i < 3; ++i)
        bunch += Ball({0.17f, 0.21f, 0.17f}, 10).Paint(colors[i]).Glossy(0.5f).At(tops[i]) +
                 Rod({}, tops[i] - Vec3(0, 0.2f, 0), 0.006f, 3).Paint(kWhite);
    return bunch;
}

/// Where a visit starts: a striped booth with a window, a counter and a star on its roof.
Mesh Booth() {
    const Mesh body = Box({1.3f, 1.3f, 1.1f}, 0.04f).Paint(kCream).At(0, 0.65f, 0) +
                      Box({0.8f, 0.55f, 0.04f}, 0.01f).Paint(kSky.Lighter(0.3f)).At(0, 1.0f, -0.56f) +
                      Box({0.95f, 0.07f, 0.25f}, 0.02f).Paint(kWood).At(0, 0.72f, -0.64f) +
                      Box({1.34f, 0.16f, 1.14f}, 0.02f).Paint(kCoral).At(0, 0.08f, 0);
    // An awning of stripes over the window, and a roof that rises to a star.
    Mesh awning;
    for (int i = 0; i < 6; ++i)
        awning += Box({0.24f, 0.04f, 0.5f}, 0, 0)
                      .Paint(i % 2 ? Color(kWhite) : Color(kCoral))
                      .At(-0.6f + 0.24f * static_cast<float>(i), 0, -0.25f);
    const Mesh roof = Cone(0.95f, 0.6f, 0, 4).Turn(0, 45, 0).Paint(kCoral).At(0, 1.3f, 0) +
                      Extrude(StarOutline(0.16f), 0.06f, 0.01f).Paint(kSun).At(0, 2.08f, 0);
    // A ticket on the front.
    const Mesh ticket = Box({0.5f, 0.26f, 0.03f}, 0.02f).Paint(kSun).At(0, 0.42f, -0.56f) +
                        Extrude(StarOutline(0.07f), 0.02f, 0).Paint(kCoral).At(0, 0.42f, -0.58f);
    return body + awning.Turn(-18, 0, 0).At(0, 1.32f, -0.56f) + roof + ticket;
}

/// A round board facing -z with the picture of one animal from `zoo/signs` on it.
Mesh PictureBoard(int animal, float radius, Color rim) {
    const Vec2 cell(static_cast<float>(animal % 3), static_cast<float>(animal / 3));
    const Mesh picture = Flat(CircleOutline(radius * 0.8f, 16)).Edit([cell](Vertex& v) { v.uv = (v.uv + cell) / 3.f; });
    return Cylinder(radius, 0.06f, 0.02f, 16).Turn(-90, 0, 0).Paint(rim) +
           picture.Textured("zoo/signs").Unlit().At(0, 0, -0.065f);
}

/// A post with an animal's picture on it, leaning a little.
Mesh Sign(int animal, float lean) {
    return Cylinder(0.045f, 1.2f, 0, 6).Paint(kWood) +
           PictureBoard(animal, 0.3f, kWood).Turn(0, 0, lean).At(0, 1.35f, -0.05f);
}

/// A pen's sign: its animal's picture on a low board tipped back, for the park's camera above it.
Mesh PenSign(int animal) {
    return Box({0.08f, 0.5f, 0.08f}, 0, 0).Paint(kWood).At(0, 0.25f, 0) +
           PictureBoard(animal, 0.36f, kSun).Turn(45, 0, 0).At(0, 0.62f, 0);
}

/// The board beside the gate with all nine animals on it.
Mesh Board() {
    const Mesh face = Flat(BoxOutline({1.5f, 1.5f})).Textured("zoo/signs").Unlit();
    return Box({0.09f, 1.1f, 0.09f}, 0).Paint(kWood).At(0.7f, 0.55f, 0.05f).Mirrored() +
           Box({1.7f, 1.7f, 0.08f}, 0.04f).Paint(kWood).At(0, 1.85f, 0.05f) + face.At(0, 1.85f, -0.005f) +
           Extrude(StarOutline(0.14f), 0.05f, 0.01f).Paint(kSun).At(0.78f, 2.66f, -0.02f);
}

/// Flags on a string that sags across the gate's arch.
Mesh Pennants(float length, int flags) {
    Mesh string, pennants;
    const auto sag = [length](float t) { return Vec3((t - 0.5f) * length, -0.35f * 4 * t * (1 - t), 0); };
    for (int i = 0; i < 8; ++i) string += Rod(sag(i / 8.f), sag((i + 1) / 8.f), 0.01f, 3);
    for (int i = 0; i < flags; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
        pennants += Flat({{-0.1f, 0}, {0.1f, 0}, {0, -0.24f}})
                        .TwoSided()
                        .Paint(kBrights[static_cast<size_t>(i) % kBrights.size()])
                        .At(sag(t));
    }
    return string.Paint(kWhite) + pennants;
}

Mesh ZooYard() {
    // The way in runs up past the feeding place to the park's gate; two more lead off to the pens on either side.
    const float gate = 10.5f;
    Mesh paths = Path({{0.9f, 0, -4}, {0.8f, 0, -1}, {0.4f, 0, 1.4f}}, 1.5f) +
                 Path({{0.4f, 0, 3.6f}, {0.7f, 0, 6.5f}, {0.75f, 0, gate + 1.5f}}, 1.6f) +
                 Path({{-0.9f, 0, 3.5f}, {-2.2f, 0, 5.2f}, {-4.6f, 0, 5.8f}}, 1.1f) +
                 Path({{1.9f, 0, 3.6f}, {3.2f, 0, 5}, {5.6f, 0, 5.5f}}, 1.1f);
    paths += PawPrints({0.85f, 0, -2.6f}, {0.5f, 0, 0.6f}, 7) + PawPrints({0.5f, 0, 4.8f}, {0.75f, 0, 9.2f}, 8);
    paths += Cylinder(2.05f, 0.035f, 0, 40).Paint(kPath).At(0.45f, 0, 2.5f) +
             Lathe({{2.2f, 0}, {2.2f, 0.025f}, {2.05f, 0.025f}}, 40).Paint(kKerb).At(0.45f, 0, 2.5f);

    Mesh yard = LawnAndHills() + paths + Gate().At(0.75f, 0, gate) + Pennants(3, 9).At(0.75f, 2.6f, gate - 0.25f) +
                RailFence(5.2f).At(-6.05f, 0, gate) + RailFence(0.6f).At(2.35f, 0, gate) +
                Booth().At(3.65f, 0, gate - 0.2f) + Balloons().At(2.75f, 0, gate - 0.85f) +
                Board().Turn(0, -12, 0).At(-1.7f, 0, gate - 0.6f);
    // Pens beyond the side paths, behind rail fences, each with the picture of who lives there.
    yard += RailFence(3).Turn(0, -20, 0).At(-5.3f, 0, 7.3f) + RailFence(3).Turn(0, 15, 0).At(4.1f, 0, 6.6f) +
            Sign(0, -6).Turn(0, -20, 0).At(-2.1f, 0, 7.1f) + Sign(4, 5).Turn(0, 15, 0).At(3.2f, 0, 6.6f) +
            Sign(5, 4).At(-0.55f, 0, 4.7f) + Sign(1, -4).Turn(0, 10, 0).At(2.3f, 0, 4.4f);
    yard += Lamp().At(-0.45f, 0, 7.4f) + Lamp().At(1.95f, 0, 7.4f);
    yard += Bench().Turn(0, 200, 0).At(3.2f, 0, 3.9f) + Bench().Turn(0, 160, 0).At(-1.75f, 0, 4);
    // Trees and bushes frame the gate and the yard's sides.
    yard += Tree(1).At(-3.6f, 0, 9.4f) + Tree(4, kGrass).Scale(0.9f).At(6.2f, 0, 10.4f) +
            Tree(2, kPink).Scale(0.75f).At(3.9f, 0, 2.6f) + Tree(5).Scale(1.2f).At(-6, 0, 14) +
            Tree(6, kPink).Scale(0.8f).At(-2.3f, 0, 2.4f) + Bush(3).At(-2.4f, 0, 10.9f) +
            Bush(5, kGrass).At(2.7f, 0, 11) + Bush(6).Scale(0.8f).At(-0.75f, 0, -1.5f) +
            Bush(7, kGrass).Scale(0.9f).At(2.9f, 0, -0.3f) + Rock(1, 0.3f).At(2.5f, 0, 1.8f) +
            Rock(2, 0.24f).At(-1.1f, 0, 2.4f);
    yard += Daisies({1.4f, 2.6f}, 16, 4).At(-0.8f, 0, -0.8f) + Daisies({1.4f, 2.6f}, 16, 8).At(2.4f, 0, -0.6f) +
            Daisies({2.4f, 1}, 14, 9).At(-1.5f, 0, 6.5f) + Daisies({2.4f, 1}, 14, 11).At(3, 0, 7.6f) +
            Daisies({3.5f, 0.8f}, 16, 12).At(-1.6f, 0, gate - 0.2f) + Daisies({1.6f, 1.2f}, 12, 13).At(2.8f, 0, 2.4f);
    // Clouds, in the sky above the hills.
    yard += Cloud(1).Scale(1.6f).At(-4, 7.6f, 42) + Cloud(2).Scale(1.3f).At(5.5f, 8.4f, 46) + Cloud(3).At(1, 9.4f, 50);
    return yard;
}

/// The nine animals' pictures in a square, three by three in their order, for the yard's signs.
Picture Signs() {
    Picture signs(384, 384, kCream);
    for (int animal = 0; animal < 9; ++animal) {
        const zoo::Beast& beast = zoo::AllBeasts()[animal];
        const Vec2 at(static_cast<float>(animal % 3 - 1) * 2 / 3.f, static_cast<float>(1 - animal / 3) * 2 / 3.f);
        Model model = zoo::Figure(beast);
        model.Parts.erase(model.Parts.begin() + model.IndexOf(zoo::kFarSkin));
        signs.Fill(Disc(0.3f).At(at.x, at.y), kBrights[static_cast<size_t>(animal) % kBrights.size()].Lighter(0.45f))
            .Stamp(Photo(model.Posed(), {.width = 128, .height = 128, .yaw = 215, .pitch = 8}), at, 0.58f);
    }
    return signs;
}

/// A pen of the park, about its centre, with its gate towards -z.
Mesh Pen(Color floor, bool pond) {
    constexpr float kSide = 2.8f;
    Mesh pen = Extrude(Rounded(BoxOutline({kSide, kSide}), 0.3f), 0.04f, 0).Turn(90, 0, 0).Paint(floor).At(0, 0.02f, 0);
    if (pond)
        pen += Extrude(Rounded(BoxOutline({1.3f, 0.9f}), 0.4f), 0.02f, 0)
                   .Turn(90, 0, 0)
                   .Paint(kWater)
                   .At(0.55f, 0.05f, 0.7f) +
               Rock(3, 0.18f).At(-0.05f, 0, 1.1f);
    const float h = kSide / 2;
    pen += RailFence(kSide).At(-h, 0, h) + RailFence(kSide).Turn(0, 90, 0).At(-h, 0, h) +
           RailFence(kSide).Turn(0, 90, 0).At(h, 0, h) + RailFence(0.9f).At(-h, 0, -h) +
           RailFence(0.9f).At(h - 0.9f, 0, -h);
    return pen;
}

/// A round pool with a spout in its middle.
Mesh Fountain() {
    const Outline rim{{0, 0}, {1.1f, 0}, {1.1f, 0.32f}, {0.95f, 0.32f}, {0.95f, 0.1f}, {0, 0.1f}};
    return Lathe(rim, 24).Paint(kCream) + Cylinder(0.96f, 0.22f, 0, 24).Paint(kWater).Glossy(0.6f) +
           Cylinder(0.12f, 0.7f, 0.02f, 8).Paint(kCream) +
           Ball({0.28f, 0.22f, 0.28f}, 10).Paint(0xBFEFFF).Unlit().At(0, 0.85f, 0);
}

/// A pond with stones round it and an island with a bush.
Mesh Pond() {
    Mesh pond = Extrude(Rounded(BoxOutline({4.2f, 2.6f}), 1.1f), 0.02f, 0)
                    .Turn(90, 0, 0)
                    .Paint(kWater)
                    .Glossy(0.6f)
                    .At(0, 0.03f, 0) +
                Bush(12, kGrass).Scale(0.7f).At(0.5f, 0, 0.2f);
    Rng rng(21);
    for (int i = 0; i < 14; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / 14;
        const float size = rng.Range(0.14f, 0.22f);
        pond += Ball({size, size * 0.6f, size * 0.8f}, 6)
                    .Gradient(0xA9A2B8, 0xE4DEEA)
                    .At(2.15f * std::cos(turn), size * 0.3f, 1.35f * std::sin(turn));
    }
    return pond;
}

Mesh Park() {
    const Mesh paths = Box({1, 0.03f, 12}, 0, 0).Row(2, {3, 0, 0}).At(0, 0, 3) +
                       Box({10, 0.03f, 0.8f}, 0, 0).Row(3, {0, 0, 3.1f}).At(0, 0, 1.5f);
    Mesh park = LawnAndHills() + paths.Paint(kPath) + Tree(1).At(-5.6f, 0, 9) +
                Tree(2, kPink).Scale(0.8f).At(5.4f, 0, 8) + Tree(5, kGrass).Scale(0.7f).At(-5.2f, 0, 2) +
                Bush(2).At(5, 0, 1.5f) + Bush(7).At(5.3f, 0, 4.6f) + Gate().Scale(0.8f).At(0, 0, 10.5f) +
                Pennants(2.4f, 7).At(0, 2.1f, 10.3f);
    // Beyond the gate: a path out to a fountain, a pond, the ticket booth and a line of trees.
    park += Path({{0, 0, 10.4f}, {0, 0, 14}}, 1.2f) + Cylinder(2, 0.035f, 0, 32).Paint(kPath).At(0, 0, 15.2f) +
            Fountain().At(0, 0, 15.2f) + Pond().At(-4.6f, 0, 14.2f) + Booth().Turn(0, -20, 0).At(4.2f, 0, 13.2f) +
            Balloons().At(3, 0, 12.6f) + Bench().Turn(0, 90, 0).At(-2.2f, 0, 15.4f) +
            Bench().Turn(0, -90, 0).At(2.2f, 0, 15.4f) + Lamp().At(-0.9f, 0, 12.2f) + Lamp().At(0.9f, 0, 12.2f);
    for (int i = 0; i < 7; ++i) {
        const float x = -7.5f + 2.5f * static_cast<float>(i);
        park += Tree(40 + i,
                     i % 3 == 1 ? kPink
                     : i % 2    ? kGrass
                                : kLeaf,
                     kFarTree)
                    .Scale(0.9f + 0.1f * static_cast<float>(i % 3))
                    .At(x, 0, 19.5f + (i % 2 ? 1.2f : 0));
    }
    park += Daisies({3, 1.6f}, 10, 20).At(-4.4f, 0, 11.8f) + Daisies({2.4f, 2}, 10, 21).At(6, 0, 15.5f) +
            Daisies({4, 1.4f}, 10, 22).At(-2, 0, 18) + Daisies({4, 1.4f}, 10, 23).At(2.5f, 0, 18.2f);
    // In front of the pens: the way in from the yard, benches, lamps, the board of animals and a cart of balloons.
    park += Path({{0, 0, -7}, {0, 0, -1.6f}}, 1.2f) + Board().Scale(0.8f).Turn(0, 15, 0).At(-3.4f, 0, -3.4f) +
            Bench().At(-1.6f, 0, -3.3f) + Bench().At(1.6f, 0, -3.3f) + Lamp().At(-0.95f, 0, -2.6f) +
            Lamp().At(0.95f, 0, -2.6f) + Balloons().At(3.6f, 0, -3.4f) + Bush(10).Scale(0.8f).At(-5, 0, -2.4f) +
            Bush(11, kGrass).Scale(0.7f).At(4.8f, 0, -2.5f) + Rock(4, 0.3f).At(-2.4f, 0, -4.3f) +
            Rock(5, 0.22f).At(2.5f, 0, -4.2f) + Daisies({1.7f, 0.8f}, 14, 12).Scale(2).At(-2.6f, 0, -4.8f) +
            Daisies({1.7f, 0.8f}, 14, 13).Scale(2).At(2.6f, 0, -4.8f);
    return park;
}

/// Floats over the trough until food is out.
Model Marker() {
    const Mesh arrow =
        Extrude(
            {{-0.13f, 0.3f}, {0.13f, 0.3f}, {0.13f, 0.1f}, {0.26f, 0.1f}, {0, -0.2f}, {-0.26f, 0.1f}, {-0.13f, 0.1f}},
            0.12f, 0.04f)
            .Paint(kSun)
            .Glossy(0.5f);
    Model marker;
    marker.Add("Arrow", arrow.At(0, 0.3f, 0), {0, 0.3f, 0});
    marker.AddLoop("idle", 1.2f).Layer([](float t) {
        const float bounce = std::abs(std::sin(kPi * t / 1.2f));
        return Pose{{"Arrow", {.turn = {0, 300 * t, 0}, .move = {0, 0.25f * bounce, 0}}}};
    });
    return marker;
}

const Recipes kZooPlaces([](Book& book) {
    book.AddPicture("zoo/signs", Signs);
    for (int animal = 0; animal < 9; ++animal)
        book.AddModel("zoo/sign_" + zoo::AllBeasts()[animal].name, [animal] { return PenSign(animal); });
    book.AddModel("zoo/yard", ZooYard);
    book.AddModel("zoo/trough", Trough);
    book.AddModel("zoo/feed",
                  [] {
                      return Trough() + Apple().Scale(0.8f).At(-0.18f, 0.2f, 0.2f) +
                             Banana().Turn(0, 30, 0).At(0.15f, 0.2f, 0.2f) +
                             Carrot().Turn(0, 70, 0).At(0, 0.25f, 0.25f);
                  },
                  {.width = 160, .height = 160, .yaw = 180, .pitch = 25});
    book.AddModel("zoo/marker", Marker);
    book.AddModel("zoo/park", Park);
    book.AddModel("zoo/pen_grass", [] { return Pen(0x8ED860, false); });
    book.AddModel("zoo/pen_sand", [] { return Pen(kSand, false); });
    book.AddModel("zoo/pen_pond", [] { return Pen(0x9BE070, true); });
    book.AddModel("zoo/gate", [] { return Gate().Scale(0.3f); }, {.width = 160, .height = 160, .yaw = 180, .pitch = 5});
    for (const zoo::Beast& beast : zoo::AllBeasts()) {
        const std::string name = "zoo/" + beast.name;
        book.AddModel(name, [&beast] {
            Model model = zoo::Figure(beast);
            zoo::AddBeastClips(model, beast);
            return model;
        });
        // The picture shows the near skin alone.
        book.AddPicture(name, [&beast] {
            Model model = zoo::Figure(beast);
            model.Parts.erase(model.Parts.begin() + model.IndexOf(zoo::kFarSkin));
            return Photo(model.Posed(), {.width = 192, .height = 192, .yaw = 215, .pitch = 8});
        });
    }
});

} // namespace
} // namespace chirpo::art
