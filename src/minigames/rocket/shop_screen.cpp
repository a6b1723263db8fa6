/*
 * Keeps the rocket on show and the shop's tabs in step with what is owned and worn. A trigger on
 * ShipUpdater starts a countdown with its effect; when it runs out, the old rocket is destroyed
 * and the template builds another. Parts set up by AddRocketModel look up what is worn just once,
 * as they start, so a change of equipment shows only on a new model. Tabs set their texts and lock
 * once, but work out price and colours every frame.
 */
#include "minigames/rocket/shop_screen.h"

#include "engine/render/model.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "minigames/rocket/records.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

constexpr Color kLocked = 0xB8B0C8, kInUse = 0x5FD0F5, kToWear = 0xFFC94A, kToBuy = 0x7CC84B;

} // namespace

Node& AddRocketModel(Node& parent, const std::string& name) {
    Node& model = AddModel(parent, "rocket/ship", {.name = name});
    for (const char* kind : {"THRUST", "GAS", "MAGNET"})
        for (int level = 1; level <= 3; ++level) {
            // Gives THRUST_1 to MAGNET_3. The same string finds the model's child and names the
            // inventory item, so both must be spelled alike; a part the model lacks is skipped.
            const std::string part = fmt::format("{}_{}", kind, level);
            if (Node* node = model.FindChild(part)) node->Add<ShowFromInventory>().itemName = part;
        }
    return model;
}

void ShowFromInventory::OnStart() { Self().SetActive(PlayerEquip::IsEquipped(itemName)); }

void ShipUpdater::OnCreate() {
    stateMachine.CreateState("WAITING");
    stateMachine.CreateState("CHANGING", [this] {
        timer -= Time::Delta();
        if (timer <= 0) stateMachine.ProcessTriggerEvent("TIME");
    });
    // Changing runs while the transition is taken, so the timer is full before CHANGING's update
    // first counts it down.
    stateMachine.CreateTransition("WAITING", "CHANGING", "CHANGE", {}, [this] { Changing(2); });
    stateMachine.CreateTransition("WAITING", "CHANGING", "EQUIP", {}, [this] { Changing(0.5f); });
    stateMachine.CreateTransition("CHANGING", "WAITING", "TIME", {}, [this] { Remake(); });
    stateMachine.SetCurrentState("WAITING");
}

void ShipUpdater::OnFrame() { stateMachine.Update(); }

void ShipUpdater::Changing(float seconds) {
    timer = seconds;
    if (changeEffect) changeEffect(seconds);
}

void ShipUpdater::Remake() {
    // Read before the old rocket is destroyed, so that the new one goes under the same parent.
    // With no rocket on show yet, this node is the parent.
    Node* parent = displayed ? displayed->Parent() : &Self();
    if (displayed) displayed->DestroyNow();
    if (rocketTemplate && parent) displayed = &rocketTemplate(*parent);
    if (finalEffect) finalEffect();
}

void QSShopTabFiller::OnStart() {
    best = BestHeight();
    if (!product) return;
    if (title) title->Text = product->name;
    if (description) description->Text = product->description;
    if (image) image->Show(product->sprite);
    // A height just reached is enough: with a best of 300, a product that needs 300 is open and
    // one that needs 301 is locked.
    const bool locked = product->heightNeeded > best;
    if (lock) {
        // Starts at the opposite end so the tween has a way to go: a locked tab's lock fades in
        // from 0 to 1, an open one's fades out.
        lock->Opacity = locked ? 0 : 1;
        Tween::Value(lock->Self(), lock->Opacity, locked ? 1.f : 0.f, 0.1f);
    }
    if (reach) reach->Text = locked ? fmt::format("Reach: {}m", product->heightNeeded) : "";
    ShowPrice();
}

void QSShopTabFiller::OnFrame() { ShowPrice(); }

void QSShopTabFiller::ShowPrice() {
    if (!product || !price) return;
    price->Text = PriceText(*product, best);
    // The button's colour says it without words: grey while locked, blue in use, yellow to wear, green to buy.
    const bool held = Inventory::GetItemCount(product->nameID) > 0;
    // Owning is asked first, so an owned item never shows the locked colour, whatever height it
    // needs.
    const Color colour = held ? (PlayerEquip::IsEquipped(product->nameID) ? kInUse : kToWear)
                              : (product->heightNeeded > best ? kLocked : kToBuy);
    if (face) {
        face->Tint = colour.Lighter(0.22f);
        face->TintBelow = colour;
    }
    if (lip) lip->Tint = colour.Darker(0.22f);
    if (coinIcon) coinIcon->SetActive(Inventory::GetItemCount(product->nameID) == 0 && product->heightNeeded <= best);
}

void QSShopTabFiller::Buy() {
    if (!product || product->heightNeeded > best) return;
    const Purchase result = PurchaseItem(*product);
    if (purchased) purchased(result);
}

} // namespace chirpo::Rocket
