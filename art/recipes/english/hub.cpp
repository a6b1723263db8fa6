// The English corner: its reading room, the alphabet's letters and tiles, the letter board's cells, and the pictures
// of the lessons' buttons.

#include "art/recipes/english/letters.h"
#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// A letter alone, standing on y = 0.
Mesh Letter(char letter) { return LetterMesh(letter, 0.13f).Paint(LetterColor(letter)).Glossy().At(0, 0.5f, 0); }

/// An alphabet block: a cream cube with its letter on the front, 0.8 across, centred.
Mesh Block(char letter) {
    return Box(Vec3(0.8f), 0.1f, 2).Paint(kCream) +
           LetterMesh(letter, 0.085f).Paint(LetterColor(letter)).Scale(0.62f).At(0, 0, -0.42f);
}

/// A block and its letter for tiles in a row: the face looks along -z.
Mesh Tile(char letter) { return Block(letter); }

Model Room() {
    Mesh room =
        RoomShell({.pattern = Wallpaper::Dots, .paper = 0xCDEBFF, .print = 0xE4F4FF, .wainscotColor = 0xFFD98A});
    room += Window({1.3f, 1.4f}, kGrass).At(1.6f, 2.6f, kWallZ);
    room += (Shelf(1.9f) + Books(8, 3).At(0, 0, -0.15f)).At(-1.6f, 2.2f, kWallZ);
    room += (Shelf(1.9f) + Books(7, 9).At(0, 0, -0.15f)).At(-1.6f, 3.3f, kWallZ);
    room += Bunting(5.2f, 12).At(0, 4.3f, kWallZ);
    room += Rug({1.9f, 1.2f}, {kSky, kCream, kSun, kCream}).At(0, 0, -1.2f);
    room += PotPlant(kGrape, 4).At(2.8f, 0, 1.6f);
    // Blocks stacked by the wall, and one that has rolled away.
    room += Block('A').At(-2.5f, 0.4f, 1.4f) + Block('B').Turn(0, 20, 0).At(-1.7f, 0.4f, 1.6f) +
            Block('C').Turn(0, -15, 0).At(-2.1f, 1.2f, 1.5f) + Block('Z').Turn(0, 35, 0).At(2.4f, 0.4f, -0.6f);
    return room;
}

/// The stage that the letters stand round in the letter corner.
Model Turntable() {
    return Cylinder(2.5f, 0.25f, 0.06f, 48).Paint(kSun).Glossy(0.4f) +
           Cylinder(2.3f, 0.05f, 0.02f, 48).Paint(0xFFE39A).At(0, 0.25f, 0);
}

Mesh Bubble(Color color) {
    return Extrude(Rounded(BoxOutline({1, 0.7f}), 0.3f), 0.16f, 0.06f).Paint(color) +
           Extrude({{-0.2f, -0.3f}, {0.05f, -0.3f}, {-0.3f, -0.55f}}, 0.16f, 0.03f).Paint(color);
}

Picture WordStudyTile() {
    Sculpt fruit(kRed, 0.04f);
    fruit.Ball({0, 0.3f, 0}, 0.3f);
    const Mesh apple =
        fruit.Build({.triangles = 500}).Glossy() + Rod({0, 0.56f, 0}, {0.04f, 0.72f, 0}, 0.03f).Paint(kInk);
    return Photo(apple.Scale(1.3f).At(0, 0.35f, 0) + Block('A').Scale(0.55f).At(-0.45f, -0.35f, -0.3f) +
                     Block('B').Scale(0.55f).At(0.0f, -0.35f, -0.3f) + Block('C').Scale(0.55f).At(0.45f, -0.35f, -0.3f),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 8});
}

Picture DialogueTile() {
    const Mesh bubbles = Bubble(kWhite).At(-0.25f, 0.35f, 0) + Bubble(kSun).Scale({-1, 1, 1}).At(0.35f, -0.35f, -0.1f);
    const Mesh dots = Ball(0.07f, 8).Paint(kSky).Row(3, {0.2f, 0, 0}).At(-0.45f, 0.35f, -0.1f);
    return Photo(bubbles + dots + LetterMesh('A', 0.07f).Paint(kCoral).Scale(0.4f).At(0.35f, -0.33f, -0.2f),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

Picture LettersTile() {
    return Photo(Block('A').Turn(0, -15, 0).At(-0.5f, 0, 0) + Block('B').Turn(0, 10, 0).At(0.45f, 0, 0.1f) +
                     Block('C').Turn(0, 5, 0).At(0, 0.8f, 0.05f),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 10});
}

/// A letter dashing along, for the letter runner.
Picture RunnerTile() {
    Mesh streaks;
    for (int i = 0; i < 3; ++i)
        streaks +=
            Rod({-1.25f + 0.1f * i, 0.3f - 0.3f * i, 0.1f}, {-0.55f, 0.3f - 0.3f * i, 0.1f}, 0.05f).Paint(kWhite);
    return Photo(Letter('A').Turn(0, 0, -12).At(0.25f, -0.5f, 0) + streaks +
                     Ball(0.16f, 12).Paint(kSun).At(0.9f, 0.7f, 0),
                 {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

/// Letters on a ring, joined by a line, for the word game.
Picture WordGameTile() {
    const char letters[] = "CAT";
    Mesh ring = Torus(0.75f, 0.05f, 32, 6).Turn(90, 0, 0).Paint(kCream);
    std::vector<Vec3> joined;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = AngleAxis(90.f + 120.f * i, kForward) * Vec3(0.75f, 0, 0);
        ring += Block(letters[i]).Scale(0.55f).At(at);
        joined.push_back(at + Vec3(0, 0, -0.3f));
    }
    return Photo(ring + Sweep(joined, 0.05f, 0.05f).Paint(kCoral), {.width = 256, .height = 256, .yaw = 0, .pitch = 0});
}

/// The letter board's cell, and the same cell once its letter has been found.
Picture Cell(bool found) {
    Picture cell(128, 128);
    const Color rim = found ? Color(0xF2A91E) : Color(0x9ED9F0), face = found ? Color(0xFFE27A) : kCream;
    cell.Fill(Slab({1.9f, 1.9f}, 0.45f), rim);
    cell.Fill(Slab({1.62f, 1.62f}, 0.34f), face, face.Darker(0.06f));
    if (found) cell.Fill(Polygon(StarOutline(0.3f, 5, 0.5f)).At(0.6f, 0.6f), kWhite);
    return cell;
}

const Recipes kEnglishHub([](Book& book) {
    book.AddModel("english/room", Room);
    book.AddModel("english/turntable", Turntable);
    for (const char* letter = kAlphabet; *letter; ++letter) {
        const std::string name(1, *letter);
        book.AddModel("english/letters/" + name, [c = *letter] { return Model(Letter(c)); });
        book.AddModel("english/tiles/" + name, [c = *letter] { return Model(Tile(c)); });
    }
    book.AddPicture("english/word_study", WordStudyTile);
    book.AddPicture("english/dialogue", DialogueTile);
    book.AddPicture("english/letters", LettersTile);
    book.AddPicture("english/runner", RunnerTile);
    book.AddPicture("english/word_game", WordGameTile);
    book.AddPicture("english/cell", [] { return Cell(false); });
    book.AddPicture("english/cell_found", [] { return Cell(true); });
    book.AddTune("english/tune",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::MusicBox,
                             "E5 . D5 . C5 . D5 . | E5 . E5 . E5 . . . | D5 . D5 . D5 . . . | E5 . G5 . G5 . . . |"
                             "E5 . D5 . C5 . D5 . | E5 . E5 . E5 . C5 . | D5 . D5 . E5 . D5 . | C5 . . . . . . ."},
                            {Instrument::Marimba,
                             "C3 . . . G3 . . . | C3 . . . G3 . . . | G2 . . . D3 . . . | C3 . . . G3 . . . |"
                             "C3 . . . G3 . . . | C3 . . . A2 . . . | G2 . . . G3 . . . | C3 . . . . . . .",
                             0.5f}}});
});

} // namespace
} // namespace chirpo::art
