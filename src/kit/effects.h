#pragma once

#include "engine/audio/sound_source.h"
#include "kit/theme.h"

/// Rewards and signs of life. The screen effects draw over panels, run at time scale 0 and clean up after themselves.
namespace chirpo {

/// Coins leap from one point of the screen and fly to another, such as the coin pill.
void BurstCoins(Vec2 from, Vec2 to, int coins = 8);
void SparkleOnScreen(Vec2 at, Color color = kSun);
void ThrowConfetti();
/// Stars at a point of the world; `size` is about how far they fly.
void Sparkle(Vec3 at, float size = 1, Color color = kSun);

/// Makes a node swell and shrink for ever, to invite a touch.
void Beckon(Node& node);
/// Makes a node drift there and back for ever.
void Sway(Node& node, Vec3 reach, float seconds);
/// A hand that shows a swipe between two points of a canvas over and over, or a tap if they are the same.
Node& AddHandHint(Node& parent, Vec2 from, Vec2 to);

/// Loops a baked tune while `parent` is active.
SoundSource& AddMusic(Node& parent, const std::string& tune);

} // namespace chirpo
