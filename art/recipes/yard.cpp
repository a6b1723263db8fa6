// The pet's own garden: its cottage, the apple tree with the swing, the duck pond, and the sky over them.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kWall = 0xFFF0CF, kRoof = 0xF2614C, kPane = 0x9FE0FA, kLamplight = 0xFFE08A, kStone = 0xF0E3C8;
/// The middle of the foot of the cottage's front wall.
constexpr Vec3 kCottageAt{-1.35f, 0, 7.6f};

// Takes a mesh from the cottage's own space, with the front wall at z = 0, to its place in the
// yard. `Garden` uses it for the house and `Night` for the lit panes, so the light stays in the
// windows wherever the cottage is moved.
Mesh PlaceOnCottage(const Mesh& mesh) { return mesh.Turn(0, -14, 0).At(kCottageAt); }

// Goes along the foot from left to right, then back over a half circle from right to left. For a
// width of 0.9 and a height of 1.56 the curve has a radius of 0.45 and starts at 1.11. The height
// must be at least half the width, or the curve would begin below the foot.
Outline Arch(float width, float height) {
    Outline arch{{-width / 2, 0}, {width / 2, 0}};
    for (int i = 0; i <= 10; ++i)
        arch.push_back(Vec2(std::cos(kPi * i / 10), std::sin(kPi * i / 10)) * (width / 2) +
                       Vec2(0, height - width / 2));
    return arch;
}

// Left unpainted so that `Cottage` can colour the glass by day and `Night` by lamplight.
// `WindowFrames` repeats these two centres, (0, 2.3) and (0.62, 1.1), and must move with them.
Mesh Panes() {
    return Flat(CircleOutline(0.27f)).At(0, 2.3f, -0.03f) + Flat(BoxOutline({0.6f, 0.62f})).At(0.62f, 1.1f, -0.03f);
}

Mesh WindowFrames() {
    const auto bars = [](float size) { return Box({size, 0.04f, 0.05f}, 0, 0) + Box({0.04f, size, 0.05f}, 0, 0); };
    Mesh box = Box({0.8f, 0.17f, 0.22f}, 0.03f).Paint(kWood).At(0, -0.42f, -0.08f);
    // The flowers stand at x = -0.29, -0.1, 0.09 and 0.28, nearly centred on a box of 0.8, red and
    // pink by turns.
    for (int i = 0; i < 4; ++i) box += Flower(i % 2 ? kPink : kRed).Scale(1.5f).At(0.19f * i - 0.29f, -0.44f, -0.12f);
    const Mesh square = bars(0.62f) + Box({0.7f, 0.06f, 0.08f}, 0, 0).Row(2, {0, 0.66f, 0}) +
                        Box({0.06f, 0.7f, 0.08f}, 0, 0).Row(2, {0.64f, 0, 0}) +
                        Box({0.2f, 0.7f, 0.05f}, 0.02f).Paint(0x63C7B2).Row(2, {0.92f, 0, 0}) + box;
    return (Torus(0.29f, 0.05f).Turn(90, 0, 0) + bars(0.56f)).At(0, 2.3f, -0.05f) + square.At(0.62f, 1.1f, -0.05f);
}

// One slope is laid out flat from the ridge along +x, then tipped by 43 degrees, mirrored to the
// other side and lifted to the ridge. The gable in `Cottage` falls 1.22 over 1.35, about 42
// degrees, so a new pitch has to be made in both.
Mesh Roof() {
    Mesh slope;
    for (int row = 0; row < 5; ++row) {
        const Color tile = row % 2 ? kRoof : kRoof.Lighter(0.12f);
        // Rows 0.54 wide are set 0.43 apart, so each laps the next by 0.11, and the tilt of 6
        // degrees lets the laps show as steps.
        slope += Box({0.54f, 0.15f, 2.7f}, 0.06f).Paint(tile).Turn(0, 0, 6).At(0.22f + 0.43f * row, 0, 0);
    }
    slope += Box({2.1f, 0.12f, 0.06f}, 0.02f).At(1.05f, -0.13f, -1.25f);
    slope += Cylinder(0.1f, 0.05f, 0, 10).Turn(90, 0, 0).Row(9, {0.21f, 0, 0}).At(1.17f, -0.19f, -1.27f);
    const Mesh chimney = Box({0.4f, 1, 0.4f}, 0.04f).Paint(0xD98B6A) + Box({0.52f, 0.14f, 0.52f}, 0.04f).At(0, 0.5f, 0);
    // At z = 1.05 a roof 2.7 deep runs from -0.3 to 2.4, past the walls at 0 and 2.2 on both ends.
    return slope.Turn(0, 0, -43).Mirrored().At(0, 3.22f, 1.05f) +
           Rod({0, 3.24f, -0.26f}, {0, 3.24f, 2.3f}, 0.13f, 10).Paint(kRoof.Darker(0.1f)) + chimney.At(0.78f, 2.85f, 1);
}

Mesh Cottage() {
    // The extrusion is centred on its depth of 2.2, so moving it by 1.1 brings the front wall to z
    // = 0; the door and the windows are placed by small offsets from there.
    const Mesh walls = Extrude({{-1.35f, 0}, {1.35f, 0}, {1.35f, 1.9f}, {0, 3.12f}, {-1.35f, 1.9f}}, 2.2f, 0.04f);
    // Frame, door leaf and heart are 0.1, 0.14 and 0.18 thick about the same plane, so their faces
    // step forward to -0.05, -0.07 and -0.09 and none is hidden by the one behind.
    const Mesh door = Extrude(Arch(0.9f, 1.56f), 0.1f, 0.02f) +
                      Extrude(Arch(0.74f, 1.47f), 0.14f, 0.02f).Paint(0x3FA9E0).Glossy() +
                      Extrude(HeartOutline(0.13f), 0.18f).Paint(kPink).At(0, 1.1f, 0) +
                      Ball(0.05f, 8).Paint(kSun).Glossy().At(0.24f, 0.72f, -0.11f) +
                      Box({1.1f, 0.14f, 0.5f}, 0.05f).Paint(kStone).At(0, 0.07f, -0.25f);
    return walls.Paint(kWall).At(0, 0, 1.1f) + Box({2.78f, 0.3f, 2.28f}, 0.04f).Paint(0xE3C49A).At(0, 0.13f, 1.1f) +
           door.At(-0.62f, 0, 0) + Panes().Paint(kPane).Glossy() + WindowFrames() + Roof();
}

Mesh AppleTree() {
    // The added bough is the one that carries the swing, which `Life` hangs at a point of its own.
    Mesh tree = Tree(5) + Rod({0, 1.55f, 0}, {-1.05f, 1.85f, -0.35f}, 0.06f).Paint(0x9A6238);
    // The apples are placed by hand, all at negative z, which is the side towards the viewer.
    for (const Vec3& way : {Vec3(-1.05f, 2.3f, -0.75f), Vec3(-0.5f, 2.75f, -0.82f), Vec3(-0.35f, 2.1f, -1.22f),
                            Vec3(0.15f, 2.65f, -1), Vec3(0.55f, 2.15f, -1.2f), Vec3(-0.9f, 1.95f, -0.85f)})
        tree += Ball(0.11f, 10).Paint(kRed).Glossy().At(way);
    return tree;
}

Mesh Sunflower(float height) {
    const Mesh head = Ball({0.1f, 0.02f, 0.045f}, 6).Paint(kSun).At(0.17f, 0, 0).Around(10) +
                      Ball({0.11f, 0.04f, 0.11f}, 8).Paint(0x8A5226);
    const Mesh leaf = Ball({0.14f, 0.015f, 0.07f}, 6).At(0.14f, 0, 0).Turn(-30, 0, 30).At(0, height * 0.45f, 0);
    // The head is built lying flat, facing up; the turn of -75 degrees tips it to look along -z
    // and slightly up. The leaves sit at 0.45 of the height, so they rise with a taller stem.
    return head.Turn(-75, 0, 0).At(0, height, -0.04f) +
           (Cone(0.025f, height, 0.018f, 5) + leaf.Mirrored()).Paint(kLeaf);
}

Mesh Toadstool() {
    return Cone(0.05f, 0.13f, 0.035f, 8).Paint(kCream) +
           Lathe({{0, 0.11f}, {0.13f, 0.11f}, {0.12f, 0.16f}, {0.07f, 0.21f}, {0, 0.225f}}, 12).Paint(kRed).Glossy() +
           Ball({0.022f, 0.016f, 0.022f}, 6).At(0.088f, 0.188f, 0).Around(5);
}

Mesh Pond() {
    Mesh pond = Cylinder(0.72f, 0.03f, 0, 24).Paint(0x56C4F0).Glossy();
    // A fixed seed gives the same stones at every build. Each stone draws its size and then its
    // shade, so one more draw would change all the stones after it.
    Rng rng(4);
    // The move comes before the turn, which carries each stone round the centre instead of
    // spinning it in place. At 0.76 the stones hide the edge of the water at 0.72.
    for (int i = 0; i < 17; ++i)
        pond += Ball(Vec3(0.11f, 0.07f, 0.15f) * rng.Range(0.85f, 1.15f), 8)
                    .Paint(Lerp(kStone, Color(0xC9C4C0), rng.Value()))
                    .At(0.76f, 0.03f, 0)
                    .Turn(0, 360.f * i / 17, 0);
    const Mesh reed =
        Cone(0.012f, 0.6f, 0.008f, 4).Paint(kLeaf) + Rod({0, 0.5f, 0}, {0, 0.64f, 0}, 0.028f, 6).Paint(kInk);
    return pond + reed.Turn(0, 0, 10).Around(3).At(0.3f, 0, 0.85f);
}

Mesh SteppingStones() {
    Mesh stones;
    // The path begins before the cottage's door, whose middle lies near x = -1.95 once the cottage
    // is turned and placed, and ends near the rug.
    const std::vector<Vec3> way = Curve({{-1.85f, 0, 6.6f}, {-1.45f, 0, 4.4f}, {-1.05f, 0, 2.6f}, {-0.6f, 0, 1.1f}}, 2);
    for (const Vec3& at : way) stones += Cylinder(0.25f, 0.04f, 0.02f, 12).Paint(kStone).At(at);
    return stones;
}

Mesh Bunting(Vec3 from, Vec3 to) {
    constexpr int kFlags = 9;
    std::vector<Vec3> line;
    Mesh flags;
    // Eleven points share out the line, but the two ends carry no flag. The sag 1.1 * t * (1 - t)
    // is 0 at both ends and deepest in the middle, 1.1 * 0.25 = 0.275.
    for (int i = 0; i <= kFlags + 1; ++i) {
        const float t = static_cast<float>(i) / (kFlags + 1);
        line.push_back(Lerp(from, to, t) - kUp * (1.1f * t * (1 - t)));
        // The flag hangs from the point pushed just above, so that step has to come first.
        if (i > 0 && i <= kFlags)
            flags += Flat({{-0.085f, 0}, {0, -0.22f}, {0.085f, 0}}).Paint(kBrights[i % 6]).At(line.back());
    }
    return flags + Sweep(line, 0.008f, 0.008f, 4);
}

Model Garden() {
    // The wider disc is the lower one, 0.008 against 0.012, so 0.08 of it shows as a darker rim
    // round the rug.
    const Mesh rug = Cylinder(0.8f, 0.012f, 0, 36).Paint(0xA6E068) + Cylinder(0.88f, 0.008f, 0, 36).Paint(0x9ADA5E);
    // The places of the apple tree and the pond are repeated in `Life` for the swing and the duck;
    // move them in both.
    return LawnAndHills() + rug + PlaceOnCottage(Cottage()) + SteppingStones() + PicketFence(5).At(2.4f, 0, 9) +
           PicketFence(2).At(-3.8f, 0, 8) + AppleTree().Scale(1.12f).At(2.45f, 0, 7.4f) +
           Bunting({-0.35f, 2.5f, 7.6f}, {1.7f, 2.75f, 7.2f}) + Tree(2, kPink).At(-4.1f, 0, 11) +
           Tree(3, kGrass).Scale(0.7f).At(4.6f, 0.1f, 17) + Bush(3).At(-3, 0, 6.6f) + Bush(4).At(3.1f, 0, 5.6f) +
           Sunflower(1.15f).At(0.5f, 0, 8.5f) + Sunflower(0.9f).At(2.05f, 0, 8.6f) + Sunflower(1).At(-2.3f, 0, 4.6f) +
           Pond().At(1.5f, 0, 3.2f) + Toadstool().At(-1.15f, 0, 0.9f) + Toadstool().Scale(0.65f).At(-0.98f, 0, 0.7f) +
           FlowerBed({4, 1.8f}, 24, 0.5f, 7).At(0, 0, 1.4f) + FlowerBed({1.4f, 4}, 10, 0, 2).At(-2, 0, 3.8f) +
           FlowerBed({3, 2}, 10, 0, 5).At(1.4f, 0, 5.6f);
}

/// A low grassy knoll: its ground is one sheet, for feet to stand on, and its flowers are apart.
constexpr float kKnollHeight = 0.3f;
constexpr Vec2 kKnollRadii{1.2f, 0.95f};

/// A point of the knoll, by its angle and its share of the way out from the top. Its rim sinks just into the lawn.
Vec3 OnKnoll(float angle, float share) {
    // Three gentle lobes push the rim in and out by up to 7 percent; the whole number 3 makes the
    // outline close after a full turn. At share 0 the reach is 0, so all angles meet at the top.
    const float reach = share * (1 + 0.07f * std::sin(3 * angle + 1)), fall = 1 - share * share;
    // Squaring the fall levels the slope at the top and again at the rim. The height is 0.285 at
    // the top, 0.3 * 0.75 * 0.75 - 0.015 = 0.154 halfway out, and -0.015 at the rim.
    return {std::cos(angle) * kKnollRadii.x * reach, kKnollHeight * fall * fall - 0.015f,
            std::sin(angle) * kKnollRadii.y * reach};
}

// `u` goes once round and `v` from the top out to the rim. The colour lightens with height,
// reaching 0.285 / 0.3 = 0.95 of the way at the top, and noise then mixes in a third green by
// patches.
Mesh Knoll() {
    return Sheet(32, 10, [](float u, float v) { return OnKnoll(-2 * kPi * u, v); }).Paint([](Vec3 p) {
        const float clover = 0.5f + 0.5f * Noise(p * 9.f);
        return Lerp(Lerp(Color(0x78C447), Color(0xB2E26C), p.y / kKnollHeight), Color(0x8FD65A), 0.35f * clover);
    });
}

Mesh KnollFlowers() {
    // White is listed twice so that it takes every second flower: of the 18, nine are white, five
    // yellow and four pink.
    const std::array colors{kWhite, kSun, kWhite, kPink};
    Rng rng(4);
    Mesh flowers;
    for (int i = 0; i < 18; ++i)
        flowers += Flower(colors[i % colors.size()])
                       .Turn(0, rng.Range(-40, 40), 0)
                       .At(OnKnoll(rng.Range(0, 2 * kPi), std::sqrt(rng.Range(0.1f, 0.8f))) - kUp * 0.01f);
    return flowers;
}

/// All that moves by itself: the swing, the duck, the windmill and two butterflies.
Model Life() {
    Model life;
    // `times` is the number of full waves in the 12 seconds of the loop. It must be whole, or the
    // motion will jump at the seam; 4, for the swing, gives one every 3 seconds.
    const auto wave = [](float t, float times) { return std::sin(2 * kPi * t / 12 * times); };
    Clip& idle = life.AddLoop("idle", 12);

    // This is a point of the yard, not of the tree. With the tree at 2.45 and scaled by 1.12, the
    // bough passes here about 0.7 of the way out, at a height near 1.97.
    const Vec3 branch(1.62f, 1.96f, 7.1f);
    const Mesh swing = Rod({0.2f, 0, 0}, {0.2f, -1.45f, 0}, 0.014f, 4).Paint(kCream).Mirrored() +
                       Box({0.56f, 0.06f, 0.24f}).Paint(kCoral).At(0, -1.45f, 0);
    life.Add("Swing", swing.At(branch), branch);

    const Vec3 pond(1.5f, 0.03f, 3.2f);
    Sculpt duck(0xFFDC3C, 0.03f);
    duck.Ball({0, 0.05f, 0}, {0.1f, 0.085f, 0.13f});
    duck.Ball({0, 0.18f, 0.07f}, 0.072f);
    duck.Limb({0, 0.07f, -0.08f}, {0, 0.14f, -0.16f}, 0.04f, 0.012f);
    const Mesh face = Ball({0.036f, 0.014f, 0.04f}, 8).Paint(0xFF8A2A).At(0, 0.168f, 0.145f) +
                      Ball(0.012f, 6).Paint(0x30201A).At(0.042f, 0.2f, 0.124f).Mirrored();
    // The duck is set 0.4 beside its pivot, the pond's middle, so turning the part makes it swim a
    // circle inside the water's 0.72. Its beak points to +z, the way the turn carries it from
    // there.
    life.Add("Duck", (duck.Build({.triangles = 320}) + face).At(pond - kRight * 0.4f), pond);

    const Vec3 hub(2.6f, 3.7f, 29.3f);
    // The tower stands 0.7 behind the hub, leaving the sails room to turn before it, and its foot
    // is 3.6 below.
    life.Add("Mill", (Cone(0.7f, 3.6f, 0.42f, 10).Paint(kCream) + Cone(0.58f, 0.7f, 0, 10).Paint(kRoof).At(0, 3.6f, 0))
                         .At(hub + Vec3(0, -3.6f, 0.7f)));
    life.Add("Sails", Box({0.3f, 1.1f, 0.04f}, 0, 0).At(0.1f, 0.7f, 0).Around(4, kForward).At(hub), hub);
    // The duck and the sails turn by 30 degrees a second, a full 360 over the 12 seconds, so both
    // end as they began.
    idle.Layer([wave](float t) {
        return Pose{{"Swing", {.turn = {14 * wave(t, 4), 0, 0}}},
                    {"Duck", {.turn = {0, 30 * t, 0}, .move = {0, 0.008f * wave(t, 9), 0}}},
                    {"Sails", {.turn = {0, 0, 30 * t}}}};
    });

    for (const float side : {-1.f, 1.f}) {
        const Vec3 at(1.05f * side, 0.85f + 0.15f * side, 1.8f);
        const std::string name = side < 0 ? "PinkButterfly" : "BlueButterfly";
        // One wing, its inner edge at x = 0, so that mirroring joins the pair along the body.
        const Mesh wing = Ball({0.05f, 0.045f, 0.006f}, 8).At(0.05f, 0.03f, 0) +
                          Ball({0.035f, 0.032f, 0.006f}, 8).At(0.036f, -0.035f, 0);
        life.Add(
            name,
            (wing.Paint(side < 0 ? kPink : kGrape).Mirrored() + Ball({0.01f, 0.05f, 0.012f}, 6).Paint(kInk)).At(at),
            at);
        idle.Layer([=](float t) {
            // The shift of 1.5 seconds is a quarter of the 6-second wave that moves the butterfly
            // sideways, so the lean is greatest where it flies fastest. `side` mirrors the paths
            // of the two. The wings flap by narrowing between 0.3 and 1 of their width, 42 / 12 =
            // 3.5 times a second.
            return Pose{{name,
                         {.turn = {25, 0, -25 * wave(t + 1.5f, 2) * side},
                          .move = {0.3f * wave(t, 2) * side, 0.2f * wave(t + side, 3), 0.5f * wave(t, 1)},
                          .scale = {0.65f + 0.35f * wave(t, 42), 1, 1}}}};
        });
    }
    return life;
}

// At z = 32 to 34 the clouds lie before the sun and the moon at 42 and so can pass across them.
Model Clouds() {
    return Cloud(1).At(-6.2f, 6.6f, 32) + Cloud(2).Scale(0.8f).At(5.6f, 7.6f, 34) +
           Cloud(3).Scale(0.9f).At(-1.6f, 9.4f, 33);
}

Model Sun() {
    const Vec3 at(0.3f, 7.7f, 42);
    const Mesh smile = Sweep(Curve({{-0.3f, -0.15f, 0}, {0, -0.34f, 0}, {0.3f, -0.15f, 0}}), 0.04f, 0.04f, 4) +
                       Flat(CircleOutline(0.08f, 10)).At(0.28f, 0.14f, 0).Mirrored();
    Model sun = (Flat(CircleOutline(0.85f, 28)).Paint(0xFFE45C) + smile.Paint(0xE08A1E).At(0, 0, -0.1f)).Unlit().At(at);
    // The rays are a part of their own, so the face stays still while they turn. Mesh and pivot
    // take the same offset, which keeps the turn about the sun's middle.
    sun.Add("Rays", Flat(Rounded(StarOutline(1.4f, 12, 0.66f), 0.12f)).Paint(0xFFC93C).Unlit().At(at + kForward * 0.1f),
            at + kForward * 0.1f);
    // In 4 seconds the rays turn by 30 degrees, just one of the star's 12 points, so the loop's
    // end looks the same as its start.
    sun.AddLoop("idle", 4).Layer([](float t) { return Pose{{"Rays", {.turn = {0, 0, 7.5f * t}}}}; });
    return sun;
}

/// The moon, the stars, and the lamp in the cottage.
Model Night() {
    Outline crescent;
    for (int i = 0; i <= 14; ++i) crescent.push_back({-std::sin(kPi * i / 14), std::cos(kPi * i / 14)});
    // The inner edge runs back at 0.4 of the outer one's bulge. It leaves out 0 and 14, the two
    // tips, since the outer edge has already placed them.
    for (int i = 13; i > 0; --i) crescent.push_back({-0.4f * std::sin(kPi * i / 14), std::cos(kPi * i / 14)});
    Mesh sky = Flat(crescent).Turn(0, 0, 25).At(0.7f, 7.9f, 42);
    Rng rng(9);
    for (int i = 0; i < 60; ++i)
        sky += Flat(StarOutline(rng.Range(0.08f, 0.22f))).At(rng.Range(-11, 11), rng.Range(4.5f, 13.5f), 44);
    // The panes come forward by 0.01 to cover the daytime glass, while the window bars still stand
    // before them. Sky and panes are painted apart before they are joined, for each has its own
    // colour.
    return (sky.Paint(0xFFF4B8) + PlaceOnCottage(Panes().Paint(kLamplight).At(0, 0, -0.01f))).Unlit();
}

Picture Note() {
    // The head reaches to x = -0.25 + 0.3 = 0.05, past the stem at -0.03, so the two join into one
    // shape.
    const Figure note = Disc(0.3f).At(-0.25f, -0.5f) + Stroke({{-0.03f, -0.5f}, {-0.03f, 0.72f}, {0.45f, 0.4f}}, 0.18f);
    return Picture(64, 64).Fill(note, kWhite);
}

// Garden, life, sun, clouds and night are all built in the yard's own coordinates, so they fit
// together only when shown at the same origin and scale.
const Recipes kYard([](Book& book) {
    book.AddModel("yard/garden", Garden);
    book.AddModel("yard/life", Life);
    book.AddModel("yard/clouds", Clouds);
    book.AddModel("yard/sun", Sun);
    book.AddModel("yard/night", Night);
    book.AddModel("yard/knoll", Knoll);
    book.AddModel("yard/knoll_flowers", KnollFlowers);
    book.AddPicture("fx/note", Note);
});

} // namespace
} // namespace chirpo::art
