// What stands beside the race tracks: a ground and a few props for each of the four places.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

Mesh Field(Color a, Color b, float bumps) {
    return Ground({420, 420}, 42, 42).Paint([=](Vec3 p) { return Lerp(a, b, 0.5f + 0.5f * Noise(p / bumps)); });
}

Model MeadowGround() { return Field(0x7CC84B, 0x5FAE3C, 18); }
Model BeachGround() {
    return Field(0xF2DDA0, 0xE8C97E, 14) + Ground({420, 160}, 30, 10).Paint(0x4FC0E8).Glossy(0.6f).At(0, 0.08f, 260);
}
Model SnowGround() { return Field(0xF4F8FF, 0xD8E4F4, 16); }
Model TownGround() { return Field(0x4A5468, 0x3C4458, 10); }

Model Tree() {
    return Cylinder(0.35f, 2.2f, 0.05f, 8).Paint(kWood) + Ball({1.7f, 1.5f, 1.7f}, 12).At(0, 3.2f, 0).Paint(kLeaf) +
           Ball({1.1f, 1.0f, 1.1f}, 10).At(0.7f, 4.2f, 0.3f).Paint(0x62C250);
}
Model Palm() {
    Mesh palm = Sweep({{0, 0, 0}, {0.4f, 2, 0}, {1.1f, 4.2f, 0}}, 0.3f, 0.2f, 8).Paint(0xB88A5A);
    const Mesh leaf = Ball({1.6f, 0.18f, 0.5f}, 8).At(1.4f, 0, 0).Turn(0, 0, -20).Paint(0x4FB043);
    palm += leaf.Around(6).At(1.1f, 4.3f, 0);
    return palm;
}
Model Pine() {
    return Cylinder(0.3f, 1, 0.05f, 8).Paint(kWood) + Cone(1.8f, 2.6f, 0, 10).At(0, 1, 0).Paint(0x2F8A50) +
           Cone(1.4f, 2.2f, 0, 10).At(0, 2.4f, 0).Paint(0x3A9A5C) +
           Cone(1.5f, 0.5f, 0.9f, 10).At(0, 2.4f, 0).Paint(0xFFFFFF) +
           Cone(0.9f, 1.6f, 0, 10).At(0, 3.7f, 0).Paint(0x44A866);
}
Model Snowman() {
    return Ball(0.9f, 14).At(0, 0.8f, 0).Paint(0xFFFFFF) + Ball(0.6f, 12).At(0, 2, 0).Paint(0xFFFFFF) +
           Cone(0.1f, 0.5f, 0, 8).Turn(-90, 0, 0).At(0, 2, -0.55f).Paint(0xFF8A2A) +
           Cylinder(0.45f, 0.5f, 0.02f, 12).At(0, 2.5f, 0).Paint(0x3A3A44) +
           Torus(0.5f, 0.12f, 14, 6).At(0, 1.5f, 0).Paint(kCoral);
}
Model House() {
    const Mesh walls = Box({5, 4, 5}, 0.15f).At(0, 2, 0).Paint(0xFFE7B0);
    const Mesh roof = Extrude({{-3, 0}, {3, 0}, {0, 2.2f}}, 5.4f, 0.1f).At(0, 4, 0).Paint(kCoral);
    Mesh windows;
    for (float x : {-1.3f, 1.3f}) windows += Box({1, 1, 0.1f}, 0.05f).At(x, 2.4f, -2.52f).Paint(0xFFE066).Unlit();
    return walls + roof + windows + Box({1, 1.8f, 0.1f}, 0.05f).At(0, 0.9f, -2.52f).Paint(0x8A5A3A);
}
Model Lamp() {
    return Cylinder(0.12f, 4.5f, 0.03f, 8).Paint(0x3A3A44) + Ball(0.45f, 10).At(0, 4.7f, 0).Paint(0xFFF0A0).Unlit();
}
Model Cloud() {
    return (Ball({4, 2, 3}, 12) + Ball({3, 1.8f, 2.5f}, 12).At(3, 0.5f, 0) + Ball({3, 1.6f, 2.4f}, 12).At(-3, 0.2f, 0))
        .Paint(0xFFFFFF)
        .Unlit();
}
Model Star() { return Extrude(StarOutline(0.8f), 0.3f, 0.05f).Paint(0xFFF4B0).Unlit(); }

const Recipes kRacingScenery([](Book& book) {
    book.AddModel("racing/ground_meadow", MeadowGround);
    book.AddModel("racing/ground_beach", BeachGround);
    book.AddModel("racing/ground_snow", SnowGround);
    book.AddModel("racing/ground_town", TownGround);
    book.AddModel("racing/tree", Tree);
    book.AddModel("racing/palm", Palm);
    book.AddModel("racing/pine", Pine);
    book.AddModel("racing/snowman", Snowman);
    book.AddModel("racing/house", House);
    book.AddModel("racing/lamp", Lamp);
    book.AddModel("racing/cloud", Cloud);
    book.AddModel("racing/star", Star);
});

} // namespace
} // namespace chirpo::art
