/*
 * Animates the room gauges and the level bar, and prints the coins. Both bars share one fill whose
 * time grows with the distance, so they move at a steady speed. The stat gauge polls its own bar
 * to make the percentage count along, then fades the label out. The level bar chains two fills
 * when it has to wrap round.
 */
#include "core/hud/gauges.h"

#include "core/prefs/player_prefs_key.h"

namespace chirpo {
namespace {

constexpr float kWarningLevel = 30;
/// From empty to full.
constexpr float kStatFillSeconds = 10, kLevelFillSeconds = 5;
constexpr float kCountEvery = 0.2f, kLabelLingers = 0.5f, kLabelFades = 0.4f;

// The time is for a full bar: 0.25 to 0.75 at 10 s takes 5 s. The last step sets the target itself
// rather than a computed value, since CountAlong compares for equality.
Tween& Fill(Image& bar, float to, float secondsForAll) {
    const float from = bar.Fill();
    const auto apply = [&bar, from, to](float t) { bar.SetFill(t < 1 ? Lerp(from, to, t) : to); };
    return Tween::Custom(bar.Self(), std::abs(to - from) * secondsForAll, apply).With(Ease::Linear);
}

} // namespace

void StatGauge::ChangePlayerStateValue(float value, bool is_first) {
    const bool low = value <= kWarningLevel;
    SpriteProgressBg->SetActive(low);
    SpriteProgress->Tint = low ? Low : Good;

    target_ = value / 100;
    // The fill started below then has no distance to cover.
    if (is_first) SpriteProgress->SetFill(target_);
    if (filling_) filling_->Kill();
    filling_ = Fill(*SpriteProgress, target_, kStatFillSeconds);

    // A label still fading from the last change would go on to hide itself, so the fade is stopped
    // and the label restored.
    Tween::KillAll(CurrentValue->Self());
    CurrentValue->Opacity = 1;
    CurrentValue->Self().SetActive(true);
    CancelTimers();
    Every("CountAlong", kCountEvery, kCountEvery, &StatGauge::CountAlong);
    CountAlong();
}

void StatGauge::CountAlong() {
    constexpr float kRoundingError = 0.001f; // or 53 / 100 * 100 would read 52
    CurrentValue->Text = std::to_string(static_cast<int>(SpriteProgress->Fill() * 100 + kRoundingError)) + "%";
    // Polling goes on until the bar arrives, then the label waits 0.5 s and fades for 0.4 s.
    if (SpriteProgress->Fill() != target_) return;
    CancelTimers();
    Node& label = CurrentValue->Self();
    Tween::Value(label, CurrentValue->Opacity, 0, kLabelFades)
        .Delay(kLabelLingers)
        .Then(Bind(label, &Node::SetActive, false));
}

// A share below the drawn one is taken as a gained level. From 0.8 to 0.3 the bar fills to the end
// in 1 s, drops to empty and takes 1.5 s to reach 0.3.
void LevelGauge::Show(int level, float share) {
    current_level->SetNumber(level);
    // Drops a refill left from an earlier call, which would bring back its old share.
    CancelTimers();
    const float present = pro_currentExp->Fill();
    if (present >= 1) return Refill(share);
    if (present <= share) return FillTo(share);
    FillTo(1);
    // Matches the time of the fill just started, which holds only because that fill is linear.
    After("Refill", (1 - present) * kLevelFillSeconds, [this, share] { Refill(share); });
}

void LevelGauge::FillTo(float share) {
    // Two fills must not drive the bar at once.
    if (filling_) filling_->Kill();
    filling_ = Fill(*pro_currentExp, share, kLevelFillSeconds);
}

void LevelGauge::Refill(float share) {
    pro_currentExp->SetFill(0);
    FillTo(share);
}

void GameCoinLabel::Show() { coinLabel->SetNumber(PlayerPrefsKey::GetGameCoins()); }

} // namespace chirpo
