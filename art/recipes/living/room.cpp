// What stays in the living room whichever furniture is chosen, and its toys and sounds.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

Mesh Bookcase() {
    // The four shelves are centred on 0.89 with a step of 0.54, so they lie at 0.08, 0.62, 1.16
    // and 1.7.
    Mesh bookcase = (Box({0.06f, 1.7f, 0.4f}).At(0.42f, 0.85f, 0).Mirrored() +
                     Box({0.94f, 0.06f, 0.43f}).Row(4, kUp * 0.54f).At(0, 0.89f, 0))
                        .Paint(kWood.Lighter(0.15f)) +
                    Box({0.84f, 1.65f, 0.03f}, 0, 0).Paint(kSun.Lighter(0.3f)).At(0, 0.85f, 0.17f);
    // Things stand on a shelf's top, 0.03 above its centre: books at 1.19 and 0.65, the ball at
    // 0.65 plus its radius of 0.13. The baskets and the plant below follow the same sum, so moving
    // the shelves means moving them all.
    bookcase += Books(7, 1).Scale(1.3f).At(0, 1.19f, 0) + Books(4, 4).Scale(1.3f).At(-0.18f, 0.65f, 0) +
                Ball(0.13f, 12).Paint(kCoral).Glossy().At(0.22f, 0.78f, 0);
    const Mesh basket = Box({0.34f, 0.34f, 0.34f}, 0.04f).Paint(kSky) + Ball(0.035f, 8).At(0, 0.04f, -0.17f);
    return bookcase + basket.At(0.19f, 0.28f, 0).Mirrored() + PotPlant(kGrape, 3).Scale(0.55f).At(0.1f, 1.73f, 0);
}

Mesh Door() {
    // The panels are centred on z -0.1, the front of the blue leaf, so half their thickness stands
    // out. The leaf is deeper than the frame by 0.02 on each side and therefore shows in front of
    // it.
    const Mesh panel = Box({0.28f, 0.7f, 0.04f}).Paint(kSky.Lighter(0.25f)).At(0.19f, 0, -0.1f).Mirrored();
    return Box({1.14f, 2.3f, 0.16f}).At(0, 1.15f, 0) + Box({0.96f, 2.2f, 0.2f}).Paint(kSky).At(0, 1.1f, 0) +
           panel.Row(2, kUp * 1.f).At(0, 1.1f, 0) + Ball(0.06f, 10).Paint(kSun).Glossy().At(-0.37f, 1.08f, -0.16f);
}

Mesh Block(Color color, const Outline& mark) {
    // The mark lies 0.003 outside the face at z -0.1, so it does not flicker against it, and is
    // repeated on the four upright sides. The lift comes last, so a finished block stands on y 0.
    return (Box(Vec3(0.2f), 0.025f).Paint(color) + Flat(mark).At(0, 0, -0.103f).Around(4)).At(0, 0.1f, 0);
}

Mesh Blocks() {
    // The blocks are 0.2 high, so the third, at y 0.2, rests on the two below and bridges the gap
    // between them.
    return Block(kCoral, HeartOutline(0.06f)).Turn(0, 15, 0).At(-0.12f, 0, 0) +
           Block(kSky, CircleOutline(0.05f, 12)).Turn(0, -20, 0).At(0.12f, 0, 0.02f) +
           Block(kGrass, StarOutline(0.07f)).Turn(0, 5, 0).At(0, 0.2f, 0);
}

Mesh RingStack() {
    Mesh stack = Cylinder(0.02f, 0.3f, 0, 8).Paint(kWood) + Ball(0.05f, 10).Paint(kPink).At(0, 0.34f, 0);
    // The rings shrink from 0.12 to 0.054. Each is 0.08 thick but the step is 0.072, so they press
    // into each other slightly, and the lowest just touches the floor.
    for (int i = 0; i < 4; ++i)
        stack += Torus(0.12f - 0.022f * i, 0.04f, 16, 6).Paint(kBrights[i]).At(0, 0.04f + 0.072f * i, 0);
    return stack.Glossy();
}

Model Room() {
    const Mesh paws = Flat(CircleOutline(0.07f, 12)).At(0, -0.04f, 0) +
                      Flat(CircleOutline(0.033f, 8)).At(0.04f, 0.08f, 0).Mirrored() +
                      Flat(CircleOutline(0.033f, 8)).At(0.1f, 0.03f, 0).Mirrored();
    // Everything on the wall is laid out at z 0 and moved to the wall in one step when the room is
    // put together.
    const Mesh wall =
        Window({0.9f, 0.95f}, kCoral).At(0.98f, 2.12f, 0) + Bunting(3.1f, 11).At(1.55f, 3.55f, 0).Mirrored() +
        Door().At(2.9f, 0, 0) + FramedPicture({0.4f, 0.4f}, kWhite, kPink, paws).At(-2.75f, 2.35f, 0) +
        FramedPicture({0.4f, 0.3f}, kWood, kCream, Flat(HeartOutline(0.1f)).Paint(kRed)).At(2.9f, 2.62f, 0);
    // The bookcase stands 0.28 in front of the wall. Its shelves reach back 0.215, so it does not
    // cut into the wall.
    return RoomShell({.pattern = Wallpaper::Stripes,
                      .paper = 0xD6F5E6,
                      .print = 0xBDEBD8,
                      .wainscotColor = 0xFFE6BE,
                      .width = 7.4f}) +
           wall.At(0, 0, kWallZ) + Bookcase().At(-2.45f, 0, kWallZ - 0.28f) +
           PotPlant().Scale(1.25f).At(1.95f, 0, 1.7f) + Blocks().Turn(0, -10, 0).At(-1.75f, 0, 0.7f) +
           RingStack().At(1.18f, 0, 0.75f);
}

Model Clock() {
    // The face is built lying flat, with its front upwards, because Around spreads the twelve dots
    // about the upright axis. The turn of -90 degrees then stands it up to look towards -z.
    const Mesh face = Cylinder(0.24f, 0.08f, 0.025f, 24).Paint(kCoral) + Cylinder(0.19f, 0.088f, 0.004f, 24) +
                      Ball(0.013f, 6).Paint(kInk).At(0.155f, 0.088f, 0).Around(12);
    // After the turn the white disc ends at z -0.088. The hands at -0.1, with a radius of 0.012,
    // just touch it.
    Model clock = face.Turn(-90, 0, 0) +
                  Ball({0.09f, 0.09f, 0.03f}, 10).Paint(kCoral).At(0.17f, 0.19f, -0.04f).Mirrored() +
                  Sweep({{-0.08f, 0.05f, -0.1f}, {0, 0, -0.1f}, {0.09f, 0.1f, -0.1f}}, 0.012f, 0.012f, 6).Paint(kInk);
    const Mesh bob =
        Rod({0, 0, -0.03f}, {0, -0.36f, -0.03f}, 0.012f, 6) + Extrude(StarOutline(0.08f), 0.03f).At(0, -0.38f, -0.03f);
    // The rod begins at the origin, the middle of the face, and that is the point it swings about.
    // Its upper end is hidden in the face, and the star shows below the rim.
    clock.Add("Pendulum", bob.Paint(kSun.Darker(0.08f)));
    // One swing to both sides takes 2 seconds, as long as the loop, with 14 degrees reached at 0.5
    // and 1.5.
    clock.AddLoop("idle", 2).Layer([](float t) {
        return Pose{{"Pendulum", {.turn = {0, 0, 14 * std::sin(kPi * t)}}}};
    });
    return clock;
}

/// A toy that stands still until its clip "play" runs.
Model Toy(const Mesh& mesh, Vec3 pivot) {
    Model toy;
    // The poses below, such as kSquashed, address the part by this name.
    toy.Add("Toy", mesh, pivot);
    toy.AddLoop("idle", 1);
    return toy;
}

const Pose kSquashed{{"Toy", {.scale = {1.2f, 0.75f, 1.2f}}}};

Model Drum() {
    // A cord climbs 22.5 degrees round the drum, and with its mirror image forms a V 45 degrees
    // wide. Eight of those fill the circle, so each V meets its neighbours at the top hoop.
    const Mesh cords =
        Rod({0.255f, 0.05f, 0}, AngleAxis(22.5f, kUp) * Vec3(0.255f, 0.27f, 0), 0.009f, 5).Mirrored().Around(8);
    const Mesh stick =
        Rod({0.26f, 0.5f, 0}, {0.07f, 0.36f, 0}, 0.014f).Paint(kWood) + Ball(0.04f, 10).Paint(kSky).At(0.07f, 0.36f, 0);
    Model drum = Toy(Cylinder(0.25f, 0.3f, 0.01f, 24).Paint(kRed).Glossy() +
                         Cylinder(0.24f, 0.02f, 0, 24).Paint(kCream).At(0, 0.295f, 0) +
                         Torus(0.25f, 0.03f, 24, 6).Paint(kSun).Row(2, kUp * 0.27f).At(0, 0.165f, 0) + cords,
                     {});
    // Each stick turns about its outer end, where a hand would hold it. The pivot of the left one
    // is mirrored by hand to match the half turn of its mesh.
    drum.Add("StickL", stick.Turn(0, 180, 0), {-0.26f, 0.5f, 0});
    drum.Add("StickR", stick, {0.26f, 0.5f, 0});
    // Turning by -60 degrees raises the stick's head from 0.36 to about 0.59. The left stick uses
    // the flipped copy of this pose.
    const Pose lifted{{"StickR", {.turn = {0, 0, -60}}}};
    Clip& play = drum.AddClip("play", 0.8f);
    // Each beat lifts a stick, left first, and 0.08 seconds later brings it down while the drum
    // gives a little. The sound below uses the same spacing of 0.16, so a new tempo belongs in
    // both.
    for (int beat = 0; beat < 4; ++beat)
        play.Key(0.08f + 0.16f * beat, beat % 2 ? lifted : lifted.Flipped())
            .Key(0.16f + 0.16f * beat, kSquashed * 0.4f);
    play.Key(0.8f, {}, Ease::OutBack);
    return drum;
}

Model BouncyBall() {
    const Mesh star = Extrude(StarOutline(0.09f), 0.04f).Paint(kSun).At(0, 0, -0.2f).Around(4);
    // The ball is raised by its radius but the pivot stays at the floor, so a squash flattens it
    // against the ground instead of about its centre.
    Model ball = Toy((Ball(0.22f, 24).Paint(kSky) + Torus(0.165f, 0.022f, 24, 6).Row(2, kUp * 0.27f) + star)
                         .Glossy()
                         .At(0, 0.22f, 0),
                     {});
    const Pose high{{"Toy", {.move = {0, 0.8f, 0}, .scale = {0.94f, 1.1f, 0.94f}}}};
    // Rising keys ease out and falling keys ease in, so the ball slows at the top and speeds up on
    // the way down, as under gravity. Later jumps and squashes get weaker, and the last key
    // returns to rest.
    ball.AddClip("play", 1.2f)
        .Key(0.1f, kSquashed)
        .Key(0.38f, high, Ease::OutQuad)
        .Key(0.66f, kSquashed * 0.7f, Ease::InQuad)
        .Key(0.84f, high * 0.35f, Ease::OutQuad)
        .Key(1.02f, kSquashed * 0.4f, Ease::InQuad)
        .Key(1.2f, {}, Ease::OutBack);
    return ball;
}

const Recipes kLivingRoom([](Book& book) {
    book.AddModel("living/room", Room);
    book.AddModel("living/window_night", [] {
        // Size and place repeat those of the window in Room, so that this night view fits its
        // opening; change them together.
        return WindowView({0.9f, 0.95f}, View::Night).At(0.98f, 2.12f, kWallZ);
    });
    book.AddModel("living/clock", Clock);
    book.AddModel("cards/home/clock", Clock);
    book.AddModel("cards/home/bookcase", [] { return Model(Bookcase()); });
    book.AddModel("cards/music/drum", Drum, {.pitch = 25});
    book.AddModel("living/poster", [] { return FramedPicture({0.44f, 0.44f}, kGrape, kCream, {}); });
    book.AddPicture("living/rays", [] {
        // The sine gives twelve rays. The factor must be a whole number, or a seam would show
        // where atan2 jumps from pi to -pi. The second factor keeps full strength up to radius 0.4
        // and fades to nothing at 1, so the square's corners stay clear.
        return Picture(256, 256).Paint([](Vec2 p) {
            return kSun.WithAlpha(SmoothStep(-0.15f, 0.15f, std::sin(12 * std::atan2(p.y, p.x))) *
                                  SmoothStep(1, 0.4f, Length(p)));
        });
    });
    book.AddModel("toys/Props_Drum", Drum, {.pitch = 25});
    book.AddModel("toys/Props_Ball", BouncyBall, {});
    book.AddSound("toys/Props_Drum", [] {
        Audio roll;
        // The strokes alternate between 200 and 260 hertz, and each slides down to 110 with a
        // short hiss on top.
        for (int beat = 0; beat < 4; ++beat)
            roll += (Tone({.hz = {beat % 2 ? 260.f : 200.f, 110}, .seconds = 0.2f, .decay = 6}) +
                     Hiss({.seconds = 0.08f}).Gain(0.3f))
                        .At(0.16f * beat);
        return roll;
    });
    book.AddSound("toys/Props_Ball", [] {
        const Audio boing = Tone({.hz = {160, 420, 330}, .seconds = 0.3f, .vibrato = 0.08f});
        // The three sounds start at 0, 0.56 and 0.92, each 0.1 seconds before a squash in the
        // ball's "play" clip, and get quieter as the bounces get lower.
        return boing + boing.Gain(0.6f).At(0.56f) + boing.Gain(0.3f).At(0.92f);
    });
});

} // namespace
} // namespace chirpo::art
