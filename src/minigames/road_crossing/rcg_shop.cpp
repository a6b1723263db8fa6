/*
 * Sells the characters and remembers the choice. OnStart copies the wallet and the saved choice
 * into the fields, BuyItem changes fields and saved values together, and UpdateItems repaints the
 * buttons from the saved lock states. `Chosen` and `Refused` are raised last, so listeners find
 * the state settled.
 */
#include "minigames/road_crossing/rcg_shop.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"

namespace chirpo::RoadCrossing {
namespace {

/// What takes the item's colour: its picture, else the button itself.
Image* LookOf(Node& button) {
    if (Node* icon = button.FindChild("Body/Icon"))
        if (auto* image = icon->Get<Image>()) return image;
    return button.Get<Image>();
}

} // namespace

void RCGShop::OnStart() {
    coinsLeft = PlayerPrefsKey::GetGameCoins();
    if (coinsText) coinsText->SetNumber(coinsLeft);
    currentItem = Prefs::GetInt(playerPrefsName, currentItem);
    UpdateItems();
}

void RCGShop::UpdateItems() {
    for (int i = 0; i < std::ssize(shopItems); ++i) {
        Types::ShopItem& item = shopItems[i];
        // The saved state wins; the item's own value serves until something is saved, which is how
        // a free character starts out owned.
        item.lockState = Prefs::GetInt(item.playerPrefsName, item.lockState);
        if (!item.itemButton) continue;
        Image* look = LookOf(*item.itemButton);
        if (look) look->Tint = unselectedColor;
        Node* price = item.itemButton->FindChild("TextPrice");
        if (item.lockState <= 0) {
            if (price) {
                price->SetActive(true);
                if (auto* label = price->GetInChildren<Label>()) label->SetNumber(item.costToUnlock);
            }
            continue;
        }
        if (price) price->SetActive(false);
        // Locked items have left the loop body by now, so a locked choice stays grey.
        if (i == currentItem && look) look->Tint = selectedColor;
    }
}

void RCGShop::BuyItem(int itemNumber) {
    if (itemNumber < 0 || itemNumber >= std::ssize(shopItems))
        return Log::Warn("{} has no item {}", Self().Path(), itemNumber);
    Types::ShopItem& item = shopItems[itemNumber];
    if (item.lockState <= 0) {
        // With 50 coins a price of 60 is refused, and one of exactly 50 goes through and leaves 0.
        if (item.costToUnlock > coinsLeft) {
            UpdateItems();
            Refused.Raise(itemNumber);
            return;
        }
        item.lockState = 1;
        Prefs::SetInt(item.playerPrefsName, 1);
        coinsLeft -= item.costToUnlock;
        if (coinsText) coinsText->SetNumber(coinsLeft);
        // The stored wallet drops by the same amount as `coinsLeft`, which is the copy on show.
        PlayerPrefsKey::AddGameCoins(-item.costToUnlock);
    }
    currentItem = itemNumber;
    Prefs::SetInt(playerPrefsName, itemNumber);
    UpdateItems();
    Chosen.Raise(itemNumber);
}

void RCGShop::SelectItem(int itemNumber) {
    currentItem = itemNumber;
    Prefs::SetInt(playerPrefsName, itemNumber);
    Chosen.Raise(itemNumber);
}

} // namespace chirpo::RoadCrossing
