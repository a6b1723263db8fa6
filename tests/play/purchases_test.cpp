#include "core/interaction/furniture.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "racing/cars/car_info.h"
#include "tests/support/play.h"

#include <set>

namespace chirpo {
namespace {

// A kill between two frames leaves the save as the first of them ended it (the store's own tests hold it to that), so
// coins and goods must agree at the end of every frame of a purchase, not only once it is over.

constexpr int kFramesAfterATap = 30;
constexpr int kStartingCoins = 100000;

std::vector<FurnitureData*> Variants() {
    std::vector<FurnitureData*> all;
    for (const ReactionCollection* collection : Scenes::Root().AllInChildren<ReactionCollection>(true))
        for (const auto& reaction : collection->reactions)
            if (auto* piece = dynamic_cast<ReplacFurnitureReaction*>(reaction.get()))
                for (const auto& variant : piece->furnituredatas) all.push_back(variant.get());
    return all;
}

/// Presses and releases the target, checking after the press and after every frame that follows.
void TapCheckingEveryFrame(Driver& app, const std::string& target, const std::function<void()>& check) {
    app.Down(target);
    check();
    app.Up();
    for (int frame = 0; frame < kFramesAfterATap; ++frame) {
        check();
        app.Step();
    }
}

TEST(Purchases, EveryFrameOfAFurnitureBuyLeavesCoinsThatPayExactlyForTheGoods) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    PlayerPrefsKey::AddGameCoins(kStartingCoins - PlayerPrefsKey::GetGameCoins());
    std::set<const FurnitureData*> given;
    for (FurnitureData* variant : Variants())
        if (variant->GetFurnitreIsBuy()) given.insert(variant);
    int bought = 0;
    const auto agree = [&] {
        int paidFor = 0;
        bought = 0;
        for (FurnitureData* variant : Variants())
            if (!given.contains(variant) && variant->GetFurnitreIsBuy()) {
                paidFor += variant->GetFurnitrePrice();
                ++bought;
            }
        ASSERT_EQ(PlayerPrefsKey::GetGameCoins() + paidFor, kStartingCoins) << "after " << bought << " pieces";
    };

    for (const char* piece : {"Sofa", "Showpiece", "Painting", "Lamp", "Rug"}) {
        // As a child does: once the last panel's guard has run out.
        app.Wait(0.6f);
        TapWhenReachable(app, piece);
        for (int variant = 0; variant < 3; ++variant) {
            TapWhenReachable(app, "ButtonRight");
            app.Wait(0.1f);
            if (IsReachable("ButtonBuy")) TapCheckingEveryFrame(app, "ButtonBuy", agree);
        }
        TapWhenReachable(app, "HideFurnitureButton");
    }
    EXPECT_GE(bought, 5);
}

TEST(Purchases, EveryFrameOfACarOrUpgradeBuyLeavesRacerCoinsThatPayExactlyForThem) {
    using namespace Racing;
    Driver app({.scene = "RacerMenu"});
    Prefs::SetInt("Racer_Coin", kStartingCoins);
    const auto agree = [] {
        int paidFor = 0;
        for (const CarInfo& car : Cars()) {
            if (!car.IsFree && IsOwned(car)) paidFor += car.CarPrice;
            for (Stat stat : kStats)
                for (int step = 1; step <= StepOf(car, stat); ++step)
                    paidFor += static_cast<int>(StepsOf(car, stat)[static_cast<size_t>(step)].UpgradeCost);
        }
        ASSERT_EQ(RacerCoins() + paidFor, kStartingCoins);
    };

    app.Tap("ClickMenus:Cars");
    app.Tap("ClickCar:Car_2A");
    TapCheckingEveryFrame(app, "BuyCar", agree);
    ASSERT_TRUE(IsOwned(*FindCar("Car_2A")));
    app.Tap("ClickCar:Car_2A");
    for (const char* stat : {"Speed", "Handling", "Brake", "Speed"})
        TapCheckingEveryFrame(app, "Upgrade:" + std::string(stat), agree);
    EXPECT_LT(RacerCoins(), kStartingCoins - FindCar("Car_2A")->CarPrice) << "no upgrade was bought";
}

} // namespace
} // namespace chirpo
