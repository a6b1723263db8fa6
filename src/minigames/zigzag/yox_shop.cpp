/*
 * Sells and selects items, with the balance, the selection and each lock state kept in Prefs and
 * mirrored in the component. Starting loads them, a purchase stores the new balance and the
 * unlocked state and then goes on to selection, and both starting and selecting end in a redraw.
 */
#include "minigames/zigzag/yox_shop.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"

namespace chirpo::Zigzag {

void YOXShop::OnStart() {
    moneyLeft = std::max(Prefs::GetInt(moneyPlayerPrefs), 0);
    currentPlayer = Prefs::GetInt(playerPrefsName);
    // The item's configured state is the default, so it holds until a purchase stores a 1.
    for (Types::ShopItem& item : items) item.lockState = Prefs::GetInt(item.lockStateKey, item.lockState);
    Refresh();
}

void YOXShop::BuyItem(int n) {
    if (n < 0 || n >= std::ssize(items)) return Log::Warn("{} has no item {}", Self().Path(), n);
    Types::ShopItem& item = items[n];
    // A balance equal to the cost is enough: 50 against a cost of 50 leaves 0.
    if (item.lockState != 1) {
        if (moneyLeft < item.costToUnlock) return;
        moneyLeft -= item.costToUnlock;
        Prefs::SetInt(moneyPlayerPrefs, moneyLeft);
        item.lockState = 1;
        Prefs::SetInt(item.lockStateKey, 1);
    }
    SelectItem(n);
}

void YOXShop::SelectItem(int n) {
    currentPlayer = n;
    Prefs::SetInt(playerPrefsName, n);
    Refresh();
}

void YOXShop::Refresh() {
    if (moneyText) moneyText->Text = std::to_string(moneyLeft) + moneySuffix;
    for (int i = 0; i < std::ssize(items); ++i) {
        Node* button = items[i].button;
        if (!button) continue;
        if (Node* price = button->FindChild("TextPrice")) {
            price->SetActive(items[i].lockState != 1);
            if (auto* label = price->Get<Label>()) label->Text = std::to_string(items[i].costToUnlock) + moneySuffix;
        }
        if (auto* look = button->Get<Image>()) look->Tint = i == currentPlayer ? selectedColor : normalColor;
    }
}

} // namespace chirpo::Zigzag
