// What stands beside the race tracks: a ground and a few props for each of the four places.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// Builds the grounds, the props beside the track and the pictures of the maps, and registers them
// all under "racing/". Grounds and props are plain functions that the book receives uncalled. The
// map pictures reuse some of the props: MapPicture paints a sky, lets Diorama set shrunken props
// on a small island, and stamps a photo of that island over the sky. A map is known by its index
// from 0 to 3, which must mean the same place in the colour tables, the switch and the list of
// names.
Mesh Field(Color a, Color b, float bumps) {
    return Ground({420, 420}, 42, 42).Paint([=](Vec3 p) { return Lerp(a, b, 0.5f + 0.5f * Noise(p / bumps)); });
}

Model MeadowGround() { return Field(0x7CC84B, 0x5FAE3C, 18); }
Model BeachGround() {
    // The water is a sheet of its own, raised by 0.08 so that it covers the sand where they
    // overlap instead of flickering in the same plane.
    return Field(0xF2DDA0, 0xE8C97E, 14) + Ground({420, 160}, 30, 10).Paint(0x4FC0E8).Glossy(0.6f).At(0, 0.08f, 260);
}
/// Snow with blue hollows and the tracks of sledges, so that the white has a shape.
Model SnowGround() {
    return Ground({420, 420}, 60, 60).Paint([](Vec3 p) {
        // Two sizes of noise, broad hollows and finer streaks. The offset of 40 makes them read
        // different parts of the noise; without it both would sample the same point at the origin.
        const float hollows = 0.5f + 0.5f * Noise(p / 14.f), fine = 0.5f + 0.5f * Noise(p / 3.5f + Vec3(40, 0, 0));
        // Squaring keeps most of the ground white: a hollow of 0.5 goes only 0.25 of the way to
        // blue, while 1 stays 1. The streaks then add at most 0.35 of their tint.
        return Lerp(Lerp(Color(0xFFFFFF), Color(0xC4D6EE), hollows * hollows), Color(0xE8F0FA), fine * 0.35f);
    });
}
Model TownGround() { return Field(0x4A5468, 0x3C4458, 10); }

Model Tree() {
    return Cylinder(0.35f, 2.2f, 0.05f, 8).Paint(kWood) + Ball({1.7f, 1.5f, 1.7f}, 12).At(0, 3.2f, 0).Paint(kLeaf) +
           Ball({1.1f, 1.0f, 1.1f}, 10).At(0.7f, 4.2f, 0.3f).Paint(0x62C250);
}
Model Palm() {
    Mesh palm = Sweep({{0, 0, 0}, {0.4f, 2, 0}, {1.1f, 4.2f, 0}}, 0.3f, 0.2f, 8).Paint(0xB88A5A);
    const Mesh leaf = Ball({1.6f, 0.18f, 0.5f}, 8).At(1.4f, 0, 0).Turn(0, 0, -20).Paint(0x4FB043);
    // The leaves are spread about the y axis first and moved to the trunk's top after; the other
    // way round they would circle the origin. The trunk ends at (1.1, 4.2), so the crown must move
    // with it.
    palm += leaf.Around(6).At(1.1f, 4.3f, 0);
    return palm;
}
Model Pine() {
    return Cylinder(0.3f, 1, 0.05f, 8).Paint(kWood) + Cone(1.8f, 2.6f, 0, 10).At(0, 1, 0).Paint(0x2F8A50) +
           Cone(1.4f, 2.2f, 0, 10).At(0, 2.4f, 0).Paint(0x3A9A5C) +
           Cone(1.5f, 0.5f, 0.9f, 10).At(0, 2.4f, 0).Paint(0xFFFFFF) +
           Cone(0.9f, 1.6f, 0, 10).At(0, 3.7f, 0).Paint(0x44A866);
}
Model Snowman() {
    // The balls overlap, and the lowest reaches 0.1 below the ground, so no gaps show. The nose is
    // tipped over to point along -z, the side on which the house has its door.
    return Ball(0.9f, 14).At(0, 0.8f, 0).Paint(0xFFFFFF) + Ball(0.6f, 12).At(0, 2, 0).Paint(0xFFFFFF) +
           Cone(0.1f, 0.5f, 0, 8).Turn(-90, 0, 0).At(0, 2, -0.55f).Paint(0xFF8A2A) +
           Cylinder(0.45f, 0.5f, 0.02f, 12).At(0, 2.5f, 0).Paint(0x3A3A44) +
           Torus(0.5f, 0.12f, 14, 6).At(0, 1.5f, 0).Paint(kCoral);
}
/// A heap of drifted snow, lit blue on its shaded side.
Model SnowDrift() {
    return (Ball({2.6f, 0.9f, 1.8f}, 14) + Ball({1.6f, 1.1f, 1.4f}, 12).At(1.2f, 0.1f, 0.3f) +
            Ball({1.4f, 0.7f, 1.2f}, 12).At(-1.5f, 0, -0.2f))
        .Paint([](Vec3 p) { return Lerp(Color(0xFFFFFF), Color(0xB8CCEA), Clamp01(0.6f - p.y * 0.6f)); });
}
/// A grey rock with snow on its top.
Model SnowRock() {
    return Ball({1.3f, 0.9f, 1.1f}, 10).Paint(0x8A94A8) +
           Ball({1.1f, 0.35f, 0.9f}, 10).At(0.1f, 0.75f, 0).Paint(kWhite);
}
/// A far mountain with a white cap, for the snow's horizon.
Model Mountain() {
    // Each cap is a cone of nearly the same slope and the same number of sides as its peak, a
    // little larger. At 21.2 up the big peak is about 13.3 wide from its axis and the cap 13.5, so
    // the snow lies just outside the rock. Change a peak and its cap must follow.
    return Cone(30, 38, 0, 10).Paint(0x7F8FB0) + Cone(13.5f, 17, 0, 10).At(0, 21.2f, 0).Paint(0xFFFFFF) +
           Cone(20, 24, 0, 9).At(24, 0, 8).Paint(0x8C9CBC) + Cone(8.4f, 10, 0, 9).At(24, 14.1f, 8).Paint(0xFFFFFF);
}
Model House() {
    const Mesh walls = Box({5, 4, 5}, 0.15f).At(0, 2, 0).Paint(0xFFE7B0);
    const Mesh roof = Extrude({{-3, 0}, {3, 0}, {0, 2.2f}}, 5.4f, 0.1f).At(0, 4, 0).Paint(kCoral);
    Mesh windows;
    // Centred 0.02 in front of the wall's face at -2.5, so that the panes stand out of it.
    for (float x : {-1.3f, 1.3f}) windows += Box({1, 1, 0.1f}, 0.05f).At(x, 2.4f, -2.52f).Paint(0xFFE066).Unlit();
    return walls + roof + windows + Box({1, 1.8f, 0.1f}, 0.05f).At(0, 0.9f, -2.52f).Paint(0x8A5A3A);
}
Model Lamp() {
    return Cylinder(0.12f, 4.5f, 0.03f, 8).Paint(0x3A3A44) + Ball(0.45f, 10).At(0, 4.7f, 0).Paint(0xFFF0A0).Unlit();
}
Model Cloud() {
    return (Ball({4, 2, 3}, 12) + Ball({3, 1.8f, 2.5f}, 12).At(3, 0.5f, 0) + Ball({3, 1.6f, 2.4f}, 12).At(-3, 0.2f, 0))
        .Paint(0xFFFFFF)
        .Unlit();
}
Model Star() { return Extrude(StarOutline(0.8f), 0.3f, 0.05f).Paint(0xFFF4B0).Unlit(); }

/// A toy island of one of the four places, with a loop of road and its own trees or houses, `stretch` times as wide
/// as it is deep: the picture of that map in the racer menu.
Mesh Diorama(int map, float stretch) {
    // Indexed by the map without a check, so it must be 0 to 3.
    constexpr std::array<Color, 4> kGround{0x7CC84B, 0xF2DDA0, 0xF4F8FF, 0x5A6478};
    constexpr std::array<Color, 4> kEarth{0xB07A48, 0xD8B070, 0xB8C8E0, 0x3C4458};
    const float width = 5.5f * stretch;
    // The box is sunk by half its height, which puts the island's top at y = 0, where the props
    // stand. Only the upper 0.12 takes the ground's colour; the rest shows as earth.
    Mesh island = Box({width, 0.8f, 5.2f}, 0.38f, 2).At(0, -0.4f, 0).Paint([&](Vec3 p) {
        return p.y > -0.12f ? kGround[map] : kEarth[map];
    });
    // A ring pressed flat: 0.32 times 0.12 gives a half height of 0.038, so the road's crest is at
    // about 0.058, just under the tops of the dashes at 0.07.
    const Mesh road = Torus(1.0f, 0.32f, 28, 6).Scale({1.6f * stretch, 0.12f, 1.5f}).At(0, 0.02f, 0.1f).Paint(0x6E7488);
    Mesh dashes;
    for (int i = 0; i < 16; ++i)
        dashes += Box({0.16f, 0.02f, 0.06f}, 0, 0).Paint(kWhite).At(0, 0.06f, -1.5f).Turn(0, 22.5f * i, 0);
    // The dashes ring the origin at 1.5, and 1.5 times 1.07 is about 1.6, the road's own middle
    // line sideways. Change both scales together.
    island += road + dashes.Scale({1.07f * stretch, 1, 1}).At(0, 0, 0.1f);
    // Places a prop by its share of the width, so that props spread out on a wide island without
    // growing. At a stretch of 1, a share of 0.9 is about 2.08 from the middle, inside the edge at
    // 2.75.
    const auto along = [&](float share, float z) { return Vec3(share * width * 0.42f, 0, z); };
    switch (map) {
    case 0:
        island += Tree().Posed().Scale(0.32f).At(along(-0.9f, 1.2f)) +
                  Tree().Posed().Scale(0.42f).At(along(0.85f, 1.4f)) +
                  Tree().Posed().Scale(0.26f).At(along(0.1f, 0.2f));
        for (int i = 0; i < 7; ++i)
            island += Ball(0.08f, 8)
                          .Paint(kBrights[i % kBrights.size()])
                          .At(along(-0.7f + 0.25f * i, -2.1f + 0.2f * (i % 2)));
        break;
    case 1:
        // The sea runs from 0.12 to 0.48 of the width, short of the edge at 0.5. Its top at 0.05
        // stays below the road's crest, so the loop still shows across it.
        island += Box({width * 0.36f, 0.1f, 5.0f}, 0.05f).Paint(0x4FC0E8).Glossy(0.6f).At(width * 0.3f, 0.0f, 0) +
                  Palm().Posed().Scale(0.32f).At(along(-0.85f, 1.3f)) +
                  Palm().Posed().Scale(0.26f).At(along(-0.2f, 1.6f)) +
                  Cone(0.7f, 0.3f, 0, 12).Paint(kCoral).At(along(0.1f, 0.2f) + Vec3(0, 0.9f, 0)) +
                  Rod(along(0.1f, 0.2f), along(0.1f, 0.2f) + Vec3(0, 0.95f, 0), 0.04f).Paint(kWhite);
        break;
    case 2:
        island +=
            Pine().Posed().Scale(0.3f).At(along(-0.9f, 1.3f)) + Pine().Posed().Scale(0.38f).At(along(0.9f, 1.5f)) +
            Pine().Posed().Scale(0.24f).At(along(-0.4f, 1.8f)) + Snowman().Posed().Scale(0.34f).At(along(0.15f, 0.2f));
        break;
    default:
        island +=
            House().Posed().Scale(0.3f).At(along(-0.8f, 1.4f)) + House().Posed().Scale(0.26f).At(along(0.75f, 1.6f)) +
            Lamp().Posed().Scale(0.3f).At(along(0.05f, 0.3f)) + Lamp().Posed().Scale(0.3f).At(along(-0.55f, -2.0f));
        break;
    }
    return island;
}

/// The sky of a place behind its island, with rounded corners: a day's clouds, or the town's stars and moon.
Picture MapPicture(int map, int width, int height) {
    constexpr std::array<Color, 4> kSkyTop{0x5FC4F5, 0x4FB8F0, 0x9CC8EC, 0x2A2F6A},
        kSkyLow{0xD8F4FF, 0xFFF0C8, 0xEAF4FF, 0x6A5AA8};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    Picture picture(width, height);
    picture.Fill(Slab({2 * aspect, 2}, 0.28f), kSkyTop[map], kSkyLow[map]);
    if (map == 3) {
        // One disc cut out of another leaves a crescent.
        picture.Fill(Disc(0.2f).At(aspect * 0.62f, 0.55f) - Disc(0.17f).At(aspect * 0.62f + 0.1f, 0.62f), 0xFFF2B0);
        // A fixed seed, so the stars fall in the same places at every bake.
        Rng rng(map + 5);
        for (int i = 0; i < 14; ++i)
            picture.Fill(Disc(0.025f).At(rng.Range(-aspect, aspect) * 0.9f, rng.Range(0.1f, 0.9f)), 0xFFF8D8, 0.01f);
    } else {
        const Figure cloud = Disc(0.16f) + Disc(0.12f).At(0.15f, -0.03f) + Disc(0.11f).At(-0.15f, -0.04f);
        picture.Fill(cloud.At(-aspect * 0.55f, 0.6f), kWhite.WithAlpha(0.9f), 0.01f)
            .Fill(cloud.At(aspect * 0.5f, 0.72f), kWhite.WithAlpha(0.9f), 0.01f);
    }
    // Widens the island with the picture but never narrows it: 224 by 176 gives about 1.02, 560 by
    // 232 about 1.93.
    const float stretch = std::max(1.f, aspect / 1.25f);
    const Picture island = Photo(Diorama(map, stretch), {.width = width, .height = height, .yaw = 0, .pitch = 32});
    return picture.Stamp(island, {0, -0.12f}, 1.7f);
}

const Recipes kRacingScenery([](Book& book) {
    book.AddModel("racing/ground_meadow", MeadowGround);
    book.AddModel("racing/ground_beach", BeachGround);
    book.AddModel("racing/ground_snow", SnowGround);
    book.AddModel("racing/ground_town", TownGround);
    book.AddModel("racing/tree", Tree);
    book.AddModel("racing/palm", Palm);
    book.AddModel("racing/pine", Pine);
    book.AddModel("racing/snowman", Snowman);
    book.AddModel("racing/snow_drift", SnowDrift);
    book.AddModel("racing/snow_rock", SnowRock);
    book.AddModel("racing/mountain", Mountain);
    book.AddModel("racing/house", House);
    book.AddModel("racing/lamp", Lamp);
    book.AddModel("racing/cloud", Cloud);
    book.AddModel("racing/star", Star);
    constexpr std::array<const char*, 4> kMaps{"meadow", "beach", "snow", "town"};
    for (int map = 0; map < 4; ++map) {
        // The index is captured by value, since the loop's variable is gone once the loop ends.
        book.AddPicture(std::string("racing/map_") + kMaps[map], [map] { return MapPicture(map, 224, 176); });
        book.AddPicture(std::string("racing/map_") + kMaps[map] + "_wide", [map] { return MapPicture(map, 560, 232); });
    }
});

} // namespace
} // namespace chirpo::art
