// Bedtime: the plush star that goes to its shelf before sleep, and the glass of milk on the bedside table.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

/// A soft star with a sleepy face. Its clip "pulse" breathes while it waits to be put away.
Model StarToy() {
    Sculpt plush(kSun, 0.04f);
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(90.f + 72.f * i);
        plush.Limb({0, 0, 0}, {0.16f * std::cos(angle), 0.16f * std::sin(angle), 0}, 0.07f, 0.035f);
    }
    plush.Ball({0, 0, 0}, {0.09f, 0.09f, 0.06f});
    Mesh star = plush.Build({.triangles = 1400});
    const Mesh eye = Torus(0.018f, 0.006f, 10, 4).Paint(kInk).At(0.04f, 0.015f, -0.078f);
    star += eye.Mirrored() + Ball({0.022f, 0.014f, 0.008f}, 8).Paint(kPink).At(0.07f, -0.02f, -0.074f).Mirrored() +
            Ball({0.014f, 0.008f, 0.006f}, 6).Paint(kCoral).At(0, -0.03f, -0.08f);
    Model toy;
    toy.Add("Star", star.At(0, 0.16f, 0), {});
    toy.AddLoop("rest", 1);
    toy.AddLoop("pulse", 1.2f).Layer([](float t) {
        const float swell = 1 + 0.07f * std::sin(2 * kPi * t / 1.2f);
        return Pose{{"Star", {.turn = {0, 0, 6 * std::sin(2 * kPi * t / 1.2f)}, .scale = {swell, swell, swell}}}};
    });
    return toy;
}

Model MilkGlass() {
    return (Cylinder(0.06f, 0.17f, 0.01f, 16).Paint(kWhite).Glass(0.45f) +
            Cylinder(0.052f, 0.13f, 0.005f, 16).Paint(0xFFFDF6).At(0, 0.01f, 0) +
            Torus(0.052f, 0.008f, 16, 4).Paint(kWhite).At(0, 0.14f, 0))
        .Glossy();
}

const Recipes kBedtime([](Book& book) {
    book.AddModel("bedroom/star_toy", StarToy);
    book.AddModel("bedroom/milk", MilkGlass);
});

} // namespace
} // namespace chirpo::art
