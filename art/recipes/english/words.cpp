// Word study: a model for each word of the list, about 2 across and standing on y = 0, facing -z; the street that the
// pet travels along, its skateboard and the lesson's pictures.

#include "art/recipes/care/foods.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kDark = 0x3A2A22;

// `width` is the distance between the eyes' centres and `y` their height; the mirrored copy makes
// the second eye. The mouth hangs 0.14 below them at its ends and 0.2 in the middle, which makes
// the smile. The caller picks `z` to lie on the surface of the head.
Mesh Face(float width, float y, float z) {
    return Ball(0.07f, 8).Paint(kDark).Glossy().At(width / 2, y, z).Mirrored() +
           Sweep({{-0.12f, y - 0.14f, z}, {0, y - 0.2f, z - 0.01f}, {0.12f, y - 0.14f, z}}, 0.025f, 0.025f, 6)
               .Paint(kDark);
}

// The face is set for a ball of radius 0.7: an eye is 0.2 aside, 0.1 up and 0.66 forward of the
// centre, about 0.7 away. A new radius needs new face and cheek positions.
Mesh Sun() {
    Mesh sun = Ball(0.7f, 24).Paint(kSun).At(0, 1.1f, 0);
    // Ten rays at 36 degrees close the circle. A cone is laid along +x, pushed out to 0.82 and
    // spun while the centre is still the origin; lifting it to 1.1 before the spin would swing it
    // round the ground instead.
    for (int i = 0; i < 10; ++i)
        sun +=
            Cone(0.16f, 0.4f, 0, 8).Turn(0, 0, -90).At(0.82f, 0, 0).Turn(0, 0, 36.f * i).Paint(0xFFA928).At(0, 1.1f, 0);
    return sun + Face(0.4f, 1.2f, -0.66f) + Ball(0.12f, 8).Paint(kPink).At(0.36f, 0.95f, -0.6f).Mirrored();
}

// The profile goes up the outside, over the lip and down the inside to a floor at 0.08, so the cup
// is hollow. At the drink's height of 0.78 the inner wall is about 0.43 from the axis, which is
// the radius of the drink. Scaling last keeps the foot on the ground.
Mesh Cup() {
    const Mesh cup = Lathe({{0.42f, 0}, {0.5f, 0.9f}, {0.44f, 0.9f}, {0.37f, 0.08f}, {0, 0.08f}}, 28).Paint(kSky);
    const Mesh handle = Torus(0.25f, 0.07f, 16, 8).Turn(90, 0, 0).At(0.54f, 0.48f, 0).Paint(kSky);
    return (cup + handle + Cylinder(0.43f, 0.02f, 0, 28).Paint(0x8A5A3A).At(0, 0.78f, 0)).Scale(1.5f).Glossy();
}

Mesh Hat() {
    return Lathe({{1.0f, 0}, {1.0f, 0.06f}, {0.5f, 0.12f}, {0.48f, 0.9f}, {0, 0.95f}}, 32).Paint(kCoral) +
           Cylinder(0.5f, 0.18f, 0.02f, 32).Paint(kSun).At(0, 0.14f, 0);
}

// The cylinders are built upright, so a quarter turn about x lays the axle along z.
Mesh Wheel() {
    return Cylinder(0.26f, 0.18f, 0.04f, 16).Turn(90, 0, 0).Paint(kDark) +
           Cylinder(0.12f, 0.2f, 0.02f, 12).Turn(90, 0, 0).Paint(0xD8D8D8);
}

// Shown side on, so only the side towards -z has windows and wheels.
Mesh Bus() {
    Mesh bus = Box({2.2f, 1.1f, 0.9f}, 0.14f, 2).Paint(kSun).At(0, 0.85f, 0);
    for (int i = 0; i < 4; ++i)
        bus += Box({0.36f, 0.32f, 0.04f}, 0.05f).Paint(0xBFE8FF).Glossy().At(-0.75f + 0.5f * i, 1.05f, -0.46f);
    // The stripe is 0.04 longer and deeper than the body, so it stands out by 0.02 instead of
    // sharing its surface.
    bus += Box({2.24f, 0.1f, 0.94f}, 0.03f).Paint(kCoral).At(0, 0.6f, 0);
    return bus + Wheel().At(-0.65f, 0.26f, -0.42f) + Wheel().At(0.65f, 0.26f, -0.42f);
}

// The egg reaches down to y = 0.3, inside its cup. At the rim, 0.52, it is about 0.34 in radius,
// the same as the cup's inner edge, so that no gap shows.
Mesh Egg() {
    return Ball({0.45f, 0.62f, 0.45f}, 24).Paint(0xFFF3DC).Glossy(0.3f).At(0, 0.92f, 0) +
           Lathe({{0.42f, 0}, {0.3f, 0.1f}, {0.2f, 0.3f}, {0.42f, 0.5f}, {0.34f, 0.52f}, {0, 0.4f}}, 24).Paint(kGrape);
}

Mesh Bed() {
    return Box({2, 0.3f, 1.1f}, 0.06f).Paint(kWood).At(0, 0.35f, 0) +
           Box({1.9f, 0.22f, 1}, 0.1f).Paint(kCream).At(0, 0.6f, 0) +
           Box({0.1f, 1.1f, 1.1f}, 0.04f).Paint(kWood.Darker(0.1f)).At(-1, 0.55f, 0) +
           Box({0.55f, 0.18f, 0.7f}, 0.08f).Paint(kWhite).At(-0.65f, 0.78f, 0) +
           Box({1.2f, 0.08f, 1.04f}, 0.04f).Paint(kPink).At(0.3f, 0.73f, 0);
}

Mesh Car() {
    const Mesh body =
        Box({1.9f, 0.55f, 0.95f}, 0.18f, 2).Paint(kCoral).At(0, 0.6f, 0) +
        Box({1.05f, 0.5f, 0.85f}, 0.16f, 2).Paint(kCoral).At(-0.1f, 1.05f, 0) +
        Box({0.4f, 0.32f, 0.04f}, 0.06f).Paint(0xBFE8FF).Glossy().Row(2, {0.5f, 0, 0}).At(-0.35f, 1.07f, -0.43f);
    // The wheels join after the gloss is set, so they keep their own finish.
    return body.Glossy(0.6f) + Wheel().At(-0.6f, 0.28f, -0.45f) + Wheel().At(0.6f, 0.28f, -0.45f);
}

Mesh Key() {
    return (Torus(0.38f, 0.12f, 20, 8).Turn(90, 0, 0).At(-0.6f, 0.6f, 0) +
            Rod({-0.25f, 0.6f, 0}, {0.85f, 0.6f, 0}, 0.1f) +
            Box({0.12f, 0.3f, 0.12f}, 0.03f).Row(2, {0.24f, 0, 0}).At(0.5f, 0.42f, 0))
        .Paint(kSun)
        .Glossy();
}

// A quarter turn brings the side of the fish round to the viewer.
Mesh Fish2() { return Fish().Scale(5).Turn(0, 90, 0); }

// Body, head and wings are sculpted into one mesh. The bill and eyes are joined after Build, so
// they stay separate shapes and don't count towards its 900 triangles.
Mesh Duck() {
    Sculpt duck(0xFFD23B, 0.1f);
    duck.Ball({0, 0.45f, 0.1f}, {0.6f, 0.42f, 0.7f});
    duck.Ball({0, 1.05f, -0.3f}, 0.38f);
    duck.Ball({0.4f, 0.55f, 0.1f}, {0.1f, 0.24f, 0.4f}).Paint(0xF5B21F).Mirror();
    return duck.Build({.triangles = 900}).Glossy() +
           Ball({0.22f, 0.09f, 0.2f}, 10).Paint(0xFF7A2A).At(0, 0.98f, -0.66f) +
           Ball(0.07f, 8).Paint(kDark).Glossy().At(0.16f, 1.14f, -0.6f).Mirrored();
}

// Cylinders stand on their foot, so the upper tier at 0.55 starts where the lower one ends. The
// cherry's lowest point is 0.96, slightly sunk into the top at 1.0. The ten dabs ring the ledge
// between the tiers' radii, 0.55 and 0.85.
Mesh Cake() {
    return Cylinder(0.85f, 0.55f, 0.06f, 32).Paint(kPink) +
           Cylinder(0.88f, 0.08f, 0.03f, 32).Paint(kCream).At(0, 0.5f, 0) +
           Cylinder(0.55f, 0.45f, 0.05f, 32).Paint(0xFFE9B8).At(0, 0.55f, 0) +
           Ball(0.16f, 12).Paint(kRed).Glossy().At(0, 1.12f, 0) +
           Ball(0.09f, 8).Paint(kCream).At(0.7f, 0.58f, 0).Around(10);
}

Mesh BallToy() {
    return Ball(0.8f, 24)
        .Paint([](Vec3 p) { return std::fmod(std::atan2(p.z, p.x) + 7 * kPi, kPi / 2) < kPi / 4 ? kCoral : kWhite; })
        .Glossy()
        .At(0, 0.8f, 0);
}

Mesh StarShape() {
    return Extrude(Rounded(StarOutline(0.95f, 5, 0.48f), 0.1f), 0.35f, 0.1f).Paint(kSun).Glossy().At(0, 1, 0);
}

Mesh Kite() {
    // Painted before the lift, as the panels change colour where x and y cross zero in the kite's
    // own space.
    const Mesh kite = Extrude({{0, 0.9f}, {0.6f, 0.15f}, {0, -0.7f}, {-0.6f, 0.15f}}, 0.06f, 0.02f).Paint([](Vec3 p) {
        return p.x * p.y > 0 ? kGrape : kSky;
    });
    Mesh tail = Sweep(Curve({{0, -0.7f, 0}, {0.2f, -1.0f, 0}, {-0.1f, -1.3f, 0}, {0.15f, -1.6f, 0}}), 0.02f, 0.02f, 6)
                    .Paint(kInk);
    for (int i = 0; i < 3; ++i)
        tail += Ball({0.1f, 0.06f, 0.03f}, 8).Paint(kBrights[i]).At(0.05f, -0.95f - 0.25f * i, 0);
    // The tail ends at -1.6, so a lift of 1.75 keeps it just clear of the ground.
    return (kite + tail).At(0, 1.75f, 0);
}

Mesh Moon() {
    // The outer edge is the left half of a circle, from top to bottom; the inner edge is flatter
    // and is walked back from bottom to top, so that the outline never crosses itself. Halfway,
    // the edges are at x = -0.85 and -0.55, which makes the moon 0.3 thick there.
    const Outline crescent = [] {
        Outline points;
        for (int i = 0; i <= 24; ++i) {
            const float a = Radians(90 + 180.f * i / 24);
            points.push_back(Vec2(std::cos(a), std::sin(a)) * 0.85f);
        }
        for (int i = 24; i >= 0; --i) {
            const float a = Radians(90 + 180.f * i / 24);
            points.push_back(Vec2(std::cos(a) * 0.45f - 0.1f, std::sin(a) * 0.78f));
        }
        return points;
    }();
    return Extrude(crescent, 0.3f, 0.08f).Paint(0xFFE77A).Glossy(0.4f).At(0.2f, 1, 0);
}

Mesh Boat() {
    const Mesh hull = Extrude({{-1, 0.5f}, {1, 0.5f}, {0.7f, 0}, {-0.7f, 0}}, 0.8f, 0.06f).Paint(kCoral);
    const Mesh sail = Extrude({{0, 0}, {0.7f, 0}, {0, 1.2f}}, 0.04f, 0.01f).Paint(kWhite).At(0.05f, 0.62f, 0);
    return hull + sail + Rod({0, 0.5f, 0}, {0, 1.9f, 0}, 0.05f).Paint(kWood) +
           Box({2.2f, 0.06f, 0.9f}, 0.02f).Paint(kSky).At(0, 0.03f, 0);
}

Mesh BigApple() { return Apple().Scale(5); }

Mesh House() {
    const Mesh walls = Box({1.6f, 1.2f, 1.2f}, 0.05f).Paint(kCream).At(0, 0.6f, 0);
    const Mesh roof = Extrude({{-1, 0}, {1, 0}, {0, 0.8f}}, 1.4f, 0.05f).Paint(kRed).At(0, 1.2f, 0);
    // The wall's front is at z = -0.6, so a door 0.05 thick centred on -0.61 shows in front of it
    // while its back is buried. The window does the same.
    const Mesh door = Box({0.4f, 0.65f, 0.05f}, 0.05f).Paint(kWood).At(-0.3f, 0.33f, -0.61f);
    const Mesh window = Box({0.38f, 0.38f, 0.05f}, 0.04f).Paint(0xBFE8FF).Glossy().At(0.35f, 0.7f, -0.61f);
    return walls + roof + door + window + Box({0.22f, 0.5f, 0.22f}).Paint(kWood.Darker(0.2f)).At(0.5f, 1.7f, 0.2f);
}

Mesh Bread() {
    Sculpt loaf(0xE3A24F, 0.1f);
    loaf.Box({0, 0.4f, 0}, {1.6f, 0.7f, 0.9f}, 0.3f);
    loaf.Ball({0, 0.8f, 0}, {0.8f, 0.3f, 0.45f});
    for (int i = 0; i < 3; ++i)
        loaf.Box({-0.5f + 0.5f * i, 1.05f, 0}, {0.06f, 0.2f, 0.7f}, 0.03f).Paint(0xF5D59A).Dab();
    return loaf.Build({.triangles = 900});
}

Mesh TreeWord() { return Tree(12).Scale(0.75f); }

/// A sunny street: lawn and hills, a grey road with dashes, a kerb, trees and a fence.
Model Street() {
    Mesh street = LawnAndHills().Scale(1.5f).At(0, 0, 4);
    street += Box({30, 0.04f, 1.6f}, 0.01f).Paint(0x9AA0A8).At(0, 0.01f, 0);
    // Fifteen dashes, 0.7 long with gaps of 0.9, lie on the road's top at y = 0.03.
    for (int i = -7; i <= 7; ++i) street += Box({0.7f, 0.02f, 0.1f}, 0).Paint(kWhite).At(1.6f * i, 0.04f, 0);
    street += Box({30, 0.12f, 0.2f}, 0.03f).Paint(0xE7E0D2).At(0, 0.06f, -0.9f);
    street += PicketFence(30).At(0, 0, 3.5f) + Tree(21).At(-5, 0, 5) + Tree(22, kGrass).At(5.2f, 0, 6) +
              Bush(23).At(-3.2f, 0, 2.6f) + Bush(24).At(3.4f, 0, 2.8f) +
              FlowerBed({12, 2}, 30, 2.5f, 13).At(0, 0, 1.8f);
    // The stand that the word's thing shows on.
    street += Cylinder(1.3f, 0.35f, 0.08f, 40).Paint(kSky).At(0, 0, 2.1f) +
              Cylinder(1.2f, 0.06f, 0.02f, 40).Paint(0xCDEEFF).At(0, 0.35f, 2.1f);
    // The stand's top is at 0.35 + 0.06 = 0.41; a thing placed on it needs that height.
    return street;
}

// The wheels' radius equals their height, 0.08, so they touch the ground, and their tops reach
// slightly into the deck. Mirroring turns the front and back wheel at one end into four.
Mesh Skateboard() {
    return Box({1.1f, 0.07f, 0.36f}, 0.03f, 2).Paint(kGrape).At(0, 0.18f, 0) +
           (Cylinder(0.08f, 0.06f, 0.02f, 10).Turn(90, 0, 0).Paint(kSun).At(0.35f, 0.08f, -0.16f).Mirrored() +
            Cylinder(0.08f, 0.06f, 0.02f, 10).Turn(90, 0, 0).Paint(kSun).At(0.35f, 0.08f, 0.16f).Mirrored());
}

const Recipes kWords([](Book& book) {
    const std::vector<std::pair<const char*, Mesh (*)()>> words{
        {"sun", Sun},   {"cup", Cup},      {"hat", Hat},        {"bus", Bus},        {"egg", Egg},
        {"bed", Bed},   {"car", Car},      {"key", Key},        {"fish", Fish2},     {"duck", Duck},
        {"cake", Cake}, {"ball", BallToy}, {"tree", TreeWord},  {"star", StarShape}, {"kite", Kite},
        {"moon", Moon}, {"boat", Boat},    {"apple", BigApple}, {"house", House},    {"bread", Bread}};
    // The book is given functions, so no mesh is built while registering. `make` is captured by
    // copy because the list is gone once this lambda returns. The word becomes part of the name:
    // "sun" is found as "WordObj/sun".
    for (const auto& [word, make] : words)
        book.AddModel(std::string("WordObj/") + word, [make] { return Model(make()); });
    book.AddModel("english/street", Street);
    book.AddModel("english/skateboard", [] { return Model(Skateboard()); });
});

} // namespace
} // namespace chirpo::art
