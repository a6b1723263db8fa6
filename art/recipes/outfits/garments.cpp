// What the pets wear. Each species has one model whose parts are bound to bones named and placed as the pet's own.

#include "art/recipes/pets/body.h"
#include "art/recipes/pets/head.h"

namespace chirpo::art::pets {
namespace {

constexpr Color kGold = 0xFFC02E, kNavy = 0x2F56B0, kCoal = 0x3A3548, kViolet = 0x7450D8, kSnow = 0xFFFFFF;
// The arm slopes down at 45 degrees. kAlongArm has a length of 1, so a dot product with it
// measures how far a point lies beyond the sleeve's end.
constexpr Vec3 kSleeveEnd(0.38f, 0.56f, 0), kAlongArm(0.707f, -0.707f, 0);
constexpr float kHemHeight = 0.18f, kNeckline = 0.8f;

/// A layer just over the fur of `pet`, which bends exactly as it does.
Mesh Coating(const Mesh& pet, float thickness, const std::function<bool(const Vertex&)>& covers) {
    Mesh::Surface layer;
    for (const Mesh::Surface& surface : pet.Surfaces) {
        if (surface.finish.name != "Fur") continue;
        // Maps a corner's index in this surface to its index in the layer, so that triangles which
        // share a corner still do. It starts afresh for each surface because the indices do too,
        // while the layer goes on growing.
        std::map<uint32_t, uint32_t> kept;
        for (size_t i = 0; i < surface.indices.size(); i += 3) {
            const std::array corners{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]};
            // A triangle is kept if even one corner is covered, so the layer reaches a little past
            // the border. Those outer corners are handled below.
            if (std::ranges::none_of(corners, [&](uint32_t c) { return covers(surface.vertices[c]); })) continue;
            for (uint32_t corner : corners) {
                // If the corner is already in the map, emplace changes nothing and gives back the
                // index it got the first time.
                const auto [entry, fresh] = kept.emplace(corner, layer.vertices.size());
                layer.indices.push_back(entry->second);
                if (!fresh) continue;
                Vertex& vertex = layer.vertices.emplace_back(surface.vertices[corner]);
                // Covered corners move out along the normal, the others move in. With a thickness
                // of 0.014 the layer's edge dives 0.014 below the fur, so it ends in a closed line
                // rather than a floating rim. The test sees the vertex before it is moved.
                vertex.position += vertex.normal * (covers(vertex) ? thickness : -thickness);
            }
        }
    }
    return Mesh{{layer}};
}

/// Readies a mesh for a picture that is cast on it from the front, over a square about that height.
Mesh Printable(const Mesh& mesh, float height, float side, const std::string& picture) {
    // Depth is ignored, so front and back get the same picture. A point at the neckline, y = 0.8,
    // with height 0.5 and side 1 gets v = 0.2, which is y = 0.6 in the picture's own -1 to 1.
    // Positions are read as they stand, so call this before the mesh is moved or scaled.
    return mesh.Edit([=](Vertex& v) { v.uv = Vec2(0.5f) - Vec2(v.position.x, v.position.y - height) / side; })
        .Textured("outfits/" + picture);
}

Mesh Suit(Species species) {
    // The species is passed by value, so dropping the marks here does not touch the caller's.
    species.marks = Marks::None;
    const auto covers = [&](const Vertex& vertex) {
        const auto on = [&](const std::string& bone) { return vertex.skin.WeightOf(Intern(bone)); };
        // Taking x without its sign folds both arms onto one side, so a single sleeve end serves
        // for left and right.
        const Vec3 at(std::abs(vertex.position.x), vertex.position.y, 0);
        const float forearm = on("ForearmL") + on("ForearmR") + on("HandL") + on("HandR");
        // The forearm's weight has to be tested as well as the place. A point on the leg at (0.15,
        // 0.2) also lies 0.09 beyond the sleeve's plane and would lose its cloth without it.
        if (on("Tail") + on("TailTip") > 0 || (forearm > 0.5f && Dot(at - kSleeveEnd, kAlongArm) > 0)) return false;
        return at.y < kNeckline && at.y > (species.flippers ? 0.1f : kHemHeight);
    };
    const Vec3 flatten = species.flippers ? Vec3(1.12f, 1, 0.7f) : Vec3(1);
    // The cuff is flattened before it is tilted across the arm, so a flipper's cuff is thin from
    // front to back. It is bound to the right side here, and mirroring below makes the left one.
    Mesh cuffs = Torus(0.085f, 0.024f, 14, 6).Scale(flatten).Turn(0, 0, 45).At(kSleeveEnd).Bound("ForearmR");
    if (!species.flippers) cuffs += Torus(0.108f, 0.028f, 16, 6).At(0.137f, kHemHeight, 0.005f).Bound("LegR");
    const Mesh cloth = Coating(Body(species), 0.014f, covers).Paint(kSnow) + cuffs.Mirrored();
    return Printable(cloth, 0.5f, 1, "Sailor").Named("Cloth");
}

Mesh Skirt(const Species& species) {
    const auto frill = [&](float top, float drop, float flare) {
        return Sheet(72, 4, [&](float u, float v) {
            // `down` runs from 0 at the waist to 1 at the hem, and the wave grows with it, so the
            // top stays smooth under the band. There are 12 whole waves round the skirt, so the
            // sheet's two ends meet at the back; a fraction would leave a step there.
            const float down = 1 - v, wave = std::sin(24 * kPi * u) * down;
            const float radius = 0.262f * species.girth + flare * std::sqrt(down) + 0.022f * wave;
            return Vec3(radius * std::sin(2 * kPi * u), top - drop * down + 0.012f * wave,
                        0.01f - 0.9f * radius * std::cos(2 * kPi * u));
        });
    };
    const Mesh band = Torus(0.266f * species.girth, 0.024f, 28, 6).Scale({1, 1, 0.88f}).At(0, 0.45f, 0.01f);
    // The upper frill ends at about 0.33 and the lower one at 0.22 with a wider flare, so both
    // hems show. The sheets have no thickness, hence the two sides.
    const Mesh skirt = (frill(0.45f, 0.12f, 0.09f) + frill(0.41f, 0.19f, 0.12f) + band).TwoSided();
    return Printable(skirt, 0.35f, 1, "Party").Named("Cloth").Bound("Hips");
}

Mesh Cape(const Species& species) {
    const auto cloth = [&](float u, float v) {
        // The angle goes from -1.25 to 1.25 radians, so the cape wraps about 143 degrees of the
        // back and leaves the front open.
        const float down = 1 - v, angle = (u - 0.5f) * 2.5f;
        const float radius = 0.19f + 0.3f * species.girth * std::pow(down, 0.7f) + 0.02f * down * std::cos(22 * u);
        return Vec3(radius * std::sin(angle), 0.8f - 0.62f * down, -0.8f * radius * std::cos(angle) - 0.02f);
    };
    std::vector<Vec3> hem;
    // The hem is sampled from the same function in the same 20 steps as the sheet, so the trim
    // follows its edge exactly. Change both numbers together.
    for (int i = 0; i <= 20; ++i) hem.push_back(cloth(i / 20.f, 0));
    return (Sheet(20, 6, cloth).Paint(kRed).TwoSided() + Sweep(hem, 0.03f, 0.03f, 6)).Bound("Spine");
}

Mesh Wings() {
    const auto wing = [](float length, float lift) {
        // Moving the ball out by its own half length puts the inner tip at the origin, so the turn
        // swings the wing about its root.
        return Ball({length, length * 0.5f, 0.015f}, 14).At(length, 0, 0).Turn(0, 12, lift);
    };
    return (wing(0.29f, 20) + wing(0.23f, -25))
        .Paint(0xCFF3FF)
        .Glossy()
        .At(0.04f, 0.64f, -0.2f)
        .Mirrored()
        .Bound("Spine");
}

// Hats stand on y = 0, where the head is about 0.24 in radius.

Mesh Star(float radius) { return Extrude(StarOutline(radius), 0.025f, 0.006f).Paint(kGold); }

Mesh PartyHat() {
    Mesh hat = Ball(0.06f, 10).Paint(kSun).At(0, 0.44f, 0) + Ball(0.04f, 8).At(0.19f, 0.035f, 0).Around(16);
    // The top radius of a ring is the bottom radius of the next, 0.038 less, so the five join into
    // one cone. It ends at 0.425 with the ball over its tip.
    for (int i = 0; i < 5; ++i)
        hat += Cone(0.2f - 0.038f * i, 0.085f, 0.162f - 0.038f * i).Paint(i % 2 ? kCream : kSky).At(0, 0.085f * i, 0);
    return hat;
}

Mesh Garland() {
    Mesh garland = Torus(0.27f, 0.03f, 20, 6).Paint(kLeaf);
    // Nine flowers at 40 degrees close the circle. Since nine is a multiple of three, the colours
    // also carry on over the join.
    for (int i = 0; i < 9; ++i) {
        const Mesh petals = Ball({0.036f, 0.045f, 0.02f}, 6).At(0, 0.055f, 0).Around(5, kForward);
        const Mesh flower = petals.Paint(std::array{kCoral, kSnow, kPink}[i % 3]) + Ball(0.032f, 6).Paint(kGold);
        garland += flower.Turn(-25, 0, 0).At(0, 0.02f, 0.3f).Turn(0, 40.f * i, 0);
    }
    return garland;
}

Mesh SailorCap() {
    return Cylinder(0.25f, 0.09f, 0.01f, 24).Paint(kNavy) + Ball({0.32f, 0.085f, 0.31f}, 24).At(0, 0.14f, 0) +
           Ball(0.055f, 10).Paint(kRed).At(0, 0.25f, 0) + Star(0.045f).At(0, 0.04f, 0.255f);
}

Mesh PirateHat() {
    std::vector<Vec3> edge;
    Outline brim;
    // The brim's upper edge runs from x = 0.42 to -0.42 and rises from about 0.09 at the ends to
    // 0.32 in the middle. The same points make the gold trim, so it cannot stray from the edge.
    for (int i = 0; i <= 20; ++i) {
        const float x = 0.042f * (10 - i);
        brim.push_back({x, 0.08f + 0.24f * std::exp(-18 * x * x)});
        edge.emplace_back(brim.back(), 0.22f);
    }
    // The lower corners go on from left to right, where the upper edge ended. In the other order
    // the outline would cross itself.
    brim.insert(brim.end(), {{-0.28f, -0.01f}, {0.28f, -0.01f}});
    const Mesh bone = Rod({-0.08f, 0, 0}, {0.08f, 0, 0}, 0.016f, 6) +
                      Ball(0.023f, 6).At(0.09f, 0, 0).Row(2, {0, 0.032f, 0}).Mirrored();
    return (Ball({0.26f, 0.2f, 0.23f}).At(0, 0.03f, -0.02f) + Extrude(brim, 0.05f).At(0, 0, 0.22f)).Paint(kCoal) +
           Sweep(edge, 0.03f, 0.03f, 6).Paint(kGold) + bone.Turn(0, 0, 35).Mirrored().At(0, 0.14f, 0.255f);
}

Mesh WizardHat() {
    // The warp moves a point sideways by the cube of its height: hardly at all near the brim, but
    // 0.14 at the tip of 0.52. The star on the tip is placed to match.
    const Mesh cone = Lathe({{0.24f, 0}, {0.19f, 0.14f}, {0.135f, 0.26f}, {0.08f, 0.38f}, {0.04f, 0.46f}, {0, 0.52f}})
                          .Warp([](Vec3 p) { return p + kRight * p.y * p.y * p.y; });
    return (cone + Ball({0.4f, 0.028f, 0.37f}, 24).At(0, 0.02f, 0)).Paint(kViolet) +
           Cone(0.24f, 0.07f, 0.215f, 20).Paint(kGold).At(0, 0.03f, 0) + Star(0.06f).At(0.14f, 0.53f, 0) +
           Star(0.065f).Turn(-24, 0, 0).At(0, 0.21f, 0.17f);
}

Mesh Crown() {
    const Mesh point = Extrude({{-0.09f, 0}, {0.09f, 0}, {0, 0.16f}}, 0.025f, 0.006f) + Ball(0.03f, 8).At(0, 0.16f, 0);
    // The points and the jewels below are both set round seven times, so a jewel sits under each
    // point.
    const Mesh gold = Cylinder(0.23f, 0.13f, 0.01f, 24) + point.Turn(14, 0, 0).At(0, 0.11f, 0.21f).Around(7);
    return (gold.Paint(kGold) + Ball(0.03f, 8).Paint(kSky).At(0, 0.095f, 0.228f).Around(7)).Glossy() +
           Ball({0.19f, 0.13f, 0.19f}).Paint(kRed).At(0, 0.12f, 0) + Torus(0.235f, 0.04f, 24).At(0, 0.015f, 0);
}

Mesh ChefHat() {
    return Cylinder(0.23f, 0.22f, 0.01f, 24) + Ball(0.14f, 12).At(0, 0.28f, 0.17f).Around(7) +
           Ball(0.17f, 12).At(0, 0.3f, 0) + Torus(0.232f, 0.018f, 24, 6).Paint(kRed).At(0, 0.04f, 0);
}

Mesh Feelers() {
    // The end of the stalk and the centre of the ball, shared so that they stay joined.
    const Vec3 tip(0.23f, 0.33f, 0.14f);
    return (Sweep(Curve({{0.08f, -0.02f, 0.14f}, {0.11f, 0.2f, 0.16f}, tip}), 0.022f, 0.016f, 6).Paint(kCoal) +
            Ball(0.065f, 12).Paint(kGold).Glossy().At(tip))
        .Mirrored();
}

Model Garments(const Species& species) {
    Model worn;
    AddBodyBones(worn);
    // The hats are bound to this bone by name, so its name and place must match the pet's own.
    worn.AddBone("Head", {0, 0.85f + species.neck, 0}, "Neck");
    const Vec3 crown = species.hair == Hair::Mane ? Vec3(0, 0.44f, 0.1f) : Vec3(0, 0.31f, 0.02f);
    const auto hat = [&](const char* name, const Mesh& mesh, float tilt) {
        // The order matters: the hat is set on the crown, then tilted and scaled about the head's
        // centre, and last moved to the head. So it slides over the skull as it tilts, and a head
        // of size 1.2 lifts a crown of 0.31 to about 0.37.
        worn.Add(name, mesh.At(crown).Turn(0, 0, tilt).Scale(species.headSize).At(HeadCentre(species)).Bound("Head"));
    };
    hat("PartyHat", PartyHat(), 8);
    hat("Garland", Garland().At(0, -0.02f, 0), 0);
    hat("SailorCap", SailorCap(), -6);
    hat("PirateHat", PirateHat(), 4);
    hat("WizardHat", WizardHat(), -4);
    hat("Crown", Crown(), 5);
    hat("ChefHat", ChefHat(), -4);
    hat("Feelers", Feelers(), 0);
    worn.Add("Suit", Suit(species));
    worn.Add("Skirt", Skirt(species));
    worn.Add("Cape", Cape(species));
    worn.Add("Wings", Wings());
    return worn;
}

/// A white coat over the poodle's wool, for the dyes to colour. The wool is found by growing it green.
Model DyeableWool(Species species) {
    // Pure green serves as a marker; the test below takes what is clearly greener than it is red
    // and has no label.
    species.accent = 0x00FF00;
    Model pet;
    AddBodyBones(pet);
    AddHeadAndSkin(pet, species, Body(species));
    const auto woolly = [](const Vertex& vertex) { return !vertex.label && vertex.color.g > vertex.color.r + 0.1f; };
    // The wool is taken from the last part that AddHeadAndSkin added, and that part is removed
    // below. Copy first, then remove; the code also relies on the skin being last.
    const Mesh wool = Coating(pet.Parts.back().mesh, 0.005f, woolly).Edit([](Vertex& vertex) {
        // The green's strength becomes a pale grey that keeps the shading: 0.5 turns into 0.65 and
        // 1 stays white, so a dye's colour is not muddied.
        vertex.color = Lerp(kBlack, kSnow, Lerp(vertex.color.g, 1, 0.3f));
    });
    pet.Parts.pop_back();
    pet.Add("Wool", Printable(wool, 1, 2, "Rose_wool").Named("Fur")).lighter = kLighterShare;
    return pet;
}

// In a suit's picture the neckline is at y = 0.6, the waist at -0.2 and the hems at -0.64.

Picture Cloth(Color color) { return Picture(256, 256, color); }
// Wider than the picture, which runs from -1 to 1, so the band leaves no gap at its ends.
Figure Band(float y, float height) { return Slab({3, height}).At(0, y); }

Picture Striped(Color color, Color stripe, float pitch) {
    Picture cloth = Cloth(color);
    for (float y = -1; y < 1; y += pitch) cloth.Fill(Band(y, pitch / 2), stripe);
    return cloth;
}

Picture Strewn(Color color, const Figure& motif, Color ink, float pitch) {
    Picture cloth = Cloth(color);
    for (int row = -4; row <= 4; ++row)
        for (int column = -4; column <= 4; ++column)
            cloth.Fill(motif.At((column + row % 2 / 2.f) * pitch, row * 0.8f * pitch), ink);
    return cloth;
}

Picture Belted(Picture cloth, Color trousers, Color belt) {
    // The trousers' top edge is exactly at the waist, and the belt is drawn over that seam. The
    // belt's colour inside the gold leaves a buckle shaped like a ring.
    return cloth.Fill(Band(-0.7f, 1), trousers)
        .Fill(Band(-0.2f, 0.11f), belt)
        .Fill(Slab({0.2f, 0.16f}, 0.04f).At(0, -0.2f), kGold)
        .Fill(Slab({0.1f, 0.07f}, 0.02f).At(0, -0.2f), belt);
}

Picture Buttoned(Picture cloth, Color color) {
    for (float x : {-0.16f, 0.16f})
        for (float y : {-0.04f, 0.1f, 0.24f}) cloth.Fill(Disc(0.036f).At(x, y), color);
    return cloth;
}

void AddCloths(Book& book) {
    book.AddPicture("outfits/Party", [] { return Strewn(0xFF6FAE, Disc(0.04f), kSnow, 0.2f); });
    book.AddPicture("outfits/Hula", [] { return Strewn(kLeaf, Slab({0.05f, 0.3f}, 0.025f), 0xA8E060, 0.2f); });
    book.AddPicture("outfits/Sailor", [] { return Belted(Striped(kSnow, kNavy, 0.15f), kNavy, kRed); });
    book.AddPicture("outfits/Pirate", [] {
        // The dark panels leave the middle 0.44 of the striped shirt free, like an open waistcoat.
        // They reach below the waist, so the trousers have to be drawn after them.
        Picture shirt = Striped(kSnow, kRed, 0.18f);
        for (float x : {-0.42f, 0.42f}) shirt.Fill(Slab({0.4f, 1.2f}).At(x, 0.2f), kCoal);
        return Belted(shirt, kInk, kCoal);
    });
    book.AddPicture("outfits/Wizard", [] { return Strewn(kViolet, Polygon(StarOutline(0.075f)), kGold, 0.28f); });
    book.AddPicture("outfits/Royal", [] {
        return Belted(Buttoned(Cloth(0x3F7FE8).Fill(Slab({0.14f, 2}), kSnow), kGold), kCream, kRed);
    });
    book.AddPicture("outfits/Chef", [] { return Belted(Buttoned(Cloth(kSnow), kCoal), 0x5A6C94, kRed); });
    book.AddPicture("outfits/Bee", [] { return Striped(0xFFD21E, kCoal, 0.3f); });
}

void AddDyes(Book& book) {
    struct Dye {
        std::string name;
        Color fur, top, bottom;
    };
    // The lambdas below hold references to these dyes, so the list is static and outlives this
    // function.
    static const std::vector<Dye> dyes{
        {"Rose", kSnow, 0xFFB0CE, 0xFFB0CE},      {"Snow", 0xF4FFFF, kSnow, 0xDCEEFF},
        {"Sky", 0xE0F8FF, 0x5FC8FF, 0xB0EAFF},    {"Mint", 0xEAFFF4, 0x5FE0B0, 0xC0F8D8},
        {"Lemon", 0xFFFFE0, 0xFFD83A, 0xFFF4A0},  {"Lilac", 0xF2ECFF, 0xA878FF, 0xE0C0FF},
        {"Cocoa", 0xF0D8B8, 0x8A5230, 0xB87848},  {"Sunset", 0xFFF4E4, 0xFF5C8A, 0xFFC040},
        {"Mermaid", 0xEAFCFF, 0xC070FF, 0x20E8D0}};
    for (const Dye& dye : dyes) {
        // The fur is one flat colour, so 4 by 4 pixels are enough. The wool's fade covers the
        // picture's upper half, which Printable() in DyeableWool() lays over heights 1 to 2; below
        // that the wool has the bottom colour alone.
        book.AddPicture("outfits/" + dye.name + "_fur", [&dye] { return Picture(4, 4, dye.fur); });
        book.AddPicture("outfits/" + dye.name + "_wool",
                        [&dye] { return Picture(64, 64, dye.bottom).Fill(Band(0.6f, 1.2f), dye.top, dye.bottom); });
    }
}

const Recipes kGarments([](Book& book) {
    AddCloths(book);
    AddDyes(book);
    // The lambda keeps a reference to the species, so AllSpecies() must hand out a list that lives
    // as long as the book may call it. A woolly species gets the coat for dyeing in place of the
    // clothes and hats.
    for (const Species& species : AllSpecies())
        book.AddModel("outfits/" + species.name,
                      [&species] { return species.hair == Hair::Wool ? DyeableWool(species) : Garments(species); });
});

} // namespace
} // namespace chirpo::art::pets
