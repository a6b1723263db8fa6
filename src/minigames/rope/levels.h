#pragma once

#include "engine/math/math.h"

#include <string>
#include <string_view>
#include <vector>

/// The rope-cutting puzzle's level data: where the ball hangs, its ropes, the cubes to knock and the pieces about them,
/// and the cuts that win the level. The build plays every level by its cuts and fails when one does not win.
namespace chirpo::Rope {

enum class RopeKind {
    /// A rope from a fixed anchor.
    Plain,
    /// A stiff rod with a collider.
    Rod,
    /// Starts loose, and ties itself to the ball when it comes within the catch radius.
    Catching,
};

struct RopePlan {
    RopeKind kind = RopeKind::Plain;
    Vec2 anchor;
    /// The dynamite that it holds, by its index among the level's dynamite; -1 is the ball.
    int holds = -1;
    float catchRadius = 0;
};

/// A piece that stands still, moves to and fro, turns, or tilts on its middle.
enum class PieceKind { Shelf, Moving, Rotate, Balance, TurningBalance };

struct PiecePlan {
    PieceKind kind = PieceKind::Shelf;
    Vec2 at, size{3, 0.4f};
    /// Degrees, anticlockwise.
    float angle = 0;
    /// Moving: the sway in x and y and its frequency; turning: degrees a second.
    Vec2 sway;
    float frequency = 0, speed = 0;
};

struct SpringPlan {
    Vec2 at;
    /// Degrees from upright; the pad pushes along its up.
    float angle = 0;
};

struct DynamitePlan {
    Vec2 at;
    float radius = 3;
    /// Hangs on a rope; else it floats where it is until the ball or a blast reaches it.
    bool hanging = false;
};

/// One swipe of the winning sequence, in the level's plane, at a time after play begins.
struct CutPlan {
    Vec2 from, to;
    float at = 0;
};

struct LevelPlan {
    std::string name;
    Vec2 ball;
    std::vector<RopePlan> ropes;
    std::vector<Vec2> cubes;
    std::vector<DynamitePlan> dynamite;
    std::vector<SpringPlan> springs;
    std::vector<PiecePlan> pieces;
    std::vector<CutPlan> cuts;
};

/// Where the camera looks and how much it takes in, so that a level's pieces fill the play area.
struct Framing {
    Vec2 centre;
    float halfHeight = 9;
};

/// The view of a level: everything it starts with, the reach of its moving pieces and a margin round them, inside the
/// part of a `screen` (width over height) left clear by the top row and the banner, and never wider than the view
/// that the levels are laid out in.
Framing FrameLevel(const LevelPlan& plan, float screen);

/// Reads the levels file: each level opens with "level NAME", followed by one line a thing; '#' starts a comment. What
/// does not fit is named in `error`, with its line, and the levels read so far are kept.
std::vector<LevelPlan> ParseLevels(std::string_view text, std::string& error);

} // namespace chirpo::Rope
