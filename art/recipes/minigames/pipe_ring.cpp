// The pipe ring: candy-striped pipes in three thicknesses, knots and buzzing bees, the finish band with its crown,
// the cutting ring and its broken pieces, the stand, the sky, six props for the skins, the screens' pictures, and
// the snips, cracks, cheers and tune.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// Makes the models, pictures and sounds of the pipe ring and gives them to a Book. Models that
// must fit a pipe take its radius, and the registration at the end runs them over three sizes;
// props for the skins come from a table that yields both a model and a picture. Flat pictures are
// painted back to front, so the order of fills is what hides one thing behind another. RingOnPipe
// is the shared drawing behind the icon, the guide, the tile and the title. Meshes given a name
// with Named are painted white, so that a tint can colour them.
constexpr Color kGreen = 0x3FB838, kRed = 0xF0553F;
// Parallel to kSize: the same index gives a pipe's radius and the name it is registered under.
// FinishBand also reads entry 0, so a new small radius resizes the finish as well.
constexpr std::array<float, 3> kRadius{0.45f, 0.7f, 0.95f};
constexpr std::array<const char*, 3> kSize{"small", "medium", "big"};

/// Ten bands of a unit each, from -5 to 5, in the two colours that the theme paints; a white collar at the foot.
Mesh Pipe(float radius) {
    Mesh pipe;
    // A band's foot is at -5 + band, so band 0 fills -5 to -4 and band 9 fills 4 to 5. The count
    // is even, so a pipe starts with the main colour and ends with the light one, and lengths set
    // end to end keep alternating.
    for (int band = 0; band < 10; ++band)
        pipe += Cylinder(radius, 1, 0, 28)
                    .Paint(kWhite)
                    .Named(band % 2 ? "pipe_light" : "pipe_main")
                    .At(0, -5 + static_cast<float>(band), 0);
    pipe += Torus(radius + 0.03f, 0.06f, 28, 6).Paint(kWhite).Glossy(0.4f).At(0, -4.97f, 0);
    return pipe.Glossy(0.35f);
}

/// A fat band on the pipe with dots, which an open ring rides over.
Mesh Knot(float radius, float half) {
    const float out = radius + 0.24f;
    // The profile begins and ends 0.02 inside the pipe's surface, so no gap shows between them. It
    // is an open line, not a closed outline, hence the `false`.
    Mesh knot =
        Lathe(Rounded({{radius - 0.02f, -half}, {out, -half + 0.12f}, {out, half - 0.12f}, {radius - 0.02f, half}},
                      0.1f, false),
              28)
            .Paint(kWhite)
            .Named("obstacle_main");
    // The registered half heights are 0.35 and 0.65, which give one and two rows.
    const int rows = half > 0.5f ? 2 : 1;
    // A single row sits at the middle, two at -0.28 and 0.28. Eight dots are 45 degrees apart, so
    // turning the second row by 22.5 sets its dots between those of the first.
    for (int row = 0; row < rows; ++row) {
        const float y = rows == 1 ? 0 : (row ? 0.28f : -0.28f);
        knot += Ball({0.07f, 0.07f, 0.03f}, 8)
                    .Paint(kWhite)
                    .Named("obstacle_light")
                    .At(0, y, -out - 0.01f)
                    .Around(8)
                    .Turn(0, 22.5f * static_cast<float>(row), 0);
    }
    return knot.Glossy(0.5f);
}

Mesh Bee() {
    // Stripes repeat every 0.1 along the body, with the first 0.045 dark: x = 0.02 is dark and x =
    // 0.07 yellow. Taking the absolute value makes both ends match.
    Mesh bee = Ball({0.13f, 0.1f, 0.1f}, 12).Paint([](Vec3 p) {
        return std::fmod(std::abs(p.x) + 0.5f, 0.1f) < 0.045f ? kInk.Darker(0.3f) : kSun;
    });
    const Mesh wing = Ball({0.06f, 0.02f, 0.09f}, 8).Glass(0.6f).Paint(kWhite).Turn(20, 0, 0).At(0, 0.09f, 0.06f);
    bee += wing + wing.Mirrored().Turn(0, 180, 0);
    // Eyes at positive x make that the bee's front. The copy is moved by 0.08, from z 0.04 to
    // -0.04.
    const Mesh eye = Ball(0.025f, 6).Paint(kInk).At(0.12f, 0.03f, 0.04f);
    return bee + eye + eye.At(0, 0, -0.08f);
}

/// Three bees round the pipe, where an open ring passes and a closed one slips beneath.
Mesh Bees(float radius) {
    Mesh bees;
    // A bee is modelled along x, so the quarter turn comes first and points it along its flight
    // round the pipe. Then it moves out and is carried round by 120 degrees a step. The heights 0,
    // 0.05 and 0.1 keep the three from sharing one level.
    for (int i = 0; i < 3; ++i)
        bees += Bee()
                    .Scale(1.7f)
                    .Turn(0, 90, 0)
                    .At(radius + 0.42f, 0.05f * static_cast<float>(i), 0)
                    .Turn(0, 120.f * float(i), 0);
    return bees;
}

/// A chequered band and two flags; its crown spins.
Model FinishBand() {
    const float r = kRadius[0];
    Mesh band;
    // Twelve tiles at 30 degrees close the ring, and at radius 0.48 each has about 0.25 of the way
    // round for its width of 0.24. An even count is needed, or two tiles of one colour would meet
    // at the seam.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 12; ++i)
            band += Box({0.24f, 0.2f, 0.04f}, 0.01f)
                        .Paint((i + row) % 2 ? kInk.Darker(0.2f) : kWhite)
                        .At(0, -0.1f + 0.2f * static_cast<float>(row), -r - 0.03f)
                        .Turn(0, 30.f * static_cast<float>(i), 0);
    // `side` flips the flag's outline as well as its position, so both flags point away from the
    // pipe. Their tops, at 1.28, stay just under the pole's end.
    for (const float side : {-1.f, 1.f}) {
        band += Rod({side * (r + 0.05f), 0, 0}, {side * (r + 0.05f), 1.3f, 0}, 0.03f).Paint(kInk.Lighter(0.3f));
        band += Extrude({{0, 0}, {side * 0.55f, -0.17f}, {0, -0.34f}}, 0.03f)
                    .Paint(side < 0 ? kCoral : kSky)
                    .At(side * (r + 0.06f), 1.28f, 0);
    }
    Model finish;
    finish.Add("Band", band.Glossy(0.3f));
    // A hoop of gold stars above the band, which spins.
    Mesh crown = Torus(r + 0.32f, 0.035f, 36, 6).Paint(kSun).Glossy(0.8f);
    crown += Extrude(StarOutline(0.13f), 0.05f, 0.01f)
                 .Paint(kSun.Lighter(0.2f))
                 .Glossy(0.8f)
                 .At(0, 0, -(r + 0.32f))
                 .Around(8);
    // The part's origin is given at the hoop's own height, on the pipe's axis, so the hoop turns
    // in place.
    finish.Add("Crown", crown.At(0, 0.75f, 0), {0, 0.75f, 0});
    return finish;
}

/// The cutting ring, 1 across before the game scales it round the pipe: coral with white teeth inside.
Mesh Cutter() {
    Mesh ring = Torus(1, 0.08f, 40, 10).Paint(kCoral).Glossy(0.7f);
    // The tube's inner edge is at 0.92, so teeth set at 0.93 have their roots buried in it.
    ring += Cone(0.05f, 0.1f, 0, 6).Turn(0, 0, 90).Paint(kWhite).Glossy().At(-0.93f, 0, 0).Around(16);
    // The yellow line reaches 0.10 above the middle and the coral tube 0.08, so a narrow stripe
    // shows on top.
    ring += Torus(1, 0.03f, 40, 6).Paint(kSun).At(0, 0.07f, 0);
    return ring;
}

/// A sixth of the ring, for its break.
Mesh CutterPiece() {
    std::vector<Vec3> arc;
    // Nine points, 7 degrees apart, span 56 degrees, a little under a sixth of a turn.
    // Whole-number steps are exact in a float, so the end point at 28 is reliably reached.
    for (float a = -28; a <= 28; a += 7) arc.push_back({std::sin(Radians(a)) * 0.9f, 0, std::cos(Radians(a)) * 0.9f});
    // Moving back by the arc's radius of 0.9 brings its middle to the origin, so a flying piece
    // tumbles about itself and not about the ring's centre.
    return Sweep(arc, 0.08f, 0.08f, 8).At(0, 0, -0.9f).Paint(kCoral).Glossy(0.7f);
}

/// The toy stand that the ring waits on.
Mesh Stand() {
    // A cylinder is built up from its foot, so lowering it by its height of 0.3 puts the top at y
    // = 0. The green plate rises 0.08 from there.
    Mesh stand = Cylinder(1.4f, 0.3f, 0.1f, 32).Paint(kCream.Darker(0.05f)).At(0, -0.3f, 0);
    stand += Cylinder(1.1f, 0.08f, 0.03f, 32).Paint(kGreen.Lighter(0.2f));
    stand += Ball(0.12f, 8).Paint(kSun).Glossy().At(1.25f, -0.12f, 0).Around(8);
    return stand;
}

/// Clouds about the view, far behind the pipe; the theme tints them.
Mesh Sky() {
    Mesh sky;
    // Clouds keep at least 5 to either side of the middle, leaving the pipe's column open, and
    // climb from -8 to 21.
    const std::array<Vec3, 9> at{{{-7, -8, 0},
                                  {6.5f, -4, 1},
                                  {-6, 1, 2},
                                  {7, 5, 0},
                                  {-7.5f, 9, 1},
                                  {5.5f, 12, 2},
                                  {-5, 15, 0},
                                  {7, 18, 1},
                                  {-7, 21, 2}}};
    // The index picks the cloud passed to the builder, and its remainder by 3 the size: 1.6, 1.9
    // or 2.2. Paint and name are set once on the joined mesh, so the clouds are tinted together.
    for (size_t i = 0; i < at.size(); ++i)
        sky += Cloud(static_cast<int>(i)).Scale(1.6f + 0.3f * static_cast<float>(i % 3)).At(at[i]);
    return sky.Paint(kWhite).Named("cloud");
}

// Props: about 0.3 across, standing out along +z from where they sit.

Mesh Gumdrop() {
    // Turned on a lathe upright, lowered by about half its height so it is centred, and then
    // tipped so that its top points along +z. Moving after the turn would shift it sideways
    // instead.
    return Lathe(Rounded({{0, 0}, {0.15f, 0}, {0.13f, 0.14f}, {0.05f, 0.24f}, {0, 0.25f}}, 0.05f, false), 14)
        .Paint(kCoral.Lighter(0.1f))
        .Glossy(0.8f)
        .At(0, -0.12f, 0)
        .Turn(90, 0, 0);
}

Mesh Gift() {
    // The ribbons are 0.27 against the box's 0.26, which leaves them 0.005 proud on each face; at
    // equal sizes the surfaces would coincide and flicker.
    Mesh box = Box({0.26f, 0.26f, 0.26f}, 0.04f).Paint(kGrape);
    box += Box({0.27f, 0.27f, 0.06f}, 0.01f).Paint(kSun);
    box += Box({0.06f, 0.27f, 0.27f}, 0.01f).Paint(kSun);
    box += Torus(0.06f, 0.02f, 10, 6).Turn(90, 0, 0).Paint(kSun).At(0, 0.16f, 0).Around(2);
    return box.Glossy(0.4f);
}

// The memory cards have a Daisy and a Star too. Unnamed namespaces keep them apart, so these can't
// be moved out of theirs without a clash.
Mesh Daisy() {
    Mesh flower = Ball({0.085f, 0.035f, 0.05f}, 8).Paint(kPink.Lighter(0.15f)).At(0.1f, 0, 0).Around(10);
    flower += Ball({0.06f, 0.05f, 0.06f}, 10).Paint(kSun.Darker(0.05f)).At(0, 0.025f, 0);
    return flower.Turn(90, 0, 0);
}

// An extrusion already faces along z, so the quarter turn that ends Daisy and Donut isn't needed.
Mesh Star() { return Extrude(StarOutline(0.16f), 0.08f, 0.02f).Paint(kSun).Glossy(0.8f); }

Mesh Donut() {
    Mesh donut = Torus(0.1f, 0.055f, 16, 8).Paint(0xE0A86A);
    // The icing tube is 0.003 fatter and raised by 0.012. It covers the dough above and at the
    // sides but ends at -0.046 against -0.055, so dough shows beneath.
    donut += Torus(0.1f, 0.058f, 16, 8).Paint(kPink).At(0, 0.012f, 0);
    return donut.Glossy(0.5f).Turn(90, 0, 0);
}

Mesh Crystal() {
    // Two six-sided cones share a base of radius 0.1. The upper one is cut off at 0.06, the lower
    // one, turned over, runs to a point.
    return Cone(0.1f, 0.14f, 0.06f, 6).Paint(kSky.Lighter(0.2f)).Glossy(0.9f) +
           Cone(0.1f, 0.12f, 0, 6).Paint(kSky.Lighter(0.4f)).Glossy(0.9f).Turn(180, 0, 0);
}

// `skin` ends the names of both the prop's model and its picture; `make` builds the mesh for
// either.
struct Look {
    const char* skin;
    Mesh (*make)();
};
// The names don't follow the functions' order, so match by name and not by position. A further
// entry also needs the array's size raised.
constexpr std::array<Look, 6> kLooks{{{"pipe_1", Gumdrop},
                                      {"pipe_0_random", Gift},
                                      {"pipe_2", Daisy},
                                      {"pipe_3", Star},
                                      {"pipe_4", Donut},
                                      {"pipe_5", Crystal}}};

// Pictures.

Figure Ellipse(float rx, float ry, Vec2 at = {}) {
    Outline points;
    // Forty steps of 9 degrees. The last point stops one step short of the first, as the polygon
    // closes itself.
    for (int i = 0; i < 40; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 40;
        points.push_back({at.x + rx * std::cos(a), at.y + ry * std::sin(a)});
    }
    return Polygon(points);
}

/// A striped pipe standing in the picture's middle with the ring round it at `ringAt`, open or shut; props stand
/// on the pipe above the ring.
Picture RingOnPipe(Color pipe, Color light, bool closed, float ringAt = -0.1f, bool props = false) {
    Picture picture(256, 256);
    constexpr float half = 0.24f;
    // Shut, the ring is 0.34 wide from the middle and its hole 0.23, just under the pipe's 0.24,
    // so it grips. Open, they are 0.66 and 0.55, which leaves a clear gap. The height is 0.32 of
    // the width, the look of a circle seen from slightly above.
    const float rx = closed ? half + 0.1f : half + 0.42f, ry = rx * 0.32f, thick = 0.11f;
    const Figure ring = Ellipse(rx, ry, {0, ringAt}) - Ellipse(rx - thick, ry - thick * 0.55f, {0, ringAt});
    // Two large slabs meet exactly at `ringAt` and split the ring into its far half above and its
    // near half below.
    const Figure above = Slab({3, 2}).At(0, ringAt + 1), below = Slab({3, 2}).At(0, ringAt - 1);
    // The far half goes in before the pipe and the near half after it; that order alone makes the
    // ring pass round. It is also darker, as if in shade.
    picture.Fill(ring.Within(above), kCoral.Darker(0.3f));
    // Seven bands of 0.3 cover 2.1, more than needed, and are clipped to the pipe's 1.9, so the
    // top and bottom edges stay straight.
    for (int band = 0; band < 7; ++band) {
        const float y = -0.96f + 0.3f * static_cast<float>(band);
        picture.Fill(Slab({2 * half, 0.3f}).At(0, y + 0.15f).Within(Slab({2 * half, 1.9f})), band % 2 ? light : pipe);
    }
    picture.Fill(Slab({0.1f, 1.9f}).At(-half + 0.08f, 0), kWhite.WithAlpha(0.35f));
    picture.Fill(Slab({0.08f, 1.9f}).At(half - 0.05f, 0), kInk.WithAlpha(0.12f));
    // Rows start 0.3 above the ring and are 0.28 apart: with the ring at -0.25 they are at 0.05,
    // 0.33 and 0.61. A ring set much higher would push them off the picture.
    if (props)
        for (int row = 0; row < 3; ++row)
            for (const float side : {-1.f, 1.f})
                picture.Fill(Disc(0.09f).At(side * (half + 0.04f), ringAt + 0.3f + 0.28f * static_cast<float>(row)),
                             kCoral.Lighter(0.15f), kCoral.Darker(0.15f));
    picture.Fill(ring.Within(below), kCoral.Lighter(0.1f), kCoral.Darker(0.25f));
    // A highlight along the middle of the near half, clipped like it so that no line crosses the
    // pipe.
    picture.Fill(Ellipse(rx - thick * 0.5f, ry - thick * 0.3f, {0, ringAt + 0.02f}).Outlined(0.012f).Within(below),
                 kSun.WithAlpha(0.8f));
    return picture;
}

/// The game in one picture: the ring shut on the pipe, its props flying off both ways.
Picture Cutting() {
    Picture cutting(256, 256);
    cutting.Stamp(RingOnPipe(kSky, kWhite, true, -0.25f, true), {0, 0}, 1.9f);
    // x and y are the place of a flying prop, and z is its radius.
    for (const Vec3& at :
         {Vec3{-0.62f, -0.05f, 0.11f}, {-0.78f, -0.4f, 0.09f}, {0.66f, 0.0f, 0.1f}, {0.8f, -0.38f, 0.08f}}) {
        cutting.Fill(Disc(at.z).At(at.x, at.y), kCoral.Lighter(0.15f), kCoral.Darker(0.15f));
        // Points from the prop back to the pipe, so the streak trails behind it: a prop at x =
        // -0.62 has its streak from -0.46 to -0.32.
        const float side = at.x < 0 ? 1.f : -1.f;
        cutting.Fill(Stroke({{at.x + side * 0.16f, at.y + 0.02f}, {at.x + side * 0.3f, at.y + 0.05f}}, 0.03f),
                     kWhite.WithAlpha(0.85f));
    }
    return cutting;
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kGrape.Lighter(0.35f), kGrape);
    tile.Fill(Disc(0.2f).At(-0.6f, 0.62f), kWhite.WithAlpha(0.6f));
    tile.Fill(Disc(0.15f).At(-0.42f, 0.66f), kWhite.WithAlpha(0.6f));
    // The scene covers the whole tile, so the background is filled before it and the stars after
    // it.
    tile.Stamp(Cutting(), {0, 0}, 2);
    for (const Vec2& at : {Vec2{0.62f, 0.55f}, {-0.7f, 0.2f}, {0.5f, 0.8f}})
        tile.Fill(Polygon(StarOutline(0.09f)).At(at.x, at.y), kSun);
    return tile;
}

Picture Title() {
    Picture title(512, 384);
    // The cloud's rim is a first pass of discs 0.06 larger. It must finish before the white pass,
    // since rims drawn in the same loop would cut across puffs already painted.
    for (const Vec3& puff : {Vec3{-0.7f, -0.2f, 0.55f},
                             {0, 0.05f, 0.75f},
                             {0.7f, -0.2f, 0.55f},
                             {-0.35f, -0.45f, 0.45f},
                             {0.35f, -0.45f, 0.45f}})
        title.Fill(Disc(puff.z + 0.06f).At(puff.x, puff.y), kGrape.Lighter(0.2f));
    // The same five puffs as in the pass above. Keep both lists alike, or the rim comes out
    // uneven.
    for (const Vec3& puff : {Vec3{-0.7f, -0.2f, 0.55f},
                             {0, 0.05f, 0.75f},
                             {0.7f, -0.2f, 0.55f},
                             {-0.35f, -0.45f, 0.45f},
                             {0.35f, -0.45f, 0.45f}})
        title.Fill(Disc(puff.z).At(puff.x, puff.y), kWhite, kCream);
    title.Stamp(Cutting(), {0, -0.12f}, 1.7f);
    for (const Vec2& at : {Vec2{-1.05f, 0.45f}, {1.0f, 0.5f}, {-0.55f, 0.7f}, {0.6f, 0.75f}})
        title.Fill(Polygon(StarOutline(0.1f)).At(at.x, at.y), kSun);
    return title;
}

/// A finger, pointing down at `tip`.
void Finger(Picture& picture, Vec2 tip, bool pressing) {
    const Color skin = 0xFFD9B8, shade = 0xF0B48C;
    // The glow goes in first so that the finger covers its middle and a halo is left around the
    // tip.
    if (pressing) picture.Fill(Disc(0.2f).At(tip.x, tip.y), kSun.WithAlpha(0.55f));
    // Fingertip, hand and nail are offset from `tip`, so callers aim by the contact point. The
    // slab's lower end is 0.03 below it.
    picture.Fill(Slab({0.2f, 0.5f}, 0.1f).At(tip.x, tip.y + 0.22f), skin, shade);
    picture.Fill(Slab({0.46f, 0.34f}, 0.14f).At(tip.x + 0.1f, tip.y + 0.58f), skin, shade);
    picture.Fill(Slab({0.09f, 0.08f}, 0.04f).At(tip.x, tip.y + 0.06f), kWhite.WithAlpha(0.8f));
}

/// The gesture: up, the ring is open and rides over the knot; held down, it closes and cuts the props off.
Picture Guide() {
    Picture guide(480, 192);
    // Left, an open ring with its props still on; right, a shut ring higher up, a bare pipe and
    // loose props about it. The arrow between them gives the reading order.
    guide.Stamp(RingOnPipe(kSky, kWhite, false, -0.1f, true), {-0.85f, -0.15f}, 1.6f);
    Finger(guide, {-0.3f, 0.22f}, false);
    guide.Fill(Stroke({{-0.12f, -0.15f}, {0.22f, -0.15f}}, 0.08f), kGreen);
    guide.Fill(Polygon({{0.2f, 0.0f}, {0.38f, -0.15f}, {0.2f, -0.3f}}), kGreen);
    guide.Stamp(RingOnPipe(kSky, kWhite, true, 0.35f), {1.15f, -0.15f}, 1.6f);
    for (const Vec2& at : {Vec2{0.68f, 0.1f}, {1.62f, 0.05f}, {0.75f, -0.45f}, {1.58f, -0.5f}})
        guide.Fill(Disc(0.07f).At(at.x, at.y), kCoral.Lighter(0.1f));
    return guide;
}

Picture Coin() {
    Picture coin(192, 192);
    coin.Fill(Disc(0.95f), kSun.Darker(0.25f));
    // The face is raised by 0.05, so the dark rim is 0.18 thick below and 0.08 above, which reads
    // as the coin's edge.
    coin.Fill(Disc(0.82f).At(0, 0.05f), kSun.Lighter(0.25f), kSun);
    coin.Fill(Disc(0.6f).At(0, 0.05f).Outlined(0.07f), kSun.Darker(0.2f));
    coin.Fill(Polygon(StarOutline(0.36f)).At(0, 0.05f), kWhite.WithAlpha(0.9f));
    return coin.Fill(Disc(0.12f).At(-0.45f, 0.5f), kWhite.WithAlpha(0.6f));
}

Picture Broken() {
    Picture picture(256, 256);
    // The arcs leave gaps of 40 degrees, from 150 to 190 and from 340 to 20. The second is also
    // shifted, so the halves look knocked apart.
    picture.Fill(Arc(0.6f, 20, 150, 0.16f), kCoral, kCoral.Darker(0.2f));
    picture.Fill(Arc(0.6f, 190, 340, 0.16f).At(0.08f, -0.06f), kCoral, kCoral.Darker(0.2f));
    picture.Fill(Polygon(StarOutline(0.22f, 7, 0.45f)).At(0.55f, 0.05f), kSun);
    return picture;
}

Picture Trophy() {
    Picture picture(256, 256);
    picture.Fill(Slab({0.7f, 0.2f}, 0.06f).At(0, -0.75f), kInk.Lighter(0.3f));
    picture.Fill(Slab({0.16f, 0.4f}).At(0, -0.45f), kSun.Darker(0.2f));
    // The handles are half rings opening towards the cup. The cup is painted after them and covers
    // their ends.
    picture.Fill(Arc(0.22f, 90, 270, 0.08f).At(-0.48f, 0.3f), kSun.Darker(0.1f));
    picture.Fill(Arc(0.22f, -90, 90, 0.08f).At(0.48f, 0.3f), kSun.Darker(0.1f));
    picture.Fill(Polygon(Rounded({{-0.55f, 0.65f}, {0.55f, 0.65f}, {0.35f, -0.2f}, {-0.35f, -0.2f}}, 0.1f)),
                 kSun.Lighter(0.3f), kSun.Darker(0.15f));
    return picture.Fill(Polygon(StarOutline(0.18f)).At(0, 0.28f), kWhite);
}

Picture Flag() {
    Picture picture(192, 192);
    picture.Fill(Stroke({{-0.5f, -0.85f}, {-0.5f, 0.85f}}, 0.1f), kInk.Lighter(0.2f));
    // The column and row steps equal the tile's size, so the squares touch. The first row and
    // column start white, and the parity of their sum does the rest.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            picture.Fill(Slab({0.26f, 0.26f})
                             .At(-0.3f + 0.26f * static_cast<float>(col), 0.65f - 0.26f * static_cast<float>(row)),
                         (row + col) % 2 ? kInk.Darker(0.2f) : kWhite);
    return picture;
}

Picture ShopIcon() {
    Picture picture(192, 192);
    picture.Fill(Slab({1.3f, 1}, 0.15f).At(0, -0.25f), kWhite, kCream.Darker(0.1f));
    picture.Fill(Arc(0.35f, 0, 180, 0.1f).At(0, 0.25f), kWhite);
    return picture.Fill(Polygon(StarOutline(0.24f)).At(0, -0.25f), kSun);
}

Picture Note(bool on) {
    Picture picture(192, 192);
    picture.Fill(Disc(0.22f).At(-0.3f, -0.5f), kWhite);
    picture.Fill(Disc(0.22f).At(0.4f, -0.35f), kWhite);
    picture.Fill(Stroke({{-0.1f, -0.5f}, {-0.1f, 0.6f}, {0.6f, 0.75f}, {0.6f, -0.35f}}, 0.12f), kWhite);
    // The bar is painted last so that it crosses the note; otherwise the two states share one
    // drawing.
    if (!on) picture.Fill(Stroke({{-0.8f, 0.8f}, {0.8f, -0.8f}}, 0.14f), kRed);
    return picture;
}

} // namespace

// Stands outside the unnamed namespace, but a const at namespace scope still has internal linkage,
// so the name can't clash with another file's.
const Recipes kPipeRing([](Book& book) {
    book.AddPicture("pipe_ring/tile", Tile);
    book.AddPicture("pipe_ring/title", Title);
    book.AddPicture("pipe_ring/guide", Guide);
    book.AddPicture("pipe_ring/coin", Coin);
    book.AddPicture("pipe_ring/broken", Broken);
    book.AddPicture("pipe_ring/trophy", Trophy);
    book.AddPicture("pipe_ring/flag", Flag);
    book.AddPicture("pipe_ring/shop", ShopIcon);
    book.AddPicture("pipe_ring/ring_icon", [] { return RingOnPipe(kSky, kWhite, true); });
    book.AddPicture("pipe_ring/music_on", [] { return Note(true); });
    book.AddPicture("pipe_ring/music_off", [] { return Note(false); });
    // Adds four models for each size, such as "pipe_ring/knot_small". `r` belongs to one pass of
    // the loop, so the recipes capture it by value; a reference would dangle once the pass ends.
    for (size_t size = 0; size < kSize.size(); ++size) {
        const float r = kRadius[size];
        const std::string name = kSize[size];
        book.AddModel("pipe_ring/pipe_" + name, [r] { return Pipe(r); });
        // The second argument is half the height: a knot is 0.7 tall and a double knot 1.3, which
        // also gets it the second row of dots.
        book.AddModel("pipe_ring/knot_" + name, [r] { return Knot(r, 0.35f); });
        book.AddModel("pipe_ring/double_knot_" + name, [r] { return Knot(r, 0.65f); });
        book.AddModel("pipe_ring/bees_" + name, [r] { return Bees(r); });
    }
    book.AddModel("pipe_ring/finish", FinishBand);
    book.AddModel("pipe_ring/cutter", Cutter);
    book.AddModel("pipe_ring/cutter_piece", CutterPiece);
    book.AddModel("pipe_ring/stand", Stand);
    book.AddModel("pipe_ring/sky", Sky);
    for (const Look& look : kLooks) {
        // The builder is passed as it is for the model, which must keep standing out along +z.
        book.AddModel(std::string("pipe_ring/prop_") + look.skin, look.make);
        // For the picture, the turn of -90 undoes the one that ends builders such as Gumdrop, so
        // that prop stands upright before the camera.
        book.AddPicture(std::string("pipe_ring/skin_") + look.skin,
                        [make = look.make] { return Photo(make().Turn(-90, 0, 0), {.yaw = 20, .pitch = 20}); });
    }
    // Gain sets the balance between noise and tone, and Quieter then lowers the sum, so loudness
    // can change without changing the mix.
    book.AddSound("pipe_ring/snip", [] {
        return (Hiss({.hz = {4000, 7000}, .seconds = 0.07f, .sharpness = 2}).Gain(0.6f) +
                Tone({.hz = {900, 1300}, .seconds = 0.06f, .decay = 12}).Gain(0.3f))
            .Quieter(0.4f);
    });
    // Noise and tone both slide down, 1800 to 300 and 420 to 160, and last much longer than the
    // snip, whose pitches rise.
    book.AddSound("pipe_ring/crack", [] {
        return (Hiss({.hz = {1800, 300}, .seconds = 0.35f, .decay = 6}) +
                Tone({.hz = {420, 160}, .seconds = 0.4f, .decay = 5}).Gain(0.5f))
            .Quieter(0.6f);
    });
    book.AddSound("pipe_ring/win", [] { return Chimes("C6 E6 G6", 0.06f, 0.4f).Quieter(0.5f); });
    book.AddSound("pipe_ring/bonus", [] { return Chimes("G5 C6", 0.06f, 0.3f).Quieter(0.45f); });
    book.AddSound("pipe_ring/fanfare", [] { return Chimes("C5 E5 G5 C6 E6 G6 C7", 0.08f, 0.7f).Echo(); });
    // Both parts have 8 bars of 4 slots, with the held notes counted as slots. Change them
    // together to keep the bass under the melody.
    book.AddTune("pipe_ring/tune",
                 {.beatsPerMinute = 112,
                  .lines = {{Instrument::Marimba, "C5 E5 G5 E5 | A5 G5 E5 C5 | D5 F5 A5 F5 | G5 - E5 - | "
                                                  "E5 G5 C6 G5 | F5 A5 C6 A5 | G5 F5 E5 D5 | C5 - - - |"},
                            {Instrument::Pizzicato,
                             "C3 G3 C3 G3 | A2 E3 A2 E3 | D3 A3 D3 A3 | G2 D3 G2 - | "
                             "C3 G3 C3 G3 | F2 C3 F2 C3 | G2 D3 G2 B2 | C3 G2 C3 - |",
                             0.55f}}});
});

} // namespace chirpo::art
