#pragma once

#include "core/hud/gauges.h"
#include "kit/widgets.h"

namespace chirpo {

/// The wallet's coins on a pill named "Coins", which follows every change and bounces with it:
///
///     AddWalletPill(screen, {616, 1220}, 180);
GameCoinLabel& AddWalletPill(Node& screen, Vec2 at, float width);

} // namespace chirpo
