#pragma once

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "tests/support/play.h"

namespace chirpo {

/// The app, with a game opened from its tile in the mini-game hub.
class GameDriver : public Driver {
public:
    explicit GameDriver(const std::string& game, bool ads = false) : Driver({.ads = ads, .scene = "SmallGamesScene"}) {
        Press("LoadSmallGames:" + game);
        UntilScene(game, 1);
        Step(2);
    }

    /// Taps a button as soon as it can be reached.
    void Press(const std::string& button) {
        UntilReachable(button, 3);
        Tap(button);
    }

    /// What the wallet has gained since the hub.
    int Earned() const { return PlayerPrefsKey::GetGameCoins() - coinsAtStart_; }

private:
    int coinsAtStart_ = PlayerPrefsKey::GetGameCoins();
};

} // namespace chirpo
