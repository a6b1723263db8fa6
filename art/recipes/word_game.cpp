// The word game's pictures and sounds: a toy for each category that has none among the memory cards' faces (the
// colours' palette, the home's house, the daily puzzle's calendar), a soft wooden knock for each letter picked (the
// game raises its pitch letter by letter), a rising chime as a word is found, and a little fanfare as a board is done.

#include "art/recipes/english/letters.h"
#include "art/recipes/nature.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

constexpr Color kDark = 0x4A2E18;

Mesh Round(Vec3 radii, Color color) { return Ball(radii, 32).Paint(color); }

/// Two dark eyes with a shine, and a smile, on a face that looks along -z.
Mesh Face(Vec3 at, float size) {
    const Mesh eye = Round({0.07f, 0.09f, 0.04f}, kDark) + Round(Vec3(0.025f), kWhite).At(0.025f, 0.035f, -0.035f);
    const Mesh smile =
        Sweep({{-0.1f, -0.1f, 0}, {-0.04f, -0.15f, -0.01f}, {0.04f, -0.15f, -0.01f}, {0.1f, -0.1f, 0}}, 0.022f, 0.022f);
    return (eye.At(-0.17f, 0.04f, 0) + eye.At(0.17f, 0.04f, 0) + smile.Paint(kDark)).Scale(size).At(at);
}

/// A wooden palette with a thumb hole and five blobs of paint.
Mesh Palette() {
    Mesh palette = Extrude(Rounded(CircleOutline(0.95f, 28), 0.1f), 0.14f, 0.04f).Paint(kWood).Scale({1.15f, 0.9f, 1});
    palette += Cylinder(0.16f, 0.2f, 0.02f, 16).Paint(kCream).Turn(90, 0, 0).At(0.6f, -0.3f, -0.02f);
    const std::array<Color, 5> paints{kRed, kSun, kGrass, kSky, kGrape};
    for (int i = 0; i < 5; ++i) {
        const float angle = glm::radians(200.f - 52.f * i);
        palette += Round({0.2f, 0.17f, 0.08f}, paints[i]).At(0.68f * std::cos(angle), 0.52f * std::sin(angle), -0.1f);
    }
    return palette.Glossy(0.5f) + Face({-0.1f, -0.05f, -0.1f}, 1.1f);
}

/// A small house with a red roof, a blue door and a window.
Mesh House() {
    Mesh house = Box({1.3f, 0.95f, 0.8f}, 0.06f).Paint(kCream).At(0, -0.3f, 0);
    house += Extrude(Rounded({{-0.85f, 0.15f}, {0.85f, 0.15f}, {0, 0.95f}}, 0.08f), 0.95f, 0.05f).Paint(kCoral);
    house += Box({0.34f, 0.56f, 0.08f}, 0.04f).Paint(kSky).At(-0.3f, -0.5f, -0.42f);
    house += Box({0.34f, 0.3f, 0.06f}, 0.03f).Paint(0xBFEFFF).At(0.32f, -0.22f, -0.42f);
    house += Box({0.14f, 0.4f, 0.14f}, 0.02f).Paint(kWood).At(0.45f, 0.7f, 0);
    return house.Glossy(0.3f) + Face({0.32f, -0.62f, -0.42f}, 0.55f);
}

/// A calendar's page with its rings and a star for today.
Mesh Calendar() {
    Mesh page = Box({1.3f, 1.4f, 0.12f}, 0.08f).Paint(kWhite);
    page += Box({1.3f, 0.36f, 0.16f}, 0.08f).Paint(kCoral).At(0, 0.58f, 0);
    for (float x : {-0.35f, 0.35f}) page += Torus(0.1f, 0.035f, 16, 6).Paint(kInk).Turn(0, 90, 0).At(x, 0.78f, -0.05f);
    page += Extrude(Rounded(StarOutline(0.42f), 0.05f), 0.1f, 0.03f).Paint(kSun).At(0, -0.15f, -0.1f);
    return page.Glossy(0.4f) + Face({0, -0.17f, -0.16f}, 0.5f);
}

// The garden behind every screen: a lawn running out to hills, with toy letter blocks and trees at its edges.

/// A wooden toy block, 1 wide, standing on y = 0, with its letter on the face towards the camera (-z).
Mesh LetterBlock(char letter, Color paint, float turn = 0) {
    const Mesh block = Box(Vec3(1), 0.12f, 2).Paint(paint).At(0, 0.5f, 0);
    const Mesh face = LetterMesh(letter, 0.1f).Scale(0.62f).Paint(kWhite).At(0, 0.5f, -0.52f);
    return (block + face).Glossy(0.3f).Turn(0, turn, 0);
}

/// A stack of blocks: two side by side and one on top, a little askew, as a child leaves them.
Mesh BlockStack(const char* letters, std::array<Color, 3> paints) {
    return LetterBlock(letters[0], paints[0], -8).At(-0.56f, 0, 0) +
           LetterBlock(letters[1], paints[1], 6).At(0.56f, 0, 0.1f) +
           LetterBlock(letters[2], paints[2], 14).At(0, 1.02f, 0.05f);
}

/// A kite on its string, up in the sky to one side.
Mesh Kite() {
    const Mesh sail = Extrude({{0, 0.9f}, {0.6f, 0}, {0, -1.1f}, {-0.6f, 0}}, 0.06f, 0.02f).Paint(kPink) +
                      Extrude({{0, 0.9f}, {0.6f, 0}, {0, 0}}, 0.08f, 0.02f).Paint(kSun).At(0, 0, -0.01f);
    Mesh tail = Sweep(Curve({{0, -1.1f, 0}, {0.3f, -1.8f, 0}, {-0.1f, -2.5f, 0}, {0.2f, -3.2f, 0}}), 0.03f, 0.02f, 6)
                    .Paint(kInk);
    for (int i = 0; i < 3; ++i)
        tail += Ball({0.14f, 0.08f, 0.04f}).Paint(i == 1 ? kSky : kCoral).At(0.1f * (i % 2), -1.6f - 0.6f * i, -0.03f);
    return (sail + tail).Turn(0, 0, 12);
}

/// Placed for a camera that looks level at the screens from 17.6 units before z = 0, with the lawn 7.5 below: the
/// ground shows from about z = 1 of the garden on, so the props stand a little way back, at the screen's edges.
Model Garden() {
    Mesh garden = LawnAndHills().Scale(1.6f) + FlowerBed({13, 7}, 70, 2.5f, 11).At(0, 0, 6) +
                  Tree(7).Scale(1.6f).At(-5.4f, 0, 10) + Tree(8, kGrass).Scale(1.4f).At(5.6f, 0, 11) +
                  Tree(9, kLeaf.Darker(0.1f), 500).Scale(1.2f).At(-1.5f, 0, 20) +
                  Bush(12).Scale(1.2f).At(4.9f, 0, 6.5f) + Bush(13, kGrass).Scale(1.1f).At(-4.9f, 0, 7);
    garden += BlockStack("ABC", {kCoral, kSky, kSun}).Scale(0.9f).Turn(0, 18, 0).At(-3.7f, 0, 3.2f);
    garden += BlockStack("XYZ", {kGrape, kGrass, kPink}).Scale(0.9f).Turn(0, -20, 0).At(3.8f, 0, 3.6f);
    garden += LetterBlock('W', kSun, 30).Scale(0.8f).At(-2.3f, 0, 1.8f) +
              LetterBlock('O', kCoral, -25).Scale(0.8f).At(2.5f, 0, 2.2f);
    return garden;
}

Model Sky() {
    return Cloud(6).Scale(1.4f).At(-5, 15, 40) + Cloud(7).Scale(1.7f).At(6, 17.5f, 44) +
           Kite().Scale(1.1f).At(4.2f, 7.5f, 14);
}

Picture Icon(Mesh (*toy)()) { return Photo(toy(), {.width = 256, .height = 256, .yaw = 8, .pitch = 8}); }

Audio Pick() {
    return (Tone({.wave = Wave::Sine, .hz = 740, .seconds = 0.14f, .attack = 0.002f, .decay = 9}) +
            Tone({.wave = Wave::Sine, .hz = 1480, .seconds = 0.08f, .attack = 0.002f, .decay = 14}).Quieter(0.25f))
        .Quieter(0.6f);
}

Audio Complete() { return (Chimes("C5 E5 G5 C6", 0.1f, 0.7f) + Chimes("G5 C6 E6", 0.14f, 0.9f).At(0.42f)).Echo(); }

const Recipes kWordGame([](Book& book) {
    book.AddModel("word_game/garden", Garden);
    book.AddModel("word_game/sky", Sky);
    book.AddPicture("word_game/colours", [] { return Icon(Palette); });
    book.AddPicture("word_game/home", [] { return Icon(House); });
    book.AddPicture("word_game/daily", [] { return Icon(Calendar); });
    book.AddSound("word_game/pick", Pick);
    book.AddSound("word_game/found", [] { return Chimes("E5 G5 B5 E6", 0.06f, 0.5f).Echo(); });
    book.AddSound("word_game/complete", Complete);
});

} // namespace
} // namespace chirpo::art
