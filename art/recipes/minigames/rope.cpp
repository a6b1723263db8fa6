// The rope cutting: the ball and its five looks, toy cubes, dynamite, springs, planks, pegs, scissors, the frame of
// hills and clouds round the play area, and the sounds of cutting, knocking, bouncing and blowing up.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr float kPi = 3.14159265f;

/// A look of the ball, painted within `area`: as a texture its width goes round the ball and its height from pole to
/// pole.
Picture BallLook(int look, const Figure& area, int size = 256) {
    Picture skin(size, size);
    const auto paint = [&](const Figure& figure, Color colour) { skin.Fill(figure.Within(area), colour); };
    const auto scatter = [&](int across, const Figure& mark, Color colour) {
        const float step = 2.f / static_cast<float>(across);
        for (int i = 0; i < across; ++i)
            for (int row = -1; row <= 1; ++row)
                paint(Figure(mark).At(-1 + step * (static_cast<float>(i) + 0.5f) + step / 2 * float(row & 1),
                                      0.5f * static_cast<float>(row)),
                      colour);
    };
    switch (look) {
    case 0: // coral with a white band
        paint(Slab({2, 2}), kCoral);
        paint(Slab({2, 0.5f}), kWhite);
        paint(Slab({2, 0.12f}).At(0, 0.36f), kSun);
        paint(Slab({2, 0.12f}).At(0, -0.36f), kSun);
        break;
    case 1:
        paint(Slab({2, 2}), kSky);
        scatter(4, Polygon(StarOutline(0.17f)), kWhite);
        break;
    case 2:
        paint(Slab({2, 2}), kGrass);
        scatter(5, Disc(0.12f), kSun);
        break;
    case 3:
        paint(Slab({2, 2}), kGrape);
        scatter(4, Polygon(HeartOutline(0.15f)), kPink.Lighter(0.3f));
        break;
    default: // rainbow bands
        for (int band = 0; band < 6; ++band)
            paint(Slab({2, 0.34f}).At(0, 0.85f - 0.34f * static_cast<float>(band)),
                  kBrights[static_cast<size_t>(band)]);
        break;
    }
    return skin;
}

/// The look as a round picture with a rim and a shine, for the progress bar.
Picture LookBadge(int look) {
    Picture badge = BallLook(look, Disc(0.84f), 192);
    Picture round(192, 192);
    round.Fill(Disc(0.98f), kInk.WithAlpha(0.22f), 0.03f);
    round.Fill(Disc(0.93f), kWhite);
    round.Stamp(badge, {0, 0}, 2);
    return round.Fill(Disc(0.2f).At(-0.34f, 0.4f), kWhite.WithAlpha(0.55f));
}

/// 0.5 across, wearing look 0 until the game puts another on.
Mesh BallModel() {
    return Ball(0.5f, 28)
        .Paint(kWhite)
        .Edit([](Vertex& v) {
            const Vec3 p = v.position / 0.5f;
            v.uv = {0.5f + std::atan2(p.z, p.x) / (2 * kPi), 0.5f - std::asin(std::clamp(p.y, -1.f, 1.f)) / kPi};
        })
        .Textured("rope/ball_0")
        .Glossy(0.6f);
}

/// 1 across, white so that the game tints it; its face is one of the three below, on its front at z = -0.5.
Mesh Cube() {
    Mesh cube = Box({0.96f, 0.96f, 0.96f}, 0.16f, 3).Paint(kWhite);
    cube += Box({0.7f, 0.7f, 0.02f}, 0.1f).Paint(kWhite.Darker(0.06f)).At(0, 0, 0.49f);
    return cube;
}

Mesh CubeCheeks() {
    const Mesh cheek = Ball({0.09f, 0.06f, 0.02f}, 10).Paint(kPink.Lighter(0.2f)).At(0.3f, -0.08f, -0.49f);
    return cheek + cheek.Mirrored();
}

/// A sleepy smile, while nothing is near.
Mesh CubeCalm() {
    const Mesh eye = Ball({0.07f, 0.09f, 0.04f}, 10).Paint(kInk).At(0.18f, 0.1f, -0.49f);
    const Mesh smile = Sweep(Curve({{-0.16f, -0.1f, -0.5f}, {0, -0.2f, -0.51f}, {0.16f, -0.1f, -0.5f}}), 0.03f, 0.03f);
    return eye + eye.Mirrored() + smile.Paint(kInk) + CubeCheeks();
}

/// Wide eyes and a round mouth, as the ball comes.
Mesh CubeWow() {
    const Mesh white = Ball({0.12f, 0.13f, 0.03f}, 14).Paint(kWhite).At(0.19f, 0.12f, -0.49f);
    const Mesh pupil = Ball({0.06f, 0.07f, 0.03f}, 10).Paint(kInk).At(0.18f, 0.1f, -0.51f);
    const Mesh brow =
        Sweep(Curve({{0.1f, 0.3f, -0.5f}, {0.19f, 0.34f, -0.5f}, {0.28f, 0.3f, -0.5f}}), 0.02f, 0.02f).Paint(kInk);
    const Mesh mouth = Ball({0.08f, 0.1f, 0.03f}, 12).Paint(kInk.Lighter(0.1f)).At(0, -0.17f, -0.5f);
    return white + white.Mirrored() + pupil + pupil.Mirrored() + brow + brow.Mirrored() + mouth;
}

/// Happy arcs for eyes and a wide open smile with a tongue, once hit.
Mesh CubeGlad() {
    const Mesh eye =
        Sweep(Curve({{0.1f, 0.08f, -0.5f}, {0.18f, 0.17f, -0.5f}, {0.26f, 0.08f, -0.5f}}), 0.03f, 0.03f).Paint(kInk);
    Mesh mouth =
        Extrude(Rounded({{-0.2f, -0.06f}, {0.2f, -0.06f}, {0.12f, -0.22f}, {0, -0.26f}, {-0.12f, -0.22f}}, 0.04f),
                0.02f)
            .Paint(kInk.Lighter(0.1f))
            .At(0, 0, -0.5f);
    mouth += Ball({0.08f, 0.05f, 0.02f}, 10).Paint(kCoral).At(0, -0.2f, -0.52f);
    return eye + eye.Mirrored() + mouth + CubeCheeks();
}

Mesh DynamiteModel() {
    Mesh sticks;
    for (float x : {-0.22f, 0.f, 0.22f})
        sticks += Cylinder(0.13f, 0.8f, 0.03f, 14).Paint(Color(0xF0553F)).At(x, -0.4f, x == 0 ? -0.06f : 0);
    sticks += Cylinder(0.36f, 0.12f, 0.02f, 20).Turn(0, 0, 0).Paint(kInk.Lighter(0.2f)).At(0, -0.1f, 0);
    sticks += Sweep(Curve({{0, 0.4f, 0}, {0.08f, 0.52f, 0}, {0.18f, 0.6f, -0.05f}}), 0.025f, 0.02f).Paint(kInk);
    return sticks.Glossy(0.4f);
}

/// 1 across: an orange puff with a sunny heart, unlit so that it glows.
Mesh Blast() {
    Mesh blast = Ball(0.5f, 20).Paint(0xFF9A3C).Unlit();
    for (int i = 0; i < 8; ++i)
        blast += Ball({0.16f, 0.16f, 0.1f}, 8).Paint(kSun).Unlit().At(0.5f, 0, 0).Turn(0, 0, 45.f * float(i));
    return blast + Ball(0.3f, 14).Paint(kSun.Lighter(0.4f)).Unlit().At(0, 0, -0.3f);
}

Mesh Spark() { return Ball(0.09f, 10).Paint(kSun.Lighter(0.4f)).Unlit(); }

Mesh Peg() {
    return Cylinder(0.24f, 0.1f, 0.03f, 20).Turn(90, 0, 0).Paint(kSun.Darker(0.1f)).Glossy() +
           Cylinder(0.1f, 0.14f, 0.02f, 14).Turn(90, 0, 0).Paint(kWhite).At(0, 0, -0.06f);
}

/// 0.25 across, so that the game's scale of four times the radius rings the catch area.
Mesh CatchRing() {
    Mesh ring;
    for (int dash = 0; dash < 16; ++dash) {
        const float from = 360.f * static_cast<float>(dash) / 16, to = from + 14;
        std::vector<Vec3> path;
        for (float a = from; a <= to; a += 3.5f)
            path.push_back({0.25f * std::cos(Radians(a)), 0.25f * std::sin(Radians(a)), 0});
        ring += Sweep(path, 0.008f, 0.008f, 6);
    }
    return ring.Paint(kSky.Darker(0.1f)).Unlit();
}

/// From y = -0.45 up to the pad's foot; the pad sits on top at 0.45.
Mesh SpringCoil() {
    Mesh coil = Box({1.3f, 0.2f, 0.7f}, 0.08f).Paint(kInk.Lighter(0.35f)).At(0, -0.35f, 0);
    std::vector<Vec3> path;
    for (float t = 0; t <= 4; t += 0.125f)
        path.push_back({0.38f * std::cos(t * 2 * kPi), -0.25f + 0.15f * t, 0.25f * std::sin(t * 2 * kPi)});
    coil += Sweep(path, 0.05f, 0.05f).Paint(0xC9CED6).Glossy();
    return coil;
}

Mesh SpringPad() {
    return Box({1.6f, 0.3f, 0.8f}, 0.12f, 2).Paint(kPink).Glossy(0.5f) +
           Box({1.2f, 0.04f, 0.6f}, 0.02f).Paint(kWhite).At(0, 0.15f, 0);
}

/// 1 × 1, scaled by the game to each piece's size.
Mesh Plank() {
    return Box({1, 1, 0.8f}, 0.08f, 2).Paint(0xE0A86A) +
           Box({0.96f, 0.12f, 0.02f}, 0.01f).Paint(0xC98C4E).At(0, 0.2f, -0.4f) +
           Box({0.96f, 0.12f, 0.02f}, 0.01f).Paint(0xC98C4E).At(0, -0.2f, -0.4f);
}

Mesh BalancePlank() { return Box({1, 1, 0.8f}, 0.08f, 2).Paint(kSky.Lighter(0.2f)).Glossy(0.3f); }

Mesh ScissorsModel() {
    Mesh blade = Extrude(Rounded({{0, -0.06f}, {0.9f, -0.02f}, {0.9f, 0.02f}, {0, 0.08f}}, 0.02f), 0.04f)
                     .Paint(0xDDE3EA)
                     .Glossy();
    Mesh handle = Torus(0.16f, 0.05f, 18, 8).Turn(90, 0, 0).Paint(kCoral).At(-0.25f, 0, 0);
    Mesh half = blade + handle;
    return half.Turn(0, 0, 14).At(0, 0.03f, 0) + half.Turn(0, 0, -14).At(0, -0.03f, -0.05f) +
           Cylinder(0.05f, 0.12f, 0.01f, 10).Turn(90, 0, 0).Paint(kInk).At(0, 0, -0.06f);
}

Mesh Cloud() {
    return (Ball({0.9f, 0.6f, 0.4f}, 14) + Ball({0.6f, 0.5f, 0.35f}, 12).At(0.7f, -0.1f, 0) +
            Ball({0.6f, 0.45f, 0.35f}, 12).At(-0.7f, -0.15f, 0))
        .Paint(kWhite);
}

Mesh Flower(Color petals) {
    Mesh flower = Cylinder(0.03f, 0.5f, 0.01f, 6).Paint(kGrass.Darker(0.3f)).At(0, -0.5f, 0);
    flower += Ball({0.12f, 0.12f, 0.05f}, 8).Paint(petals).At(0.12f, 0, 0).Around(5, kForward);
    return flower + Ball({0.08f, 0.08f, 0.06f}, 8).Paint(kSun).At(0, 0, -0.04f);
}

/// Round the edges of the view, behind the level: hills with flowers at the foot, clouds at the top, stars at the
/// sides. The level's own things stay within x -4.5..4.5 and y -7..6.5.
Mesh Frame() {
    Mesh frame = Ball({4.6f, 2.2f, 1}, 28).Paint(kGrass).At(-3.2f, -8.9f, 0.4f);
    frame += Ball({4.2f, 2, 1}, 28).Paint(kGrass.Darker(0.1f)).At(3.6f, -9.1f, 0.8f);
    frame += Ball({6, 1.4f, 1}, 28).Paint(kGrass.Lighter(0.15f)).At(0, -9.6f, 0);
    const std::array<Vec2, 7> blooms{
        {{-4.4f, -7}, {-3, -6.9f}, {-1.6f, -7.6f}, {0.6f, -7.9f}, {2.2f, -7.3f}, {3.3f, -7.4f}, {4.5f, -7.6f}}};
    for (size_t i = 0; i < blooms.size(); ++i)
        frame += Flower(kBrights[i % kBrights.size()]).At(blooms[i].x, blooms[i].y, -0.5f);
    frame += Cloud().At(-3.6f, 7.6f, 0) + Cloud().Scale(0.8f).At(3.9f, 7.2f, 0.2f);
    for (int i = 0; i < 6; ++i) {
        const float y = -4.5f + 2.1f * static_cast<float>(i), x = i % 2 ? 4.75f : -4.75f;
        frame += Extrude(StarOutline(0.26f), 0.08f).Paint(kSun.Lighter(0.2f)).At(x, y, 0);
    }
    return frame;
}

/// Far behind the level, calm enough to keep the pieces readable: a sun with its halo, hazy hills along the foot and
/// soft clouds at the sides. Scaled with the view, which is 18 high at most.
Mesh Far() {
    // The sun peeps in at the left edge, clear of where the levels' anchors hang.
    const Vec3 sun{-4.3f, 4.9f, 0};
    Mesh far = Ball({0.8f, 0.8f, 0.2f}, 40).Paint(kSun.Lighter(0.2f)).Unlit().At(sun);
    far += Ball({1.1f, 1.1f, 0.1f}, 40).Paint(kSun.Lighter(0.55f)).Unlit().At(sun + Vec3(0, 0, 0.4f));
    far += Ball({1.45f, 1.45f, 0.05f}, 40).Paint(kSun.Lighter(0.8f)).Unlit().At(sun + Vec3(0, 0, 0.6f));
    const Color haze = Color(0xA8D8C8);
    far += Ball({3.4f, 1.9f, 0.6f}, 48).Paint(haze).At(-3.4f, -7.4f, 1);
    far += Ball({3, 2.3f, 0.6f}, 48).Paint(haze.Darker(0.06f)).At(1.2f, -7.6f, 1.2f);
    far += Ball({3.2f, 1.7f, 0.6f}, 48).Paint(haze.Lighter(0.1f)).At(4.6f, -7.2f, 1.1f);
    for (const auto& [x, y, size] :
         {std::array<float, 3>{-3.7f, 3.9f, 0.7f}, {4.1f, 2.2f, 0.55f}, {-4.2f, -0.6f, 0.5f}, {4.3f, -3.2f, 0.6f}})
        far += Cloud().Paint(kWhite.Lighter(0.5f)).Scale(size).At(x, y, 0.2f);
    return far;
}

/// A rope's three strands twisting about each other, as a repeating tile round a tube and along it.
Picture RopeTwist() {
    const Color base = 0xD9A66B;
    return Picture(64, 64).Paint([base](Vec2 p) {
        const float u = (p.x + 1) / 2, v = (p.y + 1) / 2;
        const float band = 3 * u + v - std::floor(3 * u + v);
        const float light = 0.62f + 0.5f * std::sin(kPi * band);
        return band < 0.06f ? base.Darker(0.45f)
                            : base.Darker(std::max(0.f, 1 - light)).Lighter(std::max(0.f, light - 1));
    });
}

/// Wood grain running along a rod.
Picture RodGrain() {
    const Color base = 0xA8733F;
    return Picture(64, 64).Paint([base](Vec2 p) {
        const float u = (p.x + 1) / 2, v = (p.y + 1) / 2;
        const float grain = std::sin(2 * kPi * (5 * u + 0.15f * std::sin(2 * kPi * v)));
        return grain > 0.75f ? base.Darker(0.18f) : base.Lighter(0.06f * grain);
    });
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kSun.Lighter(0.45f), kSun);
    tile.Fill(Stroke({{-0.1f, 0.85f}, {-0.1f, 0.05f}}, 0.07f), Color(0xB07A45));
    tile.Fill(Disc(0.12f).At(-0.1f, 0.85f), kInk.Lighter(0.3f));
    tile.Stamp(LookBadge(0), {-0.1f, -0.12f}, 0.5f);
    tile.Fill(Slab({0.42f, 0.42f}, 0.08f).At(0.55f, -0.65f), kSky, kSky.Darker(0.2f));
    tile.Fill(Slab({0.42f, 0.42f}, 0.08f).At(-0.65f, -0.65f), kPink, kPink.Darker(0.2f));
    // The scissors, snipping the rope.
    tile.Fill(Stroke({{0.75f, 0.7f}, {0.0f, 0.4f}}, 0.07f), 0xDDE3EA);
    tile.Fill(Stroke({{0.75f, 0.3f}, {0.0f, 0.5f}}, 0.07f), 0xC8CFD8);
    tile.Fill(Disc(0.13f).At(0.8f, 0.75f).Outlined(0.05f), kCoral);
    return tile.Fill(Disc(0.13f).At(0.8f, 0.25f).Outlined(0.05f), kCoral);
}

} // namespace

const Recipes kRope([](Book& book) {
    book.AddPicture("rope/tile", Tile);
    for (int look = 0; look < 5; ++look) {
        const std::string name = "rope/ball_" + std::to_string(look);
        book.AddPicture(name, [look] { return BallLook(look, Slab({2, 2})); });
        book.AddPicture(name + "_badge", [look] { return LookBadge(look); });
    }
    book.AddModel("rope/ball", BallModel);
    book.AddModel("rope/cube", Cube);
    book.AddModel("rope/cube_calm", CubeCalm);
    book.AddModel("rope/cube_wow", CubeWow);
    book.AddModel("rope/cube_glad", CubeGlad);
    book.AddModel("rope/dynamite", DynamiteModel);
    book.AddModel("rope/spark", Spark);
    book.AddModel("rope/blast", Blast);
    book.AddModel("rope/peg", Peg);
    book.AddModel("rope/catch_ring", CatchRing);
    book.AddModel("rope/spring", SpringCoil);
    book.AddModel("rope/spring_pad", SpringPad);
    book.AddModel("rope/plank", Plank);
    book.AddModel("rope/plank_balance", BalancePlank);
    book.AddModel("rope/scissors", ScissorsModel);
    book.AddModel("rope/frame", Frame);
    book.AddModel("rope/far", Far);
    book.AddPicture("tiles/rope_twist", RopeTwist);
    book.AddPicture("tiles/rope_grain", RodGrain);
    book.AddSound("rope/cut", [] {
        return Hiss({.hz = {2500, 6000}, .seconds = 0.16f, .sharpness = 2}).Quieter(0.45f);
    });
    book.AddSound("rope/hit", [] {
        return (Tone({.hz = {330, 200}, .seconds = 0.12f, .decay = 9}) +
                Hiss({.hz = 1200, .seconds = 0.05f}).Gain(0.3f))
            .Quieter(0.6f);
    });
    book.AddSound("rope/boom", [] {
        return (Hiss({.hz = {900, 120}, .seconds = 0.9f, .decay = 3}) + Tone({.hz = {90, 40}, .seconds = 0.7f}))
            .LowPass(1800)
            .Quieter(0.8f);
    });
    book.AddSound("rope/spring", [] {
        return Tone({.hz = {180, 420, 300}, .seconds = 0.35f, .vibrato = 0.1f}).Quieter(0.55f);
    });
    book.AddSound("rope/catch", [] { return Chimes("E6 B6", 0.05f, 0.3f).Quieter(0.45f); });
    book.AddSound("rope/complete", [] { return Chimes("C5 E5 G5 C6 G5 C6", 0.09f, 0.6f).Echo(); });
    book.AddSound("rope/star", [] { return Chimes("G6 C7 E7", 0.07f, 0.5f).Quieter(0.5f); });
    book.AddSound("rope/coins_release", [] { return Hiss({.hz = {3000, 5000}, .seconds = 0.3f}).Quieter(0.3f); });
    book.AddSound("rope/coin", [] { return Chimes("B6 E7", 0.05f, 0.3f).Quieter(0.45f); });
    book.AddTune("rope/tune",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::MusicBox, "E5 G5 C6 G5 | F5 A5 C6 A5 | E5 G5 B5 G5 | D5 G5 C5 - |"},
                            {Instrument::Pizzicato, "C3 G3 C3 G3 | F2 C3 F2 C3 | C3 G3 E3 G3 | G2 D3 C3 - |", 0.6f}}});
});

} // namespace chirpo::art
