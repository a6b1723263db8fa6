/*
 * Ties a coin label and its pill to the event for coin changes, so one change both refreshes the
 * number and bounces the pill.
 */
#include "scenes/wallet.h"

#include "core/prefs/player_prefs_key.h"

namespace chirpo {

GameCoinLabel& AddWalletPill(Node& screen, Vec2 at, float width) {
    GameCoinLabel& coins = screen.Add<GameCoinLabel>();
    coins.coinLabel = AddPill(screen, "Coins", Icons::kCoin, at, width);
    Node& pill = *coins.coinLabel->Self().Parent();
    PlayerPrefsKey::CoinsChanged.Add(&coins, &GameCoinLabel::Show);
    // Punches the label's parent, so more than the number moves.
    PlayerPrefsKey::CoinsChanged.Add(&pill, [&pill] { Tween::Punch(pill, Vec3(0.15f), 0.5f).Unscaled(); });
    return coins;
}

} // namespace chirpo
