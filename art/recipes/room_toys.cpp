// Props that some pets keep in the yard: the labrador's wobbling stone, the dalmatian's food pot and the seal's boxes.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

/// A round grey stone with a painted smile; its clip "play" rocks it.
Model Stone() {
    Sculpt stone(0xA7A9B4, 0.06f);
    stone.Ball({0, 0.16f, 0}, {0.3f, 0.17f, 0.24f});
    stone.Ball({0.12f, 0.26f, -0.02f}, {0.14f, 0.1f, 0.13f});
    Mesh mesh = stone.Build({.triangles = 1200}) +
                Ball({0.025f, 0.03f, 0.01f}, 8).Paint(kInk).At(0.07f, 0.22f, -0.23f).Mirrored() +
                Torus(0.05f, 0.008f, 12, 4).Turn(90, 0, 0).Paint(kInk).At(0, 0.16f, -0.235f) +
                Ball({0.03f, 0.018f, 0.01f}, 8).Paint(kPink).At(0.13f, 0.17f, -0.22f).Mirrored();
    Model model;
    model.Add("Stone", mesh, {0, 0, 0});
    model.AddLoop("idle", 1);
    Clip& play = model.AddClip("play", 1.2f);
    for (int i = 0; i < 4; ++i) play.Key(0.15f + 0.25f * i, {{"Stone", {.turn = {0, 0, i % 2 ? -14.f : 14.f}}}});
    play.Key(1.2f, {}, Ease::OutBack);
    return model;
}

/// A wide pot on three stubby feet, spotted like its owner.
Model FoodPot() {
    Mesh pot = Lathe(Rounded({{0, 0.06f}, {0.24f, 0.06f}, {0.3f, 0.2f}, {0.27f, 0.2f}, {0.2f, 0.09f}, {0, 0.09f}},
                             0.03f, false),
                     28)
                   .Paint(kWhite);
    for (int i = 0; i < 7; ++i)
        pot += Ball({0.04f, 0.03f, 0.012f}, 8)
                   .Paint(0x2E2A2A)
                   .Turn(0, 0, 15)
                   .At(0.265f, 0.13f + 0.03f * (i % 2), 0)
                   .Turn(0, 51.f * i, 0);
    pot += Ball({0.04f, 0.03f, 0.04f}, 8).Paint(kCoral).At(0.17f, 0.03f, 0).Around(3) +
           Torus(0.285f, 0.02f, 28, 6).Paint(kCoral).At(0, 0.2f, 0);
    return pot.Glossy(0.6f);
}

/// A cardboard box with its flaps taped down.
Model CardboardBox(Color tape) {
    return Box(Vec3(0.3f), 0.02f).Paint(0xD9A566).At(0, 0.15f, 0) +
           Box({0.06f, 0.005f, 0.31f}, 0).Paint(tape).At(0, 0.301f, 0) +
           Box({0.06f, 0.3f, 0.005f}, 0).Paint(tape).At(0, 0.15f, -0.151f);
}

const Recipes kRoomToys([](Book& book) {
    book.AddModel("yard/stone", Stone);
    book.AddModel("yard/food_pot", FoodPot);
    book.AddModel("yard/box", [] { return CardboardBox(kSky); });
});

} // namespace
} // namespace chirpo::art
