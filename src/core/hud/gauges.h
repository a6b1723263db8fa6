#pragma once

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace chirpo {

/// The ring round a room button, with its warning glow and the percentage that counts along as it moves.
class StatGauge : public Component {
public:
    Ref<Image> SpriteProgress;
    Ref<Node> SpriteProgressBg;
    Ref<Label> CurrentValue;
    /// The ring's colour above the warning level, and at or below it.
    Color Good, Low;

    /// `value` is 0..100. A first fill jumps there.
    void ChangePlayerStateValue(float value, bool is_first);

private:
    void CountAlong();

    float target_ = 0;
    Ref<Tween> filling_;
};

/// The level's number and its bar, which runs to the end and starts again when a level is gained.
class LevelGauge : public Component {
public:
    Ref<Label> current_level;
    Ref<Image> pro_currentExp;

    void Show(int level, float share);

private:
    void FillTo(float share);
    void Refill(float share);

    Ref<Tween> filling_;
};

/// Shows the coins that the wallet held when it started.
class GameCoinLabel : public Component {
public:
    Ref<Label> coinLabel;

    void Show();

private:
    void OnStart() override { Show(); }
};

} // namespace chirpo
