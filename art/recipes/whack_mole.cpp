// Whack-a-mole: the garden with its nine holes, the mole, the toy hammer, the bang, and their sounds and tune.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

/// The holes lie on this grid about the origin; the scene puts its moles on the same one.
constexpr float kHolePitchX = 1.3f, kHolePitchZ = 1.45f, kHoleRadius = 0.46f;
constexpr Color kSoil = 0x9A6A3E, kFur = 0x8A6248, kSnout = 0xFFB3B8;

Mesh Hole() {
    // The ring runs from 0.41 to 0.67 about the centre. At a pitch of 1.3 in x, neighbouring
    // mounds of 1.34 across just merge, while in z 0.11 of lawn is left between them.
    const Mesh mound = Torus(kHoleRadius + 0.08f, 0.13f, 24, 8).Paint(kSoil).At(0, 0.03f, 0) +
                       Ball({0.16f, 0.06f, 0.1f}, 8).Paint(kSoil.Lighter(0.1f)).At(0.52f, 0.05f, -0.3f) +
                       Ball({0.12f, 0.05f, 0.09f}, 8).Paint(kSoil.Darker(0.05f)).At(-0.5f, 0.04f, 0.36f);
    // Nothing is cut out of the ground: the pit is a dark disc lying on it. Its radius of 0.48
    // reaches under the ring's inner edge at 0.41, so no lawn shows between the two.
    const Mesh pit = Cylinder(kHoleRadius + 0.02f, 0.02f, 0, 24).Gradient(0x2A1A10, 0x3B2616);
    return mound + pit;
}

Model Garden() {
    // The lawn, the lighter ground and the holes lie at -0.002, -0.001 and 0. These small steps
    // keep flat surfaces from sharing a height and flickering through one another.
    Mesh garden = LawnAndHills().At(0, -0.002f, 2) + Ground({14, 12}).Paint(0x86CF52).At(0, -0.001f, 0);
    // Counting from -1 to 1 centres the grid on the origin: the columns are at x = -1.3, 0 and
    // 1.3, the rows at z = -1.45, 0 and 1.45.
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column)
            garden += Hole().At(kHolePitchX * static_cast<float>(column), 0, kHolePitchZ * static_cast<float>(row));
    // The ball rests on the stump: the stump's height of 0.5 and the ball's radius of 0.22 give
    // its 0.72.
    garden += FlowerBed({5.6f, 6.2f}, 40, 2.4f, 11) + PicketFence(9).At(0, 0, 3.6f) + Tree(5).At(-3.3f, 0, 6) +
              Tree(6, kGrass).Scale(0.9f).At(3.6f, 0, 7) + Bush(7).At(-2.6f, 0, 3.1f) + Bush(8).At(2.7f, 0, 3.3f) +
              Cylinder(0.5f, 0.5f, 0.05f, 16).Paint(kWood).At(-2.4f, 0, -2.9f) +
              Ball(0.22f, 12).Paint(kCoral).Glossy().At(-2.4f, 0.72f, -2.9f);
    return garden;
}

Model Clouds() { return Cloud(7).At(-3.5f, 6.5f, 22) + Cloud(8).Scale(1.3f).At(3.2f, 7.8f, 26); }

/// About 1.1 tall, standing on y = 0 and looking out along -z, a little up.
Model Mole() {
    // Body, head, muzzle, cheeks, arms, paws and ears are all shapes of one sculpt, so they melt
    // into a single skin. `Blend` narrows the joint for the small shapes, which would lose their
    // form at the body's 0.07.
    Sculpt mole(kFur, 0.07f);
    mole.Limb({0, 0, 0}, {0, 0.62f, 0}, 0.36f, 0.33f);
    mole.Ball({0, 0.72f, -0.02f}, {0.34f, 0.3f, 0.32f});
    mole.Ball({0, 0.56f, -0.22f}, {0.24f, 0.2f, 0.16f}).Paint(0xE9C9A6).Blend(0.05f).Dab();
    mole.Ball({0, 0.62f, -0.3f}, {0.13f, 0.1f, 0.1f}).Paint(0xD8B08A).Blend(0.05f);
    mole.Ball({0.2f, 0.56f, -0.22f}, 0.06f).Paint(kPink).Blend(0.04f).Mirror().Dab();
    mole.Limb({0.26f, 0.42f, -0.12f}, {0.3f, 0.3f, -0.34f}, 0.08f, 0.07f).Mirror().Blend(0.04f);
    mole.Ball({0.3f, 0.28f, -0.36f}, {0.1f, 0.06f, 0.09f}).Paint(kSnout).Mirror().Blend(0.03f);
    mole.Ball({0.24f, 0.92f, 0.02f}, {0.07f, 0.09f, 0.05f}).Mirror().Blend(0.03f);
    // Nose, eyes, teeth and hat are meshes of their own, added after the sculpt is built, so they
    // keep crisp edges. The nose is centred at z = -0.4, just where the muzzle ends (-0.3 - 0.1),
    // so half of it stands out.
    const Mesh nose = Ball({0.075f, 0.06f, 0.06f}, 12).Paint(0xFF6F91).Glossy().At(0, 0.68f, -0.4f);
    const Mesh eye = Ball(0.075f, 12).Paint(0x2A1C16).Glossy() + Ball(0.022f, 6).Unlit().At(-0.02f, 0.03f, -0.065f);
    const Mesh teeth = Box({0.05f, 0.06f, 0.03f}, 0.01f).Row(2, {0.056f, 0, 0}).At(-0.028f, 0.52f, -0.37f);
    const Mesh hat = (Lathe({{0, 0.18f}, {0.2f, 0.16f}, {0.26f, 0.04f}, {0.34f, 0.02f}, {0.34f, 0}, {0, 0}}, 20) +
                      Rod({-0.03f, 0.2f, 0}, {0.03f, 0.2f, 0}, 0.03f, 6))
                         .Paint(kSun)
                         .Glossy()
                         .Turn(-12, 0, 0)
                         .At(0, 0.94f, 0.02f);
    Model model;
    model.Add("Body", mole.Build({.triangles = 1800}) + nose + eye.At(0.13f, 0.8f, -0.27f).Mirrored() +
                          teeth.Paint(kWhite) + hat);
    // The sine makes one full turn in the clip's 1.6 seconds. If the length changes, the divisor
    // must change with it, or the mole will jerk at the seam.
    model.AddLoop("idle", 1.6f).Layer([](float t) {
        return Pose{{"Body", {.turn = {0, 0, 5 * std::sin(t * 2 * kPi / 1.6f)}}}};
    });
    return model;
}

/// A toy mallet whose head strikes at y = 0 of its own space, the handle reaching up and right.
Mesh Hammer() {
    const Mesh head = Cylinder(0.26f, 0.7f, 0.05f, 18).Paint(kCoral).Glossy() +
                      Cylinder(0.28f, 0.1f, 0.04f, 18).Paint(kSun).Glossy().Row(2, {0, 0.7f, 0}).At(0, -0.05f, 0);
    const Mesh handle =
        Rod({0, 0, 0}, {0, 1.5f, 0}, 0.07f, 10).Paint(kWood) + Rod({0, 1.2f, 0}, {0, 1.55f, 0}, 0.085f, 10).Paint(kSky);
    // The head is built upright from y = 0 to 0.7. The quarter turn lays it along x, 0.35 centres
    // it there, and 0.26, its radius, lifts its underside to y = 0. The handle starts from the
    // same height, in the middle of the head.
    return head.Turn(0, 0, 90).At(0.35f, 0.26f, 0) + handle.Turn(0, 0, -35).At(0, 0.26f, 0);
}

/// A burst that faces the camera: a star and rays.
Mesh Bang() {
    const Mesh star = Extrude(StarOutline(0.5f, 8, 0.55f), 0.04f, 0).Paint(0xFFF1A8).Unlit();
    // Both stars are 0.04 thick, so the shift of 0.03 towards the camera brings the core's face
    // clear of the larger star's.
    const Mesh core = Extrude(StarOutline(0.3f, 8, 0.6f), 0.04f, 0).Paint(kSun).Unlit().At(0, 0, -0.03f);
    // The tilt comes before the lift; the other way round, the turn would also swing the burst
    // away from its place above the hole.
    return (star + core).Turn(55, 0, 0).At(0, 0.9f, 0);
}

Picture Tile() {
    // The hammer's striking point is at its own origin, so this move puts the blow at a height of
    // 1.15, by the mole's hat.
    const Mesh scene = Mole().Posed() + Hole().At(0, 0, 0) + Hammer().Turn(0, 0, -20).At(0.35f, 1.15f, -0.2f);
    return Photo(scene, {.width = 256, .height = 256, .yaw = 0, .pitch = 12});
}

const Recipes kWhackMole([](Book& book) {
    book.AddModel("whack/garden", Garden);
    book.AddModel("whack/clouds", Clouds);
    book.AddModel("whack/mole", Mole);
    // The hammer and the bang are plain meshes without clips, wrapped in a model because that is
    // what the book's model entries return here.
    book.AddModel("whack/hammer", [] { return Model(Hammer()); });
    book.AddModel("whack/bang", [] { return Model(Bang()); });
    book.AddPicture("whack/tile", Tile);
    book.AddSound("whack/bonk", [] {
        // The falling triangle wave, from 520 down to 180 Hz, is the blow; the two quiet chimes
        // follow as its ring.
        return Tone({.wave = Wave::Triangle, .hz = {520, 180}, .seconds = 0.16f, .decay = 4})
            .Then(Chimes("C6 E6", 0.04f, 0.25f).Quieter(0.5f), 0.02f);
    });
    // Both lines have eight bars of eight marks, so they reach the end together; keep them equal
    // when editing.
    book.AddTune("whack/tune",
                 {.beatsPerMinute = 132,
                  .lines = {{Instrument::Marimba,
                             "G4 . C5 . E5 . C5 . | G4 . C5 . E5 . . . | A4 . D5 . F5 . D5 . | B4 . D5 . G5 . . . |"
                             "C5 . E5 . G5 . E5 . | F5 . E5 . D5 . C5 . | D5 . G4 . B4 . D5 . | C5 . G4 . C5 . . ."},
                            {Instrument::Pizzicato,
                             "C3 . G3 . C3 . G3 . | C3 . G3 . C3 . G3 . | D3 . A3 . D3 . A3 . | G2 . D3 . G2 . D3 . |"
                             "C3 . G3 . C3 . G3 . | F3 . C3 . F3 . C3 . | G2 . D3 . G2 . B2 . | C3 . G3 . C3 . . .",
                             0.5f}}});
});

} // namespace
} // namespace chirpo::art
