/*
 * Builds screen effects from tweened icons and boxes on a temporary canvas, and adds a particle
 * burst for the world, looping motions for existing nodes and music. Each screen effect fixes the
 * life of its canvas at the start, and that life must exceed its slowest tween, or the pieces
 * vanish in mid-flight. The looping motions are not ended here.
 */
#include "kit/effects.h"

#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "kit/widgets.h"

namespace chirpo {
namespace {

constexpr std::array kParty{kSky, kGrass, kSun, kCoral, kGrape, kPink};

/// A canvas that lasts for a while.
Node& Overlay(float seconds) {
    Node& canvas = AddCanvas(Scenes::Root(), "Effect", kEffectOrder);
    // The tween changes nothing and serves as a timer.
    Tween::Custom(canvas, seconds, [](float) {}).Unscaled().Then([&canvas] { canvas.Destroy(); });
    return canvas;
}

// A point on a circle of radius `reach`; 0.25 turns is straight up.
Vec2 Around(float turns, float reach) { return Vec2(std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)) * reach; }

} // namespace

void BurstCoins(Vec2 from, Vec2 to, int coins) {
    // With 12 coins the last sets off at 0.35 + 0.06 * 11 = 1.01 seconds and lands at 1.46, within
    // the canvas's 1.8. A higher cap needs a longer overlay.
    coins = std::clamp(coins, 1, 12);
    Node& canvas = Overlay(1.8f);
    PlaySound(Sounds::kSparkle);
    for (int i = 0; i < coins; ++i) {
        Node& coin = AddIcon(canvas, Icons::kCoin, from, 68).Self();
        const Vec2 out =
            from + Around(static_cast<float>(i) / static_cast<float>(coins), CosmeticRandom.Range(70, 140));
        Tween::Move(coin, {out, 0}, 0.3f).With(Ease::OutBack).Unscaled();
        // The shortest delay, 0.35, is longer than the 0.3 of the leap, so the two moves never
        // pull at one coin together.
        Tween::Move(coin, {to, 0}, 0.45f)
            .With(Ease::InCubic)
            .Delay(0.35f + 0.06f * static_cast<float>(i))
            .Unscaled()
            .Then([&coin, i] {
                PlaySound(Sounds::kCoin, 0.5f, 1 + 0.03f * static_cast<float>(i));
                coin.SetActive(false);
            });
    }
}

void SparkleOnScreen(Vec2 at, Color color) {
    constexpr int kStars = 9;
    Node& canvas = Overlay(0.6f);
    for (int i = 0; i < kStars; ++i) {
        Image& star = AddIcon(canvas, "fx/star", at, i % 2 ? 36 : 56);
        star.Tint = i % 3 ? color : kWhite;
        Tween::Move(star.Self(), {at + Around(static_cast<float>(i) / kStars, CosmeticRandom.Range(80, 150)), 0}, 0.55f)
            .With(Ease::OutCubic)
            .Unscaled();
        Tween::Scale(star.Self(), 0, 0.55f).With(Ease::InCubic).Unscaled();
    }
}

void ThrowConfetti() {
    Node& canvas = Overlay(3.6f);
    for (int i = 0; i < 70; ++i) {
        Rng& dice = CosmeticRandom;
        // Starting at different heights above the screen spreads the scraps out as they come into
        // view.
        const Vec2 start{dice.Value() * Screen::Size().x, Screen::Size().y + dice.Range(20, 300)};
        Node& scrap = AddBox(canvas, {.at = start, .size = {26, 16}, .color = dice.Pick(kParty), .radius = 0}).Self();
        // At most 3.5 seconds, just under the canvas's 3.6.
        const float seconds = dice.Range(2, 3.5f);
        Tween::Move(scrap, {start.x + dice.Range(-140, 140), -40, 0}, seconds).With(Ease::InSine).Unscaled();
        Tween::Spin(scrap, dice.InsideSphere() * 1400.f, seconds).With(Ease::Linear).Unscaled();
    }
}

void Sparkle(Vec3 at, float size, Color color) {
    EmitBurst(at, {.picture = "fx/star",
                   .burst = 14,
                   .life = {0.4f, 0.8f},
                   .speed = Vec2(2, 4) * size,
                   .size = Vec2(0.14f, 0.3f) * size,
                   .growth = 0.3f,
                   .gravity = {0, -2 * size, 0},
                   .drag = 4,
                   .spin = 240,
                   .colors = {color, color.Lighter(0.5f), kWhite}});
}

void Beckon(Node& node) { Tween::Scale(node, node.Scale() * 1.08f, 0.55f).With(Ease::InOutSine).Loop().Unscaled(); }

void Sway(Node& node, Vec3 reach, float seconds) {
    // The drift starts from the present position, so place the node before calling this.
    Tween::MoveLocal(node, node.LocalPosition() + reach, seconds).With(Ease::InOutSine).Loop().Unscaled();
}

Node& AddHandHint(Node& parent, Vec2 from, Vec2 to) {
    Node& hint = AddGroup(parent, "HandHint", from);
    Image& hand = AddIcon(hint, Icons::kHand, {14, -50}, 110);
    // One round for t from 0 to 1: the hand fades in by 0.1, shrinks from 1.2 to 0.95 by 0.25 as
    // if pressing, travels until 0.75, grows back by 0.9 and is gone at 1. Steps with their edges
    // reversed fall instead of rise. The points are captured by value because the tween outlives
    // this call.
    const auto show = [&hint, &hand, from, to](float t) {
        hint.SetLocalPosition({Lerp(from, to, SmoothStep(0.25f, 0.75f, t)), 0});
        hint.SetScale(1.2f - 0.25f * SmoothStep(0.05f, 0.25f, t) * SmoothStep(0.9f, 0.75f, t));
        hand.Opacity = SmoothStep(0, 0.1f, t) * SmoothStep(1, 0.88f, t);
    };
    // Linear easing leaves the timing to the steps in `show`. The jump back to the start is
    // hidden, as the hand is transparent at both ends.
    Tween::Custom(hint, from == to ? 1 : 1.7f, show)
        .With(Ease::Linear)
        .Loop(Tween::kForever, Tween::Restart)
        .Unscaled();
    return hint;
}

SoundSource& AddMusic(Node& parent, const std::string& tune) {
    SoundSource& source = parent.AddChild("Music").Add<SoundSource>();
    source.Clip = LoadSound(tune);
    source.Loop = source.PlaysOnEnable = true;
    return source;
}

} // namespace chirpo
