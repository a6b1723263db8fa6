/*
 * Builds a mesh for a capital letter and picks a colour for it. LetterMesh raises the character to
 * upper case, takes its strokes from PenStrokes and joins them in the plane z = 0: straight lines
 * as rods, bows as sweeps, with one pen radius throughout. LetterColor works apart from this and
 * is applied to nothing here, so the caller has to paint the mesh. Neither keeps state, so they
 * can be called in any order.
 */
#include "art/recipes/english/letters.h"

#include "art/recipes/minigames/digits.h"

namespace chirpo::art {
namespace {

/// Straight strokes as corner points; the bows of round letters as they come.
struct Strokes {
    std::vector<Outline> lines, bows;
};

// Strokes follow the middle of the pen between y = -0.5 and 0.5, so the pen's radius comes on top
// of that height; only the tail of Q goes lower, to -0.56. Bow angles are degrees from +x, growing
// towards +y. A small letter would fall through to the default.
Strokes PenStrokes(char letter) {
    switch (letter) {
    case 'A': return {{{{-0.3f, -0.5f}, {0, 0.5f}, {0.3f, -0.5f}}, {{-0.17f, -0.12f}, {0.17f, -0.12f}}}};
    // The lines end where the bows begin: the upper bow, centred at 0.26 with radius 0.24, runs
    // from 0.5 down to 0.02, and the lower one from there to -0.5. Move one and its neighbours
    // must follow.
    case 'B':
        return {{{{-0.25f, -0.5f}, {-0.25f, 0.5f}, {0.04f, 0.5f}},
                 {{0.04f, 0.02f}, {-0.25f, 0.02f}},
                 {{0.06f, -0.5f}, {-0.25f, -0.5f}}},
                {Bow({0.04f, 0.26f}, {0.22f, 0.24f}, 90, -90), Bow({0.06f, -0.24f}, {0.25f, 0.26f}, 90, -90)}};
    case 'C': return {{}, {Bow({0.03f, 0}, {0.31f, 0.5f}, 50, 310)}};
    case 'D':
        return {{{{-0.05f, -0.5f}, {-0.27f, -0.5f}, {-0.27f, 0.5f}, {-0.05f, 0.5f}}},
                {Bow({-0.05f, 0}, {0.33f, 0.5f}, 90, -90)}};
    case 'E': return {{{{0.25f, 0.5f}, {-0.25f, 0.5f}, {-0.25f, -0.5f}, {0.25f, -0.5f}}, {{-0.25f, 0}, {0.15f, 0}}}};
    case 'F': return {{{{0.25f, 0.5f}, {-0.25f, 0.5f}, {-0.25f, -0.5f}}, {{-0.25f, 0}, {0.15f, 0}}}};
    // The bow stops at 358 degrees, just below the middle, to meet the bar at y = -0.02.
    case 'G': return {{{{0.33f, -0.02f}, {0.07f, -0.02f}}}, {Bow({0.02f, 0}, {0.31f, 0.5f}, 48, 358)}};
    case 'H': return {{{{-0.27f, 0.5f}, {-0.27f, -0.5f}}, {{0.27f, 0.5f}, {0.27f, -0.5f}}, {{-0.27f, 0}, {0.27f, 0}}}};
    case 'I': return {{{{0, 0.5f}, {0, -0.5f}}, {{-0.16f, 0.5f}, {0.16f, 0.5f}}, {{-0.16f, -0.5f}, {0.16f, -0.5f}}}};
    case 'J': return {{{{0.2f, 0.5f}, {0.2f, -0.2f}}}, {Bow({-0.04f, -0.2f}, {0.24f, 0.3f}, 0, -180)}};
    case 'K':
        return {{{{-0.25f, 0.5f}, {-0.25f, -0.5f}}, {{0.25f, 0.5f}, {-0.22f, 0}}, {{-0.1f, 0.12f}, {0.27f, -0.5f}}}};
    case 'L': return {{{{-0.22f, 0.5f}, {-0.22f, -0.5f}, {0.24f, -0.5f}}}};
    case 'M': return {{{{-0.33f, -0.5f}, {-0.28f, 0.5f}, {0, -0.12f}, {0.28f, 0.5f}, {0.33f, -0.5f}}}};
    case 'N': return {{{{-0.27f, -0.5f}, {-0.27f, 0.5f}, {0.27f, -0.5f}, {0.27f, 0.5f}}}};
    case 'O': return {{}, {Bow({0, 0}, {0.32f, 0.5f}, 0, 360)}};
    case 'P':
        return {{{{-0.25f, -0.5f}, {-0.25f, 0.5f}, {0.02f, 0.5f}}, {{0.02f, -0.02f}, {-0.25f, -0.02f}}},
                {Bow({0.02f, 0.24f}, {0.24f, 0.26f}, 90, -90)}};
    case 'Q': return {{{{0.08f, -0.24f}, {0.36f, -0.56f}}}, {Bow({0, 0}, {0.32f, 0.5f}, 0, 360)}};
    case 'R':
        return {{{{-0.25f, -0.5f}, {-0.25f, 0.5f}, {0.02f, 0.5f}},
                 {{0.02f, -0.02f}, {-0.25f, -0.02f}},
                 {{0, -0.02f}, {0.28f, -0.5f}}},
                {Bow({0.02f, 0.24f}, {0.24f, 0.26f}, 90, -90)}};
    // Both bows pass through the origin, where the upper one ends and the lower one starts.
    case 'S': return {{}, {Bow({0, 0.25f}, {0.25f, 0.25f}, 35, 270), Bow({0, -0.25f}, {0.27f, 0.25f}, 90, -145)}};
    case 'T': return {{{{-0.3f, 0.5f}, {0.3f, 0.5f}}, {{0, 0.5f}, {0, -0.5f}}}};
    case 'U':
        return {{{{-0.27f, 0.5f}, {-0.27f, -0.15f}}, {{0.27f, -0.15f}, {0.27f, 0.5f}}},
                {Bow({0, -0.15f}, {0.27f, 0.35f}, 180, 360)}};
    case 'V': return {{{{-0.3f, 0.5f}, {0, -0.5f}, {0.3f, 0.5f}}}};
    case 'W': return {{{{-0.37f, 0.5f}, {-0.19f, -0.5f}, {0, 0.2f}, {0.19f, -0.5f}, {0.37f, 0.5f}}}};
    case 'X': return {{{{-0.27f, 0.5f}, {0.27f, -0.5f}}, {{0.27f, 0.5f}, {-0.27f, -0.5f}}}};
    case 'Y': return {{{{-0.28f, 0.5f}, {0, 0}}, {{0.28f, 0.5f}, {0, 0}, {0, -0.5f}}}};
    // Z has no case of its own, so digits, spaces and other characters come out as a Z too.
    default: return {{{{-0.26f, 0.5f}, {0.26f, 0.5f}, {-0.26f, -0.5f}, {0.27f, -0.5f}}}};
    }
}

} // namespace

Mesh LetterMesh(char letter, float radius) {
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
    const Strokes strokes = PenStrokes(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    Mesh mesh;
    // Each straight piece is a rod of its own, so that its corners are round.
    for (const Outline& line : strokes.lines)
        for (size_t i = 1; i < line.size(); ++i) mesh += Rod({line[i - 1], 0}, {line[i], 0}, radius);
    for (const Outline& bow : strokes.bows) {
        std::vector<Vec3> path;
        for (Vec2 point : bow) path.emplace_back(point, 0);
        mesh += Sweep(path, radius, radius);
    }
    return mesh;
}

Color LetterColor(char letter) {
    constexpr std::array<Color, 7> kColors{0xFF7A66, 0xFFB238, 0x7CC84B, 0x3FC3A0, 0x5FB4F5, 0xB78CFF, 0xFF8CC6};
    // The seven colours repeat: A is 0 and H is 7, which wraps to A's colour. Characters before
    // 'A' would give a negative index, so they are held at 0.
    const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    return kColors[static_cast<size_t>(std::max(index, 0)) % kColors.size()];
}

} // namespace chirpo::art
