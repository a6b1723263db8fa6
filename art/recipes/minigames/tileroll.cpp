// The rolling-block painter: a play mat with toys round its edges, cream floor tiles, low hedges, the block, and the
// sounds of rolling and painting.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

/// 2 across, with its top at y = 0.
Mesh FloorTile() { return Box({1.9f, 0.5f, 1.9f}, 0.12f, 2).Paint(0xFFF8EA).At(0, -0.25f, 0); }

// Stands on y = 0, the height of a floor tile's top, and has the same 1.9 footprint. The box is
// 0.7 high and is raised by half of that, so its underside rests exactly on the floor.
Mesh Hedge() {
    Mesh hedge = Box({1.9f, 0.7f, 1.9f}, 0.3f, 3).Paint(kGrass).At(0, 0.35f, 0);
    // Four lighter puffs are centred on the box's top face at y = 0.7, so their lower halves sink
    // into it and no gap shows.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            hedge += Ball({0.45f, 0.35f, 0.45f}, 12).Paint(kGrass.Lighter(0.1f)).At(x, 0.7f, z);
    return hedge;
}

/// 2 × 4 × 2, centred, white so that it takes its colour by tint; a smile on two sides.
Mesh Block() {
    Mesh block = Box({1.9f, 3.9f, 1.9f}, 0.35f, 4).Paint(kWhite);
    // The box's front is at z = -0.95, so features centred at about -0.96 are half buried and
    // stand slightly proud of it.
    const Mesh eye = Ball({0.13f, 0.17f, 0.06f}, 10).Paint(kInk).At(0.35f, 0.5f, -0.96f);
    const Mesh smile = Sweep(Curve({{-0.3f, 0.05f, -0.97f}, {0, -0.15f, -0.99f}, {0.3f, 0.05f, -0.97f}}), 0.05f, 0.05f);
    // Only one eye is modelled. Mirrored keeps the original and adds its reflection, giving eyes
    // at x = 0.35 and -0.35.
    const Mesh face = eye.Mirrored() + smile.Paint(kInk);
    // The half turn is about the block's centre, so it carries the face from z = -0.96 to +0.96 on
    // the opposite side.
    return block + face + face.Turn(0, 180, 0);
}

Mesh Playmat() {
    Mesh mat = Box({70, 0.4f, 60}, 0.2f).Paint(kWhite);
    // Thirteen stripes run from x = -30 to 30. Each is 0.02 thick and centred at 0.21, so it rests
    // on the mat's top at 0.2 instead of sharing its plane, which would flicker.
    for (int stripe = -6; stripe <= 6; ++stripe)
        mat += Box({1.2f, 0.02f, 60}, 0).Paint(kWhite.Darker(0.05f)).At(static_cast<float>(stripe) * 5, 0.21f, 0);
    return mat;
}

Mesh ToyCube(Color color) {
    // The white plate spans y = 0.985 to 1.035, so it is sunk into the cube's top at y = 1 and
    // shows 0.035 above it.
    return Box({2, 2, 2}, 0.3f, 3).Paint(color) + Box({1.4f, 0.05f, 1.4f}, 0.02f).Paint(kWhite).At(0, 1.01f, 0);
}

/// In the far corners of the mat, clear of the widest floor and its hedges.
Mesh Toys() {
    Mesh toys = ToyCube(kCoral).Turn(0, 20, 0).At(-11, 0.4f, 11) + ToyCube(kSky).Turn(0, -15, 0).At(-11.5f, 0.4f, 8);
    // The cubes are 2 high, so 2.4 puts this one directly on the pair at 0.4, with its z between
    // theirs.
    toys += ToyCube(kSun).Turn(0, 40, 0).At(-11.2f, 2.4f, 9.6f);
    toys += ToyCube(kGrass).Turn(0, 10, 0).At(11.5f, 0.4f, 12) + Ball(1.3f, 24).Paint(kPink).At(11, 0.9f, 8.5f);
    // Its centre lies about 1.15 from that of the pink ball, whose radius is 1.3, so only a cap
    // shows, as a white spot.
    toys += Ball(0.3f, 12).Paint(kWhite).At(10.4f, 1.8f, 8.1f);
    // The first turn lays each stick flat and the second fans them out at 25, 37 and 49 degrees.
    // Swapped, the fan angle would merely spin an upright stick about its own axis.
    for (int i = 0; i < 3; ++i)
        toys += Cylinder(0.22f, 4, 0.05f, 12)
                    .Paint(kBrights[i])
                    .Turn(90, 0, 0)
                    .Turn(0, 25.f + 12.f * static_cast<float>(i), 0)
                    .At(10.5f + static_cast<float>(i) * 0.6f, 0.4f, -4);
    return toys;
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kGrape.Lighter(0.35f), kGrape);
    // The squares' centres are at x = -0.5, 0, 0.5 and y = -0.62, -0.26, 0.1. An odd i + j gives
    // yellow, so the corners and the middle are cream.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            tile.Fill(Slab({0.44f, 0.44f}, 0.08f)
                          .At(-0.5f + 0.5f * static_cast<float>(i), -0.62f + 0.36f * static_cast<float>(j)),
                      (i + j) % 2 ? kSun : 0xFFF8EA);
    // Later fills cover earlier ones, so the block must follow the floor, and the eyes the block.
    return tile.Fill(Slab({0.42f, 0.9f}, 0.12f).At(0.5f, 0.42f), kCoral)
        .Fill(Disc(0.05f).At(0.43f, 0.6f), kInk)
        .Fill(Disc(0.05f).At(0.57f, 0.6f), kInk);
}

} // namespace

// The art functions are passed by name and not called here, so each must keep taking no arguments.
const Recipes kTileroll([](Book& book) {
    book.AddPicture("tileroll/tile", Tile);
    book.AddModel("tileroll/floor_tile", FloorTile);
    book.AddModel("tileroll/hedge", Hedge);
    book.AddModel("tileroll/block", Block);
    book.AddModel("tileroll/playmat", Playmat);
    book.AddModel("tileroll/toys", Toys);
    book.AddSound("tileroll/roll", [] { return Hiss({.hz = {500, 250}, .seconds = 0.14f}).Quieter(0.5f); });
    book.AddSound("tileroll/warning", [] { return Tone({.hz = 220, .seconds = 0.18f}).Quieter(0.6f); });
    book.AddSound("tileroll/paint", [] { return Chimes("A6", 0.03f, 0.15f).Quieter(0.4f); });
    book.AddSound("tileroll/celebrate", [] { return Chimes("C5 E5 G5 C6 E6", 0.08f, 0.6f).Echo(); });
    // Both lines hold four bars of four steps. Keep their lengths equal when editing, or melody
    // and bass drift apart.
    book.AddTune("tileroll/tune",
                 {.beatsPerMinute = 108,
                  .lines = {{Instrument::Marimba, "G5 E5 C5 E5 | F5 D5 B4 D5 | E5 C5 A4 C5 | D5 G5 G4 - |"},
                            {Instrument::Pizzicato, "C3 G3 C3 G3 | G2 D3 G2 D3 | A2 E3 A2 E3 | G2 D3 G2 - |", 0.6f}}});
});

} // namespace chirpo::art
