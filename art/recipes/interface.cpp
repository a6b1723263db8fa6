// The kit's icons, particles, sounds and fonts.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

Figure Arrow() {
    return Stroke({{-0.05f, 0.58f}, {-0.62f, 0}, {-0.05f, -0.58f}}, 0.34f) + Stroke({{-0.55f, 0}, {0.66f, 0}}, 0.34f);
}
Figure Plus() { return Stroke({{-0.66f, 0}, {0.66f, 0}}, 0.36f).Around(4); }
Figure Play(float size) {
    return Polygon({Vec2(-0.55f, 0.8f) * size, Vec2(0.85f, 0) * size, Vec2(-0.55f, -0.8f) * size}).Grown(0.2f * size);
}
Figure Star() { return Polygon(StarOutline(0.78f, 5, 0.5f)).Grown(0.14f).At(0, -0.06f); }

Figure Speaker() {
    return Polygon({{-0.8f, 0.2f}, {-0.5f, 0.2f}, {-0.1f, 0.56f}, {-0.1f, -0.56f}, {-0.5f, -0.2f}, {-0.8f, -0.2f}})
        .Grown(0.1f);
}

/// A steering arrow that curves over the top and points down to the side it turns to: -1 left, 1 right.
Figure SteerArrow(float side) {
    const Vec2 end(side * 0.58f, -0.1f), along = Normalized(Vec2(side * 0.5f, -0.9f)), across(-along.y, along.x);
    const Figure head = Polygon({end + across * 0.36f, end + along * 0.46f, end - across * 0.36f}).Grown(0.06f);
    return Arc(0.58f, 25, 155, 0.28f).At(0, -0.28f) + head;
}

/// A pedal on its arm, ridged for a shoe and wider at the top: tall and narrow to drive, wide and low to stop.
Figure Pedal(Vec2 size, int ridges) {
    const float top = 0.2f + size.y / 2, bottom = 0.2f - size.y / 2;
    Figure pedal = Polygon({{-size.x / 2, top}, {size.x / 2, top}, {size.x * 0.4f, bottom}, {-size.x * 0.4f, bottom}})
                       .Grown(0.12f);
    for (int i = 0; i < ridges; ++i) {
        const float y = bottom + size.y * (static_cast<float>(i) + 0.5f) / static_cast<float>(ridges);
        pedal = pedal - Slab({size.x * 0.8f, 0.09f}, 0.045f).At(0, y);
    }
    return pedal + Stroke({{0, bottom - 0.08f}, {0.12f, -0.78f}}, 0.2f) + Slab({0.8f, 0.16f}, 0.08f).At(0.12f, -0.84f);
}

/// Points at something, such as the level to win first: a dot at its tail, unlike the way back's arrow.
Figure Pointer(float side) {
    return Polygon({{side * 0.78f, 0}, {side * 0.14f, -0.56f * side}, {side * 0.14f, 0.56f * side}}).Grown(0.06f) +
           Stroke({{side * 0.3f, 0}, {side * -0.5f, 0}}, 0.3f) + Disc(0.24f).At(side * -0.58f, 0);
}

std::map<std::string, Figure> WhiteIcons() {
    return {
        {"back", Arrow()},
        // Another one of the same kind, or the next step: a chevron, apart from the way back's arrow.
        {"next", Stroke({{-0.24f, 0.62f}, {0.34f, 0}, {-0.24f, -0.62f}}, 0.38f)},
        {"previous", Stroke({{0.24f, 0.62f}, {-0.34f, 0}, {0.24f, -0.62f}}, 0.38f)},
        {"send", Polygon({{-0.72f, 0.08f}, {0.74f, 0.62f}, {0.2f, -0.7f}, {0.02f, -0.14f}}).Grown(0.06f) -
                     Stroke({{0.74f, 0.62f}, {0.02f, -0.14f}}, 0.1f)},
        {"plus", Plus()},
        {"close", Plus().Turn(45)},
        {"yes", Stroke({{-0.64f, 0}, {-0.2f, -0.48f}, {0.66f, 0.5f}}, 0.38f)},
        {"play", Play(0.8f).At(0.04f, 0)},
        {"pause", Slab({0.42f, 1.4f}, 0.16f).At(0.36f, 0).Around(2)},
        {"again", Arc(0.6f, 75, 350, 0.3f) + Play(0.4f).Turn(-20).At(0.26f, 0.54f)},
        {"home", Polygon({{-0.78f, 0.08f}, {0, 0.76f}, {0.78f, 0.08f}}).Grown(0.1f) +
                     Slab({1.2f, 0.95f}, 0.14f).At(0, -0.3f) - Slab({0.38f, 0.9f}, 0.18f).At(0, -0.6f)},
        {"settings", Disc(0.66f) + Slab({0.36f, 0.5f}, 0.1f).At(0, 0.64f).Around(8) - Disc(0.29f)},
        {"sound_on", Speaker() + Arc(0.42f, -40, 40, 0.17f) + Arc(0.78f, -45, 45, 0.17f)},
        {"sound_off", Speaker() + Stroke({{-0.3f, 0}, {0.3f, 0}}, 0.19f).Around(4).Turn(45).At(0.55f, 0)},
        {"Record_1", Slab({1.25f, 1.1f}, 0.26f).At(-0.26f, 0) +
                         Polygon({{0.4f, 0}, {0.82f, 0.34f}, {0.82f, -0.34f}}).Grown(0.08f) -
                         Disc(0.22f).At(-0.26f, 0)},
        {"Record_2", Slab({1.2f, 1.2f}, 0.24f)},
        {"bin", Polygon({{-0.44f, 0.2f}, {0.44f, 0.2f}, {0.34f, -0.7f}, {-0.34f, -0.7f}}).Grown(0.1f) +
                    Stroke({{-0.6f, 0.54f}, {0.6f, 0.54f}}, 0.22f) + Slab({0.44f, 0.3f}, 0.1f).At(0, 0.7f)},
        {"share", Stroke({{0.48f, 0.54f}, {-0.5f, 0}, {0.48f, -0.54f}}, 0.16f) + Disc(0.3f).At(0.48f, 0.54f) +
                      Disc(0.3f).At(-0.5f, 0) + Disc(0.3f).At(0.48f, -0.54f)},
        {"video", Slab({1.8f, 1.35f}, 0.32f) - Play(0.42f)},
        {"no_video", Slab({1.8f, 1.35f}, 0.32f) - Play(0.42f) - Stroke({{-0.95f, -0.95f}, {0.95f, 0.95f}}, 0.36f) +
                         Stroke({{-0.8f, -0.8f}, {0.8f, 0.8f}}, 0.16f)},
        {"pointer_left", Pointer(-1)},
        {"pointer_right", Pointer(1)},
        {"steer_left", SteerArrow(-1)},
        {"steer_right", SteerArrow(1)},
        {"steer", Disc(0.74f).Outlined(0.2f) + Disc(0.22f) + Slab({1.3f, 0.2f}, 0.08f) +
                      Slab({0.2f, 0.7f}, 0.08f).At(0, -0.38f)},
        {"pedal_go", Pedal({0.62f, 1.1f}, 4)},
        {"pedal_stop", Pedal({1.2f, 0.62f}, 3)},
        {"lock", Slab({1.3f, 1}, 0.2f).At(0, -0.3f) + Slab({0.76f, 1.2f}, 0.38f).Outlined(0.22f).At(0, 0.16f) -
                     Disc(0.17f).At(0, -0.24f)},
    };
}

Picture Coin() {
    const Figure toes = Disc(0.12f).At(-0.35f, 0.08f) + Disc(0.13f).At(-0.14f, 0.31f) + Disc(0.13f).At(0.14f, 0.31f) +
                        Disc(0.12f).At(0.35f, 0.08f);
    const Figure paw = toes + Polygon({{-0.16f, -0.26f}, {0, -0.08f}, {0.16f, -0.26f}}).Grown(0.14f);
    Picture coin(128, 128);
    coin.Fill(Disc(0.95f), 0xD98A12)
        .Fill(Disc(0.91f).At(0, 0.04f), 0xFFE97A, 0xFFB524)
        .Fill(Disc(0.7f).At(0, 0.03f), 0xF5A81C, 0xFFCB3D);
    return coin.Fill(paw, 0xD98A12).Fill(paw.At(0, 0.04f), 0xFFF3B0);
}

Mesh BeachBall() {
    Mesh ball;
    for (int i = 0; i < 6; ++i)
        ball += Sheet(4, 16, [i](float u, float v) {
                    return FromEuler({90 - 180 * v, -60 * (i + u), 0}) * kForward;
                }).Paint(i % 2 ? kWhite : kBrights[i]);
    return ball.Glossy();
}

void AddSounds(Book& book) {
    book.AddSound("ui/tap", [] { return Tone({.hz = {480, 820}, .seconds = 0.08f}).Quieter(0.7f); });
    book.AddSound("ui/tick", [] { return Chime(Hz("A5"), 0.09f).Quieter(0.6f); });
    book.AddSound("ui/pop", [] {
        return Tone({.hz = {260, 900, 1100}, .seconds = 0.11f}) + Hiss({.seconds = 0.03f}).Gain(0.2f);
    });
    book.AddSound("ui/open", [] { return Chimes("G4 D5", 0.06f, 0.25f).Quieter(0.7f); });
    book.AddSound("ui/coin", [] { return Chimes("A5 E6", 0.06f, 0.35f); });
    book.AddSound("ui/right", [] { return Chimes("C5 E5 G5 C6", 0.07f).Echo(); });
    book.AddSound("ui/wrong", [] {
        return Tone({.wave = Wave::Triangle, .hz = {300, 280, 200}, .seconds = 0.3f, .decay = 2, .vibrato = 0.03f});
    });
    book.AddSound("ui/win", [] {
        return (Chimes("G4 C5 E5 G5 E5 G5", 0.11f) + Chimes("C5 E5 G5 C6", 0.015f, 1.2f).At(0.7f)).Echo();
    });
    book.AddSound("ui/lose", [] { return Chimes("G5 E5 C5 D5", 0.2f, 0.7f).Echo().Quieter(0.8f); });
    book.AddSound("ui/sparkle", [] { return Chimes("C6 E6 G6 A6 C7 E7", 0.04f, 0.3f).Echo().Quieter(0.6f); });
    book.AddSound("ui/whoosh", [] {
        return Hiss({.hz = {400, 1800, 700}, .seconds = 0.3f, .attack = 0.12f, .decay = 2, .sharpness = 2})
            .Quieter(0.6f);
    });
}

const Recipes kInterface([](Book& book) {
    for (const auto& [name, figure] : WhiteIcons())
        book.AddPicture("icons/" + name, [shape = figure] {
            return Picture(128, 128).Fill(shape.At(0, -0.06f), kBlack.WithAlpha(0.16f), 0.04f).Fill(shape, kWhite);
        });
    book.AddPicture("icons/coin", Coin);
    book.AddPicture("icons/star", [] {
        return Picture(128, 128).Fill(Star(), 0xE8981A).Fill(Star().Grown(-0.07f).At(0, 0.02f), 0xFFF08A, 0xFFBE2E);
    });
    book.AddPicture("icons/ball", [] { return Photo(BeachBall(), {.pitch = 60}); });
    book.AddPicture("fx/dot", [] { return Picture(64, 64).Fill(Disc(0.7f), kWhite, 0.28f); });
    book.AddPicture("fx/star", [] { return Picture(64, 64).Fill(Star(), kWhite); });
    book.AddPicture("fx/heart", [] { return Picture(64, 64).Fill(Polygon(HeartOutline(0.9f)), kWhite); });
    AddSounds(book);

    const std::string fonts = "/usr/share/fonts/truetype/";
    book.AddCopy("fonts/round.ttf", fonts + "quicksand/Quicksand-Bold.ttf");
    book.AddCopy("fonts/teaching.ttf", fonts + "andika/Andika-Bold.ttf");
    book.AddCopy("fonts/cjk.ttc", fonts + "wqy/wqy-microhei.ttc");
    book.AddCopy("fonts/emoji.ttf", fonts + "noto/NotoColorEmoji.ttf");
});

} // namespace
} // namespace chirpo::art
