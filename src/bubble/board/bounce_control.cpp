// The pieces that turn the shot away.
#include "bubble/board/bounce_control.h"

#include "bubble/board/bubble_manager.h"
#include "engine/time/tween.h"

namespace chirpo::BubbleShooter {

// Turns back the part of `v` along `n` and keeps the rest: (3, -4) against (0, 1) gives (3, 4).
// `n` must have length 1, or the result is scaled wrongly.
Vec3 Reflect(Vec3 v, Vec3 n) {
    v.z = 0;
    const Vec3 r = v - 2 * Dot(v, n) * n;
    return {r.x, r.y, 0};
}

bool BounceControl::Touch(Bubble& shot, Vec3 at) {
    if (!bullManager || !shot.isShooter) return false;
    const int type = shot.type;
    // Shots of these three types fly through without a bounce.
    if (type == Codes::Clean || type == Codes::Bomb || type == Codes::RowLightning) return false;
    const Bubble* own = Self().Get<Bubble>();
    if (!own || own->isRanged) return false;
    const Vec3 centre = bullManager->BoardPositionOf(*own);
    Vec3 away{at.x - centre.x, at.y - centre.y, 0};
    const float distance = Length(away);
    // Moving out of reach ends the contact, so the next approach can count as a new one.
    if (distance > reach) {
        touching = false;
        return false;
    }
    // At the very centre there is no direction to reflect about, and the division below would
    // fail.
    if (touching || distance < 1e-4f) return false;
    touching = true;
    const Vec3 n = away / distance;
    // The flight's direction, taken from where its present leg began.
    const Vec3 v = at - bullManager->BouncePosition;
    // Only a shot that comes on is turned; one already leaving passes.
    if (Dot(Vec3{v.x, v.y, 0}, n) >= 0) return false;
    shot.isCollision = true;
    bullManager->PositionOfCollider = Reflect(v, n);
    bullManager->Sound.Raise(bomb);
    Node& look = child ? *child : Self();
    // A bump still running is dropped and the scale reset, so that quick hits do not pile up.
    Tween::KillAll(look);
    look.SetScale(1);
    Tween::Scale(look, scaleTemp, 0.1f).With(Ease::InOutSine).Then([&look] {
        Tween::Scale(look, 1, 0.1f).With(Ease::InOutSine);
    });
    const int gameType = CommonDataBubble::current_game_type;
    if (gameType == 4 || gameType == 7) bullManager->Rotate(Vec2(bullManager->GetShooterPosition()), Vec2(centre));
    return true;
}

} // namespace chirpo::BubbleShooter
