// The dot puzzle: a desk with crayons, paint pots and stickers round the sheet that the grid is drawn on; the dots;
// and the sounds of drawing.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kDesk = 0xE9B27A, kDeskDark = 0xC98A4B;

// Stands on y = 0 and points up. The paper sleeve is 0.01 wider than the wax, so that it shows,
// and covers heights 0.2 to 0.7.
Mesh Crayon(Color color) {
    const Mesh body =
        Cylinder(0.16f, 1.8f, 0.03f, 12).Paint(color) + Cylinder(0.17f, 0.5f, 0.02f, 12).Paint(kCream).At(0, 0.2f, 0);
    return body + Cone(0.16f, 0.35f, 0.02f, 12).Paint(color).At(0, 1.8f, 0);
}

Mesh PaintPot(Color color) {
    // The profile is pairs of radius and height. It begins and ends at radius 0, which closes the
    // pot underneath and on top.
    const Mesh pot = Lathe({{0, 0}, {0.5f, 0}, {0.55f, 0.5f}, {0.6f, 0.55f}, {0.5f, 0.6f}, {0, 0.6f}}, 20);
    return pot.Paint(0xF4F4FA) + Cylinder(0.46f, 0.05f, 0.01f, 20).Paint(color).At(0, 0.52f, 0);
}

Mesh Desk() {
    // The box is 0.4 thick and centred at -0.2, so the desk's surface is y = 0, and everything
    // else is placed from there.
    Mesh desk = Box({16, 0.4f, 20}, 0.1f).Paint(kDesk).At(0, -0.2f, 0);
    // Seams every 2.3, from -6.9 to 6.9, standing 0.015 proud so that they are not lost in the
    // surface.
    for (int plank = -3; plank <= 3; ++plank)
        desk += Box({0.04f, 0.02f, 20}, 0).Paint(kDeskDark).At(static_cast<float>(plank) * 2.3f, 0.005f, 0);
    // Crayons lie at the edges, clear of the sheet in the middle.
    const std::pair<Vec3, Color> crayons[] = {{{-3.6f, 0.16f, 4.2f}, kCoral},
                                              {{-3.1f, 0.16f, 4.6f}, kSky},
                                              {{3.5f, 0.16f, -4.4f}, kGrass},
                                              {{3.9f, 0.16f, -3.9f}, kGrape}};
    // The first turn lays the upright crayon down and the second swings it round on the desk; in
    // the other order the swing would only spin it about its own axis. The height of 0.16 in the
    // table is the crayon's radius, so it rests on the wood.
    for (const auto& [at, color] : crayons) desk += Crayon(color).Turn(0, 0, 90).Turn(0, 35, 0).At(at);
    desk += PaintPot(kSun).At(3.3f, 0, 5.2f) + PaintPot(kPink).At(-3.5f, 0, -5.4f);
    desk += Box({1.4f, 0.04f, 1}, 0.02f).Paint(kWhite).Turn(0, 20, 0).At(-3.4f, 0.02f, -2.4f);
    return desk + Ball({0.6f, 0.25f, 0.6f}, 16).Paint(kSky.Lighter(0.3f)).At(3.6f, 0.1f, 2.2f);
}

// Later fills cover earlier ones: the rim, the face inside it, a highlight, and an outlined star
// if the dot is joined.
Picture Dot(bool joined) {
    Picture dot(128, 128);
    dot.Fill(Disc(0.92f), kWhite.Darker(0.1f)).Fill(Disc(0.8f), kWhite, kWhite.Darker(0.12f));
    dot.Fill(Disc(0.22f).At(-0.32f, 0.36f), kWhite.WithAlpha(0.8f));
    if (joined) dot.Fill(Polygon(StarOutline(0.42f)).Outlined(0.08f), kWhite);
    return dot;
}

Picture Tile() {
    Picture tile(256, 256);
    // Slightly smaller than the 2 by 2 picture, which leaves a hair of space round the edge.
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kCream, Color(0xF5DFB3));
    // A sample of the puzzle: two lines that fill their corners without crossing.
    tile.Fill(Stroke({{-0.55f, 0.55f}, {0.45f, 0.55f}, {0.45f, -0.05f}}, 0.24f), 0xF0553F);
    tile.Fill(Stroke({{-0.55f, -0.55f}, {-0.55f, 0.05f}, {0.05f, 0.05f}, {0.05f, -0.55f}, {0.55f, -0.55f}}, 0.24f),
              0x3E9BF0);
    // Dots on the ends of the red line, then of the blue. The points are repeated from the strokes
    // above, so move them together. Their radius of 0.2 makes them wider than the lines, which are
    // 0.24 across.
    for (Vec2 at : {Vec2(-0.55f, 0.55f), Vec2(0.45f, -0.05f)}) tile.Fill(Disc(0.2f).At(at.x, at.y), 0xF0553F);
    for (Vec2 at : {Vec2(-0.55f, -0.55f), Vec2(0.55f, -0.55f)}) tile.Fill(Disc(0.2f).At(at.x, at.y), 0x3E9BF0);
    return tile;
}

void AddSounds(Book& book) {
    // The cues differ in direction as well as tune: joining and solving go up, and running out of
    // time goes down.
    book.AddSound("draw_line/step", [] { return Tone({.hz = 880, .seconds = 0.05f}).Quieter(0.35f); });
    book.AddSound("draw_line/connected", [] { return Chimes("C6 E6 G6", 0.05f, 0.35f); });
    book.AddSound("draw_line/solved", [] { return Chimes("G5 C6 E6 G6 C7", 0.07f, 0.5f).Echo(); });
    book.AddSound("draw_line/time_up", [] { return Chimes("E5 C5", 0.2f, 0.5f).Quieter(0.8f); });
    // Both lines are eight bars of four steps, and should stay the same length so that they come
    // round together.
    book.AddTune("draw_line/tune",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::MusicBox, "E5 G5 C6 G5 | F5 A5 D6 A5 | E5 G5 C6 E6 | D6 B5 G5 - |"
                                                   "C6 A5 F5 A5 | B5 G5 D5 G5 | C6 G5 E5 G5 | C6 - . . |"},
                            {Instrument::Pizzicato,
                             "C3 G3 C3 G3 | F3 C4 F3 C4 | C3 G3 C3 G3 | G3 D4 G3 - |"
                             "F3 C4 F3 C4 | G3 D4 G3 D4 | C3 G3 C3 G3 | C3 - . . |",
                             0.6f}}});
}

} // namespace

// Being const, this is private to the file even outside the unnamed namespace. `Dot` needs an
// argument, so it is wrapped once for each of its two looks.
const Recipes kDrawLine([](Book& book) {
    book.AddPicture("draw_line/tile", Tile);
    book.AddPicture("draw_line/dot", [] { return Dot(false); });
    book.AddPicture("draw_line/dot_joined", [] { return Dot(true); });
    book.AddModel("draw_line/desk", Desk);
    AddSounds(book);
});

} // namespace chirpo::art
