/*
 * Holds the table of parts and the rules for buying, wearing and labelling them. Ownership lives
 * in Inventory, what is worn in PlayerEquip and the money in Economy, all keyed or changed from
 * here, so nothing about the player is kept in the table. The rocket later looks up the same
 * nameID strings when it lifts off.
 */
#include "minigames/rocket/shop.h"

#include "engine/base/log.h"
#include "minigames/rocket/records.h"

namespace chirpo::Rocket {

namespace {

/// Each card shows the rocket wearing its part.
std::vector<ProductItem> WithCards(std::vector<ProductItem> products) {
    // The nameID is also part of the picture's name: THRUST_1 shows rocket/card_THRUST_1.
    for (ProductItem& product : products) product.sprite = "rocket/card_" + product.nameID;
    return products;
}

} // namespace

// The list is built on the first call and lives until the program ends, so pointers to its items
// stay valid.
const std::vector<ProductItem>& Products() {
    // A coin is worth 1 and an astronaut 5, and both count twice, so a climb that takes fifteen coins buys the first
    // part; the better ones wait for greater heights.
    static const std::vector<ProductItem> products = WithCards({
        {1, "THRUST_1", "Soft Boost", "Each tap pushes twice as hard", 30, "thrust", 0, 1, {"THRUST_2", "THRUST_3"}},
        {2, "GAS_1", "Small Tank", "100 more gas", 40, "gas", 0, 1, {"GAS_2", "GAS_3"}},
        {3, "MAGNET_1", "Little Magnet", "Pulls in nearby coins", 50, "magnet", 20, 1, {"MAGNET_2", "MAGNET_3"}},
        {4, "THRUST_2", "Swift Boost", "Quick, light pushes", 120, "thrust", 60, 1, {"THRUST_1", "THRUST_3"}},
        {5, "GAS_2", "Big Tank", "150 more gas", 150, "gas", 80, 1, {"GAS_1", "GAS_3"}},
        {6,
         "MAGNET_2",
         "Strong Magnet",
         "Pulls in coins from further",
         180,
         "magnet",
         100,
         1,
         {"MAGNET_1", "MAGNET_3"}},
        {7, "THRUST_3", "Star Boost", "Gliding pushes", 300, "thrust", 200, 1, {"THRUST_1", "THRUST_2"}},
        {8, "GAS_3", "Giant Tank", "200 more gas", 350, "gas", 250, 1, {"GAS_1", "GAS_2"}},
        {9,
         "MAGNET_3",
         "Super Magnet",
         "Pulls in coins from far away",
         400,
         "magnet",
         300,
         1,
         {"MAGNET_1", "MAGNET_2"}},
    });
    return products;
}

const ProductItem* GetItem(int itemID) {
    for (const ProductItem& product : Products())
        if (product.itemID == itemID) return &product;
    return nullptr;
}

// A held part is only put on, without payment. The height plays no part in this decision;
// PriceText merely words it.
Purchase PurchaseItem(const ProductItem& product) {
    Log::Info("Purchasing item: {}", product.nameID);
    Log::Info(" {} {}", product.name, product.packName);
    const auto wear = [&] {
        PlayerEquip::Equip(product.nameID);
        // Taking off the other two levels leaves one part of a kind worn: putting on GAS_2 removes
        // GAS_1 and GAS_3.
        for (const std::string& other : product.unequips) PlayerEquip::UnEquip(other);
    };
    if (Inventory::GetItemCount(product.nameID) > 0 && product.isEquippable) {
        if (PlayerEquip::IsEquipped(product.nameID)) return Purchase::InUse;
        wear();
        return Purchase::Equipped;
    }
    // The exact price is enough: 30 FM buys THRUST_1 and leaves 0. This test comes before any
    // change, so a refusal leaves money and parts as they were.
    if (Economy::GetFM() < static_cast<float>(product.price)) return Purchase::NoCoins;
    Economy::AddFM(-static_cast<float>(product.price));
    Inventory::AddItem(product.nameID, static_cast<float>(product.amount));
    wear();
    return Purchase::Bought;
}

std::string PriceText(const ProductItem& product, float bestHeight) {
    // Holding is tested before height, so a part once bought does not read "Blocked", whatever
    // best height is passed in.
    if (Inventory::GetItemCount(product.nameID) > 0)
        return PlayerEquip::IsEquipped(product.nameID) ? "In Use" : "Equip";
    if (product.heightNeeded > bestHeight) return "Blocked";
    return std::to_string(product.price);
}

} // namespace chirpo::Rocket
