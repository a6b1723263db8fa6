#pragma once

#include "engine/math/color.h"
#include "engine/ui/label.h"
#include "minigames/road_crossing/types.h"

namespace chirpo::RoadCrossing {

/// The character shop of the hopper's menu: characters bought with the app's coins, and the one chosen, which the run
/// reads as it starts. An item's button shows its price while it is locked; the chosen one is bright, the rest grey.
class RCGShop : public Component {
public:
    /// The wallet as read at the start, less what was bought since.
    int coinsLeft = 0;
    Ref<Label> coinsText;
    std::vector<Types::ShopItem> shopItems;
    int currentItem = 0;
    std::string playerPrefsName = "CurrentPlayer";
    Color unselectedColor{0.6f, 0.6f, 0.6f, 1}, selectedColor{1, 1, 1, 1};

    /// For the look: the chosen character changed, or a purchase was refused.
    Signal<int> Chosen, Refused;

    void UpdateItems();
    /// Buys a locked item that the coins cover, then chooses it; an owned one is only chosen.
    void BuyItem(int itemNumber);
    void SelectItem(int itemNumber);

private:
    void OnStart() override;
};

} // namespace chirpo::RoadCrossing
