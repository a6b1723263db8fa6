/*
 * Builds the screens shown before play and between games: the question of the player's age, the
 * first loading screen, and the loading screens into and out of the racing game. All of them stand
 * on one party meadow. On the age screen the carousel, sounds and start button are handed to a
 * single UIAge, whose methods the buttons and the carousel's events call. A loading screen only
 * hands its bar to a loading component, with the two racing trips also giving it the scene to load
 * and the orientation.
 */
#include "scenes/start_up.h"

#include "scenes/chat.h"

#include "core/screens/loading.h"
#include "core/screens/ui_age.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "kit/widgets.h"
#include "scenes/ads.h"

namespace chirpo {
namespace {

constexpr std::array kAges{"0", "2", "3", "4", "5", "6", "7", "8", "Older"};
constexpr std::array kBrights{kCoral, kSun, kGrass, kSky, kGrape, kPink};

// The backdrop shared by every screen here, with its own light, camera and pet, so a change to it
// shows on all of them.
void AddPartyMeadow(Node& scene) {
    scene.Add<Environment>().ShadowRadius = 4;
    AddCamera(scene, {.at = {0, 1.7f, -7}, .lookAt = {0, 0.55f, 0}});
    AddModel(scene, "welcome/meadow", {.still = true});
    Sway(AddModel(scene, "welcome/clouds", {.castsShadow = false}), {2, 0, 0}, 12);
    AddModel(scene, "welcome/balloons", {.at = {-1.35f, 0, 2.2f}});
    AddModel(scene, "welcome/balloons", {.at = {1.15f, 0, 1.6f}, .turn = {0, 140, 0}});
    AddModel(scene, "welcome/cake", {.at = {0.72f, 0, 0.1f}, .scale = 0.72f, .name = "Cake"});
    AnswerTaps(AddPet(scene, {.at = {-0.42f, 0, 0.1f}, .yaw = 168, .start = "idle"}));
}

void AddLogo(Node& screen) {
    // The letter's index picks both its place in kLetterX and its colour in kBrights, without a
    // wrap. Both hold six entries, so a longer name needs both extended first.
    constexpr std::string_view kName = "Chirpo";
    constexpr float kLetterX[] = {140, 248, 326, 386, 478, 586};
    for (size_t i = 0; i < kName.size(); ++i) {
        const Vec2 at(kLetterX[i], 1130);
        const std::string letter(1, kName[i]);
        Node& node =
            AddLabel(screen, letter, {at, {220, 240}, 176, kBrights[i].Darker(0.08f), Align::Centre, kWhite, "Logo"})
                .Self();
        // The last argument runs from 0.8 for the first letter to 1.15 for the sixth, so the
        // letters do not move in step.
        Sway(node, {0, 14, 0}, 0.8f + 0.07f * static_cast<float>(i));
    }
}

void AddAgeItem(Carousel& carousel, UIAge& gate, const std::string& age) {
    // The count of items is this card's own index, since the card is pushed only at the end. Index
    // 0 gives kGrape (4), index 1 kPink (5), and index 2 wraps round to kCoral (0).
    const Color color = kBrights[(carousel.Items.size() + 4) % kBrights.size()];
    Node& card = AddCard(carousel.Self(), {{}, {200, 200}, color.Lighter(0.25f), 100, color, 0, age});
    // Only the label changes: "0" reads "?" and "Older" reads "9+", while levelName keeps the raw
    // text from kAges.
    const std::string shown = age == "0" ? "?" : age == "Older" ? "9+" : age;
    AddLabel(card, shown, {.size = {160, 150}, .fontSize = 128, .color = kWhite, .outline = color.Darker(0.4f)});
    auto& view = card.Add<GalleryLevelViewAge>();
    view.levelName = age;
    view.AgeManager = gate;
    carousel.Items.push_back(view);
}

} // namespace

void WireAgeGate(Node& scene) {
    AddAdsManager(scene);
    AddCrossPromotion(scene);
    AddChatObject(scene);
    AddPartyMeadow(scene);
    AddMusic(scene, "welcome/tune");

    Node& screen = AddCanvas(scene);
    UIAge& gate = screen.Add<UIAge>();
    gate.AudioSet = screen.Add<SoundSource>();
    gate.ClickClip = LoadSound(Sounds::kTick);
    gate.StartClip = LoadSound(Sounds::kRight);

    AddLogo(screen);
    AddLabel(screen, "How old are you?",
             {.at = {360, 440}, .size = {640, 70}, .fontSize = 54, .color = kWhite, .outline = kInk});
    Carousel& carousel = AddGroup(screen, "Ages", {360, 290}, {720, 220}).Add<Carousel>();
    carousel.Spacing = 190;
    for (const char* age : kAges) AddAgeItem(carousel, gate, age);
    carousel.Centred.Add(&gate, &UIAge::PlayClick);
    // A finger clicks as it lands, and the age already in the middle, tapped again, hops.
    carousel.Touched.Add(&gate, &UIAge::PlayClick);
    carousel.Tapped.Add(&carousel, [&carousel](int index) {
        // Taps on a card at the side are left alone here; only the one already centred hops.
        if (index != carousel.CentredIndex()) return;
        Tween::Punch(carousel.Items.at(static_cast<size_t>(index))->Self(), Vec3(0.12f), 0.4f);
    });
    // The hand hint goes once the carousel reports a centred age.
    carousel.Centred.Add(&AddHandHint(screen, {560, 270}, {370, 270}), &Node::DestroyNow);
    gate.GalleryManager = carousel;

    gate.StartButton = AddButton(screen, "StartGame",
                                 {.at = {360, 96}, .icon = Icons::kPlay, .color = kCoral, .size = 128, .width = 280},
                                 Bind(gate, &UIAge::StartGame));
    AddButton(screen, "PrivateUrl", {.at = {644, 80}, .icon = "🛡", .color = kCream, .size = 96},
              Bind(gate, &UIAge::PrivateUrl));
}

void WireLoadingScreen(Node& scene) {
    AddPartyMeadow(scene);
    Node& screen = AddCanvas(scene);
    AddLogo(screen);
    screen.Add<LoadingSceneManager>().LoadingProgressBar = AddLoadingBar(screen, {360, 260});
}

namespace {

void AddLoadingTo(Node& scene, const std::string& target, Orientation orientation) {
    // Comes before the canvas is made and Screen::Size() is read, because the bar and the icon are
    // placed from that size and it differs between landscape and portrait.
    Screen::SetOrientation(orientation);
    AddPartyMeadow(scene);
    Node& screen = AddCanvas(scene);
    const Vec2 size = Screen::Size();
    auto& loading = screen.Add<LoadingScene>();
    loading.LoadSceneName = target;
    loading.OrientationType = orientation;
    loading.LoadingProgressBar = AddLoadingBar(screen, {size.x / 2, 140});
    // The icon tells where the trip leads: a car for the landscape racing game, a house for the
    // way back.
    const std::string_view icon = orientation == Orientation::Landscape ? "🏎" : "🏠";
    // In the sky, clear of the pet.
    Sway(AddIcon(screen, std::string(icon), {size.x / 2, size.y - 130}, 170).Self(), {0, 16, 0}, 0.9f);
}

} // namespace

void WireLoadingRacer(Node& scene) { AddLoadingTo(scene, "RacerMenu", Orientation::Landscape); }
void WireLoadingBack(Node& scene) { AddLoadingTo(scene, "GameScene", Orientation::Portrait); }

} // namespace chirpo
