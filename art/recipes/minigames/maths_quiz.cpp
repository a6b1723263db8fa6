// The maths quiz: the classroom, the owl who teaches there, and their sounds.

#include "art/recipes/interior.h"
#include "art/recipes/minigames/digits.h"

namespace chirpo::art {
namespace {

// Builds the quiz's room, owl, tile picture and sounds from primitive shapes and tones, then hands
// them to a Book by name. Small mesh functions feed larger ones: the blackboard and number blocks
// go into the classroom, and the owl's sculpted body becomes the parent part of its eyes and
// wings. The tile reuses the whole owl, so a change to the model shows there too. Viewers look
// along +z, so details meant to be seen sit at slightly smaller z than what they lie on.
constexpr Color kFeathers = 0xA9703F, kSlate = 0x2F7565;

Mesh Blackboard() {
    // Frame and slate are equally deep, so the shift of -0.01 is what brings the slate in front of
    // the wood. The size difference leaves a wooden border 0.08 wide all round.
    const Mesh frame =
        Box({2.5f, 1.2f, 0.1f}, 0.05f, 2).Paint(kWood) +
        Box({2.34f, 1.04f, 0.1f}, 0.03f).Gradient(kSlate.Darker(0.1f), kSlate.Lighter(0.06f)).At(0, 0, -0.01f);
    // Paint binds to the rod it follows, so the pink reaches the second chalk alone and the first
    // keeps the default colour.
    const Mesh ledge = Box({2.56f, 0.05f, 0.24f}).Paint(kWood.Lighter(0.15f)) +
                       Rod({0.7f, 0.05f, -0.09f}, {0.88f, 0.05f, -0.08f}, 0.022f) +
                       Rod({0.94f, 0.05f, -0.09f}, {1.08f, 0.05f, -0.09f}, 0.022f).Paint(kPink);
    // Both rods end at the same top point, with feet at z 0 and 0.8. One side is modelled and
    // Mirrored supplies the other.
    const Mesh leg = Rod({1.05f, 0, 0}, {0.95f, 1.5f, 0.1f}, 0.05f) + Rod({1.05f, 0, 0.8f}, {0.95f, 1.5f, 0.1f}, 0.05f);
    return frame.At(0, 1.42f, 0) + ledge.At(0, 0.83f, -0.06f) + leg.Paint(kWood.Darker(0.1f)).Mirrored();
}

Mesh NumberBlock(int number, Color color) {
    // The digit lies on the front face, half of 0.36 from the centre. Lifting by the same 0.18
    // last puts the block's underside at y = 0, so callers can place it on the floor with y = 0.
    return (Box(Vec3(0.36f), 0.04f).Paint(color) + NumberMesh(number).Scale(0.2f).At(0, 0, -0.18f)).At(0, 0.18f, 0);
}

Model Classroom() {
    Mesh room =
        RoomShell({.pattern = Wallpaper::Stars, .paper = 0xBFE4F7, .print = 0xDDF2FC, .wainscotColor = 0xFFDC96}) +
        Blackboard() + Rug({1.7f, 1.15f}, {kGrape, kCream, kPink, kCream}).At(0, 0, -1.5f) +
        Bunting(4.6f, 11).At(0, 3.75f, kWallZ) + (Shelf(0.95f) + Books(5, 2).At(0, 0, -0.15f)).At(-1.4f, 2.3f, kWallZ) +
        NumberBlock(1, kCoral).Turn(0, -14, 0).At(-0.85f, 0, -2.2f) +
        NumberBlock(3, kGrass).Turn(0, 18, 0).At(1.0f, 0, -0.9f) +
        NumberBlock(2, kSky).Turn(0, -20, 0).At(-1.05f, 0, -0.7f);
    // Tilts run 10, -2, -14 degrees, and the middle digit hangs 0.06 higher. The colour index
    // reaches 4, so kBrights needs at least five entries.
    for (int i = 0; i < 3; ++i)
        room += NumberMesh(i + 1)
                    .Paint(kBrights[i * 2])
                    .Scale(0.3f)
                    .Turn(0, 0, 10 - 12.f * i)
                    .At(0.88f + 0.32f * i, 2.4f + 0.06f * (i % 2), kWallZ - 0.04f);
    return room;
}

Mesh OwlBody() {
    Sculpt owl(kFeathers, 0.08f);
    owl.Ball({0, 0.36f, 0}, {0.4f, 0.36f, 0.33f});
    owl.Ball({0, 0.68f, 0}, {0.43f, 0.32f, 0.34f});
    owl.Limb({0.28f, 0.85f, 0}, {0.42f, 1.02f, 0}, 0.09f, 0.025f).Mirror().Blend(0.04f);
    owl.Ball({0, 0.24f, -0.28f}, {0.25f, 0.22f, 0.2f}).Paint(0xFFE7BC).Blend(0.02f).Dab();
    owl.Ball({0.17f, 0.68f, -0.28f}, 0.215f).Paint(0xFFE7BC).Blend(0.02f).Mirror().Dab();
    // The board is turned 45 degrees before it is tilted, so the tilt runs from corner to corner;
    // swapped, it would run from edge to edge.
    const Mesh cap = Cylinder(0.2f, 0.1f).At(0, 0.95f, 0) +
                     Box({0.5f, 0.035f, 0.5f}, 0.012f).Turn(0, 45, 0).Turn(-14, 0, 0).At(0, 1.07f, 0);
    // The second point has |x| + |z| = 0.36, just past the turned board's edge at about 0.354, so
    // the cord drops outside the board.
    const Mesh tassel =
        Sweep(Curve({{0, 1.1f, 0}, {0.22f, 1.08f, -0.14f}, {0.27f, 0.95f, -0.2f}}), 0.012f, 0.028f).Paint(kSun);
    const Mesh foot = Ball({0.035f, 0.04f, 0.08f}, 8).Row(3, {0.06f, 0, 0}).At(0.15f, 0.01f, -0.17f);
    return owl.Build({.triangles = 2200}) + cap.Paint(0x5B4AA8) + tassel +
           (foot.Mirrored() + Sweep({{0, 0.59f, -0.33f}, {0, 0.51f, -0.38f}}, 0.06f, 0.018f)).Paint(0xFFA028).Glossy();
}

Model Owl() {
    const Mesh eye = Ball({0.14f, 0.15f, 0.08f}) + Ball({0.088f, 0.1f, 0.04f}).Paint(0x33221C).At(-0.015f, 0, -0.058f);
    // Glints join after the eyes are mirrored, so both sit on the same side of their pupils, as
    // from one light.
    const Mesh glints = Ball(0.028f, 8).Unlit().Row(2, {0.31f, 0, 0}).At(-0.03f, 0.04f, -0.095f);
    const Mesh wing = Ball({0.09f, 0.24f, 0.19f}).Paint(kFeathers.Darker(0.18f)).At(0.39f, 0.32f, 0);
    const Vec3 eyes(0, 0.7f, -0.28f);
    Model owl;
    owl.Add("Body", OwlBody());
    // The point that places the eyes is also given as the part's origin. The blink therefore
    // squashes them where they are instead of pulling them towards the floor.
    owl.Add("Eyes", (eye.At(0.17f, 0, 0).Mirrored().Glossy() + glints).At(eyes), eyes, "Body");
    owl.Add("WingR", wing, {0.36f, 0.5f, 0}, "Body");
    owl.Add("WingL", wing.Scale({-1, 1, 1}), {-0.36f, 0.5f, 0}, "Body");

    // Crouch widens as it flattens: 1.1 x 0.86 x 1.1 is about 1.04, so the body seems to keep its
    // bulk.
    const Pose crouch{{"Body", {.scale = {1.1f, 0.86f, 1.1f}}}}, blink{{"Eyes", {.scale = {1, 0.1f, 1}}}};
    const Pose wingsUp = Pose{{"WingR", {.turn = {0, 0, 105}}}}.Mirrored();
    const Pose leap = wingsUp + Pose{{"Body", {.move = {0, 0.13f, 0}, .scale = {0.95f, 1.08f, 0.95f}}}};
    const Pose aside{{"Body", {.turn = {0, 24, 0}}}};
    // The blink shuts at 2.7 and is over by 2.82. In 4 seconds the sway makes one whole cycle and
    // the breathing two, so the loop closes without a jump; a new length needs new rates.
    owl.AddLoop("idle", 4).Key(2.6f, {}).Key(2.7f, blink).Key(2.82f, {}).Layer([](float t) {
        return Pose{
            {"Body", {.turn = {0, 0, 4 * std::sin(t * kPi / 2)}, .scale = {1, 1 + 0.02f * std::sin(t * kPi), 1}}}};
    });
    // Squash, leap, squash, rest. Landing keeps 0.3 of the wing lift, about 31 degrees, so the
    // wings come down after the body. The closing empty pose at the clip's full length returns the
    // owl to rest.
    owl.AddClip("cheer", 0.7f)
        .Key(0.08f, crouch)
        .Key(0.28f, leap, Ease::OutQuad)
        .Key(0.48f, crouch + wingsUp * 0.3f, Ease::InQuad)
        .Key(0.7f, {}, Ease::OutBack);
    owl.AddClip("puzzled", 0.65f)
        .Key(0.12f, aside + blink * 0.5f)
        .Key(0.3f, aside * -1 + blink * 0.5f)
        .Key(0.46f, aside * 0.6f)
        .Key(0.65f, {});
    return owl;
}

Picture HubTile() {
    const Mesh sum = NumberMesh(1).At(-0.95f, 0, 0) + NumberMesh(2).At(0.95f, 0, 0) +
                     Rod({-0.28f, 0, 0}, {0.28f, 0, 0}, 0.1f).Around(4, kForward);
    const Mesh slate = Box({1.5f, 0.72f, 0.1f}, 0.05f, 2).Paint(kWood) +
                       Box({1.36f, 0.58f, 0.1f}, 0.03f).Paint(kSlate).At(0, 0, -0.02f) +
                       sum.Scale(0.34f).At(0, 0, -0.08f);
    return Photo(slate.At(0, -0.1f, -0.45f) + Owl().Posed(), {.width = 256, .height = 256, .yaw = 0, .pitch = 4});
}

// The pitch rises and then sinks: 420 gives 378, 420, 357. The "wrong" sound follows it with a
// lower hoot.
Audio Hoot(float hz) { return Tone({.hz = {hz * 0.9f, hz, hz * 0.85f}, .seconds = 0.2f, .attack = 0.04f, .decay = 2}); }

const Recipes kMathsQuiz([](Book& book) {
    book.AddModel("maths_quiz/classroom", Classroom);
    book.AddModel("maths_quiz/owl", Owl);
    book.AddPicture("maths_quiz/tile", HubTile);
    book.AddSound("maths_quiz/tick", [] {
        return Tone({.hz = {1100, 800}, .seconds = 0.04f, .decay = 6}).Quieter(0.3f);
    });
    book.AddSound("maths_quiz/right", [] { return Chimes("E5 G5 C6", 0.05f, 0.35f); });
    book.AddSound("maths_quiz/wrong", [] { return Hoot(420).Then(Hoot(340), 0.03f).Quieter(0.8f); });
    book.AddSound("maths_quiz/level_up", [] { return Chimes("C5 D5 E5 G5 A5 C6 E6", 0.07f, 0.6f).Echo(); });
    book.AddSound("maths_quiz/school_bell", [] { return Chimes("C6 C6 C6 C6 C6 C6", 0.07f, 0.5f).Quieter(0.6f); });
    // Both parts hold 8 bars of 8 slots. Keep the counts equal when editing, or the bass drifts
    // from the melody.
    book.AddTune("maths_quiz/tune",
                 {.beatsPerMinute = 116,
                  .lines = {{Instrument::Pizzicato,
                             "C5 . D5 . E5 . G5 . | E5 D5 C5 . D5 . . . | D5 . E5 . F5 . A5 . | F5 E5 D5 . E5 . . . |"
                             "E5 . F5 . G5 . C6 . | A5 G5 F5 . A5 . . . | G5 . E5 . F5 . D5 . | C5 . G4 . C5 . . ."},
                            {Instrument::Clarinet,
                             "C3 . G3 . C3 . G3 . | C3 . G3 . B2 . G3 . | D3 . A3 . D3 . A3 . | B2 . G3 . C3 . G3 . |"
                             "C3 . G3 . E3 . G3 . | F3 . A3 . F3 . A3 . | E3 . G3 . D3 . G3 . | C3 . G3 . C3 . . .",
                             0.5f}}});
});

} // namespace
} // namespace chirpo::art
