#pragma once

#include "bubble/board/constants.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <string>

/// The collider of a piece that turns the flying shot away: the bounce pieces, the windmills and the scheme pieces.
/// The shot's flight asks every one each physics step; a contact that begins reflects the flight about the line from
/// the piece's centre, bumps the piece's look and plays its sound.
///
///     BounceControl& bounce = piece.Self().Add<BounceControl>();
///     bounce.bullManager = game;
namespace chirpo::BubbleShooter {

class BubbleManager;
class Bubble;

class BounceControl : public Listed<BounceControl> {
public:
    /// The look that bumps; the node itself when unset.
    Ref<Node> child;
    std::string bomb = "bounce";
    Vec3 scaleTemp{1.2f, 1.2f, 1};
    Ref<BubbleManager> bullManager;
    /// How near the shot's centre comes to the piece's before they touch, in board units.
    float reach = 2 * G::radius * 0.82f;

    /// The shot at a board point in its flight. True when a contact begins here and the flight is turned.
    bool Touch(Bubble& shot, Vec3 at);

private:
    bool touching = false;
};

/// Where a flight along `v` goes on from a contact whose normal is `n`.
Vec3 Reflect(Vec3 v, Vec3 n);

} // namespace chirpo::BubbleShooter
