// The road-crossing hopper: its six hopping friends, the lanes of its strip (meadow, road, rail, river, finish), the
// traffic and the rafts, trees, coins, power-ups, the storm that follows, and its sounds and tune.
//
// Lanes are 1 along x and run across the strip along z. The character stands on y = 0 and faces -z as modelled;
// vehicles face +z, the way they drive.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// Builds the models, animation clips, pictures, sounds and tunes of a road-crossing game and
// enters them in a Book under names that begin with "road_crossing/". One table of friends feeds
// FriendBody, and from that body come the animated model, the flattened one, the photo and the
// chick on the game's tile. The ground of each lane comes from LaneGround, which sets the surface
// height that its markings, rails, log and pads are placed by. kRoadCrossing at the end ties names
// to builders. Pieces that meet in different models, such as the signal's post and its lamp, agree
// only through matching numbers.
constexpr Color kMeadow = 0x8ED65A, kMeadowDeep = 0x74BE47, kAsphalt = 0x6F6A86, kGravel = 0xC9B9A0, kRiver = 0x4FC3F7,
                kBark = 0x9A6234, kRail = 0xD9DEE8, kStorm = 0x7D7F9A, kGold = 0xFFC631;
/// The strip that the character may use: beyond it, each lane is a shade darker.
constexpr float kPlayHalf = 4.5f, kLaneLength = 30;

// The friends.

struct Friend {
    // Does two jobs: it picks the branch in FriendBody and forms the recipe names, so renaming a
    // friend means changing both that branch and whoever asks for the model.
    std::string name;
    // The accent colours the feet and, lightened, the cheeks; each friend then uses it for
    // features of its own, such as a beak or the panda's dark ears.
    Color body, belly, accent;
};

// The list is made on the first call and lives to the program's end, so the returned reference
// stays good, even when recipes are set up before main. The first entry is the friend shown on the
// game's tile.
const std::vector<Friend>& Friends() {
    static const std::vector<Friend> friends{
        {"chick", 0xFFD84A, 0xFFF0A0, 0xFF9A2E}, {"frog", 0x7FD05A, 0xD8F59A, 0xFF8FB0},
        {"bunny", 0xFFF6EC, 0xFFD6E4, 0xFF9EC4}, {"piglet", 0xFFB3C6, 0xFFD9E3, 0xE77A9A},
        {"panda", 0xFAFAF4, 0xFFFFFF, 0x3A3440}, {"penguin", 0x3D4A78, 0xFFFDF4, 0xFFA22E}};
    return friends;
}

// Three balls, each reaching further to -z than the last: at size 0.07 the white ends at 0.049,
// the pupil at 0.057 and the glint at 0.064. Were one to fall short, it would sink into the one
// behind. The eye is moved out by `apart` before it is mirrored, and stays at z = 0 for the caller
// to push forward.
Mesh Eyes(float apart, float height, float size) {
    const Mesh eye =
        Ball({size, size * 1.1f, size * 0.7f}).Paint(kWhite) +
        Ball({size * 0.62f, size * 0.7f, size * 0.4f}).Paint(0x33221C).At(0, -size * 0.05f, -size * 0.42f) +
        Ball(size * 0.2f, 8).Paint(kWhite).Unlit().At(-size * 0.2f, size * 0.25f, -size * 0.72f);
    return eye.At(apart, height, 0).Mirrored().Glossy();
}

/// A round toy of about 0.7 tall, its face to -z; what makes each one itself is added to the same lumps.
Mesh FriendBody(const Friend& look) {
    // The lumps of the sculpt melt into one another, while crisp parts such as beaks and noses
    // gather in `extra` and are joined on after the sculpt is built. Paired lumps are given at +x
    // and mirrored.
    Sculpt toy(look.body, 0.05f);
    toy.Ball({0, 0.33f, 0}, {0.31f, 0.3f, 0.29f});
    toy.Ball({0, 0.26f, -0.18f}, {0.2f, 0.17f, 0.13f}).Paint(look.belly).Blend(0.03f).Dab();
    toy.Ball({0.17f, 0.36f, -0.25f}, 0.05f).Paint(look.accent.Lighter(0.35f)).Blend(0.03f).Mirror().Dab();
    toy.Ball({0.14f, 0.03f, -0.08f}, {0.09f, 0.05f, 0.12f}).Paint(look.accent).Mirror();
    Mesh extra;
    // Where the eyes go unless a branch says otherwise; the frog is the one that does. A name that
    // matches no branch still gives a whole toy, plain with these eyes.
    float eyeApart = 0.12f, eyeHeight = 0.46f, eyeSize = 0.07f;
    if (look.name == "chick") {
        toy.Limb({0.29f, 0.34f, 0}, {0.36f, 0.22f, 0.05f}, 0.07f, 0.04f).Mirror();
        // The turn of -90 about x lays the cone down with its tip to -z, the way the face looks.
        extra += Cone(0.07f, 0.12f, 0, 12).Turn(-90, 0, 0).Paint(look.accent).Glossy().At(0, 0.37f, -0.29f);
        extra += Ball({0.03f, 0.09f, 0.03f}, 8).Paint(look.body.Darker(0.1f)).Turn(0, 0, 20).At(0.02f, 0.66f, 0) +
                 Ball({0.03f, 0.07f, 0.03f}, 8).Paint(look.body.Darker(0.1f)).Turn(0, 0, -25).At(-0.04f, 0.64f, 0);
    } else if (look.name == "frog") {
        toy.Ball({0, 0.3f, 0}, {0.36f, 0.27f, 0.3f});
        // Bumps that carry the frog's eyes, which the next line moves to the same 0.15 from the
        // middle and a little higher. Move one and the other must follow.
        toy.Ball({0.15f, 0.53f, -0.08f}, 0.1f).Mirror();
        eyeApart = 0.15f, eyeHeight = 0.56f, eyeSize = 0.075f;
        // The ring is stood up to face forward and then scaled, so 1.4 widens and 0.3 flattens it
        // as seen from the front: a mouth about 0.25 wide and 0.05 high.
        extra += Torus(0.09f, 0.012f, 16, 6).Turn(90, 0, 0).Scale({1.4f, 0.3f, 1}).Paint(0xB3413C).At(0, 0.32f, -0.29f);
    } else if (look.name == "bunny") {
        toy.Limb({0.09f, 0.55f, 0.02f}, {0.13f, 0.95f, 0.04f}, 0.065f, 0.05f).Mirror();
        // The lining is thinner than the ear but set further forward, so it breaks the surface: at
        // the root its front is at z = -0.055 and the ear's at -0.045.
        toy.Limb({0.09f, 0.6f, -0.02f}, {0.13f, 0.9f, -0.01f}, 0.035f, 0.028f)
            .Paint(look.accent)
            .Blend(0.01f)
            .Mirror()
            .Dab();
        extra += Ball({0.04f, 0.03f, 0.03f}, 8).Paint(look.accent).Glossy().At(0, 0.37f, -0.29f);
        // The tail sits at +z, behind, since the face looks to -z.
        extra += Ball(0.08f, 10).Paint(kWhite).At(0, 0.22f, 0.3f);
    } else if (look.name == "piglet") {
        toy.Ball({0.17f, 0.6f, 0}, {0.07f, 0.08f, 0.04f}).Turn(0, 0, -30).Mirror();
        extra += Cylinder(0.08f, 0.06f, 0.02f, 14).Turn(90, 0, 0).Paint(look.accent).At(0, 0.34f, -0.3f) +
                 Ball(0.016f, 6).Paint(0x8A3A52).At(0.028f, 0.345f, -0.335f).Mirrored();
        extra += Sweep(Curve({{0, 0.3f, 0.28f}, {0.06f, 0.36f, 0.34f}, {0.0f, 0.4f, 0.36f}, {-0.04f, 0.35f, 0.34f}}),
                       0.02f, 0.015f)
                     .Paint(look.accent);
    } else if (look.name == "panda") {
        toy.Ball({0.19f, 0.6f, 0}, 0.075f).Paint(look.accent).Mirror();
        // Dark patches behind the eyes, centred close to the default eye place of 0.12 and 0.46.
        // They are slightly larger than the eyes, 0.075 by 0.09 against 0.07 by 0.077, so a thin
        // rim shows. Moving the default eyes means moving these.
        toy.Ball({0.12f, 0.44f, -0.24f}, {0.075f, 0.09f, 0.06f})
            .Paint(look.accent)
            .Turn(0, 0, 20)
            .Blend(0.02f)
            .Mirror()
            .Dab();
        toy.Limb({0.28f, 0.3f, -0.05f}, {0.33f, 0.2f, -0.1f}, 0.07f, 0.06f).Paint(look.accent).Mirror();
        extra += Ball({0.04f, 0.028f, 0.03f}, 8).Paint(look.accent).Glossy().At(0, 0.37f, -0.29f);
    } else if (look.name == "penguin") {
        // A second, larger belly laid over the common one, so the pale front reaches up the
        // penguin's chest.
        toy.Ball({0, 0.27f, -0.12f}, {0.23f, 0.24f, 0.2f}).Paint(look.belly).Blend(0.02f).Dab();
        toy.Limb({0.29f, 0.36f, 0}, {0.37f, 0.18f, 0.02f}, 0.06f, 0.035f).Mirror();
        extra += Cone(0.06f, 0.1f, 0, 12).Turn(-90, 0, 0).Paint(look.accent).Glossy().At(0, 0.38f, -0.29f);
    }
    // The gloss of 0.35 is for the sculpted body alone; the eyes and the extras bring their own.
    return toy.Build({.triangles = 1800}).Glossy(0.35f) + Eyes(eyeApart, eyeHeight, eyeSize).At(0, 0, -0.24f) + extra;
}

Model FriendModel(const Friend& look) {
    Model toy;
    // The whole friend is one part, so each clip moves, turns or scales it all at once. Its origin
    // is on the ground between the feet, which is why a squash leaves the feet on the lane.
    toy.Add("Body", FriendBody(look));
    // One width serves x and z, keeping the toy round. `up` is a lift above the lane, and an empty
    // pose elsewhere in these clips means back to rest.
    const auto squash = [](float wide, float tall, float up = 0) {
        return Pose{{"Body", {.move = {0, up, 0}, .scale = {wide, tall, wide}}}};
    };
    toy.AddLoop("idle", 1.6f).Key(0.8f, squash(1.03f, 0.96f)).Key(1.6f, {});
    // A hop of one cell lasts about 0.36 s at the hopping speed: crouch, fly, land, settle.
    toy.AddClip("Jump", 0.36f)
        .Key(0.04f, squash(1.14f, 0.82f))
        .Key(0.17f, squash(0.9f, 1.14f, 0.42f), Ease::OutQuad)
        .Key(0.3f, squash(1.16f, 0.8f), Ease::InQuad)
        .Key(0.36f, {}, Ease::OutBack);
    // The turn of -14 about x tips the toy forward, to -z, as it strikes something; it then squats
    // and springs back.
    toy.AddClip("bump", 0.3f)
        .Key(0.06f, squash(0.86f, 1.12f) + Pose{{"Body", {.turn = {-14, 0, 0}}}})
        .Key(0.18f, squash(1.1f, 0.9f))
        .Key(0.3f, {}, Ease::OutBack);
    // The spin goes by way of 180 and ends at 360, not 0. A key of 0 at the end would unwind the
    // turn, and a single key of 360 could not mark the half-way lift.
    toy.AddClip("coin", 0.45f)
        .Key(0.12f, squash(1.1f, 0.9f))
        .Key(0.3f, squash(0.95f, 1.08f, 0.12f) + Pose{{"Body", {.turn = {0, 180, 0}}}})
        .Key(0.45f, Pose{{"Body", {.turn = {0, 360, 0}}}}, Ease::OutBack);
    // Starts from a scale of 0.01, a speck rather than a true zero, which would leave a transform
    // that cannot be inverted. It then swells past full size to 1.2 and settles.
    toy.AddClip("spawn", 0.5f)
        .Key(0, squash(0.01f, 0.01f))
        .Key(0.3f, squash(1.2f, 1.2f), Ease::OutQuad)
        .Key(0.5f, {}, Ease::OutBack);
    // The full turn is done by 0.6 s and held at 360 to the end. As 360 looks the same as 0, the
    // loop starts again without a jump.
    toy.AddLoop("victory", 0.7f)
        .Key(0.1f, squash(1.15f, 0.84f))
        .Key(0.35f, squash(0.92f, 1.12f, 0.5f) + Pose{{"Body", {.turn = {0, 180, 0}}}}, Ease::OutQuad)
        .Key(0.6f, squash(1.1f, 0.88f) + Pose{{"Body", {.turn = {0, 360, 0}}}}, Ease::InQuad)
        .Key(0.7f, Pose{{"Body", {.turn = {0, 360, 0}}}});
    return toy;
}

/// Flattened where it was run over, with stars about its head.
Mesh Flattened(const Friend& look) {
    // The stars are joined on after the body is scaled, so they keep their shape while the friend
    // is pressed to 0.14 of its height. Scaling about y = 0 keeps it on the lane.
    const Mesh star = Extrude(Rounded(StarOutline(0.08f), 0.02f), 0.03f, 0.01f).Paint(kSun).Glossy();
    return FriendBody(look).Scale({1.35f, 0.14f, 1.35f}) +
           (star.At(0.25f, 0.25f, 0) + star.At(-0.2f, 0.3f, 0.1f) + star.At(0, 0.28f, -0.25f)).Unlit();
}

/// The cloud that stands in for a friend on its way back; the friend pops out of it where the child leads it.
Model CloudBuddy() {
    Model cloud;
    // The puffs are painted together once joined. Raised by 0.42, their lowest point is 0.2 above
    // the lane, so the cloud floats.
    const Mesh puffs = Ball({0.3f, 0.22f, 0.26f}) + Ball(0.18f).At(0.2f, 0.05f, 0.02f) +
                       Ball(0.17f).At(-0.2f, 0.04f, 0) + Ball(0.16f).At(0.02f, 0.17f, 0.04f);
    // Eyes and puffs go into one part named "Body", as with the friends, so the face travels with
    // the cloud.
    cloud.Add("Body", puffs.Paint(kWhite).Glossy(0.2f).At(0, 0.42f, 0) + Eyes(0.09f, 0.44f, 0.05f).At(0, 0, -0.25f));
    cloud.AddLoop("idle", 1.2f).Key(0.6f, {{"Body", {.move = {0, 0.08f, 0}, .scale = {1.05f, 0.95f, 1.05f}}}});
    // Shares the names "idle", "Jump" and "spawn" and the hop's 0.36 s with the friends, so a
    // caller can treat both alike for these. It has no "bump", "coin" or "victory".
    cloud.AddClip("Jump", 0.36f)
        .Key(0.17f, {{"Body", {.move = {0, 0.3f, 0}}}}, Ease::OutQuad)
        .Key(0.36f, {}, Ease::InQuad);
    cloud.AddClip("spawn", 0.4f).Key(0, {{"Body", {.scale = Vec3(0.2f)}}}).Key(0.4f, {}, Ease::OutBack);
    return cloud;
}

// The lanes.

/// A lane's ground, darker beyond the strip that can be played.
Mesh LaneGround(Color color, float height, float top = 0) {
    // What is left beyond the strip on one side: 30 / 2 - 4.5 = 10.5. The middle of 9 and two such
    // edges make up the 30.
    const float side = (kLaneLength / 2 - kPlayHalf);
    const Mesh middle = Box({1, height, kPlayHalf * 2}, 0.01f).Paint(color);
    // Centred at 4.5 + 10.5 / 2 = 9.75, so it starts just where the middle ends. The other side is
    // the same piece flipped in z, which works only because the move comes first.
    const Mesh edge = Box({1, height, side}, 0.01f).Paint(color.Darker(0.18f)).At(0, 0, kPlayHalf + side / 2);
    // `top` is the height of the surface, not of the middle. The river, 0.2 thick with its top at
    // -0.22, reaches down to -0.42.
    return (middle + edge + edge.Scale({1, 1, -1})).At(0, top - height / 2, 0);
}

Mesh Meadow(Color color, int seed) {
    Mesh meadow = LaneGround(color, 0.3f);
    for (int i = 0; i < 7; ++i) {
        // Plants stand 2.1 apart from z = -6 to 6.6 before noise shifts them. The noise depends on
        // the seed and i alone, so a seed gives the same meadow each time.
        const float z = -6 + 2.1f * static_cast<float>(i) + 0.6f * Noise({static_cast<float>(seed), 0, float(i)});
        const float x = 0.35f * Noise({0, static_cast<float>(seed), float(i) * 1.7f});
        // Odd places get flowers and even ones bushes, so three and four. The seed must not be
        // negative, or the remainder could index before the start of kBrights.
        meadow += (i % 2 ? Flower(kBrights[(seed + i) % 6]) : Bush(seed + i, kMeadowDeep.Darker(0.1f)).Scale(0.22f))
                      .At(x, 0, z);
    }
    return meadow;
}

Mesh Road() {
    Mesh road = LaneGround(kAsphalt, 0.3f, -0.02f);
    // Fifteen dashes, 2 apart, from z = -14 to 14. They run along the lane's edge at x = 0.47, not
    // its middle, so that two roads side by side have a line between them.
    for (int i = -7; i <= 7; ++i)
        road += Box({0.06f, 0.02f, 0.7f}, 0.005f).Paint(kWhite.Darker(0.05f)).At(0.47f, -0.01f, 2.0f * float(i));
    return road;
}

Mesh Rail() {
    Mesh rail = LaneGround(kGravel, 0.3f, -0.02f);
    for (int i = -30; i <= 30; ++i)
        rail += Box({0.78f, 0.05f, 0.16f}, 0.01f).Paint(kWood.Darker(0.2f)).At(0, 0.0f, 0.5f * float(i));
    // The rails' underside is at 0.025, which is the top of the sleepers. Raising one without the
    // other opens a gap or sinks the rail.
    const Mesh track = Box({0.07f, 0.07f, kLaneLength}, 0.01f).Paint(kRail).Glossy();
    rail += track.At(0.25f, 0.06f, 0) + track.At(-0.25f, 0.06f, 0);
    // The signal's post, at the strip's edge on the far side; its lamp is "road_crossing/signal_lamp".
    rail += Cylinder(0.05f, 1.3f, 0.01f, 10).Paint(0x5A5670).At(0.45f, 0, 4.9f) +
            Box({0.26f, 0.4f, 0.14f}, 0.05f).Paint(0x3A3650).At(0.45f, 1.35f, 4.9f) +
            Box({0.5f, 0.08f, 0.06f}, 0.02f).Paint(kWhite).Turn(0, 0, 35).At(0.45f, 0.9f, 4.86f) +
            Box({0.5f, 0.08f, 0.06f}, 0.02f).Paint(kRed).Turn(0, 0, -35).At(0.45f, 0.9f, 4.85f);
    return rail;
}

// A model of its own, so that it can be shown apart from the lane, but given in the lane's
// coordinates: put it at the rail's origin and it sits half out of the signal box. It must move
// whenever the post does.
Mesh SignalLamp() { return Ball(0.09f, 12).Paint(0xFF3B2F).Unlit().At(0.45f, 1.42f, 4.82f); }

Mesh River() {
    // The surface lies 0.22 below the level the character stands on; Log is lowered by the same
    // number.
    Mesh river = LaneGround(kRiver, 0.2f, -0.22f);
    for (int i = -6; i <= 6; ++i)
        river += Box({0.05f, 0.01f, 0.8f}, 0.005f)
                     .Paint(kWhite.WithAlpha(1))
                     .At(0.25f * Noise({float(i), 0, 1}), -0.21f, 2.2f * float(i) + 0.3f);
    return river;
}

/// The finish: a chequered band under an arch with a banner and flags.
Mesh FinishBand() {
    Mesh finish = LaneGround(kMeadow, 0.3f);
    // Thirty rows of two squares cover z = -7.5 to 7.5 and the lane's full width. For a negative i
    // the remainder may be -1, which still counts as true: i = -15, j = 0 gives white, and its
    // neighbours ink.
    for (int i = -15; i < 15; ++i)
        for (int j = 0; j < 2; ++j)
            finish += Box({0.5f, 0.02f, 0.5f}, 0.005f)
                          .Paint((i + j) % 2 ? kWhite : kInk)
                          .At(-0.25f + 0.5f * float(j), 0.0f, 0.5f * float(i) + 0.25f);
    const Mesh post = Cylinder(0.12f, 2.4f, 0.02f, 12).Paint(kCoral) + Ball(0.18f).Paint(kSun).Glossy().At(0, 2.45f, 0);
    // The posts are just inside the strip's edge, and the beam's 8.4 is the distance between them.
    finish += post.At(0, 0, 4.2f) + post.At(0, 0, -4.2f);
    finish += Box({0.12f, 0.5f, 8.4f}, 0.05f).Paint(kGrape).At(0, 2.1f, 0);
    // Thirteen flags, with 6 added to i so that the index runs 0 to 5 over and over and is never
    // negative. They are flat, so without a second side they would vanish when seen from behind.
    for (int i = -6; i <= 6; ++i)
        finish += Flat({{0, 0}, {0.28f, 0}, {0.14f, -0.3f}})
                      .TwoSided()
                      .Paint(kBrights[(i + 6) % 6])
                      .Turn(0, 90, 0)
                      .At(0, 1.8f, 0.6f * float(i));
    return finish;
}

Mesh SmallTree(int seed) { return Tree(seed, kLeaf, 380).Scale(0.34f); }

Mesh Rock() {
    return Ball({0.32f, 0.22f, 0.3f}, 10).Paint(0xB8AFC4) +
           Ball({0.16f, 0.12f, 0.15f}, 8).Paint(0xCDC6D6).At(0.2f, 0, 0.1f);
}

// The traffic, front to +z.

Mesh Wheels(float apart, float along, float radius = 0.15f) {
    // The hub is longer than the tyre, 0.14 against 0.12, or it would not stand out.
    const Mesh wheel = Cylinder(radius, 0.12f, 0.03f, 16).Paint(0x4A3B52).Turn(0, 0, 90) +
                       Cylinder(radius * 0.5f, 0.14f, 0.02f, 10).Paint(kCream).Turn(0, 0, 90);
    // Raised by the radius, so the wheels touch y = 0 at any size. The two on one side are
    // mirrored to make four. With `along` at 0 front and rear fall together and read as one axle,
    // which is how the train uses it.
    return (wheel.At(apart, radius, along) + wheel.At(apart, radius, -along)).Mirrored();
}

Mesh Car(Color body) {
    Mesh car = Box({0.72f, 0.32f, 1.25f}, 0.13f, 3).Paint(body).At(0, 0.3f, 0);
    car += Box({0.6f, 0.28f, 0.64f}, 0.11f, 3).Paint(body.Lighter(0.25f)).At(0, 0.56f, -0.06f);
    // A box of glass through the cabin, 0.01 proud at each side and shorter fore and aft, so only
    // side windows show.
    car += Box({0.62f, 0.16f, 0.54f}, 0.05f).Paint(0x9FE3FF).Glossy().At(0, 0.58f, -0.06f);
    car += Ball(0.06f, 10).Paint(kSun.Lighter(0.4f)).Unlit().At(0.24f, 0.34f, 0.62f).Mirrored();
    return car + Wheels(0.34f, 0.38f);
}

Mesh Van(Color body) {
    Mesh van = Box({0.78f, 0.7f, 1.5f}, 0.14f, 3).Paint(body).At(0, 0.5f, 0);
    van += Box({0.8f, 0.22f, 0.4f}, 0.05f).Paint(0x9FE3FF).Glossy().At(0, 0.66f, 0.5f);
    van += Ball({0.16f, 0.22f, 0.05f}, 12).Paint(kPink).At(0.4f, 0.55f, -0.2f).Mirrored();
    return van + Wheels(0.36f, 0.48f);
}

Mesh Bus() {
    Mesh bus = Box({0.8f, 0.8f, 2.3f}, 0.14f, 3).Paint(kSun).At(0, 0.56f, 0);
    // Each box spans the bus and shows on both flanks, so four boxes make eight windows, at z =
    // -0.75, -0.25, 0.25 and 0.75.
    for (int i = 0; i < 4; ++i)
        bus += Box({0.82f, 0.24f, 0.36f}, 0.05f).Paint(0x9FE3FF).Glossy().At(0, 0.72f, -0.75f + 0.5f * float(i));
    bus += Box({0.82f, 0.06f, 2.2f}, 0.02f).Paint(kCoral).At(0, 0.42f, 0);
    return bus + Wheels(0.38f, 0.75f, 0.17f);
}

// Truck, Coin, Meadow, Tile and AddSounds have namesakes in pursuit_road.cpp. The unnamed
// namespace keeps them apart, so none can move to a shared header under its present name.
Mesh Truck() {
    Mesh truck = Box({0.78f, 0.62f, 0.7f}, 0.12f, 3).Paint(kSky).At(0, 0.45f, 0.75f);
    truck += Box({0.8f, 0.2f, 0.2f}, 0.04f).Paint(0x9FE3FF).Glossy().At(0, 0.6f, 1.02f);
    truck += Box({0.84f, 0.8f, 1.5f}, 0.08f, 2).Paint(kCream).At(0, 0.6f, -0.4f);
    truck += Box({0.86f, 0.18f, 1.4f}, 0.03f).Paint(kGrass).At(0, 0.65f, -0.4f);
    // Wheels sets its pairs evenly about the middle. The second set is therefore shifted back by
    // 0.4, which puts its axles at z = -0.25 and -0.55 under the load.
    return truck + Wheels(0.37f, 0.8f) + Wheels(0.37f, 0.15f).At(0, 0, -0.4f);
}

/// An engine and two carriages, 8.6 long, its middle at its origin.
Mesh Train() {
    Mesh train = Box({0.86f, 0.9f, 2.6f}, 0.15f, 3).Paint(kRed).At(0, 0.62f, 2.9f);
    train += Cylinder(0.36f, 1.5f, 0.05f, 18).Turn(90, 0, 0).Paint(kRed.Darker(0.15f)).At(0, 0.72f, 3.5f);
    train += Cylinder(0.12f, 0.4f, 0.03f, 12).Paint(0x3A3650).At(0, 1.1f, 3.8f);
    train += Box({0.9f, 0.3f, 0.9f}, 0.06f).Paint(0x9FE3FF).Glossy().At(0, 0.95f, 2.2f);
    for (int carriage = 0; carriage < 2; ++carriage) {
        // Each carriage is 2.6 long in a step of 2.85, leaving 0.25 between the two. They span
        // -1.4 to 1.2 and -4.25 to -1.65, behind an engine that starts at 1.6.
        const float z = -0.1f - 2.85f * float(carriage);
        train += Box({0.84f, 0.86f, 2.6f}, 0.14f, 3).Paint(carriage ? kGrape : kSky).At(0, 0.62f, z);
        for (int i = 0; i < 3; ++i)
            train += Box({0.86f, 0.26f, 0.5f}, 0.05f).Paint(kCream).At(0, 0.82f, z - 0.8f + 0.8f * float(i));
    }
    // Seven axles, 1.2 apart from z = 3.6 to -3.6, laid over the whole length without regard to
    // where one carriage ends.
    for (int i = 0; i < 7; ++i) train += Wheels(0.36f, 0, 0.16f).At(0, 0, 3.6f - 1.2f * float(i));
    return train;
}

Mesh Log() {
    // Laid along z, the way the lane runs. Lowering the whole by 0.22 puts its middle at the
    // river's surface: half is under water and the top, at 0.27 - 0.22 = 0.05, is near the level
    // the character stands on.
    const Mesh trunk = Cylinder(0.27f, 2.6f, 0.08f, 16).Turn(90, 0, 0).Paint(kBark);
    const Mesh end = Cylinder(0.22f, 0.02f, 0.01f, 16).Turn(90, 0, 0).Paint(0xF2D3A0);
    return (trunk + end.At(0, 0, 1.3f) + end.At(0, 0, -1.3f) +
            Ball({0.08f, 0.1f, 0.08f}, 8).Paint(kLeaf).At(0.1f, 0.28f, 0.6f))
        .At(0, -0.22f, 0);
}

Mesh LilyPads() {
    const Outline pad = CircleOutline(0.45f, 20);
    Mesh pads;
    // The pads are 0.9 apart, twice their radius of 0.45, so they just touch and form one raft
    // from z = -1.35 to 1.35.
    for (int i = -1; i <= 1; ++i)
        pads += Extrude(pad, 0.06f, 0.02f).Turn(90, 0, 0).Paint(kLeaf.Lighter(0.1f)).At(0, -0.05f, 0.9f * float(i));
    return pads + Flower(kPink).Scale(1.2f).At(0.2f, -0.02f, 0.9f);
}

// What lies on the lanes.

Mesh Coin() {
    // The star is set on the -z face alone. The coin is raised to float, its lowest edge at 0.42 -
    // 0.24 = 0.18.
    return (Cylinder(0.24f, 0.07f, 0.03f, 24).Turn(90, 0, 0).Paint(kGold).Glossy() +
            Extrude(Rounded(StarOutline(0.11f), 0.02f), 0.02f, 0.005f).Paint(kGold.Lighter(0.3f)).At(0, 0, -0.04f))
        .At(0, 0.42f, 0);
}

Mesh DoubleStar() {
    // The white star must stand forward of the purple one's face, hence its shift of -0.07 against
    // a half thickness of 0.06.
    return Extrude(Rounded(StarOutline(0.3f), 0.06f), 0.12f, 0.04f).Paint(kGrape).Glossy().At(0, 0.5f, 0) +
           Extrude(Rounded(StarOutline(0.14f), 0.03f), 0.04f, 0.01f).Paint(kWhite).Unlit().At(0, 0.5f, -0.07f);
}

Mesh Snail() {
    return Torus(0.16f, 0.1f, 18, 10).Turn(0, 90, 0).Paint(kCoral).Glossy().At(0, 0.38f, 0) +
           Ball({0.1f, 0.08f, 0.3f}, 12).Paint(kSun).At(0, 0.1f, -0.05f) +
           Ball(0.07f, 10).Paint(kSun).At(0, 0.2f, -0.3f);
}

Mesh Bolt() {
    const Outline bolt{{-0.08f, 0.34f},  {0.16f, 0.34f},   {0.03f, 0.06f},  {0.18f, 0.06f},
                       {-0.12f, -0.36f}, {-0.02f, -0.04f}, {-0.18f, -0.04f}};
    return Extrude(bolt, 0.1f, 0.02f).Paint(kSun).Glossy().At(0, 0.5f, 0);
}

Mesh StormCloud() {
    Mesh storm;
    // Seventeen clouds, 1.7 apart, reach from z = -13.6 to 13.6 and so span nearly the whole lane.
    // Adding 20 keeps their seeds positive.
    for (int i = -8; i <= 8; ++i) {
        const float z = 1.7f * float(i);
        // Cycles through three shades, 0, 0.1 and 0.2 lighter. abs keeps the remainder from going
        // negative left of the middle, which would darken the cloud instead.
        storm += VinylCloud(i + 20).Scale(0.9f).Paint(kStorm.Lighter(0.1f * float(std::abs(i) % 3))).At(-0.6f, 1.8f, z);
        // One slanting streak of rain for each cloud, its foot at x = 0 while the clouds sit at x
        // = -0.6.
        storm += Rod({0, 0.3f, z + 0.4f}, {-0.15f, 1.4f, z + 0.5f}, 0.025f).Paint(0xA8D8F0);
    }
    return storm;
}

Mesh Splash() {
    Mesh splash = Torus(0.35f, 0.05f, 20, 6).Paint(kWhite).At(0, -0.12f, 0);
    // Each drop is moved out by 0.3 before it is turned about y, so the six stand in a ring 60
    // degrees apart. Turned first, they would all land in one spot.
    for (int i = 0; i < 6; ++i)
        splash += Ball({0.07f, 0.12f, 0.07f}, 8).Paint(0xBDEBFF).At(0.3f, 0.3f, 0).Turn(0, 60.f * float(i), 0);
    return splash;
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kMeadow.Lighter(0.2f), kMeadow);
    tile.Fill(Slab({2.0f, 0.5f}).Turn(30).At(0, -0.2f), kAsphalt);
    // Dashes step 0.3 along a band tilted by 30 degrees: 0.87 is about its cosine, and 0.15 is 0.3
    // times its sine. Each is 0.22 long, which leaves gaps of 0.08. The -0.2 is the road's own
    // offset, so both must change together.
    for (int i = -3; i <= 3; ++i)
        tile.Fill(Slab({0.22f, 0.05f}).Turn(30).At(0.3f * float(i) * 0.87f, -0.2f + 0.15f * float(i)), kWhite);
    tile.Fill(Slab({2.0f, 0.36f}).Turn(30).At(0.15f, 0.55f), kRiver);
    tile.Fill(Slab({0.7f, 0.18f}, 0.09f).Turn(30).At(0.35f, 0.62f), kBark);
    return tile.Stamp(Photo(FriendBody(Friends()[0]), {.width = 160, .height = 160, .yaw = 20, .pitch = 10}),
                      {-0.35f, 0.2f}, 0.95f);
}

void AddSounds(Book& book) {
    book.AddSound("road_crossing/hop", [] {
        return Tone({.wave = Wave::Triangle, .hz = {330, 620}, .seconds = 0.09f, .decay = 6}).Quieter(0.45f);
    });
    book.AddSound("road_crossing/coin", [] { return Chimes("E6 B6", 0.05f, 0.3f).Quieter(0.8f); });
    book.AddSound("road_crossing/splash", [] {
        return Hiss({.hz = {1800, 500}, .seconds = 0.45f, .decay = 5}).Then(Chimes("G4 D4", 0.06f, 0.2f), -0.3f);
    });
    book.AddSound("road_crossing/squash", [] {
        // Quieter comes before Then, so it lowers the first squeak and not the falling tone after
        // it.
        return Tone({.wave = Wave::Square, .hz = {520, 500}, .seconds = 0.12f, .decay = 1})
            .Quieter(0.35f)
            .Then(Tone({.wave = Wave::Triangle, .hz = {260, 70}, .seconds = 0.3f, .decay = 5}), 0.02f);
    });
    book.AddSound("road_crossing/caught", [] {
        return Hiss({.hz = {300, 120}, .seconds = 0.8f, .attack = 0.02f, .decay = 3})
            .Then(Chimes("E4 C4", 0.12f, 0.3f), -0.5f);
    });
    book.AddSound("road_crossing/bump", [] {
        return Tone({.hz = {200, 140}, .seconds = 0.1f, .decay = 8}).Quieter(0.6f);
    });
    book.AddSound("road_crossing/powerup", [] { return Chimes("C5 E5 G5 C6 E6", 0.05f, 0.4f); });
    book.AddSound("road_crossing/level_up", [] { return Chimes("G5 C6", 0.07f, 0.3f).Quieter(0.6f); });
    book.AddSound("road_crossing/bell", [] { return Chimes("A5 A5 A5", 0.18f, 0.2f).Quieter(0.5f); });
    book.AddSound("road_crossing/spawn", [] { return Chimes("C5 G5", 0.06f, 0.3f).Quieter(0.7f); });
    book.AddSound("road_crossing/game_over", [] { return Chimes("G5 E5 C5", 0.15f, 0.5f).Quieter(0.8f); });
    book.AddSound("road_crossing/victory", [] { return Chimes("C5 E5 G5 C6 G5 C6", 0.1f, 0.6f); });
    book.AddSound("road_crossing/buy", [] { return Chimes("E5 G5 C6", 0.06f, 0.4f); });
    book.AddSound("road_crossing/refuse", [] {
        return Tone({.hz = {240, 200}, .seconds = 0.22f, .decay = 3}).Quieter(0.6f);
    });
    // Four bars of eight steps in both lines. The melody's last bar is split over two strings that
    // the compiler joins, and the space after "D5" keeps that note apart from the next.
    book.AddTune(
        "road_crossing/tune",
        {.beatsPerMinute = 120,
         .lines = {{Instrument::Marimba,
                    "G4 C5 E5 C5 D5 G5 . B4 | C5 E5 G5 E5 F5 A5 G5 . | E5 C5 D5 B4 C5 A4 G4 . | A4 B4 C5 D5 "
                    "E5 D5 C5 . |"},
                   {Instrument::Pizzicato,
                    "C3 . G3 . G2 . D3 . | C3 . G3 . F3 . C4 . | A2 . E3 . G2 . D3 . | F3 . G3 . C3 . . . |", 0.7f}}});
    // Bars here have four steps, in the melody and the bass alike.
    book.AddTune("road_crossing/menu_tune",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::MusicBox, "E5 G5 C6 G5 | D5 F5 B5 F5 | C5 E5 A5 E5 | D5 G5 C6 . |"},
                            {Instrument::Pizzicato, "C3 . G3 . | G2 . D3 . | A2 . E3 . | G2 . C3 . |", 0.6f}}});
}

} // namespace

const Recipes kRoadCrossing([](Book& book) {
    book.AddPicture("road_crossing/tile", Tile);
    book.AddPicture("road_crossing/arrow", [] {
        Picture arrow(128, 128);
        // Points to +x, with its tip at 0.72; the corners are rounded only when it is filled.
        const Outline shape{{-0.7f, -0.22f}, {0.05f, -0.22f}, {0.05f, -0.55f}, {0.72f, 0},
                            {0.05f, 0.55f},  {0.05f, 0.22f},  {-0.7f, 0.22f}};
        return arrow.Fill(Polygon(Rounded(shape, 0.08f)), kWhite);
    });
    // Each friend yields three recipes: the animated model, "_flat" and "_photo". The functions
    // hold their own copy of the friend.
    for (const Friend& look : Friends()) {
        book.AddModel("road_crossing/" + look.name, [look] { return FriendModel(look); });
        book.AddModel("road_crossing/" + look.name + "_flat", [look] { return Model(Flattened(look)); });
        // Taken of the body itself rather than of the animated model, so it shows the friend at
        // rest.
        book.AddPicture("road_crossing/" + look.name + "_photo", [look] {
            return Photo(FriendBody(look), {.width = 192, .height = 192, .yaw = 20, .pitch = 10});
        });
    }
    book.AddModel("road_crossing/cloud_buddy", CloudBuddy);
    book.AddModel("road_crossing/meadow_a", [] { return Meadow(kMeadow, 1); });
    book.AddModel("road_crossing/meadow_b", [] { return Meadow(kMeadowDeep, 2); });
    // Eight meadow lanes in one model, laid from x = 0 back to -7 in alternating shades. Seeds 10
    // to 17 give each its own planting, different from those of meadow_a and meadow_b.
    book.AddModel("road_crossing/start", [] {
        Mesh start;
        for (int i = 0; i < 8; ++i) start += Meadow(i % 2 ? kMeadowDeep : kMeadow, 10 + i).At(-float(i), 0, 0);
        return start;
    });
    book.AddModel("road_crossing/road", Road);
    book.AddModel("road_crossing/rail", Rail);
    book.AddModel("road_crossing/signal_lamp", SignalLamp);
    book.AddModel("road_crossing/river", River);
    book.AddModel("road_crossing/finish", FinishBand);
    book.AddModel("road_crossing/tree_a", [] { return SmallTree(3); });
    book.AddModel("road_crossing/tree_b", [] { return SmallTree(8); });
    book.AddModel("road_crossing/rock", Rock);
    book.AddModel("road_crossing/car_coral", [] { return Car(kCoral); });
    book.AddModel("road_crossing/car_grape", [] { return Car(kGrape); });
    book.AddModel("road_crossing/van", [] { return Van(kSky); });
    book.AddModel("road_crossing/bus", Bus);
    book.AddModel("road_crossing/truck", Truck);
    book.AddModel("road_crossing/train", Train);
    book.AddModel("road_crossing/log", Log);
    book.AddModel("road_crossing/lily_pads", LilyPads);
    book.AddModel("road_crossing/coin", Coin);
    book.AddModel("road_crossing/double", DoubleStar);
    book.AddModel("road_crossing/snail", Snail);
    book.AddModel("road_crossing/bolt", Bolt);
    book.AddPicture("road_crossing/double_icon", [] { return Photo(DoubleStar(), {.yaw = 180, .pitch = 0}); });
    book.AddPicture("road_crossing/snail_icon", [] { return Photo(Snail(), {.yaw = 100, .pitch = 10}); });
    book.AddPicture("road_crossing/bolt_icon", [] { return Photo(Bolt(), {.yaw = 180, .pitch = 0}); });
    book.AddModel("road_crossing/storm", StormCloud);
    book.AddModel("road_crossing/splash", Splash);
    AddSounds(book);
});

} // namespace chirpo::art
