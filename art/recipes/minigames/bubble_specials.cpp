// The bubble shooter's special bubbles: each told apart by its shape as well as its colour, the big friends to rescue,
// the pieces of several cells, the moving cluster's square and rotating ball, and the specials' sounds.

#include "art/recipes/nature.h"

#include <array>

namespace chirpo::art {
namespace {

Figure Oval(Vec2 radii) {
    return {[radii](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); }};
}

Picture& Shine(Picture& picture, float alpha = 0.45f) {
    return picture.Fill(Oval({0.5f, 0.26f}).Turn(35).At(-0.28f, 0.45f), kWhite.WithAlpha(alpha), 0.08f);
}

/// A round body with a darker rim and a gradient, the base of most specials.
Picture Body(Color color) {
    Picture ball(128, 128);
    ball.Fill(Disc(0.98f), color.Darker(0.35f));
    return ball.Fill(Disc(0.9f), color.Lighter(0.25f), color.Darker(0.15f));
}

Figure Arrow(float length, float width) {
    return Polygon({{-length, -width},
                    {length - 2 * width, -width},
                    {length - 2 * width, -2.2f * width},
                    {length, 0},
                    {length - 2 * width, 2.2f * width},
                    {length - 2 * width, width},
                    {-length, width}});
}

/// The cage over a covered colour: a frosted shell with bars, so the colour shows through but cannot be matched.
Picture Cover() {
    Picture cover(128, 128);
    cover.Fill(Disc(0.98f), Color(0xE8F6FF).WithAlpha(0.35f));
    for (int i = -1; i <= 1; ++i) {
        cover.Fill(Slab({0.14f, 1.8f}, 0.07f).At(0.5f * float(i), 0).Within(Disc(0.96f)), Color(0x8A96A8));
        cover.Fill(Slab({1.8f, 0.14f}, 0.07f).At(0, 0.5f * float(i)).Within(Disc(0.96f)), Color(0x8A96A8));
    }
    cover.Fill(Arc(0.91f, 0, 360, 0.12f), Color(0x5A6474));
    return Shine(cover, 0.5f);
}

/// Paint splashes of four colours on white.
Picture Splash() {
    Picture ball = Body(0xFFFFFF);
    const std::array<Color, 4> paints = {Color(0xF0553F), Color(0x3E9BF0), Color(0xFFC94A), Color(0x3FB838)};
    const Vec2 spots[] = {{-0.32f, 0.3f}, {0.35f, 0.25f}, {-0.25f, -0.35f}, {0.3f, -0.3f}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = spots[i];
        ball.Fill(Disc(0.24f).At(at.x, at.y) + Disc(0.09f).At(at.x * 1.7f, at.y * 1.7f), paints[size_t(i)]);
    }
    return Shine(ball);
}

Picture Rainbow() {
    Picture ball(128, 128);
    ball.Fill(Disc(0.98f), Color(0x5A4FA0));
    const std::array<Color, 6> bands = {Color(0xF0553F), Color(0xFF8C1A), Color(0xFFC94A),
                                        Color(0x3FB838), Color(0x3E9BF0), Color(0xB78CFF)};
    for (int i = 0; i < 6; ++i) ball.Fill(Disc(0.9f - 0.13f * float(i)), bands[size_t(i)]);
    ball.Fill(Disc(0.14f), kWhite);
    for (int i = 0; i < 3; ++i) ball.Fill(Arc(0.3f + 0.18f * float(i), 100, 190, 0.05f), kWhite.WithAlpha(0.6f));
    return Shine(ball, 0.3f);
}

/// Four colours in quarters with two turning arrows: it takes the colour of the shot.
Picture Changer() {
    Picture ball(128, 128);
    ball.Fill(Disc(0.98f), kInk.WithAlpha(0.8f));
    const std::array<Color, 4> quarters = {Color(0xF0553F), Color(0xFFC94A), Color(0x3FB838), Color(0x3E9BF0)};
    for (int i = 0; i < 4; ++i) ball.Fill(Arc(0.45f, 90.f * float(i), 90.f * float(i + 1), 0.9f), quarters[size_t(i)]);
    ball.Fill(Arc(0.5f, 20, 160, 0.12f), kWhite).Fill(Arc(0.5f, 200, 340, 0.12f), kWhite);
    ball.Fill(Polygon({{-0.68f, 0.2f}, {-0.32f, 0.2f}, {-0.5f, -0.08f}}), kWhite);
    ball.Fill(Polygon({{0.68f, -0.2f}, {0.32f, -0.2f}, {0.5f, 0.08f}}), kWhite);
    return Shine(ball, 0.35f);
}

/// A red bomb that takes its six neighbours: a burst ring round a star.
Picture RangeBomb() {
    Picture ball(128, 128);
    ball.Fill(Polygon(StarOutline(0.98f, 10, 0.78f)), Color(0xFF8C1A));
    ball.Fill(Disc(0.74f), Color(0xF0553F).Lighter(0.2f), Color(0xB8302A));
    ball.Fill(Polygon(StarOutline(0.42f, 6, 0.5f)), kSun.Lighter(0.3f));
    return Shine(ball, 0.4f);
}

/// A row bomb: an arrow to each side through a dark band.
Picture RowBomb() {
    Picture ball = Body(0x7B5CFF);
    ball.Fill(Slab({1.8f, 0.42f}, 0.2f).Within(Disc(0.9f)), Color(0x3A2F80));
    ball.Fill(Arrow(0.8f, 0.09f), kSun.Lighter(0.2f));
    ball.Fill(Arrow(0.8f, 0.09f).Turn(180), kSun.Lighter(0.2f));
    return Shine(ball);
}

Picture Adder() {
    Picture ball = Body(0x3FB838);
    ball.Fill(Slab({0.26f, 1.1f}, 0.1f), kWhite).Fill(Slab({1.1f, 0.26f}, 0.1f), kWhite);
    for (int i = 0; i < 6; ++i) ball.Fill(Disc(0.08f).At(0, 0.78f).Turn(60.f * float(i) + 30), kWhite.WithAlpha(0.8f));
    return Shine(ball);
}

/// Ice: a square block, not a ball.
Picture Ice() {
    Picture ice(128, 128);
    ice.Fill(Slab({1.8f, 1.8f}, 0.3f), Color(0x7FC8F0));
    ice.Fill(Slab({1.6f, 1.6f}, 0.24f), Color(0xE0F6FF), Color(0x9ED8F0));
    ice.Fill(Polygon({{-0.6f, 0.7f}, {0.1f, 0.7f}, {-0.6f, 0}}), kWhite.WithAlpha(0.7f));
    return ice.Fill(Stroke({{0.2f, -0.2f}, {0.45f, -0.5f}}, 0.06f), kWhite.WithAlpha(0.8f));
}

/// Snow: a fluffy white lump with a flake; once hit it shows a crack.
Picture Snow(bool cracked) {
    Picture snow(128, 128);
    snow.Fill(Disc(0.4f).At(0, 0.56f).Around(7) + Disc(0.8f), Color(0xB6D4E8));
    snow.Fill(Disc(0.34f).At(0, 0.5f).Around(7) + Disc(0.72f), kWhite, Color(0xE4F0F8));
    for (int i = 0; i < 3; ++i) snow.Fill(Slab({0.08f, 0.8f}, 0.04f).Turn(60.f * float(i)), Color(0x7FC8F0));
    if (cracked)
        snow.Fill(Stroke({{-0.7f, 0.4f}, {-0.25f, 0.1f}, {-0.35f, -0.2f}, {0.1f, -0.45f}, {0.6f, -0.5f}}, 0.07f),
                  Color(0x4A6A8A));
    return snow;
}

/// A shot counter: green for more shots, grey for fewer; its number is a label on top.
Picture Counter(bool more) {
    Picture ball = Body(more ? Color(0x8BE06A) : Color(0xB0B8C4));
    ball.Fill(Arc(0.72f, 0, 360, 0.08f), kWhite.WithAlpha(0.7f));
    return Shine(ball, 0.35f);
}

/// A cold eruption: an icy crystal with the arrows of its line.
Picture Eruption(int code) {
    Picture ball = Body(0x5FB8F0);
    ball.Fill(Polygon(StarOutline(0.45f, 6, 0.45f)), kWhite.WithAlpha(0.9f));
    const Color arrow = Color(0x1E3A8A);
    const Figure one = Arrow(0.78f, 0.15f);
    switch (code) {
    case 41: ball.Fill(one.Turn(180), arrow); break;
    case 42: ball.Fill(one, arrow); break;
    case 43: ball.Fill(Arrow(0.4f, 0.15f).At(0.38f, 0) + Arrow(0.4f, 0.15f).At(0.38f, 0).Turn(180), arrow); break;
    case 44: ball.Fill(one.Turn(120), arrow); break;
    default: ball.Fill(one.Turn(60), arrow); break;
    }
    return Shine(ball, 0.35f);
}

/// The plain specials: a flower, a gem and an acorn, each its own shape.
Picture FlowerBall() {
    Picture ball = Body(0xFFB3D1);
    ball.Fill(Disc(0.22f).At(0, 0.36f).Around(5), kWhite);
    return Shine(ball.Fill(Disc(0.2f), kSun), 0.35f);
}

Picture Gem() {
    Picture gem(128, 128);
    gem.Fill(Polygon({{-0.9f, 0.3f}, {-0.5f, 0.8f}, {0.5f, 0.8f}, {0.9f, 0.3f}, {0, -0.95f}}), Color(0x1B8A7A));
    gem.Fill(Polygon({{-0.75f, 0.3f}, {-0.42f, 0.68f}, {0.42f, 0.68f}, {0.75f, 0.3f}, {0, -0.78f}}), Color(0x7FF0D8),
             Color(0x2EC4A4));
    return gem.Fill(Polygon({{-0.42f, 0.68f}, {0, 0.3f}, {0.42f, 0.68f}}), kWhite.WithAlpha(0.5f));
}

Picture Acorn() {
    Picture acorn(128, 128);
    acorn.Fill(Oval({0.7f, 0.78f}).At(0, -0.15f), Color(0xC98A4B), Color(0x8B5A2B));
    acorn.Fill(Oval({0.86f, 0.42f}).At(0, 0.42f), Color(0x6B4423));
    acorn.Fill(Slab({0.12f, 0.3f}, 0.05f).At(0.05f, 0.85f), Color(0x6B4423));
    return acorn.Fill(Oval({0.18f, 0.3f}).At(-0.35f, -0.15f), kWhite.WithAlpha(0.35f));
}

/// A brass gear of the scheme pieces.
Picture Gear() {
    Picture gear(128, 128);
    gear.Fill(Polygon(StarOutline(0.96f, 10, 0.8f)), Color(0xB8862E));
    gear.Fill(Disc(0.72f), Color(0xF5C860), Color(0xC8962E));
    gear.Fill(Disc(0.26f), Color(0x6B4423));
    return gear.Fill(Slab({1.2f, 0.14f}, 0.07f), Color(0x6B4423));
}

/// A windmill's blade, a sail of cloth on a pole, and its hub.
Picture Blade(Color cloth) {
    Picture blade(128, 128);
    blade.Fill(Slab({0.14f, 1.8f}, 0.07f), Color(0x8B5A2B));
    blade.Fill(Polygon({{0.08f, -0.8f}, {0.75f, -0.6f}, {0.75f, 0.8f}, {0.08f, 0.8f}}), cloth.Lighter(0.2f), cloth);
    for (int i = 0; i < 3; ++i) blade.Fill(Slab({0.66f, 0.05f}).At(0.42f, -0.4f + 0.4f * float(i)), cloth.Darker(0.3f));
    return blade;
}

Picture Hub() {
    Picture hub(128, 128);
    hub.Fill(Disc(0.9f), Color(0x8B5A2B)).Fill(Disc(0.74f), Color(0xE9B27A), Color(0xC98A4B));
    hub.Fill(Disc(0.2f).At(0, 0.45f).Around(4), Color(0x6B4423));
    return hub.Fill(Disc(0.24f), kSun);
}

/// The centre of a round board with physics: a stone star.
Picture CentreStar() {
    Picture star(128, 128);
    star.Fill(Disc(0.96f), Color(0x5A6474)).Fill(Disc(0.86f), Color(0xA8B4C4), Color(0x6A7484));
    return star.Fill(Polygon(StarOutline(0.62f)), kSun.Lighter(0.2f), kSun.Darker(0.1f));
}

/// A friend in a big bubble: a puppy for the three-cell friend, a panda for the seven-cell one.
Picture Friend(bool panda) {
    Picture pic(256, 256);
    pic.Fill(Disc(0.98f), Color(0x9ED8F0)).Fill(Disc(0.92f), Color(0xE6F7FF), Color(0xB6E4F7));
    const Color fur = panda ? Color(0xFFFFFF) : Color(0xE9B27A), patch = panda ? kInk : Color(0x8B5A2B);
    for (float side : {-1.f, 1.f})
        pic.Fill(panda ? Disc(0.17f).At(side * 0.42f, 0.4f)
                       : Oval({0.15f, 0.3f}).Turn(side * 20).At(side * 0.5f, 0.12f),
                 patch);
    pic.Fill(Disc(0.5f).At(0, -0.05f), fur, fur.Darker(0.1f));
    for (float side : {-1.f, 1.f}) {
        if (panda) pic.Fill(Oval({0.13f, 0.17f}).Turn(side * -30).At(side * 0.19f, 0.02f), patch);
        pic.Fill(Disc(0.07f).At(side * 0.18f, 0.02f), panda ? kWhite : kInk);
        pic.Fill(Disc(0.04f).At(side * 0.18f, 0.02f), kInk);
        pic.Fill(Disc(0.06f).At(side * 0.32f, -0.16f), kPink.WithAlpha(0.6f));
    }
    pic.Fill(Oval({0.09f, 0.06f}).At(0, -0.14f), kInk);
    pic.Fill(Arc(0.1f, 210, 330, 0.03f).At(0, -0.18f), kInk);
    return Shine(pic, 0.5f);
}

/// A bumper of two cells: a rubber bar between two pins, along x.
Picture Bumper(Color rubber) {
    Picture bar(256, 128);
    bar.Fill(Slab({3.3f, 0.8f}, 0.4f), rubber.Darker(0.3f));
    bar.Fill(Slab({3.1f, 0.6f}, 0.3f), rubber.Lighter(0.2f), rubber);
    for (float side : {-1.f, 1.f}) bar.Fill(Disc(0.34f).At(side * 1.3f, 0), kWhite, Color(0xC8D0DC));
    return bar.Fill(Slab({2.2f, 0.12f}, 0.06f).At(0, 0.18f), kWhite.WithAlpha(0.5f));
}

/// A laser's emitter: a lens in a metal ring, and the glowing beam between a pair.
Picture Emitter(bool receiver) {
    Picture ball(128, 128);
    ball.Fill(Disc(0.96f), Color(0x3A404C)).Fill(Disc(0.8f), Color(0x8A96A8), Color(0x505868));
    ball.Fill(Disc(0.42f), receiver ? Color(0x7FF0A0) : Color(0xFF6F6F), receiver ? Color(0x2EA050) : Color(0xB8302A));
    return ball.Fill(Disc(0.12f).At(-0.14f, 0.14f), kWhite.WithAlpha(0.8f));
}

Picture Beam() {
    Picture beam(256, 32);
    beam.Fill(Slab({16, 1.6f}, 0.8f), Color(0xFF6F6F).WithAlpha(0.45f), 0.3f);
    return beam.Fill(Slab({16, 0.5f}, 0.25f), kWhite.WithAlpha(0.9f));
}

/// The create-bomb piece: a crate of two halves with a fused cap above.
Picture CrateHalf(bool left) {
    Picture crate(128, 128);
    crate.Fill(Slab({1.8f, 1.6f}, 0.2f), Color(0x8B3A1E)).Fill(Slab({1.6f, 1.4f}, 0.14f), Color(0xF0553F), 0xB8302A);
    crate.Fill(Slab({1.6f, 0.18f}).At(0, 0.2f), kSun);
    return crate.Fill(Polygon(StarOutline(0.3f, 5)).At(left ? 0.3f : -0.3f, -0.3f), kSun.Lighter(0.3f));
}

Picture Fuse() {
    Picture cap(128, 128);
    cap.Fill(Disc(0.8f).At(0, -0.15f), Color(0x505868), Color(0x242830));
    cap.Fill(Stroke({{0, 0.5f}, {0.2f, 0.8f}, {0.45f, 0.75f}}, 0.09f), Color(0x8B5A2B));
    cap.Fill(Polygon(StarOutline(0.22f, 6)).At(0.5f, 0.75f), kSun);
    return cap.Fill(Oval({0.3f, 0.16f}).Turn(35).At(-0.28f, 0.15f), kWhite.WithAlpha(0.5f), 0.06f);
}

/// The arrow that a cold eruption throws along its line.
Picture ColdArrow() {
    Picture arrow(128, 64);
    arrow.Fill(Arrow(1.7f, 0.22f).Grown(0.08f), Color(0x1E3A8A).WithAlpha(0.6f), 0.05f);
    return arrow.Fill(Arrow(1.7f, 0.22f), kWhite, Color(0x9ED8F0));
}

/// The rotating ball of the moving cluster: a pinwheel.
Picture Pinwheel() {
    Picture ball = Body(0xFFFFFF);
    const std::array<Color, 4> vanes = {Color(0xF0553F), Color(0x3E9BF0), Color(0xFFC94A), Color(0x3FB838)};
    for (int i = 0; i < 4; ++i)
        ball.Fill(Polygon({{0, 0}, {0.78f, 0.1f}, {0.5f, 0.55f}}).Turn(90.f * float(i)), vanes[size_t(i)]);
    return Shine(ball.Fill(Disc(0.12f), kWhite), 0.35f);
}

/// A square of the moving cluster: a soft outlined cell.
Picture ClusterCell() {
    Picture cell(128, 128);
    return cell.Fill(Disc(0.95f).Outlined(0.05f), kWhite.WithAlpha(0.4f));
}

/// A cloud that drifts over a clouded colour.
Picture CloudPuff() {
    Picture cloud(192, 128);
    const Figure puffs = Disc(0.42f).At(-0.55f, -0.1f) + Disc(0.55f).At(0, 0.05f) + Disc(0.42f).At(0.6f, -0.1f) +
                         Slab({2.2f, 0.5f}, 0.25f).At(0, -0.3f);
    cloud.Fill(puffs.Grown(0.06f), Color(0xB6C4D4).WithAlpha(0.9f));
    return cloud.Fill(puffs, kWhite, Color(0xE8EEF4));
}

void AddSounds(Book& book) {
    book.AddSound("bubble/boom_vortext", [] { return Tone({.hz = {1400, 300}, .seconds = 0.35f}).Quieter(0.4f); });
    book.AddSound("bubble/boom_turncolor", [] { return Chimes("E6 G6 B6", 0.05f, 0.25f).Quieter(0.6f); });
    book.AddSound("bubble/boom_bubbleball", [] { return Chimes("C6 C6 G6", 0.05f, 0.2f).Quieter(0.6f); });
    book.AddSound("bubble/boom_ice", [] {
        return Hiss({.hz = {6000, 3000}, .seconds = 0.18f, .sharpness = 3}).Quieter(0.4f) +
               Tone({.hz = Hz("E7"), .seconds = 0.2f, .decay = 8}).Quieter(0.3f);
    });
    book.AddSound("bubble/boom_snow", [] { return Hiss({.hz = {1200, 500}, .seconds = 0.22f}).Quieter(0.5f); });
    book.AddSound("bubble/boom_zengjia", [] { return Chimes("C6 E6 G6", 0.07f, 0.3f); });
    book.AddSound("bubble/boom_jianshao", [] { return Chimes("G5 E5 C5", 0.07f, 0.3f).Quieter(0.7f); });
    book.AddSound("bubble/boom_covering", [] { return Tone({.hz = {700, 1200}, .seconds = 0.12f}).Quieter(0.4f); });
    book.AddSound("bubble/boom_splash", [] {
        return Hiss({.hz = {900, 300}, .seconds = 0.25f, .decay = 5}).Quieter(0.5f) + Chimes("C6 G6", 0.05f, 0.2f);
    });
    book.AddSound("bubble/boom_cold", [] {
        return Hiss({.hz = {7000, 2500}, .seconds = 0.45f, .sharpness = 2}).Quieter(0.45f) +
               Chimes("B6 E7", 0.08f, 0.3f).Quieter(0.5f);
    });
    book.AddSound("bubble/laser_off", [] { return Tone({.hz = {1800, 200}, .seconds = 0.3f}).Quieter(0.35f); });
    book.AddSound("bubble/bounce", [] { return Tone({.hz = {300, 700}, .seconds = 0.12f, .decay = 6}).Quieter(0.5f); });
    book.AddSound("bubble/cool", [] { return Chimes("E6 G6 C7", 0.06f, 0.3f).Quieter(0.6f); });
    book.AddSound("bubble/good", [] { return Chimes("G6 B6 D7 G7", 0.05f, 0.3f).Quieter(0.6f); });
    book.AddSound("bubble/cluster_fall", [] { return Tone({.hz = {600, 120}, .seconds = 0.6f}).Quieter(0.4f); });
}

} // namespace

const Recipes kBubbleSpecials([](Book& book) {
    book.AddPicture("bubble/cover", Cover);
    book.AddPicture("bubble/cloud", CloudPuff);
    book.AddPicture("bubble/ball_15", Pinwheel);
    book.AddPicture("bubble/ball_30", Splash);
    book.AddPicture("bubble/ball_31", FlowerBall);
    book.AddPicture("bubble/ball_32", Rainbow);
    book.AddPicture("bubble/ball_33", Changer);
    book.AddPicture("bubble/ball_34", RangeBomb);
    book.AddPicture("bubble/ball_35", RowBomb);
    book.AddPicture("bubble/ball_36", Adder);
    book.AddPicture("bubble/ball_37", Ice);
    book.AddPicture("bubble/ball_38", [] { return Snow(false); });
    book.AddPicture("bubble/ball_38_0", [] { return Snow(true); });
    book.AddPicture("bubble/ball_39", [] { return Counter(true); });
    book.AddPicture("bubble/ball_40", [] { return Counter(false); });
    for (int code = 41; code <= 45; ++code)
        book.AddPicture("bubble/ball_" + std::to_string(code), [code] { return Eruption(code); });
    book.AddPicture("bubble/ball_46", Gem);
    book.AddPicture("bubble/ball_47", Gear);
    book.AddPicture("bubble/ball_48", [] { return Blade(Color(0xFFF6E0)); });
    book.AddPicture("bubble/ball_49", Hub);
    book.AddPicture("bubble/ball_50", CentreStar);
    book.AddPicture("bubble/ball_52", Acorn);
    const std::array<Color, 5> sails = {Color(0xFF9EC4), Color(0x9ED8F0), Color(0xFFE08A), Color(0xB8F0A0),
                                        Color(0xD8C4FF)};
    for (int code = 201; code <= 205; ++code)
        book.AddPicture("bubble/ball_" + std::to_string(code),
                        [sails, code] { return Blade(sails[size_t(code - 201)]); });
    book.AddPicture("bubble/friend_three", [] { return Friend(false); });
    book.AddPicture("bubble/friend_seven", [] { return Friend(true); });
    book.AddPicture("bubble/bumper_left", [] { return Bumper(Color(0xFF6FB5)); });
    book.AddPicture("bubble/bumper_right", [] { return Bumper(Color(0x2EC4C4)); });
    for (int code = 91; code <= 96; ++code)
        book.AddPicture("bubble/ball_" + std::to_string(code), [code] { return Emitter(code % 2 == 0); });
    book.AddPicture("bubble/beam", Beam);
    book.AddPicture("bubble/ball_97", [] { return CrateHalf(true); });
    book.AddPicture("bubble/ball_98", Fuse);
    book.AddPicture("bubble/ball_99", [] { return CrateHalf(false); });
    book.AddPicture("bubble/cluster_cell", ClusterCell);
    book.AddPicture("bubble/cold_arrow", ColdArrow);
    AddSounds(book);
});

} // namespace chirpo::art
