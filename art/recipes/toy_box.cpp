/*
 * Builds a chest that opens on its toys, a small set of drums on stands, an icon of that set and
 * the sounds that go with them. The instruments are put together by one function from a still
 * support and a top that swings, so they differ in shape, motion and length of swing but share the
 * way they die down. The chest is a tree of parts whose clips meet at the same open pose. Sounds
 * are entered apart from the models, and a clip and its sound agree only through the numbers
 * written in both.
 */
#include "art/baker/shapes.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

constexpr Color kChrome = 0xE4E9F2, kBrass = 0xFFC233;

Mesh Star(float radius, Color color) { return Extrude(StarOutline(radius), 0.016f, 0.004f).Paint(color); }

/// About its centre, with its skin up.
Mesh Drum(float radius, float height, Color color) {
    const Mesh hoop = Torus(radius, 0.016f, 20, 6).Paint(kWhite);
    const Mesh lugs = Rod({radius + 0.006f, 0.02f, 0}, {radius + 0.006f, height - 0.02f, 0}, 0.009f, 5).Around(8);
    // The parts are set out from a foot at y = 0 and the finished sum is moved down by half its
    // height, so that a caller's `Turn` tilts the drum about its middle.
    return (Cylinder(radius, height, 0.005f, 20).Paint(color) + hoop + hoop.At(0, height, 0) + lugs.Paint(kSun) +
            Cylinder(radius - 0.005f, 0.008f, 0.002f, 20).Paint(kCream).At(0, height, 0))
        .At(0, -height / 2, 0)
        .Glossy();
}

/// Reaches down to the lawn from this height.
Mesh Stand(float height) {
    // The origin is the top of the post, where the instrument sits. With a height of 0.36 the post
    // runs down to -0.26 and the legs spread from -0.25 to -0.35; their thickness of 0.012 closes
    // the last gap to the lawn.
    return (Rod({}, {0, 0.1f - height, 0}, 0.013f, 6) +
            Rod({0, 0.11f - height, 0}, {0, 0.01f - height, 0.11f}, 0.012f, 6).Around(3))
        .Paint(kChrome)
        .Glossy();
}

/// When it is played, its top swings about `motion` and dies down.
Model Instrument(const Mesh& stand, const Mesh& top, Joint motion, float seconds) {
    Model model = stand;
    model.Add("Top", top);
    model.AddLoop("idle", 1);
    // The sine is 0 at the start and the fading factor is 0 at the end, so the clip leaves from
    // rest and returns to it. A side drum's 0.35 seconds hold 34 * 0.35 = 11.9 radians, nearly two
    // swings. The lambda copies `motion` and `seconds`, since the clip outlives this call.
    model.AddClip("play", seconds).Raise(0.01f, "Ring").Layer([=](float time) {
        return Pose{{"Top", motion}} * (std::sin(time * 34) * (1 - time / seconds));
    });
    return model;
}

constexpr Joint kThump{.scale = {1.16f, 0.82f, 1.16f}};

Model SideDrum(Color color) {
    return Instrument(Stand(0.36f), Drum(0.17f, 0.15f, color).Turn(20, 0, 0), kThump, 0.35f);
}

Model Cymbal() {
    const Mesh plate =
        Lathe({{0, -0.004f}, {0.19f, -0.012f}, {0.19f, 0}, {0.06f, 0.022f}, {0.04f, 0.05f}, {0, 0.056f}});
    const Mesh top = plate.Paint(kBrass) + Ball(0.024f, 8).Paint(kCoral).At(0, 0.066f, 0);
    return Instrument(Stand(0.66f), top.Glossy().Turn(24, 0, 0), {.turn = {12, 0, 20}}, 0.9f);
}

Model Bass() {
    const Mesh feet = Rod({0.14f, -0.1f, 0.04f}, {0.23f, -0.235f, 0.1f}, 0.014f, 6).Mirrored().Paint(kChrome);
    // The quarter turn lays the drum's axis along z, which is why the squash below is in z and not
    // in y as in `kThump`. The skin ends at 0.1 + 0.008 = 0.108, and the star at 0.112 sits just
    // proud of it.
    const Mesh drum = Drum(0.225f, 0.2f, kRed).Turn(90, 0, 0) + Star(0.14f, kCoral).At(0, 0, 0.112f);
    return Instrument(feet, drum, {.scale = {1.14f, 1.14f, 0.8f}}, 0.35f);
}

Mesh DrumsIcon() {
    return Bass().Posed().At(0, 0.245f, 0.2f) + SideDrum(kGrape).Posed().At(0.25f, 0.55f, 0) +
           SideDrum(kSun).Posed().At(-0.25f, 0.55f, 0) + Cymbal().Posed().At(0, 0.8f, -0.15f);
}

Model Chest() {
    const Mesh body = Box({0.34f, 0.19f, 0.24f}).Paint(0x2FA8E8).At(0, 0.105f, 0) +
                      Box({0.3f, 0.01f, 0.2f}, 0.004f, 0).Paint(0x1B4F80).At(0, 0.198f, 0) +
                      Box({0.04f, 0.2f, 0.256f}, 0.01f).Paint(kSun).At(0.125f, 0.1f, 0).Mirrored() +
                      Star(0.06f, kWhite).At(0, 0.095f, -0.124f);
    // Half a circle flattened to 0.8 of its height, drawn in x and y and extruded along z; the
    // turn then lays that length along x, across the chest. The radius of 0.126 makes the lid
    // 0.252 deep, a little more than the body's 0.24.
    const auto arch = [](float radius, float width) {
        Outline half;
        for (int i = 0; i <= 10; ++i)
            half.push_back(Vec2(std::cos(kPi * i / 10), 0.8f * std::sin(kPi * i / 10)) * radius);
        return Extrude(half, width).Turn(0, 90, 0);
    };
    const Mesh lid = arch(0.126f, 0.35f).Paint(kCoral) + arch(0.136f, 0.044f).Paint(kSun).At(0.125f, 0, 0).Mirrored() +
                     Ball(0.026f, 10).Paint(kSun).At(0, 0.005f, -0.128f);
    Model chest;
    chest.Add("Body", body.Glossy(0.5f));
    // The pivot is the top edge at the back of the body, so the lid turns there as on a hinge. As
    // children of "Body", the lid and the toys follow its crouch.
    chest.Add("Lid", lid.At(0, 0.2f, 0).Glossy(0.5f), {0, 0.2f, 0.12f}, "Body");
    chest.Add("Toys",
              (Drum(0.06f, 0.06f, kRed).Turn(-25, 0, 15).At(-0.06f, 0.14f, 0) +
               Ball(0.05f, 12).Paint(kGrape).Glossy().At(0.08f, 0.135f, 0)),
              {}, "Body");

    // At rest the ball's top is at 0.135 + 0.05 = 0.185, under the dark panel that ends at 0.203.
    // The peek lifts it to 0.225, just into sight, and the open pose to 0.285.
    const Pose peek{{"Lid", {.turn = {16, 0, 0}}}, {"Toys", {.move = {0, 0.04f, 0}}}};
    const Pose crouch{{"Body", {.scale = {1.12f, 0.82f, 1.12f}}}};
    const Pose open{{"Lid", {.turn = {105, 0, 0}}}, {"Toys", {.move = {0, 0.1f, 0}}}};
    chest.AddLoop("idle", 4).Key(3, {}).Key(3.25f, peek).Key(3.6f, peek).Key(3.75f, {});
    chest.AddClip("open", 0.6f).Key(0.12f, crouch).Key(0.6f, open, Ease::OutBack);
    // Starts from the very pose on which "open" ends, so the lid does not jump when one clip
    // follows the other.
    chest.AddClip("close", 0.45f).Key(0, open).Key(0.25f, crouch).Key(0.45f, {}, Ease::OutBack);
    return chest;
}

/// A skin's falling note, with the slap of the paw.
Audio Thump(float hz, float seconds) {
    return Tone({.hz = {hz * 1.9f, hz * 1.1f, hz, hz * 0.9f, hz * 0.85f}, .seconds = seconds, .attack = 0.002f}) +
           Hiss({.hz = hz * 9, .seconds = 0.04f, .attack = 0.001f}).Gain(0.35f);
}

Audio Shimmer(float hz, float seconds, float bell) {
    Audio sound = Hiss({.hz = {hz, hz * 0.8f}, .seconds = seconds, .attack = 0.002f, .decay = 5});
    // For a crash at 6500 Hz these give about 845, 1372, 2256 and 3400 Hz. The upper ones are
    // 1.62, 2.67 and 4.02 times the lowest, too uneven to fuse into one clear note.
    for (const float partial : {0.13f, 0.211f, 0.347f, 0.523f})
        sound += Tone({.hz = hz * partial, .seconds = seconds, .decay = 6}).Gain(bell);
    return sound.Quieter(0.8f);
}

const Recipes kToyBox([](Book& book) {
    book.AddModel("toy_box/chest", Chest);
    book.AddModel("toy_box/snare", [] { return SideDrum(0x2FA8E8); });
    book.AddModel("toy_box/tom", [] { return SideDrum(kGrape); });
    book.AddModel("toy_box/cymbal", Cymbal);
    book.AddModel("toy_box/bass", Bass);
    book.AddModel("cards/music/snare_drum", [] { return SideDrum(0x2FA8E8); });
    // The yaw of 170 looks at the set from the +z side, where the bass drum stands foremost with
    // its star outward.
    book.AddPicture("toy_box/drums", [] { return Photo(DrumsIcon(), {.width = 320, .height = 320, .yaw = 170}); });

    book.AddSound("toy_box/snare", [] { return Thump(210, 0.16f) + Hiss({.hz = 3800, .seconds = 0.24f}); });
    book.AddSound("toy_box/tom", [] { return Thump(150, 0.45f); });
    book.AddSound("toy_box/bass", [] { return Thump(78, 0.4f); });
    book.AddSound("toy_box/crash", [] { return Shimmer(6500, 1.3f, 0.04f); });
    book.AddSound("toy_box/ride", [] { return Shimmer(8500, 0.8f, 0.14f); });
    book.AddSound("toy_box/open", [] { return Thump(260, 0.08f).Then(Chimes("C5 E5 G5 C6", 0.07f)); });
    // The thump at 0.22 seconds comes just before the crouch at 0.25 in the chest's "close" clip;
    // retime the two together.
    book.AddSound("toy_box/close",
                  [] { return Chimes("G5 C5", 0.09f, 0.25f).Gain(0.5f) + Thump(170, 0.14f).At(0.22f); });
    book.AddSound("photo/shutter", [] {
        return Hiss({.hz = 3200, .seconds = 0.04f}).Then(Hiss({.hz = 1900, .seconds = 0.07f, .seed = 2}), 0.04f);
    });
});

} // namespace
} // namespace chirpo::art
