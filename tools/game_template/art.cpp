// Pop the balloon: the meadow, the balloon, its pop and the tune.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

/// Roughly the distance to an ellipse's edge, which is all that painting needs.
Figure Oval(Vec2 radii) {
    // Dividing by the radii makes the edge a unit circle, and the smaller radius turns the result
    // back into a length, negative inside. With radii 0.54 and 0.62, the point (0, 1.24) gives (2
    // - 1) * 0.54 = 0.54, a little under the true 0.62.
    return {[radii](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); }};
}

Picture Balloon() {
    Picture balloon(256, 256);
    const Figure body = Oval({0.54f, 0.62f}).At(0, 0.18f);
    // Painted from back to front: the body reaches down to 0.18 - 0.62 = -0.44, so it covers the
    // knot's tip at -0.4 and hides the join.
    balloon.Fill(Stroke({{0, -0.45f}, {0.08f, -0.7f}, {-0.04f, -0.95f}}, 0.03f), kInk);
    balloon.Fill(Polygon({{-0.1f, -0.5f}, {0.1f, -0.5f}, {0, -0.4f}}), kCoral.Darker(0.2f));
    balloon.Fill(body, kCoral.Lighter(0.15f), kCoral.Darker(0.2f));
    return balloon.Fill(Oval({0.08f, 0.12f}).At(-0.22f, 0.45f), kWhite.WithAlpha(0.7f));
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kSky.Lighter(0.3f), kSky);
    tile.Fill(Disc(1.1f).At(0, -1.55f), kGrass.Lighter(0.1f), kGrass.Darker(0.15f));
    return tile.Stamp(Balloon(), {0.05f, 0.1f}, 1.5f);
}

Mesh Meadow() {
    Mesh meadow = Ground({40, 30}).Paint(kGrass);
    for (const Vec3& at : {Vec3{-4.2f, 0, 3}, {4.6f, 0, 4}, {-1.5f, 0, 8}, {2.5f, 0, 10}})
        meadow += Ball({1.3f, 1, 1.1f}).Paint(kGrass.Darker(0.1f)).At(at);
    return meadow;
}

} // namespace

// scene.cpp asks for these by the same strings, so a name changes in both.
const Recipes kTemplateGame([](Book& book) {
    book.AddPicture("template_game/tile", Tile);
    book.AddPicture("template_game/balloon", Balloon);
    book.AddModel("template_game/meadow", Meadow);
    book.AddSound("template_game/pop", [] { return Hiss({.hz = {3000, 900}, .seconds = 0.12f}).Quieter(0.5f); });
    book.AddTune("template_game/tune",
                 {.beatsPerMinute = 100,
                  .lines = {{Instrument::Kalimba, "C5 E5 G5 E5 | D5 F5 A5 F5 | E5 G5 C6 G5 | D5 - C5 - |"}}});
});

} // namespace chirpo::art
