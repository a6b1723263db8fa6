// What the pet is served. Each stands on y = 0 and is about a third of a unit across.

#include "art/recipes/care/foods.h"

namespace chirpo::art {
namespace {

// Makes each food as one mesh from a few simple solids, and registers them under a common prefix.
// Many are built upright or flat about a handy point, then tilted and lifted as a whole in the
// last step, so sizes inside a function refer to the pose before that step. The foods outside the
// unnamed namespaces can be called from other files; the rest are reached through the book.
// Details such as seeds are set by hand to the surface they lie on, so a change to a body's size
// means moving them too.
constexpr Color kDough = 0xEDB063, kChocolate = 0x7A4526;

// The leaf starts at the origin and runs along +x, so turning it swings it about its stalk.
Mesh Leaf(float length) { return Ball({length / 2, length / 12, length / 4}, 8).At(length / 2, 0, 0).Paint(kLeaf); }
Mesh Cherry() { return Ball(0.035f, 10).Paint(kRed).Glossy(); }

} // namespace

Mesh Apple() {
    Sculpt apple(kRed, 0.05f);
    // Two overlapping balls, at x = 0.03 and -0.03, melt into one broad body; the carved ball then
    // leaves the hollow that the stalk rises from.
    apple.Ball({0.03f, 0.14f, 0}, {0.125f, 0.14f, 0.145f}).Mirror();
    apple.Ball({0, 0.31f, 0}, 0.04f).Carve();
    return (apple.Build({.triangles = 500}) + Rod({0, 0.24f, 0}, {-0.02f, 0.34f, 0}, 0.012f).Paint(kInk) +
            Leaf(0.14f).Turn(-50, 0, 25).At(0, 0.29f, 0))
        .Glossy();
}

Mesh Strawberry() {
    Mesh berry = Lathe(Rounded({{0, 0}, {0.06f, 0}, {0.16f, 0.2f}, {0.1f, 0.28f}, {0, 0.28f}}, 0.06f, false), 16)
                     .Gradient(0xE8302F, 0xFF5A55);
    for (int row = 0; row < 4; ++row) {
        const float y = 0.055f + 0.05f * row;
        berry += Ball({0.008f, 0.013f, 0.008f}, 4)
                     .Paint(0xFFE97A)
                     .At(std::min(0.06f + y / 2, 0.146f), y, 0)
                     .Around(8)
                     .Turn(0, 22.f * row, 0);
    }
    return (berry + Leaf(0.14f).Turn(0, 0, 8).At(0, 0.28f, 0).Around(6) +
            Rod({0, 0.28f, 0}, {0.01f, 0.35f, 0}, 0.014f).Paint(kLeaf))
        .Glossy();
}

Mesh Carrot() {
    Mesh carrot = Sweep({{0, 0.26f, 0}, {0, 0.13f, 0}, {0, 0, 0}}, 0.078f, 0.02f, 12).Paint(0xFF8A2A);
    // The rings follow the taper: at y = 0.07 the carrot's radius is about 0.036 and the ring's
    // 0.034, so part of its 0.005 tube shows.
    for (int i = 0; i < 3; ++i)
        carrot += Torus(0.034f + 0.016f * i, 0.005f, 12, 4).Paint(0xE06A14).At(0, 0.07f + 0.07f * i, 0) +
                  Leaf(0.17f).Turn(90, 0, 0).Turn(0, 0, 55.f + 35 * i).At(0, 0.31f, 0);
    return carrot.Turn(0, 0, -48).At(-0.16f, 0.03f, 0);
}

Mesh Banana() {
    const auto arc = [](float t) { return Vec3(0.17f * std::sin(t), 0.24f - 0.17f * std::cos(t), 0); };
    std::vector<Vec3> left, right;
    // Both halves start at the lowest point with a radius of 0.062 and thin out towards their
    // ends. A single sweep from end to end would put the thickest part at one of them.
    for (int i = 0; i <= 6; ++i) left.push_back(arc(-0.2f * i)), right.push_back(arc(0.25f * i));
    return (Sweep(left, 0.062f, 0.03f, 10) + Sweep(right, 0.062f, 0.028f, 10)).Paint(0xFFDB3D) +
           (Rod(arc(1.5f), arc(1.9f), 0.017f) + Ball(0.02f, 6).At(arc(-1.33f))).Paint(kChocolate);
}

Mesh Watermelon() {
    // The minus sign turns the half disc round side down. Each layer inwards is smaller but 0.01
    // deeper, so flesh and rind stand out by 0.005 on both faces instead of sharing a plane.
    const auto half = [](float radius, float depth, Color color) {
        Outline outline;
        for (int i = 0; i <= 14; ++i) outline.push_back(-radius * Vec2(std::cos(kPi * i / 14), std::sin(kPi * i / 14)));
        return Extrude(outline, depth, 0.008f).Paint(color).At(0, depth / 8, 0);
    };
    Mesh slice = half(0.2f, 0.07f, kLeaf) + half(0.18f, 0.08f, 0xEFFFD8) + half(0.162f, 0.09f, 0xFF5566);
    for (int i = -2; i <= 2; ++i)
        slice += Ball({0.009f, 0.017f, 0.006f}, 6).Paint(0x3A2418).At(0, -0.095f, -0.046f).Turn(0, 0, 30.f * i);
    return slice.Glossy(0.4f).Turn(0, 0, 12).At(0, 0.2f, 0);
}

namespace {

Mesh Donut() {
    // The icing has the same ring with a thinner tube, raised by 0.02: it tops the dough at 0.076
    // against 0.062 and stays hidden inside it below.
    Mesh donut = Torus(0.105f, 0.062f, 20, 10).Paint(kDough) +
                 Torus(0.105f, 0.056f, 20, 10).Paint(0xFF7FB5).Glossy().At(0, 0.02f, 0);
    for (int i = 0; i < 14; ++i)
        donut += Rod({-0.012f, 0, 0}, {0.012f, 0, 0}, 0.006f, 4)
                     .Paint(i % 3 ? kBrights[1 + i % 3 * 2 % 3] : kWhite)
                     .Turn(0, 70.f * i, 0)
                     .At(i % 2 ? 0.09f : 0.125f, 0.074f, 0)
                     .Turn(0, 360.f * i / 14, 0);
    return donut.Turn(-62, 0, 0).At(0, 0.16f, 0);
}

Mesh Cupcake() {
    Mesh cake = Cone(0.085f, 0.12f, 0.12f).Paint(kSky) +
                Rod({0.082f, 0.01f, 0}, {0.117f, 0.115f, 0}, 0.011f, 5).Paint(kSky.Lighter(0.4f)).Around(14) +
                Ball({0.135f, 0.05f, 0.135f}).Paint(kChocolate).At(0, 0.135f, 0);
    for (int i = 0; i < 3; ++i)
        cake += Torus(0.082f - 0.03f * i, 0.04f, 14, 6).Paint(0xFFE3F0).At(0, 0.185f + 0.045f * i, 0);
    return cake + Cherry().At(0, 0.335f, 0);
}

Mesh IceCream() {
    const Mesh scoop = Ball(0.085f, 12) + Ball(0.03f, 6).At(0.07f, -0.04f, 0).Around(9);
    return Cone(0.05f, 0.14f, 0.085f, 12).Paint(kDough) + Torus(0.068f, 0.006f, 12, 4).Paint(kWood).At(0, 0.07f, 0) +
           scoop.Paint(0xA5EBC0).At(0, 0.19f, 0) + scoop.Scale(0.88f).Paint(kPink).At(0, 0.295f, 0) +
           Cherry().At(0, 0.385f, 0);
}

Mesh Cheese() {
    Sculpt cheese(0xFFCF3D, 0.008f);
    cheese.Box({0, 0.11f, 0}, {0.34f, 0.22f, 0.2f}, 0.02f);
    // A turned block cuts the box's top off at a slope of 24 degrees, which leaves a wedge.
    cheese.Box({-0.08f, 0.29f, 0}, {0.7f, 0.26f, 0.4f}, 0).Turn(0, 0, 24).Carve();
    for (const Vec4& hole : {Vec4(0.09f, 0.14f, -0.11f, 0.042f), Vec4(0, 0.055f, -0.11f, 0.035f),
                             Vec4(0.12f, 0.04f, -0.11f, 0.026f), Vec4(-0.1f, 0.05f, -0.105f, 0.022f)})
        cheese.Ball(Vec3(hole), hole.w).Carve().Paint(0xF0A41C);
    return cheese.Build({.triangles = 700}).Turn(0, 15, 0);
}

} // namespace

Mesh Fish() {
    const Mesh fin = Extrude(Rounded({{0, 0}, {0.12f, -0.09f}, {0.09f, 0}, {0.12f, 0.09f}}, 0.02f), 0.025f);
    return (Ball({0.15f, 0.105f, 0.06f}).Gradient(0xE6F8FF, 0x2E9BE8) + fin.Paint(kCoral).At(0.11f, 0, 0) +
            fin.Scale(0.6f).Paint(kCoral).At(-0.02f, -0.02f, -0.06f) +
            Ball({0.06f, 0.04f, 0.012f}, 8).Paint(kCoral).At(0.01f, 0.1f, 0) +
            Ball(0.028f, 8).At(-0.08f, 0.025f, -0.035f) + Ball(0.015f, 8).Paint(kBlack).At(-0.085f, 0.027f, -0.055f))
        .Glossy()
        .Turn(0, 0, -12)
        .At(-0.03f, 0.12f, 0);
}

namespace {

Mesh Burger() {
    // The layers are stacked by absolute heights, so a thicker one means raising those above it.
    // The cheese's corners reach 0.184 from the middle and poke out past the meat at 0.155.
    Mesh burger =
        Cylinder(0.145f, 0.055f, 0.025f).Paint(kDough) +
        Cylinder(0.155f, 0.05f, 0.022f).Paint(kChocolate).At(0, 0.055f, 0) +
        Box({0.26f, 0.014f, 0.26f}, 0.005f, 0).Paint(kSun).Turn(0, 40, 0).At(0, 0.11f, 0) +
        Cylinder(0.14f, 0.025f).Paint(kRed).At(0, 0.117f, 0) +
        Ball({0.05f, 0.016f, 0.05f}, 6).Paint(kGrass).At(0.12f, 0.15f, 0).Around(9) +
        Lathe(Rounded({{0, 0.155f}, {0.16f, 0.155f}, {0.13f, 0.27f}, {0, 0.28f}}, 0.07f, false)).Paint(kDough);
    return burger + Ball({0.012f, 0.007f, 0.007f}, 4).Paint(kCream).At(0.1f, 0.258f, 0).Around(8);
}

Mesh Pizza() {
    const Outline wedge = Rounded({{0, -0.17f}, {0.15f, 0.13f}, {-0.15f, 0.13f}}, 0.02f);
    Mesh slice = Extrude(wedge, 0.035f).Paint(0xFFD65A) +
                 Sweep(Curve({{-0.15f, 0.125f, 0}, {0, 0.15f, 0}, {0.15f, 0.125f, 0}}), 0.035f, 0.035f).Paint(kWood);
    for (const Vec2& at : {Vec2(-0.06f, 0.07f), Vec2(0.055f, 0.055f), Vec2(0, -0.05f)})
        slice += Ball({0.034f, 0.034f, 0.01f}, 10).Paint(kRed).At(at.x, at.y, -0.018f) +
                 Leaf(0.035f).Turn(90, 0, 0).At(-at.x / 2, at.y + 0.045f, -0.02f);
    return slice.Turn(25, 0, -15).At(0, 0.17f, 0);
}

const Recipes kFoods([](Book& book) {
    // Pairs an entry's name with the function that makes it; a new food needs a pair here to be
    // found under the prefix.
    const std::pair<const char*, Mesh (*)()> foods[] = {
        {"apple", Apple},     {"strawberry", Strawberry}, {"carrot", Carrot},
        {"banana", Banana},   {"watermelon", Watermelon}, {"donut", Donut},
        {"cupcake", Cupcake}, {"ice_cream", IceCream},    {"cheese", Cheese},
        {"fish", Fish},       {"burger", Burger},         {"pizza", Pizza}};
    for (const auto& [name, make] : foods) book.AddModel(std::string("food/") + name, make);
});

} // namespace
} // namespace chirpo::art
