// The zoo's yard with its gate, and the animal park's pens: wood, rope and lawn from the same toy box as the yard.

#include "art/recipes/care/foods.h"
#include "art/recipes/nature.h"
#include "art/recipes/zoo/beast_clips.h"

namespace chirpo::art {
namespace {

constexpr Color kPath = 0xF0DBA8, kSand = 0xF6D98E, kWater = 0x5FC8F0, kPost = 0xB8773E, kRail = 0xD9964F;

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

Mesh Hut() {
    const Outline gable{{-0.8f, 0}, {0.8f, 0}, {0.8f, 1.1f}, {0, 1.7f}, {-0.8f, 1.1f}};
    const Mesh roof = Box({1.1f, 0.1f, 1.4f}, 0.04f).Turn(0, 0, -37).At(0.42f, 1.42f, 0);
    const Mesh stripes = Box({0.2f, 0.1f, 1.42f}, 0.03f).Row(3, {0.36f, 0, 0}).Turn(0, 0, -37).At(0.42f, 1.5f, 0);
    return Extrude(gable, 1.2f, 0.03f).Paint(kCream) + roof.Mirrored().Paint(kCoral) +
           stripes.Mirrored().Paint(kWhite) + Box({0.8f, 0.5f, 0.05f}, 0.02f).Paint(kSky).At(0, 0.85f, -0.61f) +
           Box({0.9f, 0.08f, 0.2f}, 0.02f).Paint(kWood).At(0, 0.58f, -0.68f);
}

Mesh Rock(int seed, float size) {
    Sculpt rock(0xC9C2D4, size * 0.3f);
    Rng rng(seed);
    rock.Ball({0, size * 0.3f, 0}, {size, size * 0.6f, size * 0.8f});
    for (int i = 0; i < 3; ++i) rock.Ball(rng.InsideSphere() * size * 0.6f + kUp * size * 0.4f, size * 0.5f);
    return rock.Build({.triangles = 260}).Gradient(0xA9A2B8, 0xE4DEEA);
}

Mesh ZooYard() {
    const Mesh path = Extrude(Rounded(BoxOutline({2.4f, 14}), 0.5f), 0.03f, 0).Turn(90, 0, 0).At(0, 0, 3) +
                      Cylinder(2.1f, 0.03f, 0, 36).At(0, 0, 2.4f);
    return LawnAndHills() + path.Paint(kPath) + Gate().At(0, 0, 8.5f) + RailFence(5).At(-7.4f, 0, 8.5f) +
           RailFence(5).At(2.4f, 0, 8.5f) + RailFence(7).Turn(0, 90, 0).At(-3.4f, 0, 7.5f) +
           RailFence(7).Turn(0, 90, 0).At(3.4f, 0, 7.5f) + Hut().Turn(0, 200, 0).At(-3, 0, 10.5f) +
           Tree(1).At(-4.6f, 0, 12) + Tree(4, kGrass).Scale(0.8f).At(4.4f, 0, 11) +
           Tree(2, kPink).Scale(0.7f).At(3.6f, 0, 4.2f) + Bush(3).At(-2.6f, 0, 1.2f) + Bush(5).At(2.5f, 0, 0.4f) +
           Bush(6, kGrass).At(-2.9f, 0, 5.6f) + Rock(1, 0.35f).At(2.1f, 0, 5.8f) +
           FlowerBed({1.2f, 5}, 14, 0, 4).At(-2.4f, 0, 3) + FlowerBed({1.2f, 5}, 14, 0, 8).At(2.4f, 0, 2.6f) +
           FlowerBed({1.4f, 4}, 18, 0, 9).At(-1.9f, 0, -2.2f) + FlowerBed({1.4f, 4}, 18, 0, 11).At(1.9f, 0, -2.4f) +
           Bush(8, kGrass).Scale(0.8f).At(-1.9f, 0, -3.6f) + Bush(9).Scale(0.7f).At(1.8f, 0, -4) +
           Rock(2, 0.28f).At(1.35f, 0, -1.2f);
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

Mesh Park() {
    const Mesh paths = Box({1, 0.03f, 12}, 0, 0).Row(2, {3, 0, 0}).At(0, 0, 3) +
                       Box({10, 0.03f, 0.8f}, 0, 0).Row(3, {0, 0, 3.1f}).At(0, 0, 1.5f);
    return LawnAndHills() + paths.Paint(kPath) + Tree(1).At(-5.6f, 0, 9) + Tree(2, kPink).Scale(0.8f).At(5.4f, 0, 8) +
           Tree(5, kGrass).Scale(0.7f).At(-5.2f, 0, 2) + Bush(2).At(5, 0, 1.5f) + Bush(7).At(5.3f, 0, 4.6f) +
           Gate().Scale(0.8f).At(0, 0, 10.5f) + FlowerBed({9, 1.4f}, 18, 0, 12).At(0, 0, -2.6f) +
           Bush(10).Scale(0.8f).At(-3.6f, 0, -2.4f) + Bush(11, kGrass).Scale(0.7f).At(3.5f, 0, -2.5f) +
           Rock(4, 0.3f).At(-1.5f, 0, -2.9f) + Rock(5, 0.22f).At(1.7f, 0, -3);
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
