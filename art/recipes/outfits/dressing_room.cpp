// The dressing room: a little stage before a lit mirror, with clothes all round.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

Mesh LitMirror() {
    const Outline arch = Rounded(BoxOutline({1.7f, 2.7f}), 0.7f, true, 5);
    // The parts are stacked towards the viewer at -z: the frame's front at -0.05, the glass at
    // -0.06, the gleams at -0.07, the bulbs at -0.08 and the star at -0.09. Flat parts at one
    // depth would flicker. The glass is scaled by 0.83 across but 0.89 upwards, because that
    // leaves nearly the same rim, about 0.15, on an arch of 1.7 by 2.7.
    Mesh mirror =
        Extrude(arch, 0.1f, 0.03f).Paint(kSun).Glossy() +
        Flat(arch).Scale({0.83f, 0.89f, 1}).Gradient(0xE8FAFF, 0x9EDCF8).Unlit().At(0, 0, -0.06f) +
        Flat(BoxOutline({0.07f, 0.55f})).Row(2, {0.15f, 0, 0}).Turn(0, 0, -35).Unlit().At(-0.35f, 0.8f, -0.07f);
    // These six bulbs are the right half; mirroring makes twelve.
    for (Vec2 at : {Vec2(0.78f, -0.6f), Vec2(0.78f, -0.2f), Vec2(0.78f, 0.2f), Vec2(0.78f, 0.6f), Vec2(0.68f, 0.98f),
                    Vec2(0.38f, 1.22f)})
        mirror += Ball(0.065f, 10).Paint(0xFFFBE0).Unlit().At({at, -0.08f}).Mirrored();
    return mirror + Extrude(StarOutline(0.2f), 0.06f).Paint(kCoral).At(0, 1.36f, -0.09f);
}

Mesh ShirtOnHanger(Color color) {
    // The origin is the top of the hook and the shirt hangs below it, so placing the mesh at a
    // rail's height hangs it there.
    const Outline shirt{{-0.15f, -0.6f}, {0.15f, -0.6f}, {0.14f, -0.3f},   {0.22f, -0.35f},  {0.28f, -0.24f},
                        {0.1f, -0.1f},   {-0.1f, -0.1f}, {-0.28f, -0.24f}, {-0.22f, -0.35f}, {-0.14f, -0.3f}};
    return Extrude(Rounded(shirt, 0.025f), 0.05f).Paint(color) + Rod({}, -kUp * 0.12f, 0.012f, 5).Paint(kInk) +
           Extrude(HeartOutline(0.06f), 0.02f, 0.004f).At(0, -0.32f, -0.03f);
}

Mesh ClothesRail() {
    Mesh rail = (Rod({0.4f, 0, 0}, {0.4f, 1.6f, 0}, 0.028f) + Ball({0.12f, 0.05f, 0.2f}, 10).At(0.4f, 0, 0) +
                 Rod({0.4f, 1.6f, 0}, {0, 1.6f, 0}, 0.028f))
                    .Mirrored()
                    .Paint(kWood);
    // The shirts are 0.56 wide but 0.2 apart. Turning them about their own hooks, before they are
    // moved along the rail, lets a part of each be seen.
    for (int i = 0; i < 3; ++i) rail += ShirtOnHanger(kBrights[i + 1]).Turn(0, -35, 0).At(0.2f * (i - 1), 1.6f, 0);
    return rail;
}

Mesh HatBox(float radius, Color color) {
    // Box and lid come to 0.25 + 0.08 = 0.33, which is the step at which DressingRoom() stacks
    // them. Change the two together.
    return Cylinder(radius, 0.3f, 0.02f, 20).Paint(color) +
           Cylinder(radius + 0.02f, 0.08f, 0.02f, 20).Paint(kCream).At(0, 0.25f, 0);
}

Mesh TopHat(Color color) {
    return (Cylinder(0.2f, 0.03f) + Cylinder(0.12f, 0.26f)).Paint(color) + Cylinder(0.126f, 0.09f).Paint(kSun);
}

Model DressingRoom() {
    // The upper disc is narrower and 0.02 taller, which makes a low step. The lights sit on the
    // lower disc's rim, halfway up its side.
    const Mesh stage = Cylinder(0.82f, 0.16f, 0.04f, 36).Paint(kGrape) + Cylinder(0.74f, 0.18f, 0.02f, 36).Paint(kSky) +
                       Ball(0.035f, 6).Paint(kSun).Unlit().At(0.82f, 0.08f, 0).Around(22);
    return RoomShell({.pattern = Wallpaper::Hearts, .paper = 0xFFD6E4, .print = 0xFFF0F5, .wainscotColor = 0xA8E4DC}) +
           stage + Rug({1.35f, 1.35f}, {kCoral, kCream, kPink}) + LitMirror().At(0, 1.75f, kWallZ - 0.06f) +
           ClothesRail().At(-1.15f, 0, 1.5f) + Bunting(3.8f, 11).At(0, 3.85f, kWallZ) +
           (HatBox(0.34f, kSky) + HatBox(0.28f, kCoral).At(0, 0.33f, 0) + HatBox(0.22f, kSun).At(0, 0.66f, 0) +
            TopHat(kGrape).At(0, 0.99f, 0))
               .At(1.15f, 0, 1.3f) +
           (Shelf(0.6f) + TopHat(kCoral).At(0, 0, -0.18f)).At(1.32f, 2.3f, kWallZ) +
           FramedPicture({0.5f, 0.6f}, kWood, kCream, ShirtOnHanger(kPink).Scale({0.7f, 0.7f, 0.1f}).At(0, 0.22f, 0))
               .At(-1.3f, 2.45f, kWallZ);
}

const Recipes kDressingRoom([](Book& book) { book.AddModel("dressing_room/room", DressingRoom); });

} // namespace
} // namespace chirpo::art
