#pragma once

#include "engine/math/math.h"

#include <string>
#include <vector>

/// The balloon rise's obstacle groups, as data: the scene turns each into a template of the folder "GroupObstacles".
/// A group stands on the foot of its level, x across the play area's centre, y up from 0 to at most `kGroupHeight`.
namespace chirpo::Floatwise {

constexpr int kGroupCount = 38;
/// A level's two sky items, in world units.
constexpr float kGroupHeight = 25;
/// How far across a piece may stand at the start, so that it begins inside the play area.
constexpr float kGroupHalfWidth = 3.3f;

enum class PieceKind {
    /// Scrolls, and falls once knocked.
    Block,
    Ball,
    /// A long bar that spins in place once it is low enough.
    Spinner,
    /// Drops once it is low enough; some are thrown sideways or spun.
    Dropper,
    /// Drops a while after it came into view.
    Timer,
    /// Keeps scrolling when knocked, until its own moment comes to drop.
    Stubborn,
    /// The group throws a ball to the right every second from beyond the left edge.
    Launcher,
    Ruby,
};

struct Piece {
    PieceKind kind = PieceKind::Block;
    Vec2 at;
    /// Across and up; a ball's diameter in x.
    Vec2 size{1, 1};
    float turn = 0;
    /// Scrolls as a body of its own that only gravity leaves alone: knocked, it falls gently.
    bool floaty = false;
    /// Droppers, timers and the stubborn: how low it must be, in world units of height, and the seconds after.
    float dropBelow = 8, seconds = 0;
    /// Sideways (positive to the left), upward, and spin.
    float leftForce = 0, upForce = 0, torque = 0;
    /// Spinners: degrees a second, anticlockwise.
    float spin = 0;
};

struct GroupSpec {
    /// "word N", as the resource folder names it.
    std::string name;
    std::vector<Piece> pieces;
};

/// The folder of obstacle groups, in the order it lists them, by name: "word 1", "word 10", "word 11", ...
const std::vector<GroupSpec>& GroupObstacles();

} // namespace chirpo::Floatwise
