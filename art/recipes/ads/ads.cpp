// The reward box of the yard, and the scenery of an advertised pet.

#include "art/baker/book.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

Picture Rays() {
    return Picture(512, 512).Paint([](Vec2 at) {
        const float out = glm::length(at);
        // Twelve rays. Multiplying the sine by the distance keeps the soft edge as wide near the
        // centre as far out: close to an edge the product is about 12 times the arc length.
        const float ray = SmoothStep(-0.03f, 0.03f, std::sin(std::atan2(at.y, at.x) * 12) * out);
        return kWhite.WithAlpha(std::max(0.42f * ray * SmoothStep(1, 0.3f, out), 0.7f * SmoothStep(0.5f, 0.05f, out)));
    });
}

Picture Hill() { return Picture(720, 540).Fill(Disc(5).At(0, -4.02f), kCream, Color(0xFFD280)); }

// The first ribbon is turned a quarter, so its length in z runs along x, and it fits only a box
// whose x and z sizes are equal. The ribbons stand 0.006 and 0.007 above the top, so that their
// faces do not coincide where they cross.
Mesh Ribboned(Vec3 size, Color paper) {
    return Box(size, 0.035f, 2).Paint(paper).Glossy() +
           Box({0.09f, size.y + 0.012f, size.z + 0.014f}, 0.03f).Paint(kSun).Glossy().Turn(0, 90, 0) +
           Box({0.09f, size.y + 0.014f, size.z + 0.014f}, 0.03f).Paint(kSun).Glossy();
}

Model RewardBox() {
    const Mesh playSign = Cylinder(0.135f, 0.03f, 0.012f, 24).Paint(kWhite).Turn(-90, 0, 0) +
                          Extrude(Rounded({{-0.055f, -0.085f}, {0.095f, 0}, {-0.055f, 0.085f}}, 0.02f), 0.03f)
                              .Paint(kCoral)
                              .At(0, 0, -0.035f);
    const Mesh bow = Torus(0.07f, 0.028f, 16).Scale({1.25f, 1.8f, 0.8f}).Turn(90, 0, 0).At(0.1f, 0, 0).Turn(0, 0, 28);
    const Mesh coin = Cylinder(0.075f, 0.025f, 0.01f, 14).Paint(kSun).Glossy();

    Model box;
    box.Add("Box", Ribboned({0.44f, 0.38f, 0.44f}, kGrape).At(0, 0.19f, 0) + playSign.Glossy().At(0, 0.18f, -0.225f) +
                       coin.Turn(-55, 20, 0).At(0.1f, 0.38f, -0.08f).Mirrored());
    // The lid turns about the top back edge of the box, at half its depth of 0.44, and hangs from
    // "Box" so that it follows the hop.
    box.Add("Lid",
            Ribboned({0.5f, 0.12f, 0.5f}, kPink).At(0, 0.41f, 0) +
                (bow.Mirrored() + Ball(0.05f, 12)).Paint(kSun).Glossy().At(0, 0.5f, 0),
            {0, 0.38f, 0.22f}, "Box");
    // The squashes widen as they flatten, so the bulk stays nearly the same: 1.1 * 1.1 * 0.84 is
    // about 1.02.
    box.AddLoop("idle", 2.6f)
        .Key(1.2f, {})
        .Key(1.4f, {{"Box", {.scale = {1.1f, 0.84f, 1.1f}}}})
        .Key(1.62f,
             {{"Box", {.turn = {0, 0, 6}, .move = {0, 0.14f, 0}, .scale = {0.95f, 1.08f, 0.95f}}},
              {"Lid", {.turn = {24, 0, 0}, .move = {0, 0.05f, 0}}}},
             Ease::OutQuad)
        .Key(1.84f, {{"Box", {.scale = {1.07f, 0.9f, 1.07f}}}, {"Lid", {.turn = {10, 0, 0}}}}, Ease::InQuad)
        .Key(2.1f, {}, Ease::OutBack);
    return box;
}

const Recipes kAds([](Book& book) {
    book.AddPicture("ads/rays", Rays);
    book.AddPicture("ads/hill", Hill);
    book.AddModel("ads/reward_box", RewardBox);
});

} // namespace
} // namespace chirpo::art
