// The birthday meadow of the first screens.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// Depth is built up along z: the bushes at 4.3 and 4.4 stand before the fence at 5, and the trees
// at 7 and 8.5 rise behind it.
Model Meadow() {
    return LawnAndHills() + FlowerBed({4.5f, 7}, 44, 1.1f, 3) + PicketFence(7).At(0, 0, 5) + Tree(1).At(-2.9f, 0, 7) +
           Tree(2, kGrass).Scale(0.9f).At(3.1f, 0, 8.5f) + Bush(3).At(-1.5f, 0, 4.4f) + Bush(4).At(2.1f, 0, 4.3f);
}

Model Clouds() {
    return Cloud(1).At(-5.5f, 5.6f, 30) + Cloud(2).Scale(1.2f).At(3.5f, 7.2f, 32) + Cloud(3).At(-3, 10.5f, 30);
}

Mesh Tier(float radius, float height, Color sponge) {
    Sculpt icing(kWhite, 0.03f);
    icing.Ring({0, height - 0.02f, 0}, radius - 0.04f, 0.06f);
    icing.Ball({0, height, 0}, {radius - 0.03f, 0.045f, radius - 0.03f});
    // Drips of icing run down from the edge, 0.16 long for even numbers and 0.09 for odd. The
    // count must stay even, or two long ones would meet where the ring closes.
    for (int i = 0; i < 14; ++i) {
        const Vec3 edge = AngleAxis(360.f * i / 14, kUp) * kRight * (radius - 0.015f) + kUp * height;
        icing.Limb(edge - kUp * 0.03f, edge - kUp * (i % 2 ? 0.09f : 0.16f), 0.035f, 0.04f);
    }
    // The cherries are counted by the radius to keep their spacing alike: 0.64 * 18 = 11.52 gives
    // 12, and 0.42 * 18 = 7.56 gives 8.
    return Cylinder(radius, height, 0.03f, 28).Paint(sponge) +
           icing.Build({.triangles = 1400, .cell = 0.016f, .occlusion = 0.2f}).Glossy() +
           Ball(0.05f, 10).Paint(kRed).Glossy().At(radius - 0.09f, height + 0.07f, 0).Around(RoundToInt(radius * 18));
}

Model Cake() {
    // The lower sponge ends at 0.07 + 0.42 = 0.49 and its icing at 0.535, so the upper tier, set
    // at 0.52, sinks a little into the icing and no gap shows.
    Model cake = Cylinder(0.8f, 0.07f, 0.03f, 32).Paint(kSky).Glossy() + Tier(0.64f, 0.42f, kPink).At(0, 0.07f, 0) +
                 Tier(0.42f, 0.36f, kSun).At(0, 0.52f, 0);
    Clip& flicker = cake.AddLoop("idle", 1);
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot(0.16f * (i - 1), 0.9f, i == 1 ? 0.06f : 0), wick = foot + kUp * 0.31f;
        const std::string name = "Flame" + std::to_string(i);
        // The candle itself does not move, so it joins the root part, which exists because the
        // cake was made from a mesh. Its foot at 0.9 lies inside the upper icing, between 0.88 and
        // 0.925.
        cake.Parts[0].mesh += Cylinder(0.028f, 0.3f, 0.008f, 8).Paint(kBrights[2 + i]).At(foot);
        cake.Add(name,
                 Sweep({wick + kUp * 0.04f, wick + kUp * 0.13f}, 0.04f, 0.008f).Gradient(0xFFF2A0, 0xFF8A2A).Unlit(),
                 wick);
        // In the loop's one second the flame sways once and stretches three times, both whole
        // numbers, so the end meets the start. Adding `i` to the phase keeps the three flames out
        // of step. `name` is copied because the layer outlives this pass of the loop.
        flicker.Layer([name, i](float t) {
            return Pose{{name,
                         {.turn = {0, 0, 8 * std::sin(2 * kPi * t + i)},
                          .scale = {1, 1 + 0.12f * std::sin(6 * kPi * t + 2 * i), 1}}}};
        });
    }
    return cake;
}

Model Balloons() {
    Model bunch = Box(Vec3(0.3f)).Paint(kGrape).At(0, 0.15f, 0) +
                  Box({0.06f, 0.31f, 0.31f}, 0.01f).Paint(kSun).At(0, 0.15f, 0).Around(4);
    Clip& drift = bunch.AddLoop("idle", 4);
    for (int i = 0; i < 3; ++i) {
        // The knot is on the lid of the box and the ends stand 120 degrees apart, at heights of
        // 1.45, 1.65 and 1.85, so the balloons clear one another.
        const Vec3 knot(0, 0.3f, 0), end = AngleAxis(120.f * i, kUp) * Vec3(0.24f, 1.45f + 0.2f * i, 0);
        const Mesh balloon =
            Ball({0.22f, 0.27f, 0.22f}, 20).At(0, 0.28f, 0) + Cone(0.035f, 0.05f, 0.01f, 6).At(0, -0.02f, 0);
        const std::string name = "Balloon" + std::to_string(i);
        // Balloon and string are one part that turns about the knot, so the string stays tied to
        // the box and cannot part from the balloon. Whole division picks colours 0, 1 and 3.
        bunch.Add(name, (balloon.Paint(kBrights[i * 3 / 2]).At(end) + Rod(knot, end, 0.005f, 4)).Glossy(), knot);
        drift.Layer([name, i](float t) { return Pose{{name, {.turn = {0, 0, 3 * std::sin(kPi * t / 2 + i)}}}}; });
    }
    return bunch;
}

const Recipes kWelcome([](Book& book) {
    book.AddModel("welcome/meadow", Meadow);
    book.AddModel("welcome/clouds", Clouds);
    book.AddModel("welcome/cake", Cake);
    book.AddModel("welcome/balloons", Balloons);
    // The fourth bar of the plucked line is split over two literals; the space before the first
    // closing quote keeps its notes apart.
    book.AddTune(
        "welcome/tune",
        {.beatsPerMinute = 112,
         .lines = {
             {Instrument::Marimba,
              "E5 G5 C6 G5 A5 - G5 . | F5 A5 G5 E5 D5 - . . | D5 F5 B5 F5 A5 - G5 . | G5 F5 E5 D5 E5 - . . |"
              "E5 G5 C6 G5 A5 - C6 . | D6 C6 A5 F5 A5 - . . | G5 E5 G5 C6 B5 G5 D6 B5 | C6 - G5 - C6 - . ."},
             {Instrument::Pizzicato,
              "C3 . E4+G4 . G2 . E4+G4 . | F3 . F4+A4 . G3 . D4+G4 . | G2 . D4+F4 . D3 . D4+F4 . | G2 . D4+G4 . C3 . "
              "E4+G4 . |"
              "C3 . E4+G4 . A2 . E4+A4 . | F3 . F4+A4 . D3 . F4+A4 . | C3 . E4+G4 . G2 . D4+G4 . | C3 . G2 . C3 . . .",
              0.7f},
             {Instrument::Drums, ". A#4", 0.4f}}});
});

} // namespace
} // namespace chirpo::art
