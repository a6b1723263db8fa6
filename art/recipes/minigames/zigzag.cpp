// The zigzag car: a candy road over a lawn, the toy car, what it picks up, what grows beside the road, and its sounds.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// The road models and the menu picture in Tile() draw on the same road, kerb, body and window
// colours, so a change here shows in both.
constexpr Color kRoad = 0xFFE9C2, kKerb = 0xFF9EC4, kBody = 0xFF7A66, kWindow = 0x9FE3FF, kTyre = 0x4A3B52;

/// A square of the road, 2 across, with its top at 0.15: the car drives on it along +z.
Mesh RoadPiece() {
    Mesh piece = Box({2, 0.3f, 2}, 0.06f, 2).Paint(kRoad);
    // The kerb is 0.16 wide and centred at 0.92, so its outer side ends at x = 1, flush with the
    // road. Its foot at 0.14 sinks 0.01 into the road so that no gap shows. It runs the full 2 in
    // z, which lets the kerbs of pieces in a row join up.
    const Mesh kerb = Box({0.16f, 0.06f, 2}, 0.03f).Paint(kKerb).At(0.92f, 0.17f, 0);
    return piece + kerb.Mirrored() + Box({0.12f, 0.02f, 0.6f}, 0.01f).Paint(kWhite).At(0, 0.155f, 0);
}

/// The corner: the car comes in along +z and leaves along +x, so the kerbs lie on its left and ahead.
Mesh CornerPiece() {
    Mesh piece = Box({2, 0.3f, 2}, 0.06f, 2).Paint(kRoad);
    piece += Box({0.16f, 0.06f, 2}, 0.03f).Paint(kKerb).At(-0.92f, 0.17f, 0);
    piece += Box({2, 0.06f, 0.16f}, 0.03f).Paint(kKerb).At(0, 0.17f, 0.92f);
    // The arrow points along +x as drawn. Turning it 90 degrees about x lays it flat without
    // changing that, so it still shows the way out of the corner.
    const Outline arrow{{-0.35f, -0.12f}, {0.1f, -0.12f}, {0.1f, -0.3f},  {0.42f, 0},
                        {0.1f, 0.3f},     {0.1f, 0.12f},  {-0.35f, 0.12f}};
    // The arrow has no thickness, so it lies 0.002 above the road's top at 0.15. At the same
    // height the two surfaces would flicker.
    return piece + Flat(arrow).Paint(kSun).Turn(90, 0, 0).At(0, 0.152f, 0);
}

Mesh Car() {
    // The front is +z, where the lamps are. The wheels have a radius of 0.17 and their centres are
    // 0.17 up, so the car stands on y = 0.
    Mesh car = Box({0.8f, 0.34f, 1.2f}, 0.14f, 3).Paint(kBody).At(0, 0.32f, 0);
    car += Box({0.64f, 0.3f, 0.6f}, 0.12f, 3).Paint(kBody.Lighter(0.2f)).At(0, 0.6f, -0.08f);
    // The glass is 0.02 wider than the cabin but 0.1 shorter, so it shows as windows at the sides
    // and stays hidden at front and back.
    car += Box({0.66f, 0.18f, 0.5f}, 0.06f).Paint(kWindow).Glossy().At(0, 0.62f, -0.08f);
    const Mesh wheel = Cylinder(0.17f, 0.14f, 0.04f, 20).Paint(kTyre).Turn(0, 0, 90) +
                       Cylinder(0.08f, 0.16f, 0.02f, 12).Paint(kCream).Turn(0, 0, 90);
    car += (wheel.At(0.4f, 0.17f, 0.38f) + wheel.At(0.4f, 0.17f, -0.38f)).Mirrored();
    const Mesh lamp = Ball(0.07f, 10).Paint(kSun.Lighter(0.4f)).Unlit().At(0.26f, 0.36f, 0.6f);
    return car + lamp.Mirrored() + Ball({0.2f, 0.06f, 0.05f}, 10).Paint(kCream).At(0, 0.3f, 0.61f);
}

Mesh StarPickup() {
    // The lift to 0.6 is part of the mesh. Placed on the ground, the pickup hangs in the air at
    // the height of the car's cabin.
    return Extrude(Rounded(StarOutline(0.34f), 0.05f), 0.12f, 0.04f).Paint(kSun).Glossy().At(0, 0.6f, 0);
}

Mesh GemPickup() {
    // Six steps round the axis give the gem its flat facets; more would round it off.
    return Lathe({{0, -0.26f}, {0.24f, 0.04f}, {0.16f, 0.16f}, {0, 0.16f}}, 6).Paint(kGrape).Glossy().At(0, 0.6f, 0);
}

Mesh Rock() {
    // Both balls are centred on y = 0, so their lower halves lie under the lawn and no gap opens
    // beneath them.
    return Ball({0.5f, 0.32f, 0.42f}, 10).Paint(0xB8AFC4) +
           Ball({0.28f, 0.2f, 0.26f}, 8).Paint(0xCDC6D6).At(0.4f, 0, 0.1f);
}

Mesh Mushroom() {
    const Mesh cap = Ball({0.42f, 0.26f, 0.42f}, 16).Paint(kRed).At(0, 0.5f, 0) +
                     Ball(0.07f, 8).Paint(kWhite).At(0.2f, 0.68f, 0.12f).Around(5);
    return cap + Cylinder(0.14f, 0.5f, 0.05f, 12).Paint(kCream).At(0, 0.25f, 0);
}

Mesh Lawn() { return Ground({90, 90}).Paint(kGrass); }

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kGrass.Lighter(0.2f), kGrass);
    const Outline zigzag{{-0.7f, -0.75f}, {-0.7f, -0.1f}, {0, -0.1f}, {0, 0.5f}, {0.65f, 0.5f}};
    // The same line is drawn twice, the wide kerb first. The narrower road then covers its middle
    // and leaves a rim on both sides.
    tile.Fill(Stroke(zigzag, 0.32f), kKerb).Fill(Stroke(zigzag, 0.24f), kRoad);
    tile.Fill(Polygon(StarOutline(0.16f)).At(0.65f, 0.5f), kSun);
    return tile.Fill(Slab({0.26f, 0.36f}, 0.1f).At(-0.7f, -0.45f), kBody).Fill(Disc(0.06f).At(-0.7f, -0.35f), kWindow);
}

void AddSounds(Book& book) {
    book.AddSound("zigzag/turn", [] { return Tone({.hz = 620, .seconds = 0.06f}).Quieter(0.5f); });
    book.AddSound("zigzag/pickup", [] { return Chimes("E6 B6", 0.05f, 0.3f); });
    book.AddSound("zigzag/crash", [] {
        return Hiss({.hz = {900, 200}, .seconds = 0.35f}).Then(Chimes("C4 G3", 0.1f, 0.3f)).Quieter(0.8f);
    });
    book.AddSound("zigzag/level_up", [] { return Chimes("C5 E5 G5 C6", 0.07f, 0.4f); });
    book.AddSound("zigzag/game_over", [] { return Chimes("G5 E5 C5", 0.15f, 0.5f).Quieter(0.8f); });
    // Both lines have four bars of eight steps. Keep them equally long, or melody and bass drift
    // apart.
    book.AddTune(
        "zigzag/tune",
        {.beatsPerMinute = 132,
         .lines = {
             {Instrument::Marimba,
              "C5 E5 G5 E5 A5 G5 E5 D5 | C5 E5 G5 C6 B5 G5 A5 - | F5 A5 C6 A5 G5 E5 C5 E5 | D5 G5 B5 G5 C6 - . . |"},
             {Instrument::Pizzicato,
              "C3 . G3 . C3 . G3 . | F3 . C4 . G3 . D4 . | F3 . C4 . C3 . G3 . | G3 . D4 . C3 . . . |", 0.7f}}});
}

} // namespace

const Recipes kZigzag([](Book& book) {
    book.AddPicture("zigzag/tile", Tile);
    book.AddModel("zigzag/road", RoadPiece);
    book.AddModel("zigzag/corner", CornerPiece);
    book.AddModel("zigzag/car", Car);
    book.AddModel("zigzag/star", StarPickup);
    book.AddModel("zigzag/gem", GemPickup);
    book.AddModel("zigzag/tree", [] { return Tree(3, kLeaf, 500); });
    book.AddModel("zigzag/bush", [] { return Bush(5); });
    // The head of a flower is 0.12 up, which the scale brings to about 0.26, big enough to see
    // beside the road.
    book.AddModel("zigzag/flower", [] { return Flower(kPink).Scale(2.2f); });
    book.AddModel("zigzag/rock", Rock);
    book.AddModel("zigzag/mushroom", Mushroom);
    book.AddModel("zigzag/lawn", Lawn);
    AddSounds(book);
});

} // namespace chirpo::art
