/*
 * Turns a whole number into pen strokes and then into either a flat figure or a tube mesh. The
 * number is split into decimal characters, each character is looked up as a few polylines about
 * its own centre, and those are shifted sideways into place. Both public builders read the same
 * shifted strokes, so a change to a digit's shape alters the picture and the model together.
 */
#include "art/recipes/minigames/digits.h"

namespace chirpo::art {

Outline Bow(Vec2 centre, Vec2 radii, float from, float to) {
    Outline points;
    // Both ends are included, so there are 19 points, and a bow from 0 to 360 closes on its own
    // start. When `from` is larger than `to` the points run clockwise.
    for (int i = 0; i <= 18; ++i) {
        const float angle = Radians(Lerp(from, to, static_cast<float>(i) / 18));
        points.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

namespace {

std::vector<Outline> PenStrokes(char digit) {
    switch (digit) {
    case '0': return {Bow({0, 0}, {0.27f, 0.5f}, 0, 360)};
    case '1': return {{{-0.2f, 0.32f}, {0.08f, 0.5f}}, {{0.08f, 0.5f}, {0.08f, -0.5f}}};
    case '2':
        // The bow stops at -35 degrees, which is (0.26 * 0.819, 0.24 - 0.26 * 0.574) = (0.213,
        // 0.091), where the diagonal takes over.
        return {Bow({0, 0.24f}, Vec2(0.26f), 160, -35),
                {{0.213f, 0.09f}, {-0.26f, -0.5f}},
                {{-0.26f, -0.5f}, {0.28f, -0.5f}}};
    // Both bows pass through (-0.01, 0.04), the waist of the digit.
    case '3': return {Bow({-0.01f, 0.27f}, {0.24f, 0.23f}, 150, -90), Bow({-0.01f, -0.23f}, {0.28f, 0.27f}, 90, -150)};
    case '4':
        return {{{0.16f, -0.5f}, {0.16f, 0.5f}}, {{0.16f, 0.5f}, {-0.3f, -0.22f}}, {{-0.3f, -0.22f}, {0.3f, -0.22f}}};
    case '5':
        return {{{0.23f, 0.5f}, {-0.18f, 0.5f}},
                {{-0.18f, 0.5f}, {-0.21f, 0.05f}},
                Bow({-0.03f, -0.19f}, {0.3f, 0.31f}, 128, -140)};
    case '6': return {Bow({0, -0.21f}, {0.27f, 0.29f}, 0, 360), Bow({0.17f, -0.18f}, {0.44f, 0.68f}, 92, 180)};
    case '7': return {{{-0.27f, 0.5f}, {0.27f, 0.5f}}, {{0.27f, 0.5f}, {-0.1f, -0.5f}}};
    case '8': return {Bow({0, 0.275f}, Vec2(0.225f), 0, 360), Bow({0, -0.225f}, Vec2(0.275f), 0, 360)};
    // The nine is the six given half a turn: centres are negated and 92..180 becomes 272..360.
    default: return {Bow({0, 0.21f}, {0.27f, 0.29f}, 0, 360), Bow({-0.17f, 0.18f}, {0.44f, 0.68f}, 272, 360)};
    }
}

std::vector<Outline> Written(int number) {
    const std::string digits = std::to_string(number);
    std::vector<Outline> strokes;
    // Two digits start at -0.42 and end at 0.42; one digit stays at 0.
    float x = -kDigitPitch * static_cast<float>(digits.size() - 1) / 2;
    for (char digit : digits) {
        for (Outline stroke : PenStrokes(digit)) {
            for (Vec2& point : stroke) point.x += x;
            strokes.push_back(stroke);
        }
        x += kDigitPitch;
    }
    return strokes;
}

} // namespace

Figure NumberFigure(int number, float lineWidth) {
    // A figure that is 1e9 away from every point stands for nothing drawn yet, ready for strokes
    // to be joined to it.
    Figure figure{[](Vec2) { return 1e9f; }};
    for (const Outline& stroke : Written(number)) figure = figure + Stroke(stroke, lineWidth);
    return figure;
}

Mesh NumberMesh(int number, float radius) {
    Mesh mesh;
    for (const Outline& stroke : Written(number)) {
        std::vector<Vec3> path;
        for (Vec2 point : stroke) path.emplace_back(point, 0);
        mesh += Sweep(path, radius, radius);
    }
    return mesh;
}

} // namespace chirpo::art
