// The rocket climb's block mode: star blocks to tap and stone blocks to leave, the cloud bank that swallows the rows
// already climbed, the clouds and the little rocket beside the column, the tile, and the taps, thuds and tune.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

/// A block is 1.9 across, 1.2 tall and 1.9 deep, centred; its face looks at the camera, towards -z.
constexpr Vec3 kBlockSize{1.9f, 1.2f, 1.9f};
constexpr float kFront = -0.95f;
constexpr Color kRightColours[] = {kSun, kGrass, kPink};
constexpr Color kStoneColours[] = {0x8391A3, 0x9A938C, 0x6F7C8E};

Mesh Smile(float z, float width) {
    return Sweep(Curve({{-width, 0.03f, z}, {0, -0.06f, z - 0.01f}, {width, 0.03f, z}}), 0.025f, 0.025f).Paint(kInk);
}

/// A bright block with a white star on its face, and the star's own small smile: the ones to tap.
Mesh RightBlock(int look) {
    const Color colour = kRightColours[look];
    Mesh block = Box(kBlockSize, 0.22f, 3).Gradient(colour.Darker(0.12f), colour.Lighter(0.12f)).Glossy(0.6f);
    block += Extrude(Rounded(StarOutline(0.5f, 5, 0.5f), 0.05f), 0.12f, 0.03f)
                 .Paint(kWhite)
                 .Glossy(0.5f)
                 .At(0, -0.02f, kFront - 0.02f);
    const Mesh eye = Ball({0.045f, 0.06f, 0.03f}, 8).Paint(kInk).At(0.09f, 0.04f, kFront - 0.09f);
    block += eye.Mirrored() + Smile(kFront - 0.09f, 0.08f).At(0, -0.08f, 0);
    // A glint on the top edge, as on a sweet.
    block += Ball({0.28f, 0.05f, 0.04f}, 8).Paint(kWhite.WithAlpha(1)).At(-0.5f, 0.46f, kFront + 0.02f);
    return block;
}

/// A grey stone that has nothing to give: speckled, cracked or riveted, and never with a star.
Mesh WrongBlock(int look) {
    const Color colour = kStoneColours[look];
    Mesh block = Box(kBlockSize, 0.14f, 2)
                     .Warp([look](Vec3 p) { return p + Vec3(0, 0, 0.03f * Noise(p * 2.3f + Vec3(look * 7.f))); })
                     .Paint([colour, look](Vec3 p) {
                         const float speck = Noise(p * 9.f + Vec3(static_cast<float>(look)));
                         return speck > 0.45f ? colour.Darker(0.18f) : speck < -0.5f ? colour.Lighter(0.12f) : colour;
                     });
    switch (look) {
    case 0: // a crack across the face
        block += Sweep({{-0.6f, 0.3f, kFront - 0.01f},
                        {-0.2f, 0.05f, kFront - 0.02f},
                        {0.05f, 0.15f, kFront - 0.02f},
                        {0.45f, -0.25f, kFront - 0.01f}},
                       0.03f, 0.015f)
                     .Paint(colour.Darker(0.4f));
        break;
    case 1: // pebbles pressed into it
        for (const Vec2& at : {Vec2{-0.5f, 0.2f}, Vec2{0.35f, -0.25f}, Vec2{0.55f, 0.28f}, Vec2{-0.2f, -0.3f}})
            block += Ball({0.12f, 0.09f, 0.05f}, 8).Paint(colour.Darker(0.25f)).At(at.x, at.y, kFront);
        break;
    default: // a plate held on by four rivets
        block += Box({1.3f, 0.7f, 0.06f}, 0.05f).Paint(colour.Lighter(0.15f)).At(0, 0, kFront - 0.02f);
        for (const float x : {-0.52f, 0.52f})
            for (const float y : {-0.22f, 0.22f})
                block += Ball({0.06f, 0.06f, 0.04f}, 8).Paint(colour.Darker(0.3f)).At(x, y, kFront - 0.06f);
        break;
    }
    return block;
}

/// The soft bank at the foot of the column, into which the climbed rows sink.
Mesh CloudBank() {
    Mesh bank;
    for (int i = 0; i < 7; ++i) {
        const float x = -7.2f + 2.4f * static_cast<float>(i);
        bank += VinylCloud(i + 3).Scale({1.3f, 1.2f, 2.2f}).At(x, (i % 2) * 0.25f, -1.6f - (i % 3) * 0.2f);
    }
    return bank;
}

/// Clouds at the edges of the sky, far behind the column.
Mesh SkyClouds() {
    Mesh clouds;
    const struct {
        Vec3 at;
        float scale;
    } places[] = {{{-7.5f, 9.5f, 9}, 1.6f},  {{7.8f, 6.5f, 10}, 1.9f}, {{-8.2f, 3.2f, 11}, 1.4f},
                  {{6.8f, 12.8f, 12}, 1.4f}, {{-6, 14.5f, 14}, 1.2f},  {{8.6f, 1, 9}, 1.2f}};
    int seed = 11;
    for (const auto& [at, scale] : places) clouds += VinylCloud(seed++).Scale(scale).At(at);
    return clouds;
}

/// A little rocket that waits beside the column: round nose, a window with a face, three fins and a flame.
Mesh Rocket() {
    Mesh rocket =
        Lathe({{0, 0}, {0.34f, 0.05f}, {0.42f, 0.5f}, {0.4f, 1.1f}, {0.26f, 1.55f}, {0.08f, 1.8f}, {0, 1.84f}}, 24)
            .Paint([](Vec3 p) { return p.y > 1.35f   ? kCoral
                                       : p.y < 0.22f ? Color(0xD8DEE8)
                                                     : kWhite; })
            .Glossy(0.6f);
    rocket += Cylinder(0.2f, 0.08f, 0.02f, 20).Turn(-90, 0, 0).Paint(kSky.Darker(0.1f)).At(0, 1.05f, -0.36f);
    rocket +=
        Cylinder(0.15f, 0.06f, 0.02f, 20).Turn(-90, 0, 0).Paint(kSky.Lighter(0.35f)).Glossy().At(0, 1.05f, -0.42f);
    rocket += (Ball({0.025f, 0.032f, 0.02f}, 6).Paint(kInk).At(0.05f, 1.08f, -0.49f)).Mirrored();
    const Mesh fin = Extrude({{0, 0}, {0.38f, -0.12f}, {0.36f, 0.18f}, {0, 0.62f}}, 0.07f, 0.02f).Paint(kCoral);
    rocket += fin.At(0.32f, 0.02f, 0).Around(3);
    rocket += Cone(0.2f, 0.42f, 0.05f, 14).Turn(180, 0, 0).Paint(kSun).Unlit().At(0, 0.02f, 0);
    rocket += Cone(0.12f, 0.3f, 0.02f, 12).Turn(180, 0, 0).Paint(kWhite.Lighter(0.2f)).Unlit().At(0, 0, 0);
    return rocket;
}

/// The sun far behind the sky's clouds: a warm disc in a paler halo, lit by nothing.
Mesh Sun() {
    return Cylinder(1.5f, 0.05f, 0, 32).Turn(-90, 0, 0).Paint(kSun.Lighter(0.2f)).Unlit() +
           Cylinder(2.1f, 0.05f, 0, 32).Turn(-90, 0, 0).Paint(Color(0xFFE7A0)).Unlit().At(0, 0, 0.2f);
}

/// The night's stars, scattered far behind the column, which come out at dusk.
Mesh NightStars() {
    Mesh stars;
    Rng rng(7);
    for (int i = 0; i < 46; ++i) {
        const Vec3 at{rng.Range(-16.f, 16.f), rng.Range(-2.f, 26.f), 0};
        const float size = rng.Range(0.18f, 0.42f);
        const Color colour = i % 5 == 0 ? kSun.Lighter(0.3f) : kWhite;
        stars += Extrude(StarOutline(size, i % 3 == 0 ? 5 : 4, 0.42f), 0.04f, 0)
                     .Paint(colour)
                     .Unlit()
                     .Turn(0, 0, rng.Range(0.f, 40.f))
                     .At(at);
    }
    return stars;
}

Picture StarBlockPicture(Color colour) {
    Picture block(256, 160);
    block.Fill(Slab({1.9f, 1.15f}, 0.3f), colour.Lighter(0.15f), colour.Darker(0.15f));
    return block.Fill(Polygon(StarOutline(0.45f)), kWhite);
}

Picture Tile() {
    constexpr Color kTileStars[] = {kSun, kGrass, kSky};
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), Color(0xFFD6E6), kPink);
    tile.Fill(Disc(0.28f).At(-0.6f, 0.55f), kWhite.WithAlpha(0.8f)).Fill(Disc(0.22f).At(-0.35f, 0.6f), kWhite);
    // Three rows of three: one star block a row, the rest stone.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool star = column == (row * 2 + 1) % 3;
            const Vec2 at{-0.58f + 0.58f * static_cast<float>(column), -0.62f + 0.42f * static_cast<float>(row)};
            const Color colour = star ? kTileStars[row] : kStoneColours[(row + column) % 3];
            tile.Fill(Slab({0.54f, 0.36f}, 0.08f).At(at.x, at.y), colour.Lighter(0.1f), colour.Darker(0.15f));
            if (star) tile.Fill(Polygon(StarOutline(0.13f)).At(at.x, at.y), kWhite);
        }
    // The little rocket, climbing past the column's top right corner.
    Picture rocket(128, 256);
    rocket.Fill(Polygon({{-0.22f, -0.55f}, {0.22f, -0.55f}, {0, -0.95f}}), kSun);
    rocket.Fill(Polygon({{-0.48f, -0.62f}, {-0.18f, -0.1f}, {-0.18f, -0.62f}}), kCoral);
    rocket.Fill(Polygon({{0.48f, -0.62f}, {0.18f, -0.1f}, {0.18f, -0.62f}}), kCoral);
    rocket.Fill(Slab({0.4f, 1.25f}, 0.18f).At(0, 0.02f), kWhite, Color(0xD8DEE8));
    rocket.Fill(Polygon({{-0.2f, 0.5f}, {0.2f, 0.5f}, {0, 0.98f}}), kCoral);
    rocket.Fill(Disc(0.12f).At(0, 0.12f), kSky.Darker(0.1f)).Fill(Disc(0.08f).At(0, 0.12f), kSky.Lighter(0.35f));
    return tile.Stamp(rocket, {0.58f, 0.7f}, 0.56f);
}

} // namespace

const Recipes kRocketBlocks([](Book& book) {
    book.AddPicture("rocket_blocks/tile", Tile);
    book.AddPicture("rocket_blocks/star_block", [] { return StarBlockPicture(kSun); });
    for (int look = 0; look < 3; ++look) {
        book.AddModel("rocket_blocks/right_" + std::to_string(look), [look] { return Model(RightBlock(look)); });
        book.AddModel("rocket_blocks/wrong_" + std::to_string(look), [look] { return Model(WrongBlock(look)); });
    }
    book.AddModel("rocket_blocks/cloud_bank", CloudBank);
    book.AddModel("rocket_blocks/sky_clouds", SkyClouds);
    book.AddModel("rocket_blocks/rocket", Rocket);
    book.AddModel("rocket_blocks/sun", Sun);
    book.AddModel("rocket_blocks/night_stars", NightStars);
    // Each star block rings its own note of a chord; each stone knocks.
    const char* notes[] = {"C6", "E6", "G6"};
    for (int look = 0; look < 3; ++look) {
        book.AddSound("rocket_blocks/right_" + std::to_string(look),
                      [note = notes[look]] { return Chimes(note, 0.05f, 0.35f).Quieter(0.45f); });
        book.AddSound("rocket_blocks/wrong_" + std::to_string(look), [look] {
            const float hz = 150.f + 30.f * static_cast<float>(look);
            return (Tone({.hz = {hz, hz * 0.7f}, .seconds = 0.18f, .decay = 14}) +
                    Hiss({.hz = 700, .seconds = 0.08f, .decay = 20, .seed = look + 1}).Quieter(0.5f))
                .Quieter(0.7f);
        });
    }
    book.AddSound("rocket_blocks/tick",
                  [] { return Tone({.hz = 1320, .seconds = 0.05f, .decay = 30}).Quieter(0.35f); });
    book.AddSound("rocket_blocks/alarm", [] { return Chimes("E6 C6 E6 C6 E6 C6 E6", 0.065f, 0.25f).Quieter(0.45f); });
    book.AddSound("rocket_blocks/sky", [] { return Chimes("G5 C6 E6 G6", 0.06f, 0.6f).Quieter(0.5f).Echo(); });
    // A tune that keeps climbing a step at a time, and comes home at the top.
    book.AddTune(
        "rocket_blocks/tune",
        {.beatsPerMinute = 126,
         .lines = {{Instrument::Xylophone,
                    "C5 E5 D5 F5 | E5 G5 F5 A5 | G5 C6 B5 G5 | A5 - G5 - | "
                    "F5 A5 G5 E5 | D5 F5 E5 C5 | D5 G5 B5 D6 | C6 - - - |",
                    0.8f},
                   {Instrument::Pizzicato,
                    "C3 - G2 - | C3 - F2 - | G2 - E3 - | F2 - C3 - | F2 - C3 - | G2 - A2 - | G2 - B2 - | C3 - G2 - |",
                    0.6f}}});
});

} // namespace chirpo::art
