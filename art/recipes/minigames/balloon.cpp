// The balloon rise: five balloons with faces, the shield, the obstacles and rubies, five skies that deepen as the
// balloon climbs and the bands between them, the start screen's pictures, and the pops, bumps and tune.

#include "art/recipes/minigames/digits.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// The index is the skin's number, 0 to 4. A new skin needs an entry here and a higher limit in the
// loop that registers the skins; its pattern or extras go into BalloonSkin.
constexpr Color kSkinColours[] = {kCoral, kSky, kGrape, kSun, kPink};

/// Roughly the distance to an ellipse's edge, which is all that painting needs.
Figure Oval(Vec2 radii) {
    // The value is negative inside, 0 on the edge and positive outside. It is true along the
    // shorter axis and too small along the longer one: with radii {0.2, 0.15}, the point (0.3, 0)
    // gives (1.5 - 1) * 0.15 = 0.075 instead of 0.1. Both radii must be above 0, as the point is
    // divided by them.
    return {[radii](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); }};
}

// Balloons: about 1.25 across, centred, the face towards -z where the camera is.

Mesh Face(float z) {
    // The layers of an eye step towards the viewer from z: the front of the white reaches z -
    // 0.05, that of the pupil z - 0.08 and the spark z - 0.1. A smaller step would let a layer
    // sink into the one behind.
    const Mesh white = Ball({0.12f, 0.14f, 0.05f}, 12).Paint(kWhite).At(0.2f, 0.12f, z);
    const Mesh pupil = Ball({0.07f, 0.09f, 0.04f}, 10).Paint(kInk).At(0.21f, 0.1f, z - 0.04f);
    const Mesh spark = Ball(0.025f, 6).Paint(kWhite).At(0.24f, 0.15f, z - 0.075f);
    const Mesh blush = Ball({0.09f, 0.05f, 0.02f}, 10).Paint(Color(0xFF6F8E)).At(0.34f, -0.08f, z + 0.02f);
    const Mesh smile =
        Sweep(Curve({{-0.14f, -0.1f, z - 0.01f}, {0, -0.2f, z - 0.03f}, {0.14f, -0.1f, z - 0.01f}}), 0.028f, 0.028f)
            .Paint(kInk);
    // The smile is already drawn across both halves, so it is left out of the mirroring.
    return (white + pupil + spark + blush).Mirrored() + smile;
}

Mesh BalloonSkin(int skin) {
    const Color colour = kSkinColours[skin];
    Mesh body = Ball({0.6f, 0.7f, 0.55f}, 28);
    switch (skin) {
    case 1: // polka dots
        body = body.Paint([colour](Vec3 p) {
            // Both sines must be near 1 or -1 for a dot, so the dots form a grid with a step of pi
            // / 11 = 0.29. On the lines x 0 and y 0 the product is 0, so no dot falls there.
            const float d = std::abs(std::sin(p.x * 11) * std::sin(p.y * 11));
            return d > 0.8f ? kWhite : colour;
        });
        break;
    case 2: // stripes round it
        // The stripes repeat every 2 * pi / 14 = 0.45 of height. The threshold of 0.45 makes the
        // light ones narrower than the plain colour between them.
        body = body.Paint([colour](Vec3 p) { return std::sin(p.y * 14) > 0.45f ? colour.Lighter(0.45f) : colour; });
        break;
    case 3: // a sunny band
        body = body.Paint([colour](Vec3 p) { return std::abs(p.y + 0.05f) < 0.1f ? Color(0xFF9330) : colour; });
        break;
    // Skins 0 and 4 come here and stay plain; 4 gets its bow further down.
    default: body = body.Paint(colour); break;
    }
    // The shine is set on the body before the rest is added, so highlight, knot, face and extras
    // do not take it.
    Mesh balloon = body.Glossy(0.7f);
    balloon += Ball({0.12f, 0.18f, 0.06f}, 10).Paint(kWhite.Lighter(0.2f)).Turn(0, 0, 25).At(-0.3f, 0.35f, -0.45f);
    balloon += Cone(0.1f, 0.14f, 0.02f, 10).Paint(colour.Darker(0.2f)).Turn(180, 0, 0).At(0, -0.66f, 0);
    // The body is 0.55 deep from its centre to its front, so -0.52 plants the features in the skin
    // instead of leaving them floating before it.
    balloon += Face(-0.52f);
    if (skin == 4) // a little bow on top
        balloon +=
            (Ball({0.13f, 0.08f, 0.06f}, 10).At(0.1f, 0.72f, -0.1f).Mirrored() + Ball(0.05f, 8).At(0, 0.72f, -0.12f))
                .Paint(kCoral);
    // The turn comes after the move and is about the balloon's centre, so it slides the hat down
    // the side as well as tilting it: from (0.18, 0.62) to about (0.38, 0.52), just under the
    // skin.
    if (skin == 2) // a party hat
        balloon += Cone(0.16f, 0.32f, 0, 12).Paint(kSun).At(0.18f, 0.62f, 0).Turn(0, 0, -20);
    return balloon;
}

Mesh String() {
    // The points are measured from the balloon's centre, so string and skin fit together when both
    // are placed at the same spot. The string starts at -0.78, below the body's lowest point of
    // -0.7.
    return Sweep(Curve({{0, -0.78f, 0}, {0.06f, -1.1f, 0}, {-0.05f, -1.5f, 0}, {0.04f, -1.95f, 0}}), 0.018f, 0.018f)
        .Paint(kCream.Darker(0.15f));
}

Mesh Scrap() { return Ball({0.16f, 0.09f, 0.04f}, 8).Paint(kCoral); }

/// A striped toy ring with a star that turns in it, 0.9 across its rim.
Model Shield() {
    Model shield(Torus(0.76f, 0.14f, 32, 10)
                     .Paint([](Vec3 p) { return std::sin(std::atan2(p.y, p.x) * 4) > 0 ? kWhite : Color(0x3E9BF0); })
                     .Turn(90, 0, 0)
                     .Glossy(0.6f));
    // Glass and star are parts of their own, so each can be posed without moving the ring. The
    // star lies in front of the glass, towards -z, and is centred, so a turn about z spins it in
    // place.
    shield.Add("Glass", Cylinder(0.66f, 0.04f, 0.01f, 28).Paint(kSky.Lighter(0.55f)).Turn(90, 0, 0).At(0, 0, 0.05f));
    const Outline star = StarOutline(0.34f, 5, 0.5f);
    shield.Add("Star", Extrude(star, 0.1f, 0.03f).Paint(kSun).At(0, 0, -0.05f));
    return shield;
}

// Obstacles: each 1 across at scale 1, so the scene stretches them to their colliders.

Mesh ObstacleBlock() {
    // The piece is kept in white and near white. The pictures below give it a colour by painting
    // the whole mesh, as Guide does with coral.
    Mesh block = Box({0.96f, 0.96f, 0.8f}, 0.16f, 3).Paint(kWhite);
    return block + Box({0.6f, 0.6f, 0.04f}, 0.1f, 2).Paint(kWhite.Darker(0.06f)).At(0, 0, -0.41f);
}

Mesh ClockBlock() {
    Mesh block = Box({0.96f, 0.96f, 0.8f}, 0.16f, 3).Paint(kWhite);
    block += Cylinder(0.32f, 0.04f, 0.01f, 20).Paint(kCream).Turn(90, 0, 0).At(0, 0, -0.42f);
    // The upright hand reaches from -0.02 to 0.22 and the other from -0.01 to 0.17, so they cross
    // at the centre and show three o'clock.
    block += Box({0.05f, 0.24f, 0.03f}, 0.01f).Paint(kInk).At(0, 0.1f, -0.45f);
    block += Box({0.18f, 0.05f, 0.03f}, 0.01f).Paint(kInk).At(0.08f, 0, -0.45f);
    return block;
}

/// A heavy toy weight with a handle, which a push cannot move.
Mesh Weight() {
    Mesh weight = Box({0.96f, 0.8f, 0.8f}, 0.2f, 3).Paint(kWhite).At(0, -0.08f, 0);
    weight += Torus(0.2f, 0.06f, 16, 6).Paint(kWhite.Darker(0.2f)).Turn(0, 0, 0).At(0, 0.36f, 0);
    return weight + Box({0.5f, 0.16f, 0.04f}, 0.05f).Paint(kWhite.Darker(0.15f)).At(0, -0.05f, -0.41f);
}

Mesh ObstacleBall() {
    return Ball(0.5f, 20)
        .Paint([](Vec3 p) { return std::abs(p.y) < 0.08f ? kWhite.Darker(0.1f) : kWhite; })
        .Glossy(0.5f);
}

/// A soft chestnut: round spikes that a balloon fears.
Mesh Spiky() {
    Mesh ball = Ball(0.36f, 18).Paint(kWhite);
    // Ten spikes stand 36 degrees apart round the outline. Each starts at 0.32, inside the ball's
    // radius of 0.36, so no gap shows at its foot, and ends at 0.52.
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 36;
        ball += Cone(0.09f, 0.2f, 0.02f, 8).Paint(kWhite.Darker(0.12f)).At(0, 0.32f, 0).Turn(0, 0, angle);
    }
    // Two more rings of five lean 50 degrees to the front and to the back. The lean must come
    // before the turn about z, which spreads the spikes round the ring. The extra 18 degrees puts
    // them halfway between spikes of the outer ring.
    for (const float tilt : {-50.f, 50.f})
        for (int i = 0; i < 5; ++i)
            ball += Cone(0.08f, 0.16f, 0.02f, 8)
                        .Paint(kWhite.Darker(0.12f))
                        .At(0, 0.32f, 0)
                        .Turn(tilt, 0, 0)
                        .Turn(0, 0, static_cast<float>(i) * 72 + 18);
    return ball;
}

Mesh Plank() {
    Mesh plank = Box({1, 1, 0.5f}, 0.1f, 2).Paint(kWhite);
    // The studs are ten times narrower in x than in y, so they look round once a plank has been
    // stretched to ten times its height.
    for (const float x : {-0.4f, 0.f, 0.4f})
        plank += Ball(0.06f, 8).Paint(kWhite.Darker(0.2f)).Scale({0.05f, 0.5f, 0.5f}).At(x, 0, -0.26f);
    return plank;
}

Mesh Ruby() {
    // The profile runs from the bottom point past the widest place, 0.4 at height 0.05, to the
    // top. With just six sides the lathe gives flat facets like a cut stone.
    Mesh gem = Lathe({{0, -0.45f}, {0.4f, 0.05f}, {0.3f, 0.25f}, {0, 0.3f}}, 6).Paint(Color(0xE8305A)).Glossy(0.9f);
    return gem + Ball(0.07f, 6).Paint(kWhite).At(-0.12f, 0.16f, -0.2f);
}

Mesh Thrower() {
    // The cylinder is built upright, and the turn of -90 degrees lays it along +x, the way the
    // cannon points.
    Mesh cannon = Cylinder(0.32f, 0.9f, 0.06f, 16).Paint(kGrape).Turn(0, 0, -90).At(0.1f, 0, 0);
    cannon += Torus(0.32f, 0.07f, 16, 6).Paint(kSun).Turn(0, 0, 90).At(0.55f, 0, 0);
    return cannon + Ball(0.36f, 14).Paint(kGrape.Darker(0.2f)).At(-0.3f, 0, 0);
}

// Skies: from the pale morning by the ground, through midday, sunset and dusk, to a starry night.

constexpr Color kSkyTops[] = {0x8FDCFF, 0x4FB4F5, 0xFFA987, 0x9D7BE0, 0x2E3A7A};

void Clouds(Picture& picture, int seed, Color colour, int count) {
    // The fixed seed gives the same clouds each time the picture is made. Another draw added
    // inside the loop would shift all the clouds that follow.
    Rng random(static_cast<uint64_t>(seed));
    for (int i = 0; i < count; ++i) {
        // Values in braces are worked out from left to right, so x is drawn before y. Heights run
        // from -1 to 1, while half the width is 288 / 500 = 0.58, which is why the first range is
        // narrower.
        const Vec2 at{random.Range(-0.5f, 0.5f), random.Range(-0.9f, 0.9f)};
        const float size = random.Range(0.07f, 0.12f);
        Figure cloud = Disc(size).At(at.x, at.y) + Disc(size * 0.8f).At(at.x - size * 1.1f, at.y - size * 0.3f) +
                       Disc(size * 0.85f).At(at.x + size * 1.1f, at.y - size * 0.25f) +
                       Slab({size * 3.4f, size * 0.9f}, size * 0.45f).At(at.x, at.y - size * 0.5f);
        // The puffs are joined into one shape and filled once. Filled one by one, a see-through
        // colour would show darker patches where they overlap.
        picture.Fill(cloud, colour, 0.01f);
    }
}

Picture SkyPicture(int colour) {
    // One colour from edge to edge, so that a level's two skies meet without a seam; the band at a level's foot
    // fades from the sky below.
    Picture sky(288, 500, kSkyTops[colour]);
    // The night sky gets stars and a moon in place of clouds, from a random sequence of its own.
    if (colour == 4) {
        Rng random(7);
        for (int i = 0; i < 40; ++i)
            sky.Fill(Disc(random.Range(0.004f, 0.01f)).At(random.Range(-0.57f, 0.57f), random.Range(-1, 1)), kWhite);
        for (int i = 0; i < 4; ++i)
            sky.Fill(Polygon(StarOutline(0.035f, 5, 0.45f)).At(random.Range(-0.5f, 0.5f), random.Range(-0.9f, 0.9f)),
                     kSun.Lighter(0.3f));
        // Cutting a slightly smaller disc, set up and to the right, from the first leaves a
        // crescent.
        sky.Fill(Disc(0.11f).At(0.34f, 0.62f) - Disc(0.1f).At(0.39f, 0.66f), Color(0xFFF3B8), 0.005f);
    } else {
        // The seeds are 3, 16, 29 and 42 for the four day skies, so no two share the same clouds.
        // Those of the sunset are thinner.
        Clouds(sky, colour * 13 + 3, kWhite.WithAlpha(colour == 2 ? 0.65f : 0.85f), 5);
    }
    // The sun is filled after the clouds and so covers any that lie behind it.
    if (colour == 2) sky.Fill(Disc(0.14f).At(-0.3f, -0.55f), Color(0xFFD36B), 0.02f);
    return sky;
}

/// The band at the foot of a level's sky, laid over the seam: the sky below fading up into this one, and a bank of
/// clouds along the seam itself.
Picture Bottom(int colour) {
    Picture band(288, 320);
    // The colour is that of the sky below. Its strength is full at height -0.1 and falls with the
    // square to 0 at the top: at 0.45, half way, 0.25 is left. Below -0.1 the band is clear.
    band.Paint([colour](Vec2 p) {
        const float up = Clamp01((p.y + 0.1f) / 1.1f);
        return kSkyTops[colour].WithAlpha(p.y < -0.1f ? 0.f : (1 - up) * (1 - up));
    });
    const Color cloud = colour == 4 ? Color(0x8A7CD0) : kWhite.WithAlpha(0.95f);
    // The slab covers heights -0.14 to 0.04 and so hides the hard edge at -0.1, where the fade
    // begins. It is far wider than the picture, so its ends never show.
    Figure bank = Slab({3.6f, 0.18f}).At(0, -0.05f);
    // Seven puffs along the slab vary in size with i % 3 and in height with i % 2. The two
    // patterns repeat at different lengths, so the bank does not look regular.
    for (int i = 0; i < 7; ++i)
        bank = bank + Disc(0.12f + 0.03f * static_cast<float>(i % 3))
                          .At(-0.6f + 0.2f * static_cast<float>(i), 0.02f + 0.04f * static_cast<float>(i % 2));
    return band.Fill(bank, cloud, 0.015f);
}

/// The start screen's foot: grass hills, flowers and the place the balloon floats from.
Picture Meadow() {
    Picture ground(288, 220);
    // Later fills cover earlier ones, so the meadow is painted from back to front: two hills, the
    // near ground, flowers, then trunk and crown.
    ground.Fill(Disc(1.2f).At(-0.7f, -1.55f), kGrass.Lighter(0.15f), kGrass);
    ground.Fill(Disc(1.1f).At(0.8f, -1.6f), kGrass.Lighter(0.05f), kGrass.Darker(0.1f));
    ground.Fill(Slab({4, 0.8f}).At(0, -0.85f), kGrass.Darker(0.05f), kGrass.Darker(0.2f));
    Rng random(3);
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{random.Range(-1.2f, 1.2f), random.Range(-0.9f, -0.45f)};
        // The remainder wraps the index, so more flowers than kBrights has colours is fine.
        ground.Fill(Disc(0.045f).Around(5).At(at.x, at.y), kBrights[static_cast<size_t>(i) % kBrights.size()]);
        ground.Fill(Disc(0.02f).At(at.x, at.y), kSun);
    }
    ground.Fill(Slab({0.3f, 0.5f}, 0.05f).At(0.9f, -0.2f), kWood, kWood.Darker(0.2f));
    ground.Fill(Disc(0.34f).At(0.9f, 0.15f), kLeaf.Lighter(0.1f), kLeaf.Darker(0.1f));
    return ground;
}

Picture Pennant() {
    Picture flag(128, 128);
    // The pole is 0.08 wide and centred on x -0.7, so its right edge is at -0.66, where the cloth
    // begins.
    flag.Fill(Stroke({{-0.7f, -0.9f}, {-0.7f, 0.9f}}, 0.08f), kWood);
    flag.Fill(Polygon({{-0.66f, 0.85f}, {0.8f, 0.5f}, {-0.66f, 0.1f}}), kCoral.Lighter(0.1f), kCoral.Darker(0.1f));
    return flag.Fill(Polygon(StarOutline(0.16f, 5, 0.5f)).At(-0.25f, 0.48f), kSun);
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), Color(0x4FB4F5).Lighter(0.2f), Color(0xFFA987));
    tile.Fill(Disc(0.3f).At(-0.55f, -0.3f), kWhite.WithAlpha(0.7f), 0.02f);
    // The order of the stamps decides what lies on top: spikes and shield come after the balloon
    // and may cover it.
    tile.Stamp(Photo(BalloonSkin(0), {.width = 160, .height = 160, .yaw = 180, .pitch = 0}), {0.05f, 0.2f}, 1.2f);
    tile.Stamp(Photo(Spiky().Paint(kGrape), {.width = 96, .height = 96, .yaw = 180, .pitch = 0}), {0.55f, 0.7f}, 0.45f);
    return tile.Stamp(Photo(Shield().Posed(), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}), {-0.45f, -0.55f},
                      0.7f);
}

Picture Title() {
    Picture title(400, 320);
    // The middle balloon is larger and higher than its neighbours and is stamped between them, so
    // the third can overlap it.
    for (int i = 0; i < 3; ++i)
        title.Stamp(Photo(BalloonSkin(i), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}),
                    {-0.55f + 0.55f * static_cast<float>(i), 0.3f + (i == 1 ? 0.2f : 0.f)}, i == 1 ? 0.95f : 0.75f);
    // The three strings meet at (0, -0.4). The shield is stamped last and hangs under that point.
    title.Fill(Stroke({{-0.55f, -0.05f}, {0, -0.4f}}, 0.02f) + Stroke({{0, 0.1f}, {0, -0.4f}}, 0.02f) +
                   Stroke({{0.55f, -0.05f}, {0, -0.4f}}, 0.02f),
               kInk.Lighter(0.3f));
    return title.Stamp(Photo(Shield().Posed(), {.width = 96, .height = 96, .yaw = 180, .pitch = 0}), {0, -0.55f}, 0.5f);
}

Picture Popped() {
    Picture popped(192, 192);
    // Seven steps of 51 degrees make 357, so the last gap is 3 degrees wider, too little to
    // notice. The rays start at 0.15, and the disc of radius 0.35 painted next hides their inner
    // ends.
    for (int i = 0; i < 7; ++i)
        popped.Fill(Polygon({{0, 0.15f}, {0.12f, 0.75f}, {-0.12f, 0.75f}}).Turn(static_cast<float>(i) * 51), kSun);
    // Each eye is a cross of two strokes, joined into one shape and filled in one go.
    return popped.Fill(Disc(0.35f), kCoral.Lighter(0.1f), kCoral.Darker(0.15f))
        .Fill(Stroke({{-0.17f, 0.08f}, {-0.07f, 0.0f}}, 0.04f) + Stroke({{-0.17f, -0.02f}, {-0.07f, 0.06f}}, 0.04f),
              kInk)
        .Fill(Stroke({{0.07f, 0.08f}, {0.17f, 0.0f}}, 0.04f) + Stroke({{0.07f, -0.02f}, {0.17f, 0.06f}}, 0.04f), kInk)
        .Fill(Disc(0.06f).At(0, -0.14f), kInk);
}

/// Endless play: a balloon with a loop of arrows round it.
Picture Endless() {
    Picture picture(192, 192);
    // The arc stops short by 60 degrees, 30 on either side of the right. Its end at 30 degrees is
    // about (0.65, 0.38), which the arrowhead covers.
    picture.Fill(Arc(0.75f, 30, 330, 0.12f), kWhite);
    picture.Fill(Polygon({{0.56f, 0.55f}, {0.85f, 0.3f}, {0.5f, 0.22f}}), kWhite);
    return picture.Stamp(Photo(BalloonSkin(0), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}), {0, 0.05f},
                         1.1f);
}

/// Fixed levels: a pennant with three steps.
Picture Levels() {
    Picture picture(192, 192);
    // The steps share a foot at -0.8: each is 0.35 taller than the last, and its centre rises by
    // half of that, 0.175. For the first, -0.6 - 0.2 = -0.8, for the last, -0.25 - 0.55 = -0.8.
    for (int i = 0; i < 3; ++i)
        picture.Fill(Slab({0.45f, 0.4f + 0.35f * static_cast<float>(i)}, 0.06f)
                         .At(-0.5f + 0.5f * static_cast<float>(i), -0.6f + 0.175f * static_cast<float>(i)),
                     kWhite);
    return picture.Stamp(Pennant(), {0.5f, 0.45f}, 0.9f);
}

Picture Shop() {
    Picture picture(192, 192);
    picture.Fill(Slab({1.2f, 0.9f}, 0.12f).At(0, -0.3f), kWhite);
    // The handle is a half circle centred on 0.15, which is the bag's top edge, -0.3 + 0.45. A bag
    // of another height needs the handle moved as well.
    picture.Fill(Arc(0.3f, 0, 180, 0.09f).At(0, 0.15f), kWhite);
    return picture.Stamp(Photo(Ruby(), {.width = 96, .height = 96, .yaw = 180, .pitch = 10}), {0, -0.3f}, 0.6f);
}

Picture Help() {
    Picture picture(192, 192);
    // The hook of the question mark ends at -60 degrees, about (0.16, 0), and the stroke below
    // starts there, so the two join.
    picture.Fill(Arc(0.32f, -60, 200, 0.14f).At(0, 0.28f), kWhite);
    picture.Fill(Stroke({{0.16f, 0.0f}, {0, -0.2f}, {0, -0.3f}}, 0.14f), kWhite);
    return picture.Fill(Disc(0.09f).At(0, -0.62f), kWhite);
}

Picture MusicNote(bool on) {
    Picture picture(192, 192);
    picture.Fill(Oval({0.2f, 0.15f}).At(-0.25f, -0.45f) + Oval({0.2f, 0.15f}).At(0.35f, -0.3f), kWhite);
    // Each stem stands 0.02 inside the right end of its note head, at -0.25 + 0.2 and 0.35 + 0.2,
    // so it overlaps the head and leaves no gap.
    picture.Fill(Stroke({{-0.07f, -0.45f}, {-0.07f, 0.6f}}, 0.09f) + Stroke({{0.53f, -0.3f}, {0.53f, 0.75f}}, 0.09f),
                 kWhite);
    picture.Fill(Polygon({{-0.11f, 0.6f}, {0.57f, 0.75f}, {0.57f, 0.55f}, {-0.11f, 0.4f}}), kWhite);
    // The red bar is painted last, over an otherwise identical note, so switching between the two
    // pictures leaves the note in place.
    if (!on) picture.Fill(Stroke({{-0.75f, -0.75f}, {0.75f, 0.75f}}, 0.12f), Color(0xF0553F));
    return picture;
}

Picture Guide() {
    Picture guide(400, 440);
    guide.Fill(Slab({1.8f, 2}, 0.2f), Color(0x8FDCFF), Color(0xE3F7FF));
    guide.Stamp(Photo(BalloonSkin(0), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}), {0, -0.5f}, 0.6f);
    guide.Stamp(Photo(Shield().Posed(), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}), {0.2f, 0.05f}, 0.5f);
    guide.Stamp(Photo(ObstacleBlock().Paint(kCoral), {.width = 96, .height = 96, .yaw = 180, .pitch = 0}),
                {0.55f, 0.45f}, 0.3f);
    guide.Stamp(Photo(Spiky().Paint(kGrape), {.width = 96, .height = 96, .yaw = 180, .pitch = 0}), {-0.1f, 0.65f},
                0.3f);
    // The arrow leads from the shield to the block. Shaft and head are filled as one shape, so
    // their overlap is no darker at this strength.
    guide.Fill(Stroke({{0.05f, 0.2f}, {0.4f, 0.5f}}, 0.04f) + Polygon({{0.42f, 0.56f}, {0.46f, 0.4f}, {0.3f, 0.48f}}),
               kInk.WithAlpha(0.6f));
    return guide;
}

Picture Completed() {
    Picture picture(256, 256);
    // The middle star is larger and higher. The balloon is stamped after the stars and covers
    // whatever it overlaps.
    for (int i = 0; i < 3; ++i)
        picture.Fill(Polygon(StarOutline(i == 1 ? 0.42f : 0.3f, 5, 0.48f))
                         .At(-0.6f + 0.6f * static_cast<float>(i), i == 1 ? 0.35f : 0.15f),
                     kSun.Lighter(0.2f), kSun.Darker(0.15f));
    return picture.Stamp(Photo(BalloonSkin(0), {.width = 128, .height = 128, .yaw = 180, .pitch = 0}), {0, -0.45f},
                         0.9f);
}

Picture Failed() {
    Picture picture(256, 256);
    picture.Stamp(Popped(), {0, 0.2f}, 1.1f);
    // An open loop with an arrowhead on its upper end, below the popped balloon.
    return picture.Fill(Arc(0.3f, 40, 320, 0.1f).At(0, -0.6f), kSky.Darker(0.1f))
        .Fill(Polygon({{0.2f, -0.3f}, {0.38f, -0.5f}, {0.1f, -0.52f}}), kSky.Darker(0.1f));
}

} // namespace

const Recipes kBalloon([](Book& book) {
    book.AddPicture("balloon/tile", Tile);
    // The count must match kSkinColours, which BalloonSkin indexes without a check. The lambdas
    // copy the number, since the loop variable is gone when the loop ends.
    for (int skin = 0; skin < 5; ++skin) {
        book.AddModel("balloon/skin_" + std::to_string(skin), [skin] { return Model(BalloonSkin(skin)); });
        book.AddPicture("balloon/skin_picture_" + std::to_string(skin), [skin] {
            return Photo(BalloonSkin(skin), {.width = 256, .height = 256, .yaw = 180, .pitch = 0});
        });
    }
    // Sky and band with the same number share one colour. The band goes at the foot of the level
    // above that sky, where it carries the colour up over the seam.
    for (int colour = 0; colour < 5; ++colour) {
        book.AddPicture("balloon/sky_" + std::to_string(colour), [colour] { return SkyPicture(colour); });
        book.AddPicture("balloon/bottom_" + std::to_string(colour), [colour] { return Bottom(colour); });
    }
    // The loop above uses the numbers 0 to 4, so the meadow takes 5, the next one free.
    book.AddPicture("balloon/bottom_5", Meadow);
    book.AddModel("balloon/string", [] { return Model(String()); });
    book.AddModel("balloon/scrap", [] { return Model(Scrap()); });
    book.AddModel("balloon/shield", Shield);
    book.AddModel("balloon/block", [] { return Model(ObstacleBlock()); });
    book.AddModel("balloon/clock_block", [] { return Model(ClockBlock()); });
    book.AddModel("balloon/weight", [] { return Model(Weight()); });
    book.AddModel("balloon/ball", [] { return Model(ObstacleBall()); });
    book.AddModel("balloon/spiky", [] { return Model(Spiky()); });
    book.AddModel("balloon/plank", [] { return Model(Plank()); });
    book.AddModel("balloon/ruby", [] { return Model(Ruby()); });
    book.AddModel("balloon/thrower", [] { return Model(Thrower()); });
    book.AddPicture("balloon/ruby",
                    [] { return Photo(Ruby(), {.width = 128, .height = 128, .yaw = 180, .pitch = 10}); });
    book.AddPicture("balloon/pennant", Pennant);
    for (int digit = 0; digit < 10; ++digit)
        book.AddPicture("balloon/digit_" + std::to_string(digit), [digit] {
            Picture picture(84, 100);
            // The dark figure is grown by 0.1 and filled first, so that a rim of it stays visible
            // round the white digit.
            picture.Fill(NumberFigure(digit, 0.3f).Grown(0.1f), kInk);
            return picture.Fill(NumberFigure(digit, 0.3f), kWhite);
        });
    book.AddPicture("balloon/title", Title);
    book.AddPicture("balloon/popped", Popped);
    book.AddPicture("balloon/endless", Endless);
    book.AddPicture("balloon/levels", Levels);
    book.AddPicture("balloon/shop", Shop);
    book.AddPicture("balloon/help", Help);
    book.AddPicture("balloon/music_on", [] { return MusicNote(true); });
    book.AddPicture("balloon/music_off", [] { return MusicNote(false); });
    book.AddPicture("balloon/guide", Guide);
    book.AddPicture("balloon/completed", Completed);
    book.AddPicture("balloon/failed", Failed);

    book.AddSound("balloon/break", [] {
        // A falling hiss makes the burst and a short low tone gives it body. Both are turned down
        // together after they are joined.
        return (Hiss({.hz = {2600, 700}, .seconds = 0.18f, .decay = 9}) +
                Tone({.hz = {180, 90}, .seconds = 0.12f, .decay = 8}))
            .Quieter(0.8f);
    });
    book.AddSound("balloon/die", [] {
        return Tone({.wave = Wave::Triangle, .hz = {900, 260}, .seconds = 0.7f, .decay = 2, .vibrato = 0.04f})
            .Quieter(0.5f);
    });
    // Falling notes mark a failed level, while the completed one below has rising notes and an
    // echo.
    book.AddSound("balloon/failed", [] { return Chimes("G4 E4 C4", 0.16f, 0.5f).Quieter(0.6f); });
    book.AddSound("balloon/complete", [] { return Chimes("C5 E5 G5 C6 E6 G6", 0.09f, 0.7f).Echo(); });
    book.AddSound("balloon/bump", [] { return Tone({.hz = {320, 200}, .seconds = 0.1f, .decay = 12}).Quieter(0.5f); });
    book.AddSound("balloon/touch", [] { return Tone({.hz = {520, 640}, .seconds = 0.12f, .decay = 6}).Quieter(0.8f); });
    book.AddSound("balloon/ruby", [] { return Chimes("E6 B6", 0.05f, 0.3f).Quieter(0.5f); });
    // Both lines have eight bars of four entries, so melody and bass stay together. A bar added to
    // one has to be added to the other.
    book.AddTune("balloon/tune",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::MusicBox, "E5 G5 C6 G5 | A5 - G5 E5 | F5 A5 D6 A5 | G5 - - - |"
                                                   " E5 G5 C6 E6 | D6 C6 A5 F5 | G5 E5 D5 G4 | C5 - - - |"},
                            {Instrument::Pizzicato,
                             "C3 G3 C3 G3 | F2 C3 F2 C3 | D3 A3 D3 A3 | G2 D3 G2 D3 |"
                             " C3 G3 C3 G3 | F2 C3 F2 C3 | G2 D3 G2 B2 | C3 G3 C3 - |",
                             0.55f}}});
});

} // namespace chirpo::art
