// Memory cards: the picnic, the toys on the cards' faces, their backs and their sounds.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// Models the toys for the card faces, photographs them into pictures, draws the card backs from
// flat figures, and builds the picnic scene, a butterfly and the sounds. Toy functions take no
// arguments and return a Mesh, so one table of function pointers can drive the face pictures
// through Face. The picnic reuses the apple and doughnut meshes, and the tile reuses the apple's
// face and the star back. Since toys are seen along +z, their faces and other details sit on the
// -z side.
constexpr Color kDark = 0x33221C, kOrange = 0xFF9330, kBlue = 0x3E9BF0;

// The toys are about 2 across and are seen along +z.

Mesh Eye(float radius) {
    // The glint's offset is multiplied by the radius, so it keeps its place on an eye of another
    // size. Copies made with Row keep it on the same side, which Mirrored would not.
    return Ball({radius, radius * 1.2f, radius * 0.6f}).Paint(kDark) +
           Ball(radius * 0.33f, 8).Unlit().At(Vec3(-0.3f, 0.45f, -0.5f) * radius);
}

// The face is drawn about the origin and scaled before it is moved, so `size` never shifts `at`.
// Callers choose a z just in front of the toy's surface, or the features sink into it.
Mesh Smiley(Vec3 at, float size = 1) {
    const Mesh smile =
        Sweep(Curve({{-0.13f, -0.12f, 0}, {-0.06f, -0.19f, -0.01f}, {0.06f, -0.19f, -0.01f}, {0.13f, -0.12f, 0}}),
              0.028f, 0.028f);
    return (Eye(0.08f).Row(2, {0.46f, 0, 0}) + smile.Paint(kDark)).Scale(size).At(at);
}

Mesh Round(Vec3 radii, Color color) { return Ball(radii, 32).Paint(color); }
Mesh Round(float radius, Color color) { return Round(Vec3(radius), color); }
Mesh Cutout(const Outline& outline, float depth, Color color) {
    // The last extrusion argument follows the depth, so thin fins and thick hulls get edges in
    // proportion: depth 0.12 gives 0.03.
    return Extrude(Rounded(outline, 0.1f), depth, depth * 0.25f).Paint(color);
}

Mesh Apple() {
    // Two balls 0.4 apart leave a dip at the top for the stalk. Where they meet, the front lies
    // near z = -0.72, so the face at -0.77 stays clear of it.
    return Round({0.72f, 0.82f, 0.75f}, kRed).Row(2, {0.4f, 0, 0}) +
           Rod({0, 0.7f, 0}, {-0.1f, 1.1f, 0}, 0.06f).Paint(kInk) +
           Round({0.32f, 0.14f, 0.08f}, kLeaf).Turn(0, 0, 25).At(0.27f, 1.02f, 0) + Smiley({0, 0, -0.77f}, 1.1f);
}

Mesh Duck() {
    // The duck is in profile with its beak towards -x, hence one eye. That eye is centred about
    // 0.47 from the middle of a head of radius 0.48, so roughly half of it stands out.
    return Round({0.85f, 0.58f, 0.6f}, 0xFFD52E) + Round(0.48f, 0xFFD52E).At(-0.4f, 0.75f, 0) +
           Round({0.2f, 0.4f, 0.25f}, 0xFFD52E).Turn(0, 0, -35).At(0.75f, 0.3f, 0) +
           Round({0.3f, 0.12f, 0.24f}, kOrange).At(-0.9f, 0.66f, -0.05f) +
           Round({0.42f, 0.26f, 0.14f}, 0xFFB81E).At(0.12f, 0.03f, -0.54f) + Eye(0.09f).At(-0.52f, 0.86f, -0.44f);
}

Mesh Fish() {
    // The tail's point at x = 0.5 and the fin's base at y = 0.4 start inside the body, which hides
    // the joins.
    return Round({0.85f, 0.62f, 0.3f}, kBlue) +
           Cutout({{0.5f, 0}, {1.3f, -0.55f}, {1.15f, 0}, {1.3f, 0.55f}}, 0.12f, kSun) +
           Cutout({{-0.35f, 0.4f}, {0.45f, 0.4f}, {0.3f, 0.92f}}, 0.1f, kSun) +
           Round({0.22f, 0.13f, 0.06f}, kSun).At(0.15f, -0.15f, -0.3f) + Eye(0.12f).At(-0.45f, 0.13f, -0.26f);
}

Mesh Toadstool() {
    // Profile points are radius and height, from the middle of the underside over the rim to the
    // top. Both ends have radius 0, which closes the cap.
    Mesh cap = Lathe({{0, 0}, {0.9f, 0}, {1, 0.12f}, {0.9f, 0.45f}, {0.65f, 0.73f}, {0.33f, 0.88f}, {0, 0.92f}}, 32)
                   .Paint(kRed);
    // Spots are balls sunk into the cap. In the lower ring they reach radius 1.0 where the cap is
    // about 0.94 wide, so a shallow bump shows.
    cap += Ball(0.17f).At(0, 0.33f, -0.83f).Around(7) + Ball(0.16f).At(0.3f, 0.72f, -0.38f).Around(4);
    return cap + Round({0.5f, 0.65f, 0.45f}, 0xF3D9A8).At(0, -0.35f, 0) + Smiley({0, -0.36f, -0.45f}, 0.8f);
}

Mesh IceCream() {
    // The cone is turned over so that its tip points down. Nine small scoops round the rim cover
    // the join between wafer and ice.
    return Cone(0.5f, 1.2f, 0.05f, 24).Paint(0xE3A868).Turn(180, 0, 0) + Round(0.55f, kPink).At(0, 0.35f, 0) +
           Round(0.17f, kPink).At(0.44f, 0.04f, 0).Around(9) + Round(0.17f, kRed).At(0, 1, 0) +
           Smiley({0, 0.46f, -0.54f}, 0.75f);
}

Mesh Rocket() {
    // The brackets make the 35 degree lean apply to the finished rocket. Fins are mirrored before
    // that, while the body is still upright on the mirror plane.
    return (Round({0.45f, 1, 0.45f}, 0xC9DDF0) + Cone(0.4f, 0.6f, 0.05f, 24).Paint(kRed).At(0, 0.66f, 0) +
            Cutout({{0.3f, -0.1f}, {0.25f, -0.7f}, {0.8f, -1}, {0.7f, -0.4f}}, 0.12f, kRed).Mirrored() +
            Round({0.25f, 0.25f, 0.12f}, kBlue).At(0, 0.2f, -0.4f) +
            Round({0.2f, 0.38f, 0.2f}, kOrange).At(0, -1.05f, 0))
        .Turn(0, 0, -35);
}

Mesh Car() {
    // Wheels and windows are made for the near side alone, as the card shows no other.
    const Mesh wheel = Round({0.3f, 0.3f, 0.14f}, kDark) + Round(0.13f, kCream).At(0, 0, -0.07f);
    return (Box({2, 0.6f, 0.9f}, 0.25f, 3) + Box({1.2f, 0.9f, 0.8f}, 0.32f, 3).At(0.1f, 0.42f, 0)).Paint(0x25C2A8) +
           Box({0.38f, 0.34f, 0.1f}, 0.05f, 2).Paint(0xDDF4FF).Row(2, {0.46f, 0, 0}).At(0.1f, 0.52f, -0.38f) +
           wheel.Row(2, {1.1f, 0, 0}).At(0, -0.3f, -0.45f) + Round(0.12f, kSun).At(-0.92f, 0.08f, -0.3f);
}

Mesh Daisy() {
    // Petals go round the forward axis, so the flower faces the viewer; without that axis, as in
    // the ice cream's rim, copies circle the upright one. Their inner ends, at 0.24, hide behind
    // the centre of radius 0.5.
    return Round({0.3f, 0.42f, 0.14f}, kGrape).At(0, 0.66f, 0).Around(7, kForward) + Round({0.5f, 0.5f, 0.25f}, kSun) +
           Smiley({0, 0.06f, -0.24f}, 0.8f);
}

Mesh Ladybird() {
    const Mesh spots = Round({0.16f, 0.16f, 0.1f}, kDark).At(0.38f, 0.22f, -0.36f) +
                       Round({0.14f, 0.14f, 0.1f}, kDark).At(0.36f, -0.36f, -0.33f);
    const Mesh feeler = Rod({0.15f, 1, 0}, {0.35f, 1.3f, 0}, 0.035f) + Ball(0.08f).At(0.35f, 1.3f, 0);
    // The line down the back is a very thin ball only 0.01 larger than the body in y and z, so it
    // shows as a dark seam.
    return Round({0.8f, 0.85f, 0.48f}, kRed) + Round({0.03f, 0.86f, 0.49f}, kDark) + spots.Mirrored() +
           Round(0.4f, kDark).At(0, 0.75f, 0) + feeler.Paint(kDark).Mirrored() +
           (Ball(0.11f) + Eye(0.06f).At(0, 0, -0.09f)).Row(2, {0.32f, 0, 0}).At(0, 0.9f, -0.3f);
}

Mesh Boat() {
    // The sails begin 0.08 either side of the middle, which clears the mast of radius 0.05.
    return Cutout({{-1.05f, 0}, {-0.65f, -0.55f}, {0.65f, -0.55f}, {1.05f, 0}}, 0.5f, kWood) +
           Rod({}, {0, 1.4f, 0}, 0.05f).Paint(kInk) + Cutout({{0.08f, 0.12f}, {1, 0.12f}, {0.08f, 1.45f}}, 0.1f, kSky) +
           Cutout({{-0.85f, 0.12f}, {-0.08f, 0.12f}, {-0.08f, 1.15f}}, 0.1f, kCoral);
}

Mesh Present() {
    // The ribbon must be a little larger than the lid to be seen: 1.46 against 1.42 leaves 0.02 on
    // each side.
    const Mesh ribbon =
        Box({0.26f, 1.34f, 1.46f}, 0.04f).Around(4) + Torus(0.24f, 0.09f).Turn(90, 0, 0).At(0.27f, 0.88f, 0).Mirrored();
    // Box and ribbon are painted apart, so both get the same 20 degree turn; change one and the
    // ribbon slides off the faces.
    return (Box({1.3f, 1.2f, 1.3f}, 0.08f, 2) + Box({1.42f, 0.32f, 1.42f}, 0.08f, 2).At(0, 0.48f, 0))
               .Paint(0x9A63F0)
               .Turn(0, 20, 0) +
           ribbon.Paint(kSun).Turn(0, 20, 0);
}

Mesh Frog() {
    // Each layer reaches further forward than the last: lid to -0.33, white to -0.39, pupil to
    // about -0.42. A smaller offset would bury the layer.
    const Mesh eye = Round(0.33f, kGrass) + Ball(0.22f).At(0, 0.02f, -0.17f) + Eye(0.12f).At(0, 0.02f, -0.35f);
    return Round({1, 0.7f, 0.6f}, kGrass) + eye.Row(2, {1, 0, 0}).At(0, 0.6f, -0.1f) +
           Sweep(Curve({{-0.5f, -0.02f, -0.52f},
                        {-0.25f, -0.22f, -0.56f},
                        {0.25f, -0.22f, -0.56f},
                        {0.5f, -0.02f, -0.52f}}),
                 0.04f, 0.04f)
               .Paint(kDark) +
           Round({0.13f, 0.09f, 0.05f}, kPink).At(0.68f, -0.1f, -0.43f).Mirrored();
}

Mesh Carrot() {
    Mesh carrot =
        Sweep({{0, 0.4f, 0}, {0, -1.1f, 0}}, 0.44f, 0.1f, 24).Paint(kOrange) + Smiley({0, 0.35f, -0.43f}, 0.7f);
    // The first lift puts the leaf's foot at the origin, so it leans about its foot and not its
    // middle. The second carries the foot to the carrot's top.
    for (float lean : {-30.f, 0.f, 30.f})
        carrot += Round({0.14f, 0.4f, 0.12f}, kLeaf).At(0, 0.4f, 0).Turn(0, 0, lean).At(0, 0.7f, 0);
    return carrot.Turn(0, 0, -30);
}

Mesh Doughnut() {
    // The icing tube is thinner but raised. Its top is at 0.45 against 0.38 for the dough, while
    // its outer edge is 0.96 against 1.02, so dough still shows round the side.
    Mesh ring =
        Torus(0.64f, 0.38f, 36, 18).Paint(0xE3A868) + Torus(0.63f, 0.33f, 36, 18).Paint(0x7A4526).At(0, 0.12f, 0);
    // Each sprinkle is spun about its own middle, moved out to 0.54 or 0.74, then carried round
    // the ring; twelve steps of 30 degrees close the circle. Spinning after the move would change
    // its place and not just its direction.
    for (int i = 0; i < 12; ++i)
        ring += Rod({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.035f)
                    .Paint(kBrights[i % 6])
                    .Turn(0, 70.f * i, 0)
                    .At(0.54f + 0.2f * (i % 2), 0.45f, 0)
                    .Turn(0, 30.f * i, 0);
    // Tips the ring so the icing faces the viewer. Picnic turns it back by 60 to lay it flat.
    return ring.Turn(-60, 0, 0);
}

Mesh Star() { return Cutout(StarOutline(1.1f, 5, 0.56f), 0.4f, 0xFFC21E) + Smiley({0, 0.06f, -0.21f}); }

Mesh Heart() {
    Sculpt heart(0xFF5F9E, 0.1f);
    // One tapering limb from the upper lobe to the bottom tip, and its mirror image, blend into
    // the heart.
    heart.Limb({0.44f, 0.35f, 0}, {0, -0.65f, 0}, 0.55f, 0.16f).Mirror();
    // Flattening comes before the face is added, so the smile isn't squashed. It brings the front
    // from 0.55 to 0.33, just behind the face at 0.34.
    return heart.Build({.triangles = 4000, .occlusion = 0.2f}).Scale({1, 1, 0.6f}) + Smiley({0, 0.16f, -0.34f}, 1.1f);
}

// One camera and gloss setting for the whole set keeps the cards alike. The toy is built anew on
// each call.
Picture Face(Mesh (*toy)()) { return Photo(toy().Glossy(0.5f), {.width = 256, .height = 256, .yaw = 8, .pitch = 8}); }

Picture Back(Color color, const Figure& emblem) {
    const Figure inside = Slab({1.82f, 1.82f}, 0.26f);
    // A distance function, negative inside a dot. Sum and difference of x and y give a grid turned
    // by 45 degrees, with a dot in the middle of each 0.4 cell: (0.2, 0) gives -0.06, a centre,
    // while (0, 0) gives about 0.22, outside. Those axes are stretched by the root of 2, so dots
    // come out with radius about 0.042.
    const Figure dots{
        [](Vec2 p) { return Length(Vec2(Repeat(p.x + p.y, 0.4f), Repeat(p.x - p.y, 0.4f)) - 0.2f) - 0.06f; }};
    Picture back(256, 256);
    back.Fill(Slab({1.99f, 1.99f}, 0.34f), kWhite).Fill(inside, color.Lighter(0.12f), color.Darker(0.15f));
    // Dots stop 0.06 short of the coloured panel's edge and leave a plain ring 0.04 wide round the
    // emblem's disc.
    back.Fill(dots.Within(inside.Grown(-0.06f)) - Disc(0.6f), kWhite.WithAlpha(0.3f));
    return back.Fill(Disc(0.56f), color.Darker(0.25f)).Fill(emblem, kWhite, kSun.Lighter(0.5f));
}

Picture StarBack() { return Back(0x9A6CF5, Polygon(StarOutline(0.34f)).Grown(0.07f)); }

/// A card and its twin, one still face down.
Picture HubTile() {
    Picture front(256, 256);
    front.Fill(Slab({1.99f, 1.99f}, 0.34f), kWhite)
        .Fill(Slab({1.82f, 1.82f}, 0.26f), 0xFFFDF4, Color(0xFFEFC8))
        .Stamp(Face(Apple), {}, 1.55f);
    Picture tile(256, 256);
    // The two backs take one diagonal and the two fronts the other. At 0.93 wide and 1 apart, the
    // cards have a gap of 0.07.
    tile.Stamp(StarBack(), {0.5f, 0.5f}, 0.93f).Stamp(StarBack(), {-0.5f, -0.5f}, 0.93f);
    return tile.Stamp(front, {-0.5f, 0.5f}, 0.93f).Stamp(front, {0.5f, -0.5f}, 0.93f);
}

Mesh Blanket() {
    // The offsets 5 and 8 used below are the middle indices of 11 and 17, and the hem's 3 and 4.6
    // are about half of 11 and 17 checks. Change a count or the check size and these must follow.
    constexpr int kColumns = 11, kRows = 17;
    constexpr float kCheck = 0.54f;
    Mesh checks;
    // The parities add to 0, 1 or 2, giving cream, half and full colour: the three tones of woven
    // gingham.
    for (int x = 0; x < kColumns; ++x)
        for (int z = 0; z < kRows; ++z)
            checks += Ground(Vec2(kCheck), 2, 2)
                          .Paint(Lerp(kCream, 0xFF9A8A, (x % 2 + z % 2) / 2.f))
                          .At((x - 5) * kCheck, 0, (z - 8) * kCheck);
    const Mesh hem =
        Rod({3, 0, -4.6f}, {3, 0, 4.6f}, 0.07f).Around(2) + Rod({-3, 0, 4.6f}, {3, 0, 4.6f}, 0.07f).Around(2);
    // Only the normals are tilted, so the cloth looks rumpled but stays flat and things can rest
    // on it. The second noise sample is shifted by 9 so that x and z don't tilt together. The hem
    // joins afterwards and keeps its own normals.
    return checks.Edit([](Vertex& v) {
        v.normal = Normalized(kUp + 0.3f * Vec3(Noise(v.position), 0, Noise(v.position + 9.f)));
    }) + hem.Paint(kCoral);
}

Model Picnic() {
    Mesh picnic = Ground({12, 18}, 18, 24).Paint([](Vec3 p) {
        return Lerp(Color(0x64B63E), Color(0x92D658), 0.5f + 0.5f * Noise(p));
    });
    // The height of 0.08 keeps the hem, a tube of radius 0.07, clear of the grass.
    picnic += Blanket().Turn(0, 1.2f, 0).At(0, 0.08f, -0.2f);
    picnic += FlowerBed({3.2f, 0.9f}, 16, 0, 2).Scale(2.4f).At(0, 0, 5.5f) +
              FlowerBed({2.8f, 0.5f}, 10, 0, 7).Scale(2.2f).At(0, 0, -5.4f);
    // The doughnut's turn of 60 undoes the tilt in Doughnut. Its scaled tube radius is 0.16, so a
    // centre at 0.24 rests it on the cloth at 0.08.
    picnic += Apple().Glossy().Scale(0.36f).Turn(50, -15, 0).At(2.45f, 0.4f, 3.85f) +
              Doughnut().Glossy().Turn(60, 0, 0).Scale(0.42f).At(-2.35f, 0.24f, 3.2f);
    return picnic;
}

Model Butterfly() {
    // The wing's root lies at x = 0, so the empty origin passed to Add makes it hinge at the body.
    const Mesh wing = Ball({0.2f, 0.015f, 0.17f}, 10).Paint(kSky).At(0.2f, 0, 0.1f) +
                      Ball({0.14f, 0.015f, 0.12f}, 10).Paint(kGrape).At(0.14f, 0, -0.13f) +
                      Ball({0.06f, 0.02f, 0.06f}, 8).At(0.25f, 0.01f, 0.13f);
    Model butterfly;
    butterfly.Add("Body", Rod({0, 0, -0.16f}, {0, 0, 0.18f}, 0.04f).Paint(kInk));
    butterfly.Add("WingR", wing, {}, "Body");
    butterfly.Add("WingL", wing.Scale({-1, 1, 1}), {}, "Body");
    // In 8 seconds `round` makes one full circle and the wings beat 24 times, so the loop meets
    // its start. Sideways sine with a doubled sine in z traces a figure of eight. The flap runs
    // from -5 to 65 degrees, negated for the left wing.
    butterfly.AddLoop("idle", 8).Layer([](float t) {
        const float flap = 30 + 35 * std::sin(t * 6 * kPi), round = t * kPi / 4;
        return Pose{
            {"Body",
             {.turn = {0, 25 * std::cos(round), 0}, .move = {0.9f * std::sin(round), 0, 0.2f * std::sin(2 * round)}}},
            {"WingR", {.turn = {0, 0, flap}}},
            {"WingL", {.turn = {0, 0, -flap}}}};
    });
    return butterfly;
}

void AddSounds(Book& book) {
    book.AddSound("memory/deal", [] { return Hiss({.hz = {2600, 1400}, .seconds = 0.06f}).Quieter(0.4f); });
    // The tone starts at 0.06, while the rustle is still sounding, so the two are heard as one
    // flick.
    book.AddSound("memory/turn", [] {
        return (Hiss({.hz = {900, 2800}, .seconds = 0.13f, .attack = 0.04f}) +
                Tone({.hz = {420, 640}, .seconds = 0.09f}).At(0.06f))
            .Quieter(0.6f);
    });
    book.AddSound("memory/pair", [] { return Chimes("D5 G5 B5 D6", 0.06f, 0.45f).Echo(); });
    book.AddSound("memory/no_pair", [] {
        return Tone({.hz = 392, .seconds = 0.15f}).Then(Tone({.hz = 330, .seconds = 0.25f})).Quieter(0.6f);
    });
    book.AddSound("memory/time_up", [] { return Chimes("B5 G5 B5 G5", 0.2f, 0.5f).Quieter(0.8f); });
    // Both parts fill 8 bars of 8 slots; an edit must keep them equal.
    book.AddTune(
        "memory/tune",
        {.beatsPerMinute = 92,
         .lines = {
             {Instrument::Kalimba,
              "B4 . D5 G5 F#5 . D5 . | E5 . G5 E5 D5 - . . | C5 . E5 A5 G5 . E5 . | F#5 E5 D5 A4 D5 - . . |"
              "B4 . D5 G5 B5 . G5 . | A5 G5 E5 G5 D5 - . . | E5 . C5 E5 D5 . F#5 A5 | G5 - D5 . G5 - . ."},
             {Instrument::Guitar,
              "G2 D3 G3 B3 D3 A3 D4 A3 | C3 G3 C4 G3 G2 D3 G3 B3 | A2 E3 A3 C4 C3 G3 C4 G3 | D3 A3 D4 A3 D3 F#3 A3 C4 |"
              "G2 D3 G3 B3 E3 G3 B3 G3 | C3 G3 C4 G3 G2 D3 G3 B3 | C3 G3 C4 G3 D3 A3 D4 A3 | G2 D3 G3 B3 G3 - . .",
              0.6f}}});
}

const Recipes kMemory([](Book& book) {
    // A new toy needs its function and a row here; the name becomes the last part of the picture's
    // path.
    const std::pair<std::string, Mesh (*)()> toys[] = {
        {"apple", Apple},        {"duck", Duck},         {"fish", Fish},       {"toadstool", Toadstool},
        {"ice_cream", IceCream}, {"rocket", Rocket},     {"car", Car},         {"daisy", Daisy},
        {"ladybird", Ladybird},  {"boat", Boat},         {"present", Present}, {"frog", Frog},
        {"carrot", Carrot},      {"doughnut", Doughnut}, {"star", Star},       {"heart", Heart}};
    // `make` holds its own copy of the function pointer, so the recipe still works after this
    // local table is gone.
    for (const auto& [name, toy] : toys) book.AddPicture("memory/faces/" + name, [make = toy] { return Face(make); });
    book.AddPicture("memory/backs/star", StarBack);
    book.AddPicture("memory/backs/heart", [] { return Back(0x35AEEA, Polygon(HeartOutline(0.36f))); });
    book.AddPicture("memory/backs/flower", [] { return Back(0x22B79A, Disc(0.15f).At(0, 0.26f).Around(6)); });
    book.AddPicture("memory/tile", HubTile);
    book.AddModel("memory/picnic", Picnic);
    book.AddModel("memory/butterfly", Butterfly);
    AddSounds(book);
});

} // namespace
} // namespace chirpo::art
