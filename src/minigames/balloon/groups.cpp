#include "minigames/balloon/groups.h"

#include <algorithm>
#include <array>
#include <functional>

namespace chirpo::Floatwise {
namespace {

using Pieces = std::vector<Piece>;
/// One figure of obstacles, about ten units tall from `y`, mirrored when `side` is -1, harder as `step` grows.
using Figure = std::function<void(Pieces&, float y, float side, int step)>;

Piece Block(Vec2 at, Vec2 size, float turn = 0) {
    return {.kind = PieceKind::Block, .at = at, .size = size, .turn = turn};
}
Piece Ball(Vec2 at, float across) { return {.kind = PieceKind::Ball, .at = at, .size = {across, across}}; }
Piece RubyAt(Vec2 at) { return {.kind = PieceKind::Ruby, .at = at, .size = {0.6f, 0.6f}}; }

/// A row across with one gap.
void Gate(Pieces& out, float y, float side, int step) {
    const int gap = step % 3;
    for (int i = 0; i < 3; ++i)
        if (i != gap) out.push_back(Block({side * (static_cast<float>(i) - 1) * 2.2f, y + 2}, {1.7f, 0.9f}));
    out.push_back(RubyAt({side * (static_cast<float>(gap) - 1) * 2.2f, y + 3.6f}));
    if (step > 4) out.push_back(Block({side * 1.2f, y + 7}, {1.2f, 1.2f}, 45));
}

/// Blocks stacked loose in the air, as a tower that tumbles when touched.
void Tower(Pieces& out, float y, float side, int step) {
    const float x = side * (step % 2 ? 0.4f : 1.3f);
    const int height = 2 + std::min(step / 4, 2);
    for (int i = 0; i < height; ++i) {
        Piece block = Block({x, y + 1.5f + 1.05f * static_cast<float>(i)}, {1.4f, 1});
        block.floaty = true;
        out.push_back(block);
    }
    out.push_back(RubyAt({-side * 2.4f, y + 4}));
}

/// Balls that drop one after the other as they come down.
void Rain(Pieces& out, float y, float side, int step) {
    const int count = 3 + std::min(step / 5, 2);
    for (int i = 0; i < count; ++i) {
        const float share = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        out.push_back({.kind = PieceKind::Dropper,
                       .at = {side * (-2.4f + 4.8f * share), y + 2 + 1.6f * static_cast<float>(i)},
                       .size = {0.9f, 0.9f},
                       .dropBelow = 9.5f - 0.5f * static_cast<float>(i)});
    }
    out.push_back(RubyAt({side * 0.2f, y + 8.5f}));
}

/// A bar that spins once it is in view.
void Spinner(Pieces& out, float y, float side, int step) {
    out.push_back({.kind = PieceKind::Spinner,
                   .at = {side * (step % 2 ? 1.7f : -1.6f), y + 4},
                   .size = {1.8f + 0.1f * static_cast<float>(step % 3), 0.42f},
                   .dropBelow = 11,
                   .spin = side * (60 + 6.f * static_cast<float>(step % 5))});
    out.push_back(RubyAt({-side * 2.6f, y + 1.5f}));
    out.push_back(RubyAt({side * 2.6f, y + 7}));
}

/// Blocks that are thrown in from the right as they come low, and spin.
void Sweep(Pieces& out, float y, float side, int step) {
    for (int i = 0; i < 2; ++i)
        out.push_back({.kind = PieceKind::Dropper,
                       .at = {side * 2.7f, y + 2 + 4.5f * static_cast<float>(i)},
                       .size = {1.1f, 1.1f},
                       .dropBelow = 8.5f,
                       .leftForce = side * (120 + 10.f * static_cast<float>(step % 4)),
                       .upForce = 160,
                       .torque = side * 40});
    out.push_back(RubyAt({-side * 1.8f, y + 6}));
}

/// A heap of loose balls.
void Heap(Pieces& out, float y, float side, int step) {
    const float x = side * (step % 3 == 0 ? 0 : 0.9f);
    int made = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= 2 - row; ++i) {
            Piece ball = Ball({x + (static_cast<float>(i) - (2.f - static_cast<float>(row)) / 2) * 0.95f,
                               y + 2 + 0.85f * static_cast<float>(row)},
                              0.9f);
            ball.floaty = made++ % 2 == 0;
            out.push_back(ball);
        }
    out.push_back(RubyAt({-side * 2.5f, y + 5.5f}));
}

/// Two that will not be pushed: they keep coming until their moment to drop.
void Stubborn(Pieces& out, float y, float side, int step) {
    for (const float x : {-1.6f, 1.6f})
        out.push_back({.kind = PieceKind::Stubborn,
                       .at = {side * x, y + 3 + (x > 0 ? 0.f : 2.f)},
                       .size = {1.2f, 1.2f},
                       .dropBelow = 7 + 0.2f * static_cast<float>(step % 5)});
    out.push_back(Ball({side * 0.2f, y + 8}, 1.1f));
    out.push_back(RubyAt({0, y + 4.5f}));
}

/// Blocks that let go a second or two after they come into view.
void Clock(Pieces& out, float y, float side, int step) {
    for (int i = 0; i < 3; ++i)
        out.push_back({.kind = PieceKind::Timer,
                       .at = {side * (-2.f + 2 * static_cast<float>(i)), y + 2 + 2.5f * static_cast<float>(i)},
                       .size = {1, 1},
                       .turn = 15.f * static_cast<float>(i),
                       .dropBelow = 12.5f,
                       .seconds = 1.2f + 0.3f * static_cast<float>((i + step) % 3)});
    out.push_back(RubyAt({side * 1, y + 8}));
}

/// A thrower beyond the left edge at the group's foot, and a ruby on its line.
void Thrower(Pieces& out, float, float, int) {
    out.push_back({.kind = PieceKind::Launcher, .at = {0, 0}, .size = {0.6f, 0.6f}});
}

const std::array<Figure, 8> kFigures{Gate, Tower, Rain, Spinner, Sweep, Heap, Stubborn, Clock};

/// Every group of the game: two figures, one low and one high, the second mirrored on odd groups. A few throw balls.
std::vector<GroupSpec> MakeGroups() {
    std::vector<GroupSpec> groups;
    for (int n = 1; n <= kGroupCount; ++n) {
        GroupSpec group{.name = "word " + std::to_string(n)};
        const int step = (n - 1) / 2;
        const float side = n % 2 ? 1.f : -1.f;
        kFigures[(n - 1) % kFigures.size()](group.pieces, 1, side, step);
        kFigures[(n * 3 + 2) % kFigures.size()](group.pieces, 12.5f, -side, step + 1);
        if (n % 9 == 5) Thrower(group.pieces, 0, side, step);
        groups.push_back(std::move(group));
    }
    // As a resource folder lists them: by name, so "word 10" comes before "word 2".
    std::sort(groups.begin(), groups.end(), [](const GroupSpec& a, const GroupSpec& b) { return a.name < b.name; });
    return groups;
}

} // namespace

const std::vector<GroupSpec>& GroupObstacles() {
    static const std::vector<GroupSpec> groups = MakeGroups();
    return groups;
}

} // namespace chirpo::Floatwise
