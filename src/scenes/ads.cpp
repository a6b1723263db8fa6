/*
 * Builds the nodes for ads and cross-promotion and hands their parts to the components that run
 * them. Most functions follow one pattern: add the component, make a hidden button bound to one of
 * its methods, build a panel or strip, and store the pieces in the component's fields. Buttons
 * belong to the screen they are given, while several components and panels hang under
 * Scenes::Root() instead. AddCrossPromotion has to run before AddPromoButton, which looks its
 * controller up through Instance.
 */
#include "scenes/ads.h"

#include "ads/ads_video.h"
#include "ads/cross_promo_controller.h"
#include "ads/mobile_ads_manager.h"
#include "ads/more_apps.h"
#include "ads/native_ads.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "kit/ad_views.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "platform/ad_stage.h"
#include "platform/product.h"

#include <span>

namespace chirpo {
namespace {

/// An ad's button, hidden at first. It is plainly not one of the game's own round buttons: a little dark screen with
/// the ad's picture on it and the word across its foot.
Button& AddAdButton(Node& screen, const std::string& name, Vec2 at, const std::string& icon, Color color,
                    Callback action) {
    constexpr Vec2 kSize{112, 124};
    constexpr Color kFrame = 0x3A3A48;
    Node& tv = AddGroup(screen, name, at, kSize);
    AddBox(tv, {.at = {0, -5}, .size = kSize, .color = kShadow, .radius = 24, .softness = 6});
    AddBox(tv, {.size = kSize, .color = kFrame, .radius = 24, .name = "Frame"});
    AddBox(tv, {.at = {0, 12}, .size = {96, 84}, .color = color.Lighter(0.45f), .radius = 14, .below = color});
    AddIcon(tv, icon, {0, 12}, 70);
    AddLabel(tv, "Ad", {.at = {0, -44}, .size = {96, 32}, .fontSize = 28, .color = kSun});
    // The whole little screen is the button, so a press on the picture or the word counts too.
    Button& button = MakeButton(tv, std::move(action));
    tv.SetActive(false);
    return button;
}

// Enlarges the picture of a button made by AddAdButton from 70 to 84 and renames it. Call it once
// for a button, since the lookup goes by the old name "Icon".
Image& AddFaceOn(Button& button) {
    Image& face = button.Self().Child("Icon").Need<Image>();
    face.Size = Vec2(84);
    face.Self().Name = "RawImage";
    return face;
}

// Returns the label rather than the button, because the ad views keep the label as their
// adCallToAction.
Label& AddCallToAction(Node& parent, const ButtonDef& def) {
    return AddButton(parent, "OpenNativeAd", def).Self().Child("Label").Need<Label>();
}

// Fills the view fields that the hub's and the games' full ads share, which is why it takes the
// common NativeAdView. It returns the panel's root, and the caller must store that in
// nativeAdPanel itself.
Node& AddNativePanel(Node& parent, NativeAdView& ad, Callback close) {
    const Panel panel = AddPanel(parent, "NativeAdPanel", {.size = {620, 940}});
    panel.root.Need<Modal>().TakesKeys = true;
    Node& window = AddBox(panel.card, {{0, 160}, {540, 540}, kSky, 48, kSky.Lighter(0.55f)}).Self();
    AddSunburst(window, {}, 540);
    ad.adImage = AddIcon(window, "🐾", {0, -12}, 480);
    Sway(ad.adImage->Self(), {0, 20, 0}, 0.7f);
    AddAdBadge(window, {-214, 226});
    ad.adChoices = AddIcon(panel.card, "ℹ", {250, -408}, 40);
    ad.adAdvertiser = AddLabel(panel.card, "", {{-220, -408}, {110, 40}, 28, kInk.WithAlpha(0.6f)});
    ad.adHeadline = AddLabel(panel.card, "", {.at = {0, -168}, .size = {540, 76}, .fontSize = 58, .name = "Headline"});
    ad.adBodyText = AddLabel(panel.card, "", {.at = {0, -236}, .size = {540, 52}, .fontSize = 34});
    ad.adCallToAction = AddCallToAction(
        panel.card, {.at = {0, -360}, .icon = "🐾", .color = kGrass, .size = 120, .width = 300, .text = "Get it"});
    AddCloseButton(panel, "OnCloseNativeClicked", std::move(close));
    return panel.root;
}

// Parts are placed from the strip's edges, so that one layout serves several widths. At 600 wide,
// left is -300: the icon ends at -178, the headline runs from -166 to 110, and the button from 115
// to 285. At 564 the headline and the button keep the same gap of 5.
void AddNativeStrip(Node& parent, NativeAdStrip& ad, Vec2 at, float width, bool withAdvertiser) {
    const float left = -width / 2;
    Node& strip =
        AddCard(parent, {at, {width, 124}, kGrape.Lighter(0.8f), 44, kGrape.Lighter(0.5f), 0, "NativeAdStrip"});
    ad.adNativePanel = strip;
    ad.adIcon = AddIcon(strip, "🐾", {left + 70, 0}, 104);
    ad.adHeadline = AddLabel(strip, "", {{-28, 24}, {width - 324, 48}, 36, kInk, Align::Left, {}, "Headline"});
    AddAdBadge(strip, {left + 162, -24}).SetScale(0.85f);
    ad.adChoices = AddIcon(strip, "ℹ", {left + 218, -24}, 36);
    // Without an advertiser the field is left as it was, so code that uses adAdvertiser must allow
    // for that.
    if (withAdvertiser) ad.adAdvertiser = AddLabel(strip, "", {{left + 310, -24}, {130, 36}, 28, kInk, Align::Left});
    ad.adCallToAction =
        AddCallToAction(strip, {.at = {-left - 100, 2}, .color = kGrass, .size = 96, .width = 170, .text = "Get it"});
}

// Serves as the item prefab of the scroll list in AddMoreAppsPage, so its signature must stay one
// that _itemPrefab accepts. The button has no action here; it is only stored in the ItemView.
Node& AddAppTile(Node& parent) {
    Node& tile = AddCard(parent, {.size = {176, 176}, .color = kSky.Lighter(0.4f), .radius = 44, .name = "OpenStore"});
    auto& view = tile.Add<ItemView>();
    view.icon = AddIcon(tile, "🐾", {}, 162);
    // The picture is inset by (176 - 162) / 2 = 7, and 44 - 7 = 37 keeps its corners concentric
    // with the tile's.
    view.icon->Radius = 37;
    view.appName = AddLabel(tile, "", {.at = {0, -130}, .size = {184, 72}, .fontSize = 28});
    view.btn = MakeButton(tile);
    return tile;
}

/// Three posters, and a thank-you for when they have all been shown.
MoreAppFullScene& AddFeaturedApps(Node& parent, const std::vector<Advert>& pets) {
    auto& featured = parent.AddChild("MoreAppFullScene").Add<MoreAppFullScene>();
    // One above the panels' order, so that the posters cover the "More friends" page they are
    // opened from.
    Node& panel = AddCanvas(featured.Self(), "MorePanel", kPanelOrder + 1);
    panel.SetActive(false);
    panel.Add<Modal>();
    panel.Need<Canvas>().Opaque = true;
    featured.MorePanel = panel;
    // There must be at least three adverts: first(3) and the indexing of pets below do not check.
    for (const Advert& pet : std::span(pets).first(3)) {
        Node& poster = AddPoster(panel, pet);
        AddPosterButton(poster, "ClickLink", pet.callToAction, Bind(featured, &MoreAppFullScene::ClickLink));
        featured.Games.push_back(poster);
        // Games and PackageIds are filled in step, so a poster and its package share an index.
        featured.PackageIds.push_back(pet.packageId);
    }
    const Advert thanks{.headline = "Chirpo",
                        .body = "Thank you for playing!",
                        .images = {"pets/" + Product::Pet()},
                        .likes = {pets[0].icon, pets[1].icon, pets[2].icon},
                        .color = kGrape};
    // The thank-you comes last and has no package, which leaves Games one longer than PackageIds.
    featured.Games.push_back(AddPoster(panel, thanks));
    AddPosterCloseButton(panel, "CloseMorePanel", Bind(featured, &MoreAppFullScene::CloseMorePanel));
    return featured;
}

} // namespace

void AddAdsManager(Node& scene) {
    auto& ads = scene.AddChild("MobileAdsManager").Add<MobileAdsManager>();
    ads.Self().Add<AnalyticsManager>();
    ads.BannerId = "chirpo-banner";
    ads.InterstitalId = "chirpo-interstitial";
    ads.RewardAdId = "chirpo-rewarded";
    ads.NativeId = "chirpo-native";
}

void AddCrossPromotion(Node& scene) {
    // Without fill no controller is added, and AddPromoButton leaves the screen as it is when it
    // finds no Instance.
    if (!AdStage::HasFill()) return;
    auto& promo = scene.AddChild("CrossPromo").Add<CrossPromoController>();
    promo.DescriptorUrl = Http::AddressOf("cross_promotion");
    // The controller listens to its own call, so its picture is updated whenever ClosePanelCall is
    // raised.
    promo.ClosePanelCall.Add(&promo, &CrossPromoController::UpdatePromoSprite);

    const Panel panel = AddPanel(promo.Self(), "PromoWindow", {{620, 960}, "🐾", "A new friend!", kPink});
    panel.root.Need<Modal>().TakesKeys = true;
    promo.PromoWindow = panel.root;
    Node& frame = AddCard(panel.card, {.at = {0, 14}, .size = {540, 540}, .radius = 56, .name = "PlayBtn"});
    promo.PromoImage = AddIcon(frame, "🐾", {}, 526);
    // Inset by (540 - 526) / 2 = 7, so the radius is the frame's 56 less 7.
    promo.PromoImage->Radius = 49;
    AddAdBadge(frame, {-206, 218});
    // Neither this button nor OkBtn gets an action here; both are handed to the controller through
    // its fields.
    promo.PlayBtn = MakeButton(frame);
    promo.OkBtn =
        AddButton(panel.card, "OkBtn",
                  {.at = {0, -364}, .icon = "🐾", .color = kGrass, .size = 128, .width = 340, .text = "Get it"});
    AddCloseButton(panel, "HidePromoWindow", Bind(promo, &CrossPromoController::HidePromoWindow));
}

// The offer sits on a parent node that stays active, and only the box beneath it is hidden.
// Switching off the parent instead would take AdsVideo down with it.
void AddRewardBox(Node& room, Vec3 at) {
    auto& offer = room.AddChild("AdsVideo", at).Add<AdsVideo>();
    Node& box = AddModel(offer.Self(), "ads/reward_box", {.turn = {0, -20, 0}, .scale = 0.68f, .name = "RewardBox"});
    box.Add<BoxCollider>(Vec3(0.56f, 0.66f, 0.5f), kUp * 0.3f);
    box.SetActive(false);
    box.Pressed.Add(&offer, &AdsVideo::OnClickBox);
    offer.IsLoad = true;
    offer.ChildBox = box;
}

void AddPromoButton(Node& screen, Vec2 at) {
    CrossPromoController* promo = CrossPromoController::Instance;
    if (!promo) return;
    // The controller outlives the screens, so each new screen hands it a fresh button.
    promo->SetPromoButton(
        AddAdButton(screen, "PromoButton", at, "💌", kPink, Bind(*promo, &CrossPromoController::ShowPromoWindow))
            .Self());
}

void AddMoreAppsPage(Node& screen, Vec2 at) {
    const std::vector<Advert> pets = OtherPetAdverts();
    Node& node = screen.AddChild("MoreApps");
    auto& page = node.Add<MoreAppsHandler>();
    page.configFileUrl = Http::AddressOf("more_apps");
    page._moreAppsBtn =
        AddAdButton(screen, "ShowMoreApp", at, "🐾", kSun, Bind(page, &MoreAppsHandler::ShowMoreApp)).Self();
    auto& fixed = node.Add<ItemLoader>();
    // A fixed list of the first three pets, separate from the configuration address given to the
    // page above.
    for (const Advert& pet : std::span(pets).first(3))
        fixed.AndroidApps.push_back({LoadTexture(pet.icon), pet.headline, pet.packageId});

    const Panel panel = AddPanel(Scenes::Root(), "MoreAppsPage", {.size = {660, 1160}, .title = "More friends"});
    page._moreAppsPanel = panel.root;
    auto& list = node.Add<MoreAppsScrollController>();
    ScrollList& scroll = AddScrollList(panel.card, "Apps", {0, 18}, {630, 860});
    list._fitter = scroll.Content;
    list._itemPrefab = AddAppTile;
    list.Columns = 3;
    // A tile is 176 wide and its name 184, which fits a pitch of 202; three columns take 606 of
    // the list's 630. From the tile's top at 88 to the name's foot at -166 is 254, within 276.
    list.Pitch = {202, 276};
    AddNativeStrip(panel.card, panel.root.Add<NativeAdBanner>(), {0, -490}, 600, true);
    // The posters are built here, while the button's action is being bound, and hang under the
    // root rather than inside this panel.
    AddButton(panel.card, "ShowFeaturedApp", {.at = {-250, 504}, .icon = Icons::kStar, .color = kGrape, .size = 96},
              Bind(AddFeaturedApps(Scenes::Root(), pets), &MoreAppFullScene::ShowMoreApp));
    AddCloseButton(panel, "HideMoreApp", Bind(page, &MoreAppsHandler::HideMoreApp));
}

void AddHubNativeAd(Node& screen, Vec2 at) {
    // The component has to exist before the button, whose action is bound to it.
    auto& ad = Scenes::Root().AddChild("NativeAd").Add<NativeAdFullWidget>();
    Button& button =
        AddAdButton(screen, "OnShowNativeClicked", at, "🐾", kSky, Bind(ad, &NativeAdFullWidget::OnShowNativeClicked));
    ad.btnShowNative = button.Self();
    ad.bthIcon = AddFaceOn(button);
    ad.nativeAdPanel = AddNativePanel(ad.Self(), ad, Bind(ad, &NativeAdFullWidget::OnCloseNativeClicked));
}

void AddGamesHubAds(Node& scene) {
    Node& screen = AddCanvas(scene, "Ads");
    // The two buttons mirror each other about x = 360.
    AddGamesNativeAd(screen, {644, 1076});
    AddMoreAppsPage(screen, {76, 1076});
}

// Differs from the hub's version in what it stores: NativeAdFull keeps the Button itself, not its
// node, and the enlarged face is not kept.
void AddGamesNativeAd(Node& screen, Vec2 at) {
    auto& ad = Scenes::Root().AddChild("NativeAd").Add<NativeAdFull>();
    ad.btnShowNative =
        AddAdButton(screen, "OnShowNativeClicked", at, "🐾", kSky, Bind(ad, &NativeAdFull::OnShowNativeClicked));
    AddFaceOn(*ad.btnShowNative);
    ad.nativeAdPanel = AddNativePanel(ad.Self(), ad, Bind(ad, &NativeAdFull::OnCloseNativeClicked));
}

void AddBedroomNativeAd(Node& scene) {
    Node& canvas = AddCanvas(scene, "NativeBanner", kScreenOrder + 1);
    auto& ad = canvas.Add<NativeAdBannerWidget>();
    // Centred at 428 and 564 wide, the strip spans x from 146 to 710.
    AddNativeStrip(canvas, ad, {428, 236}, 564, false);
    // NativeControl reaches the strip through BannerPop, so the banner component must be added
    // first.
    canvas.Add<NativeControl>().BannerPop = ad;
}

} // namespace chirpo
