#pragma once

#include "engine/ui/label.h"
#include "minigames/zigzag/types.h"

namespace chirpo::Zigzag {

/// A shop of cars bought with "Money". Nothing in the game earns that money, and the car it selects is kept under a
/// key that the road-crossing game shares, so the zigzag scene does not show it.
class YOXShop : public Component {
public:
    std::string moneyPlayerPrefs = "Money", playerPrefsName = "CurrentPlayer", moneySuffix = "$";
    int moneyLeft = 0, currentPlayer = 0;
    std::vector<Types::ShopItem> items;
    Ref<Label> moneyText;
    Color selectedColor = 0xFFC94A, normalColor = 0xFFFFFF;

    /// An unlocked item is selected; a locked one is bought if the money covers it, then selected.
    void BuyItem(int n);
    void SelectItem(int n);

private:
    void OnStart() override;
    void Refresh();
};

} // namespace chirpo::Zigzag
