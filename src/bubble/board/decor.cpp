// The bee and the owl that fly round the bubble scene.
#include "bubble/board/decor.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/debug_overlay.h"

#include <algorithm>

namespace chirpo::BubbleShooter {

void PathFlyer::Complete() {
    flyModel += 1;
    Blinked.Raise();
    FlyStep();
}

void PathFlyer::FlyStep() {
    const std::vector<Leg> legs = Legs();
    // A flyer without a path to fly stays where it is.
    if (std::ranges::none_of(legs, [](const Leg& leg) { return leg.path->size() >= 2; })) return;
    Node& flyer = Self();
    if (flyModel < 1 || flyModel > int(legs.size())) {
        // Round again from the first path, facing forward.
        flyer.SetScale({setScale, setScale, 1});
        flyModel = 0;
        return Complete();
    }
    const Leg& leg = legs[size_t(flyModel - 1)];
    // It turns round at the step the table says, and keeps facing so until it starts again.
    if (leg.back) flyer.SetScale({-setScale, setScale, 1});
    if (leg.path->size() < 2) return Complete();
    Tween::Path(flyer, *leg.path, leg.seconds, {.local = true}).Then([this] { Complete(); });
}

void LevelEffect::OnStart() {
    const float first = minstartDuration + CosmeticRandom.Value() * std::max(0.f, maxstartDuration - minstartDuration);
    Every("playEffect", first, repeatRate + 2 * EffectDuration, [this] { playEffect(); });
}

void LevelEffect::playEffect() {
    Node& node = Self();
    const Vec3 from = -rot, reach = rot;
    Tween::Custom(node, 2 * EffectDuration, [&node, from, reach](float t) {
        const float there = t < 0.5f ? 2 * t : 2 - 2 * t;
        node.SetLocalEuler(from + (reach - from) * SmoothStep(0, 1, there));
    }).With(Ease::Linear);
}

void ShowFPS::OnFrame() {
    ++i_Frames;
    f_LastInterval += Time::UnscaledDelta();
    if (f_LastInterval > f_UpdateInterval) {
        f_Fps = float(i_Frames) / f_LastInterval;
        i_Frames = 0;
        f_LastInterval = 0;
    }
    DebugOverlay::Text({30, 600}, fmt::format("FPS:{:.2f}", f_Fps), 40);
}

void D::assert_(bool condition, std::string_view assertString, bool pauseOnFail) {
    if (condition) return;
    Log::Error("assert failed! {}", assertString);
    if (pauseOnFail) Time::SetScale(0);
}

void D::Warn(const std::string& text) { Log::Warn("{}", text); }
void D::Error(const std::string& text) { Log::Error("{}", text); }

} // namespace chirpo::BubbleShooter
