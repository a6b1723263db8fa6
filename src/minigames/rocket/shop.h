#pragma once

#include <string>
#include <vector>

/// The rocket's upgrade shop: thrust, gas and magnet parts, bought with FM once the best height reaches theirs.
namespace chirpo::Rocket {

struct ProductItem {
    int itemID = 0;
    /// The id that the inventory, the equipment and the rocket know it by.
    std::string nameID;
    std::string name, description;
    int price = 0;
    std::string packName;
    /// The best height in metres it needs.
    float heightNeeded = 0;
    int amount = 1;
    /// Taken off when this is put on.
    std::vector<std::string> unequips;
    bool isEquippable = true;
    /// The art of its card.
    std::string sprite;
};

/// The nine parts, three of each kind, in the shop's order.
const std::vector<ProductItem>& Products();
/// None for a number that no product has.
const ProductItem* GetItem(int itemID);

enum class Purchase {
    /// Held and worn already: nothing changes.
    InUse,
    /// Held, and now worn, for nothing.
    Equipped,
    /// Paid for, added and worn.
    Bought,
    /// Too few FM: nothing changes, and the "NoCoins" panel shows.
    NoCoins,
};
Purchase PurchaseItem(const ProductItem& product);

/// The card's price line: "Blocked" below its height, "In Use" or "Equip" once held, else the price.
std::string PriceText(const ProductItem& product, float bestHeight);

} // namespace chirpo::Rocket
