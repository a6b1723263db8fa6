#pragma once

#include "core/prefs/player_prefs_key.h"
#include "engine/ui/label.h"

namespace chirpo {

/// A reward coin. The scene calls `Hide` once it has been shown, which pays it.
class HideCoin : public Component {
public:
    static constexpr int kWorth = 10;

    Ref<Label> CoinLabel;

    void Hide() {
        PlayerPrefsKey::AddGameCoins(kWorth);
        if (CoinLabel) CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
        Self().SetActive(false);
    }
};

} // namespace chirpo
