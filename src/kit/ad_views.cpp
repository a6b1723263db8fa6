/*
 * Turns the signals of `AdStage` into banners and full-screen posters and removes them when the
 * signals say so. `AdViews` keeps copies of the adverts on show, because positions are worked out
 * while a view is built and a turn of the screen means building it again. The poster and its
 * buttons are also offered on their own, and they share one layout per orientation.
 */
#include "kit/ad_views.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "platform/ad_stage.h"

namespace chirpo {
namespace {

/// Where the parts of a poster lie.
struct Layout {
    Vec2 pet, headline, body, button, progress;
    float ground;
};

// Positions are centres, from the bottom left of the screen. Landscape puts the pet on the left
// and the words on the right; portrait stacks them. The result holds only for the orientation at
// the time of the call.
Layout PosterLayout() {
    if (Screen::CurrentOrientation() == Orientation::Landscape)
        return {{350, 340}, {980, 480}, {980, 380}, {980, 230}, {910, 644}, 170};
    return {{360, 690}, {360, 1070}, {360, 310}, {360, 170}, {350, 1204}, 530};
}

/// Hops on the spot, with a squash on each landing.
class Hopping : public Component {
    void OnEnable() override { began_ = Time::Unscaled(); }

    void OnLateFrame() override {
        // The absolute sine gives one hop per half wave, about 0.75 seconds at 4.2 radians a
        // second.
        const float beat = (Time::Unscaled() - began_) * 4.2f, height = std::abs(std::sin(beat));
        // On the ground the step is 0, so stretch is 0.09 * -0.7 = -0.063 and the body is 1.063
        // wide and 0.937 high. From height 0.45 up it is 0.027, slightly tall and thin.
        const float stretch = 0.09f * (SmoothStep(0, 0.45f, height) - 0.7f);
        Self().SetLocalPosition({0, 40 * height, 0});
        Self().SetScale({1 - stretch, 1 + stretch, 1});
        // The sine keeps its sign here, so the lean changes sides with every hop.
        Self().SetLocalEuler({0, 0, 4 * std::sin(beat)});
    }

    float began_ = 0;
};

// Must sit on the node of the bar's `Image`, whose fill it sets each late frame.
class VideoProgress : public Component {
    void OnLateFrame() override { Self().Need<Image>().SetFill(AdStage::Progress()); }
};

// Shows up to three likes, popping up at 0.2, 0.55 and 0.9 seconds, each with a higher sound than
// the last. An advert with fewer likes leaves places empty.
void AddLikes(Node& poster, const Advert& advert, Vec2 around) {
    constexpr Vec2 kPlaces[] = {{-265, 170}, {262, 70}, {-255, -130}};
    for (size_t i = 0; i < std::min(advert.likes.size(), std::size(kPlaces)); ++i) {
        const auto order = static_cast<float>(i);
        Node& bubble = AddCard(poster, {around + kPlaces[i], {128, 128}, kCream});
        AddIcon(bubble, advert.likes[i], {}, 80);
        bubble.SetScale(0.01f);
        Tween::Scale(bubble, 1, 0.35f)
            .With(Ease::OutBack)
            .Delay(0.2f + 0.35f * order)
            .Unscaled()
            .Then([&bubble, order] {
                if (bubble.IsActive()) PlaySound(Sounds::kPop, 0.6f, 1 + 0.15f * order);
            });
        Sway(bubble, {0, 22, 0}, 0.9f + 0.15f * order);
    }
}

// The close button only tells `AdStage`; the view itself goes when `Closed` is raised. `Opaque`
// spares the cameras, and the modal keeps presses and keys from the game behind.
Node& AddFullScreenAd(Node& parent, const Advert& advert, bool video) {
    Node& canvas = AddCanvas(parent, video ? "VideoAd" : "InterstitialAd", kAdOrder);
    canvas.Need<Canvas>().Opaque = true;
    canvas.Add<Modal>().TakesKeys = true;
    AddPoster(canvas, advert);
    AddPosterButton(canvas, "OpenAd", advert.callToAction, AdStage::Click);
    AddPosterCloseButton(canvas, "CloseAd", AdStage::Close);
    if (video) AddBar(canvas, "VideoProgress", PosterLayout().progress, {400, 40}).Self().Add<VideoProgress>();
    return canvas;
}

Node& AddBanner(Node& parent, BannerSide side, const Advert& advert) {
    const bool top = side == BannerSide::Top;
    const Vec2 screen = Screen::Size(), size(screen.x - 12, kBannerHeight - 10);
    // Parts are placed from the strip's centre, so `left` is negative and `-left` is the right
    // edge. On a screen 720 wide the strip is 708, `left` is -354, the icon sits at -292 and the
    // button at 264.
    const float left = -size.x / 2;
    Node& canvas = AddCanvas(parent, top ? "TopBanner" : "BottomBanner", kAdOrder - 1);
    Node& strip = AddCard(canvas, {{screen.x / 2, top ? screen.y - kBannerHeight / 2 + 2 : kBannerHeight / 2},
                                   size,
                                   advert.color.Lighter(0.8f),
                                   32,
                                   advert.color.Lighter(0.5f)});
    AddIcon(strip, advert.icon, {left + 62, 0}, 84);
    AddLabel(strip, advert.headline, {{left + 280, 0}, {320, 56}, 38, kInk, Align::Left});
    // Only a screen wider than it is high has room for the body between headline and badge.
    if (screen.x > screen.y) AddLabel(strip, advert.body, {{90, 0}, {520, 48}, 30});
    AddAdBadge(strip, {-left - 214, 0});
    AddButton(strip, "OpenBannerAd",
              {.at = {-left - 90, 1}, .color = kGrass, .size = 72, .width = 156, .text = advert.callToAction},
              [id = advert.packageId] { OpenStorePage(id); });
    return canvas;
}

/// Keeps the screen in step with the networks, also when it turns.
class AdViews : public Component {
    struct Banner {
        std::optional<Advert> advert;
        Ref<Node> view;
    };

    void OnCreate() override {
        AdStage::BannerChanged.Add(this, [this](BannerSide side, const Advert* advert) {
            // The advert arrives by pointer and is copied, so that the banner can be built again
            // after a turn. Null clears it.
            BannerOn(side).advert = advert ? std::optional(*advert) : std::nullopt;
            RedrawBanner(side);
        });
        AdStage::Opened.Add(this, [this](const Advert& advert, bool video) {
            PlaySound(Sounds::kWhoosh);
            makeFullScreen_ = [advert, video](Node& parent) -> Node& { return AddFullScreenAd(parent, advert, video); };
            Redraw(fullScreen_, makeFullScreen_);
        });
        AdStage::Closed.Add(this, [this] { Redraw(fullScreen_, {}); });
    }

    void OnLateFrame() override {
        // Stores the new orientation and compares it with the old one. As the field starts as
        // portrait, a start in landscape redraws once.
        if (std::exchange(orientation_, Screen::CurrentOrientation()) == Screen::CurrentOrientation()) return;
        RedrawBanner(BannerSide::Top);
        RedrawBanner(BannerSide::Bottom);
        // `makeFullScreen_` stays set after an ad has closed, so the view has to be checked or a
        // turn would bring the closed ad back.
        if (fullScreen_) Redraw(fullScreen_, makeFullScreen_);
    }

    Banner& BannerOn(BannerSide side) { return banners_[static_cast<size_t>(side)]; }

    void RedrawBanner(BannerSide side) {
        Banner& banner = BannerOn(side);
        const auto make = [&](Node& parent) -> Node& { return AddBanner(parent, side, *banner.advert); };
        // The empty template removes the view without building another, and keeps `make` from
        // reading an absent advert.
        Redraw(banner.view, banner.advert ? Template(make) : Template());
    }

    // The old view goes first, so two never overlap. An empty `make` only removes.
    void Redraw(Ref<Node>& view, const Template& make) {
        if (view) view->DestroyNow();
        if (make) view = Spawn(make, &Self());
    }

    std::array<Banner, 2> banners_;
    Ref<Node> fullScreen_;
    Template makeFullScreen_;
    Orientation orientation_ = Orientation::Portrait;
};

} // namespace

Node& AddAdViews(Node& parent) { return parent.AddChild("AdViews").Add<AdViews>().Self(); }

Node& AddAdBadge(Node& parent, Vec2 at) {
    Node& badge = AddBox(parent, {.at = at, .size = {64, 44}, .color = kInk, .radius = 14, .name = "AdBadge"}).Self();
    AddLabel(badge, "Ad", {.size = {60, 44}, .fontSize = 30, .color = kCream});
    return badge;
}

Image& AddSunburst(Node& parent, Vec2 at, float size) {
    Image& rays = AddIcon(parent, "ads/rays", at, size);
    // A full turn ends where it began, so the restart is not seen.
    Tween::Spin(rays.Self(), {0, 0, -360}, 30).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart).Unscaled();
    return rays;
}

// Siblings are drawn in order, so the parts are added from back to front: backdrop, rays, hill,
// shadow, pet, likes, words. Changing the order changes what covers what.
Node& AddPoster(Node& canvas, const Advert& advert) {
    const Layout layout = PosterLayout();
    const Vec2 screen = Screen::Size();
    const Color ink = advert.color.Darker(0.55f);
    Node& poster = AddGroup(canvas, "Poster");
    // It reaches 2 pixels past every edge and catches the presses that miss the buttons.
    AddBox(poster, {screen / 2.f, screen + 4.f, advert.color, 0, advert.color.Lighter(0.6f)}).BlocksPointer = true;
    AddSunburst(poster, layout.pet, 1100);
    Image& hill = AddBox(poster, {.at = {screen.x / 2, layout.ground / 2},
                                  .size = {screen.x + 4, layout.ground + 4},
                                  .color = kWhite,
                                  .radius = 0});
    hill.Show("ads/hill");
    hill.Stretches = true;

    // In portrait the feet are at 690 - 270 = 420, on the hill, whose top is near 530.
    const Vec2 feet = layout.pet - Vec2(0, 270);
    AddBox(poster, {.at = feet + Vec2(0, 24), .size = {270, 270}, .color = kShadow, .softness = 50})
        .Self()
        .SetScale({1, 0.2f, 1});
    // `Hopping` overwrites its node's local position each frame, so the place on the screen is
    // held by a parent. The picture hangs above the dancer's origin, which makes the squash work
    // from the feet.
    Node& dancer = AddGroup(AddGroup(poster, "Stage", feet), "Dancer");
    dancer.Add<Hopping>();
    if (!advert.images.empty()) AddIcon(dancer, advert.images.front(), {0, 265}, 570);
    AddLikes(poster, advert, layout.pet);

    AddLabel(poster, advert.headline, {layout.headline, {570, 110}, 84, kWhite, Align::Centre, ink, "Headline"});
    AddLabel(poster, advert.body, {.at = layout.body, .size = {570, 70}, .fontSize = 42});
    AddAdBadge(poster, {70, screen.y - 76}).SetScale(1.25f);
    return poster;
}

Button& AddPosterButton(Node& canvas, const std::string& name, const std::string& text, Callback action) {
    return AddButton(
        canvas, name,
        {.at = PosterLayout().button, .icon = "🐾", .color = kGrass, .size = 128, .width = 360, .text = text},
        std::move(action));
}

Button& AddPosterCloseButton(Node& canvas, const std::string& name, Callback action) {
    // 76 pixels in from both the top and the right edge.
    return AddButton(canvas, name, {.at = Screen::Size() - 76.f, .icon = Icons::kClose, .color = kCoral},
                     std::move(action));
}

} // namespace chirpo
