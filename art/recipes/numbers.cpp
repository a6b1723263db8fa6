// Counting and sums: the meadow with its counting board, chunky numerals and signs, the things that are counted, and
// the pictures of the maths menu.

#include "art/recipes/minigames/digits.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kFelt = 0x9ED9F0, kFeltEdge = 0x7BC4E2;
/// The numerals' colours, so that each digit is known by its colour too.
constexpr std::array<Color, 10> kDigitColors{0xFF7A66, 0xFFB238, 0xF7D13A, 0x7CC84B, 0x3FC3A0,
                                             0x5FB4F5, 0x8C8CFF, 0xB78CFF, 0xFF8CC6, 0xFF6F91};

/// Fat numerals that stand up, facing -z, 1 high about their centre.
Mesh Numeral(int number) {
    // The last digit picks the colour, so 12 is coloured like 2. The number must not be negative,
    // since the remainder is used as an index.
    return NumberMesh(number, 0.15f).Paint(kDigitColors[static_cast<size_t>(number % 10)]).Glossy();
}

Mesh PlusSign() {
    return (Rod({-0.32f, 0, 0}, {0.32f, 0, 0}, 0.13f) + Rod({0, -0.32f, 0}, {0, 0.32f, 0}, 0.13f))
        .Paint(kCoral)
        .Glossy();
}
// The bar has the same length and thickness as the level one in PlusSign(), so the two signs match
// in size.
Mesh MinusSign() { return Rod({-0.32f, 0, 0}, {0.32f, 0, 0}, 0.13f).Paint(kSky).Glossy(); }
Mesh EqualsSign() {
    return Rod({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.11f).Row(2, {0, 0.3f, 0}).At(0, -0.15f, 0).Paint(kGrape);
}

/// The board that the things are counted on, its face at z = 0 and 7 wide: a sky-blue felt in a wooden frame on two
/// legs, with a row of beads along the top.
Mesh CountingBoard() {
    // The frame's front is at z = 0.05 and the felt's at -0.03, so the felt lies before the frame
    // and hides its middle. The sizes differ by 0.35 both ways, which leaves a wooden rim of 0.175
    // all round.
    const Mesh frame = Box({7.3f, 5.5f, 0.3f}, 0.12f, 2).Paint(kWood).At(0, 0, 0.2f);
    const Mesh felt = Box({6.95f, 5.15f, 0.1f}, 0.04f).Gradient(kFeltEdge, kFelt).At(0, 0, 0.02f);
    Mesh beads = Rod({-3.2f, 0, 0}, {3.2f, 0, 0}, 0.03f, 6).Paint(0xE8D2B0);
    // One bead for each colour of kDigitColors, so the limit must not exceed its size. The centres
    // run from -2.7 to 1.08 on a rod that reaches 3.2, so the row is pushed to one side, as on an
    // abacus.
    for (int i = 0; i < 10; ++i)
        beads += Ball(0.16f, 12).Paint(kDigitColors[static_cast<size_t>(i)]).Glossy().At(-2.7f + 0.42f * i, 0, 0);
    // The legs reach from -1.2 down to -7.2, measured from the board's centre, so the board must
    // be raised by 7.2 to stand on the ground. Their front at z = 0.35 just meets the back of the
    // frame.
    const Mesh leg = Box({0.3f, 6, 0.3f}, 0.08f).Paint(kWood.Darker(0.12f)).At(3.1f, -4.2f, 0.5f).Mirrored();
    return frame + felt + beads.At(0, 2.38f, -0.12f) + leg;
}

/// Hills, trees, flowers and a fence at the edges, seen from a camera that looks level at the board.
Model Meadow() {
    // The flower bed is 8 deep and its clearing has a radius of 4, so the bare circle spans the
    // whole depth and the flowers gather at the left and right, clear of the middle. Scaled by
    // 1.6, the land starts to rise at z = 19.2, so the fence and trees at 6 to 7 stand on flat
    // ground.
    Mesh meadow = LawnAndHills().Scale(1.6f) + FlowerBed({16, 8}, 60, 4, 7).At(0, 0, -2) + PicketFence(22).At(0, 0, 7) +
                  Tree(3).Scale(1.6f).At(-7.2f, 0, 6) + Tree(4, kGrass).Scale(1.5f).At(7.4f, 0, 7) +
                  Bush(5).Scale(1.6f).At(-5.6f, 0, 1) + Bush(6).Scale(1.5f).At(5.8f, 0, 1.5f);
    return meadow;
}

// The clouds are far behind the fence and high above it. They are a model of their own, so they
// can be placed or moved apart from the meadow.
Model Clouds() { return Cloud(4).Scale(1.4f).At(-4.5f, 14, 40) + Cloud(5).Scale(1.6f).At(5, 16.5f, 42); }

// The things that are counted, each about 0.9 across, standing on y = 0 and facing -z.

Mesh Chick() {
    Sculpt chick(0xFFD93B, 0.06f);
    chick.Ball({0, 0.3f, 0}, {0.32f, 0.3f, 0.3f});
    chick.Ball({0, 0.66f, -0.04f}, 0.22f);
    chick.Limb({0.28f, 0.36f, 0}, {0.38f, 0.28f, 0.08f}, 0.09f, 0.05f).Mirror().Blend(0.04f);
    chick.Limb({0, 0.86f, 0}, {0.05f, 0.96f, -0.02f}, 0.04f, 0.02f).Blend(0.03f);
    chick.Ball({0.12f, 0.56f, -0.2f}, 0.05f).Paint(kPink).Blend(0.03f).Mirror().Dab();
    // Eyes, beak and feet are meshes of their own, added after the body is built. They are not
    // part of its 700 triangles, and they keep their crisp edges and their own finish.
    const Mesh eyes = Ball(0.045f, 10).Paint(0x33221C).Glossy().At(0.08f, 0.7f, -0.22f).Mirrored();
    const Mesh beak = Cone(0.06f, 0.1f, 0, 8).Turn(-90, 0, 0).Paint(0xFF9A2A).At(0, 0.63f, -0.24f);
    const Mesh feet = Ball({0.07f, 0.03f, 0.1f}, 8).Paint(0xFF9A2A).At(0.11f, 0.01f, -0.08f).Mirrored();
    return chick.Build({.triangles = 700}) + eyes + beak + feet;
}

Mesh Ladybird() {
    Sculpt bug(kRed, 0.04f);
    bug.Ball({0, 0.22f, 0.04f}, {0.38f, 0.24f, 0.42f});
    bug.Ball({0, 0.2f, -0.36f}, {0.2f, 0.15f, 0.14f}).Paint(0x2B2B35);
    bug.Box({0, 0.4f, 0.04f}, {0.02f, 0.1f, 0.8f}, 0.01f).Paint(0x2B2B35).Dab();
    for (const Vec3& spot : {Vec3(0.17f, 0.4f, -0.06f), Vec3(0.2f, 0.34f, 0.22f), Vec3(0.3f, 0.24f, 0.05f)})
        bug.Ball(spot, 0.075f).Paint(0x2B2B35).Blend(0.01f).Mirror().Dab();
    // The pupil's front is at z = -0.54 and the eye's at -0.52, so the pupil stands 0.02 proud of
    // the white. Move them together, or it sinks in and vanishes.
    const Mesh eyes = Ball(0.05f, 10).Paint(kWhite).Glossy().At(0.08f, 0.26f, -0.47f).Mirrored() +
                      Ball(0.03f, 8).Paint(0x1A1A22).At(0.08f, 0.27f, -0.51f).Mirrored();
    // The knob sits exactly on the last point of the stalk, so a change to one needs the same
    // change to the other.
    const Mesh feelers = Sweep({{0.06f, 0.3f, -0.44f}, {0.14f, 0.5f, -0.52f}}, 0.012f, 0.012f, 4).Paint(0x2B2B35) +
                         Ball(0.035f, 8).Paint(0x2B2B35).At(0.14f, 0.5f, -0.52f);
    return (bug.Build({.triangles = 800}).Glossy(0.6f) + eyes + feelers.Mirrored());
}

Mesh RubberDuck() {
    // The head lies towards -z and the tail towards +z, which makes the duck face the same way as
    // the other things.
    Sculpt duck(0xFFC933, 0.07f);
    duck.Ball({0, 0.24f, 0.06f}, {0.3f, 0.22f, 0.38f});
    duck.Limb({0, 0.3f, 0.36f}, {0, 0.44f, 0.46f}, 0.1f, 0.03f).Blend(0.05f);
    duck.Ball({0, 0.6f, -0.14f}, 0.2f);
    duck.Ball({0.2f, 0.3f, 0.06f}, {0.06f, 0.12f, 0.22f}).Paint(0xF5B21F).Mirror().Blend(0.04f);
    const Mesh beak = Ball({0.13f, 0.05f, 0.12f}, 10).Paint(0xFF7A2A).At(0, 0.56f, -0.32f);
    const Mesh eyes = Ball(0.04f, 8).Paint(0x33221C).Glossy().At(0.09f, 0.66f, -0.29f).Mirrored();
    return duck.Build({.triangles = 700}).Glossy(0.9f) + beak.Glossy() + eyes;
}

Mesh Star() {
    // The outline is centred on the origin, so the star is lifted by its radius of 0.45 to stand
    // above the ground.
    return Extrude(Rounded(StarOutline(0.45f, 5, 0.5f), 0.06f), 0.22f, 0.06f).Paint(kSun).Glossy().At(0, 0.45f, 0);
}

/// The pictures of the maths menu's buttons.
Picture LearnTile() {
    // With yaw and pitch at 0 the camera looks straight at the fronts, so x and y here are simply
    // places in the picture.
    return Photo(Numeral(1).At(-0.9f, 0.5f, 0) + Numeral(2).At(0, 0.5f, 0) + Numeral(3).At(0.9f, 0.5f, 0) +
                     Chick().Scale(0.8f).At(0, -0.7f, 0),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

Picture TestTile() {
    // The numeral says how many chicks there are, so change them together. Its foot is at 1.05,
    // just above the chicks' tufts at about 0.98.
    return Photo(Chick().At(-0.5f, 0, 0) + Chick().At(0.5f, 0, 0) + Numeral(2).At(0, 1.55f, 0),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

Picture SumTile() {
    // The ducks under a numeral match it: one below the 1, two below the 2. They are scaled before
    // Row, so the step of 0.6 between the two is not shrunk.
    return Photo(Numeral(1).At(-0.95f, 0, 0) + PlusSign() + Numeral(2).At(0.95f, 0, 0) +
                     RubberDuck().Scale(0.7f).At(-0.95f, -1.35f, 0) +
                     RubberDuck().Scale(0.7f).Row(2, {0.6f, 0, 0}).At(0.65f, -1.35f, 0),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

const Recipes kNumbers([](Book& book) {
    // The lambda copies i. A reference would be left dangling if the book called it after the loop
    // had ended.
    for (int i = 0; i < 10; ++i) book.AddModel("numbers/digit" + std::to_string(i), [i] { return Model(Numeral(i)); });
    book.AddModel("numbers/plus", [] { return Model(PlusSign()); });
    book.AddModel("numbers/minus", [] { return Model(MinusSign()); });
    book.AddModel("numbers/equals", [] { return Model(EqualsSign()); });
    book.AddModel("numbers/board", [] { return Model(CountingBoard()); });
    book.AddModel("numbers/meadow", Meadow);
    book.AddModel("numbers/clouds", Clouds);
    book.AddModel("numbers/things/chick", [] { return Model(Chick()); });
    book.AddModel("numbers/things/ladybird", [] { return Model(Ladybird()); });
    book.AddModel("numbers/things/duck", [] { return Model(RubberDuck()); });
    book.AddModel("numbers/things/star", [] { return Model(Star()); });
    book.AddPicture("numbers/learn", LearnTile);
    book.AddPicture("numbers/test", TestTile);
    book.AddPicture("numbers/sums", SumTile);
    book.AddSound("numbers/place", [] { return Chimes("G5", 0.03f, 0.18f).Quieter(0.6f); });
    // Neighbouring strings join into one, so the bar line at the end of the first half is what
    // parts bars four and five. Both instruments have eight bars of eight steps and must stay
    // equally long.
    book.AddTune("numbers/tune",
                 {.beatsPerMinute = 100,
                  .lines = {{Instrument::MusicBox,
                             "C5 . E5 . G5 . E5 . | F5 . A5 . G5 . . . | E5 . G5 . C6 . G5 . | F5 . D5 . C5 . . . |"
                             "A4 . C5 . F5 . C5 . | G4 . B4 . D5 . . . | E5 . D5 . C5 . E5 . | D5 . B4 . C5 . . ."},
                            {Instrument::Marimba,
                             "C3 . . . G3 . . . | F3 . . . C3 . . . | C3 . . . E3 . . . | G3 . . . C3 . . . |"
                             "F3 . . . A3 . . . | G3 . . . D3 . . . | C3 . . . A2 . . . | G2 . . . C3 . . .",
                             0.5f}}});
});

} // namespace
} // namespace chirpo::art
