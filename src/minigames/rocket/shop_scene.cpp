/*
 * Builds the shop scene: a rocket on a turning stage, and over it a canvas with the money and a
 * scrolling row of part tabs. A tab's button calls its filler's Buy, and the tab's purchased
 * callback turns a Purchase result into a rocket change, a sound or the "NoCoins" panel. All tabs
 * share one ShipUpdater and one such panel, so both are made before the tabs. The callbacks hold
 * references to these nodes and components, which therefore have to live as long as the callbacks
 * can run.
 */
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "engine/ui/lists.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "minigames/common/game_ads.h"
#include "minigames/rocket/gui_manager.h"
#include "minigames/rocket/scene.h"
#include "minigames/rocket/shop_screen.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

constexpr Vec2 kTab{300, 500};
constexpr float kTabGap = 24;
constexpr Vec3 kShowAt{0, 0.35f, 0};

/// The rocket on show, turning slowly on its pad under the night sky.
ShipUpdater& AddShowcase(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x1B2150;
    light.SkyHorizon = 0x9D7BE0;
    light.SkyBelow = 0x9D7BE0;
    light.ShadowRadius = 0;
    light.FogAmount = 0;
    AddCamera(scene, {.at = {0, 1.1f, -8.5f}, .lookAt = {0, -1.25f, 0}});
    AddModel(scene, "rocket/pad", {.at = {0, -0.55f, 0.6f}, .scale = 0.42f, .still = true, .castsShadow = false});
    AddModel(scene, "rocket/hills", {.at = {0, -1.6f, 2}, .scale = 0.5f, .still = true, .castsShadow = false});
    AddModel(scene, "rocket/far_planet_1", {.at = {-2.6f, 2.6f, 9}, .scale = 0.7f, .castsShadow = false});
    AddModel(scene, "rocket/far_planet_2", {.at = {3, 3.6f, 12}, .scale = 0.8f, .castsShadow = false});
    for (const Vec3& at : {Vec3{-2, 4.4f, 10}, Vec3{2.6f, 2.2f, 9}, Vec3{0.4f, 5.4f, 12}, Vec3{-4, 1.2f, 11}}) {
        Node& star = AddModel(scene, "rocket/star", {.at = at, .scale = 0.4f, .castsShadow = false});
        Tween::Spin(star, {0, 0, 50}, 1).Loop(Tween::kForever, Tween::Restart);
    }
    // The steady turn belongs to the stage and not to the rocket below it, so the quick spin in
    // changeEffect can run on the rocket at the same time.
    Node& stage = scene.AddChild("Stage", kShowAt);
    Tween::Spin(stage, {0, 36, 0}, 1).Loop(Tween::kForever, Tween::Restart);
    Node& node = scene.AddChild("ShipUpdater");
    ShipUpdater& updater = node.Add<ShipUpdater>();
    // A rocket made from this template starts at a twentieth of its size and springs up to 1.1 in
    // 0.45 s, with Ease::OutBack carrying it a little past that size first.
    updater.rocketTemplate = [](Node& parent) -> Node& {
        Node& rocket = AddRocketModel(parent, "RocketShop");
        rocket.SetScale(1.1f);
        rocket.SetScale(0.05f);
        Tween::Scale(rocket, 1.1f, 0.45f).With(Ease::OutBack);
        return rocket;
    };
    // The first rocket does not come from the template, so it stands at full size as soon as the
    // shop opens.
    updater.displayed = &AddRocketModel(stage, "RocketShop");
    updater.displayed->SetScale(1.1f);
    updater.changeEffect = [&updater, &stage](float seconds) {
        // The angle grows with the time, which keeps the average at two turns a second: half a
        // second gives 360 degrees. The test skips the spin while no rocket is on show, but the
        // stars still burst.
        if (updater.displayed) Tween::Spin(*updater.displayed, {0, 720 * seconds, 0}, seconds).With(Ease::InOutQuad);
        EmitBurst(stage.Position(), {.picture = "fx/star",
                                     .burst = static_cast<int>(24 * seconds) + 10,
                                     .life = {0.4f, seconds},
                                     .speed = {0.6f, 1.6f},
                                     .size = {0.08f, 0.18f},
                                     .spin = 200,
                                     .colors = {Color(0xFFC94A), Color(0xFF9EC4), kWhite},
                                     .additive = true});
    };
    updater.finalEffect = [&stage] {
        Sparkle(stage.Position() + Vec3{0, 0.4f, 0}, 1.2f, Color(0xFFC94A));
        PlaySound("rocket/equip");
    };
    return updater;
}

/// A part's tab: its card, name, words, lock and height, and the buy button with its price.
Node& AddTab(Node& content, const ProductItem& product, Vec2 at, ShipUpdater& updater, Node& noCoins) {
    Node& tab = AddGroup(content, fmt::format("Tab:{}", product.itemID), at, kTab);
    AddCard(tab, {.size = kTab, .color = kCream, .radius = 48, .name = "Background"});
    QSShopTabFiller& filler = tab.Add<QSShopTabFiller>();
    // The filler keeps only a pointer, which works because the product comes from the lasting list
    // in Products; a temporary copy passed to AddTab would leave it dangling.
    filler.product = &product;
    filler.image = AddIcon(tab, product.sprite, {0, 120}, 220);
    filler.lock = AddBox(tab, {.at = {85, 60}, .size = {96, 96}, .color = kInk.WithAlpha(0.75f), .name = "Lock"});
    AddIcon(filler.lock->Self(), Icons::kLock, {}, 64);
    // The title, description and reach labels start out empty and are handed to the filler, which
    // also has the product whose words belong in them.
    filler.title = AddLabel(tab, "", {.at = {0, -20}, .size = {270, 50}, .fontSize = 36, .name = "Title"});
    filler.description = AddLabel(tab, "", {.at = {0, -85}, .size = {270, 76}, .fontSize = 28, .name = "Description"});
    filler.reach =
        AddLabel(tab, "", {.at = {0, -140}, .size = {270, 40}, .fontSize = 30, .color = kLow, .name = "Reach"});
    Button& buy = AddButton(tab, fmt::format("OnPurchase:{}", product.itemID),
                            {.at = {0, -200}, .color = kGood, .size = 96, .width = 240, .text = " "},
                            [&filler] { filler.Buy(); });
    // The price label and the two button images are looked up by node name and used at once, so
    // the button has to contain "Label", "Face" and "Lip". Renaming one of these in the button
    // means changing it here too.
    filler.price = buy.Self().FindBelow("Label")->Get<Label>();
    filler.face = buy.Self().FindBelow("Face")->Get<Image>();
    filler.lip = buy.Self().FindBelow("Lip")->Get<Image>();
    filler.coinIcon = AddIcon(buy.Self().Child("Body"), "rocket/fm", {-80, 0}, 56).Self();
    // Buying and putting on send the rocket different triggers, and only a purchase throws
    // confetti. The other two results leave the rocket alone and move the tab instead: a small
    // punch for a part already worn, a sideways shake when the money is short.
    filler.purchased = [&updater, &noCoins, &tab](Purchase result) {
        switch (result) {
        case Purchase::Bought:
            updater.Trigger("CHANGE");
            PlaySound("rocket/change");
            ThrowConfetti();
            break;
        case Purchase::Equipped:
            updater.Trigger("EQUIP");
            PlaySound("rocket/click");
            break;
        case Purchase::InUse: Tween::Punch(tab, Vec3(0.05f), 0.25f); break;
        case Purchase::NoCoins:
            Tween::Shake(tab, {12, 0, 0}, 0.3f);
            noCoins.SetActive(true);
            break;
        }
    };
    return tab;
}

/// Every part in a row that a finger scrolls, as wide as its tabs.
void AddTabs(Node& screen, ShipUpdater& updater, Node& noCoins) {
    ScrollList& list = AddScrollList(screen, "Tabs", {360, 330}, {720, kTab.y + 40}, true);
    const std::vector<ProductItem>& products = Products();
    // The same gap is used for the list's margin and between the tabs. Tabs start 324 apart, so
    // the third begins at 648, and the 720 wide list has room for a little over two.
    list.Margin = kTabGap;
    for (int i = 0; i < std::ssize(products); ++i)
        AddTab(*list.Content, products[static_cast<size_t>(i)], {static_cast<float>(i) * (kTab.x + kTabGap), 0},
               updater, noCoins);
}

// Offers the two ways on when money is short: fly again to earn more, or close the panel and stay
// in the shop. The root is returned so that the tabs can show the panel and the back key can hide
// it.
Node& AddNoCoins(Node& scene) {
    const Panel panel =
        AddPanel(scene, "NoCoins", {.size = {560, 560}, .icon = "rocket/fm", .title = "More coins!", .accent = kSun});
    AddIcon(panel.card, "rocket/rocket_icon", {-90, 10}, 170);
    AddIcon(panel.card, "rocket/fm", {90, 10}, 130);
    AddButton(panel.card, std::string("LoadScene:") + kClimbScene,
              {.at = {0, -170}, .icon = Icons::kPlay, .color = kGood, .size = 140},
              [] { GameAds::ChangeScene(kClimbScene); });
    // The capture binds to the panel's root node itself and not to the local Panel, so the
    // callback still works after this function has returned.
    AddCloseButton(panel, "HideNoCoins", [&root = panel.root] { root.SetActive(false); });
    return panel.root;
}

} // namespace

void WireShop(Node& scene) {
    ShipUpdater& updater = AddShowcase(scene);
    AddMusic(scene, "rocket/tune").Volume = 0.5f;
    // Every back step leaves for the climb, the same scene the exit button names, since the shop
    // has no inner phases to step back through.
    Round& round = AddGameRound(scene, {.first = RoundPhase::Menu,
                                        .back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
                                        .leaveTo = kClimbScene,
                                        .click = "rocket/click",
                                        .exitButton = std::string("LoadScene:") + kClimbScene,
                                        .yes = ""});
    Node& noCoins = AddNoCoins(scene);
    // An open "NoCoins" panel takes the back key for itself and closes. Returning false when it is
    // hidden leaves the key to the round, so a first press closes the panel and a second one
    // leaves the shop.
    round.TakesBackKey = [&noCoins] {
        if (!noCoins.IsActive()) return false;
        noCoins.SetActive(false);
        return true;
    };
    Node& screen = AddCanvas(scene);
    Label& money = AddPill(screen, "Money", "rocket/fm", {590, 1204}, 200);
    money.Self().Add<MoneyUpdater>().label = money;
    AddTabs(screen, updater, noCoins);
}

} // namespace chirpo::Rocket
