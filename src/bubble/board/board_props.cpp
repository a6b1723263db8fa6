// Falling bubbles, and the pots and pegs that catch and score them.
#include "bubble/board/board_props.h"

#include "bubble/board/bubble.h"
#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

#include <cmath>

namespace chirpo::BubbleShooter {
namespace {

// Degrees in a radian; dividing by it turns degrees into radians.
constexpr float kDegrees = 57.29578f;

// A test of how the name begins, capitals included: "Ball53" and "Ball60" pass, "ball_53" does
// not.
bool IsMonster(const Node& node) { return node.Name.find("Ball5") == 0 || node.Name.find("Ball60") == 0; }

/// Where a node stands in the board's units, as the props see it.
Vec2 OnBoard(const Node& prop, const Node& falling) { return Vec2(prop.Parent()->ToLocal(falling.Position())); }

/// A monster flies into what caught it, shrinking, and goes.
void FlyIn(Node& monster, Vec3 to) {
    // Stops the fall's own frame step, which would otherwise move the node against the tween.
    if (FallEffect* fall = monster.Get<FallEffect>()) fall->resting = true;
    Tween::Move(monster, to, 1).Delay(0.3f);
    // Both tweens wait 0.3 s and run for 1 s, so the node goes about 1.3 s after the catch. The
    // callback holds it by reference and needs it alive until then.
    Tween::Scale(monster, 0.3f, 1).Delay(0.3f).With(Ease::InOutSine).Then([&monster] { monster.Destroy(); });
}

} // namespace

void FallEffect::OnFrame() {
    if (resting) return;
    const float dt = Time::Delta();
    velocity.y -= gravity * dt;
    const Vec3 from = Self().LocalPosition();
    Self().SetLocalPosition(from + Vec3{velocity.x * dt, velocity.y * dt, 0});
    for (Pot* pot : Pot::All()) {
        // The point before this frame's step is worked out again in the pot's space, so that Catch
        // can test the path crossed; a fast faller could jump past a test of single points.
        const Vec2 before = OnBoard(pot->Self(), Self()) - Vec2{velocity.x * dt, velocity.y * dt};
        // A catch may have destroyed this node, so neither the pegs nor the floor test may follow
        // it.
        if (pot->Catch(Self(), *this, before, OnBoard(pot->Self(), Self()))) return;
    }
    for (TrigerPen* peg : TrigerPen::All()) peg->Touch(Self(), *this, OnBoard(peg->Self(), Self()));
    if (Self().Position().y < -200) Self().Destroy();
}

// An angle of 0 points right and 90 straight up. The random push adds between -200 and 200 units a
// second sideways.
FallEffect& Fall(Node& node, float angle, float speed) {
    FallEffect& fall = node.Add<FallEffect>();
    fall.velocity = {std::cos(angle / kDegrees) * speed + float(Random.Int(-500, 500)) * 0.4f,
                     std::sin(angle / kDegrees) * speed};
    return fall;
}

bool Pot::Catch(Node& falling, FallEffect& fall, Vec2 before, Vec2 after) {
    const Vec3 at = Self().LocalPosition();
    const float top = at.y + mouth;
    // Only a downward crossing counts. With the pot at y -290 the mouth is at -272, so a step from
    // -265 to -280 within 52 units of the middle is caught.
    if (!(before.y > top && after.y <= top) || std::abs(after.x - at.x) > halfWidth) return false;
    if (!game || !game->costCoin) {
        // Before the first shot a pot keeps what lands in it, and scores nothing.
        fall.resting = true;
        return true;
    }
    Bubble* bubble = falling.Get<Bubble>();
    if (IsMonster(falling)) {
        // The flag is shared with the pegs, so a monster that has scored on one falls through the
        // pot.
        if (bubble && bubble->isColliderRanged) return false;
        if (bubble) bubble->isColliderRanged = true;
        game->ChangeFraction(float(score));
        game->Sound.Raise("collider_pen");
        Scored.Raise(at, score);
        FlyIn(falling, Self().Position());
        return true;
    }
    if (falling.Name.find("ball") == std::string::npos && falling.Name.find("Ball_21_26") == std::string::npos)
        return false;
    game->ChangeFraction(float(score));
    game->Sound.Raise("collider_pen");
    Scored.Raise(at, score);
    falling.Destroy();
    return true;
}

void TrigerPen::Touch(Node& falling, FallEffect& fall, Vec2 at) {
    const Vec3 peg = Self().LocalPosition();
    const Vec2 apart = at - Vec2(peg);
    // A faller on its way up is let by, which keeps the peg from striking again just after it has
    // knocked one upwards.
    if (Length(apart) > radius + G::radius || fall.velocity.y > 0) return;
    // Knocked aside, away from the peg's middle, and a little up.
    fall.velocity.x = (apart.x < 0 ? -1.f : 1.f) * std::max(std::abs(fall.velocity.x), 160.f);
    // A fall of 600 units a second becomes a rise of 210.
    fall.velocity.y = std::abs(fall.velocity.y) * 0.35f;
    if (game) game->Sound.Raise("collider_pen");
    Bubble* bubble = falling.Get<Bubble>();
    if (!IsMonster(falling) || !game || !game->costCoin || !bubble || bubble->isColliderRanged) return;
    bubble->isColliderRanged = true;
    game->ChangeFraction(float(score));
    Scored.Raise(peg, score);
    FlyIn(falling, Self().Position());
}

} // namespace chirpo::BubbleShooter
