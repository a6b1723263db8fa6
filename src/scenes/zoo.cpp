/*
 * Sets up the zoo scene, where food is picked from a paged shelf and a visitor stands at a trough.
 * WireSceneZoo makes one ZooController, and the helpers fill its fields with the nodes they build
 * and bind presses back to its methods, so the controller has to exist before any helper is
 * called. Foods and animals are not built here: the controller gets lists of functions that make
 * one under a given parent when called. Both lists, the shelf's tiles and the prices go by the
 * same kind number.
 */
#include "scenes/zoo.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "platform/prefs.h"
#include "rooms/zoo/zoo_animal.h"
#include "rooms/zoo/zoo_controller.h"
#include "scenes/dress_up.h"
#include "scenes/zoo_parts.h"

namespace chirpo {
namespace {

constexpr float kTopRow = 1204, kCountdownX = 330;
/// Where the visitor stands, turned a little from the camera, and the trough in front of it.
constexpr Vec3 kVisitorAt{0.75f, 0, 2.9f};
// The yaw serves for both visitor and trough, so the two stay lined up when it is changed.
constexpr float kVisitorYaw = 215, kTroughAhead = 1.5f;
/// The visitor is placed at 0.6 of its model's size under its stand, which makes it about the pet's height.
constexpr float kStandScale = 1.7f;
/// The camera looks at the visitor from here, and from nearer for a close-up, along the same line.
constexpr Vec3 kFocus = kVisitorAt + Vec3(0, 0.95f, 0), kBackOff{0, 2.4f, -10.5f};
/// The slider swings the camera about a point this far ahead of the close-up's pose, so the visitor stays in view.
constexpr float kCloseUpShare = 0.78f;
// Three tiles of 148 at a pitch of 158 reach 232 from the page's middle, just inside its half
// width of 240.
constexpr float kPage = 480, kTilePitch = 158;
// Indexed by page, like the three shelf positions in AddShop. More kinds than fill three pages
// would need more entries here and there.
constexpr std::array<Color, 3> kPageColors{kSun, kSky, kPink};

/// A press that lands on a button is not also for what lies behind it.
void OnTouch(Node& node, Callback action) {
    node.Clicked.Add([action = std::move(action)] {
        if (!Input::IsOverWidget()) action();
    });
}

void AddCameraRig(ZooController& zoo, Node& scene) {
    // These come to (0.75, 3.35, -7.6) and about (0.75, 2.82, -5.29). Both lie on one line through
    // the focus, so a single rotation suits either.
    const Vec3 home = kFocus + kBackOff, near = kFocus + kBackOff * kCloseUpShare;
    const Quat look = LookRotation(-kBackOff);
    zoo.CameraDefaultPos = scene.AddChild("CameraDefaultPos", home);
    zoo.CameraTargetPos = scene.AddChild("CameraTargetPos", near);
    // The camera sits at the rig's origin and looks along its forward axis, so moving or turning
    // the rig is enough to aim it.
    Node& rig = scene.AddChild("MoveCamera", home);
    rig.SetRotation(look);
    zoo.MoveCamera = rig;
    zoo.CurrentCamera = AddCamera(rig, {.at = {}, .lookAt = kForward});
}

void AddFeedingPlace(ZooController& zoo, Node& scene) {
    Node& stand = scene.AddChild("ClonerAnimalPos", kVisitorAt);
    stand.SetEuler({0, kVisitorYaw, 0});
    // A visitor at 0.6 under this scale of 1.7 ends up at 1.02 of its model's size.
    stand.SetScale(kStandScale);
    zoo.ClonerAnimalPos = stand;
    // Forward is read after the stand has been turned, so the trough follows the yaw. At 215
    // degrees it lands near (-0.11, 0, 1.67), between the visitor and the camera's side of the
    // yard.
    const Vec3 trough = kVisitorAt + stand.Forward() * kTroughAhead;
    Node& box =
        AddModel(scene, "zoo/trough",
                 {.at = trough, .turn = {0, kVisitorYaw, 0}, .scale = 1.3f, .name = "Trough", .touchable = true});
    // The trough, the marker and the feed button all lead to ClickFoodPots. The first two go
    // through OnTouch, so a press on a widget in front of them doesn't count.
    OnTouch(box, Bind(zoo, &ZooController::ClickFoodPots));
    zoo.CloneFoodPos = scene.AddChild("CloneFoodPos", trough + kUp * 0.25f);
    // Beside the trough, where it points at it without covering the visitor's face.
    const Vec3 beside = trough + Vec3(-0.8f, 0.3f, -0.3f);
    Node& marker =
        AddModel(scene, "zoo/marker", {.at = beside, .turn = {0, 0, -35}, .name = "AddPoint", .touchable = true});
    OnTouch(marker, Bind(zoo, &ZooController::ClickFoodPots));
    zoo.AddPoint = marker;

    Node& effect = scene.AddChild("SpawnEffect", kVisitorAt + kUp * 0.6f);
    effect.Add<Particles>(ParticleDef{.picture = "fx/star",
                                      .burst = 40,
                                      .rate = 12,
                                      .speed = {1.5f, 3.2f},
                                      .size = {0.18f, 0.36f},
                                      .growth = 0.3f,
                                      .area = {1.2f, 0.6f, 1.2f},
                                      .gravity = {0, -2, 0},
                                      .spin = 200,
                                      .colors = {kSun, kPink, kSky, kWhite}});
    effect.Add<SoundSource>().Clip = LoadSound("zoo/arrive");
    // Showing the node is enough to start the sound along with the stars.
    effect.Need<SoundSource>().PlaysOnEnable = true;
    zoo.SpawnEffect = StartHidden(effect);
}

void AddFoods(ZooController& zoo) {
    // Entries are pushed in order of kind, so index k in either list matches kZooFoods[k] and
    // kZooAnimals[k].
    for (int kind = 0; kind < ZooVisit::kKinds; ++kind) {
        const std::string food = std::string("zoo/food_") + kZooFoods[kind];
        // The name is captured by value, since the loop's string is gone by the time the function
        // is called.
        zoo.FoodList.push_back([food](Node& parent) -> Node& { return AddModel(parent, food); });
        zoo.AnimalList.push_back([&zoo, kind](Node& parent) -> Node& {
            Node& animal = AddZooAnimal(parent, kind);
            ZooAnimal& manners = animal.Need<ZooAnimal>();
            // The handler sits on the animal's own body, so its reference to the animal's manners
            // is used only while that animal exists. The animal answers first, then the controller
            // hears of the tap.
            OnTouch(animal.Child("Body"), [&zoo, &manners] {
                manners.Answer();
                zoo.ClickAnimal();
            });
            return animal;
        });
    }
}

void AddShop(ZooController& zoo, Node& scene) {
    const Panel panel = AddPanel(scene, "FoodShelf", {.size = {680, 640}, .icon = "zoo/feed", .accent = kGrass});
    zoo.FoodShelf = panel.root;
    zoo.BuyFoodPanel = panel.card;
    Node& window = AddGroup(panel.card, "Window", {0, 10}, {kPage, 400});
    // All pages lie side by side in one long box; clipping hides those outside the window.
    window.Need<Widget>().Clips = true;
    Node& box = AddGroup(window, "FoodBox");
    zoo.FoodBox = box;
    // The box moves left to bring a page into view: page 2 needs -960.
    for (int page = 0; page < 3; ++page) zoo.FoodBoxPos[page] = {-kPage * static_cast<float>(page), 0, 0};
    for (int kind = 0; kind < ZooVisit::kKinds; ++kind) {
        const int page = kind / ZooVisit::kPerPage, place = kind % ZooVisit::kPerPage;
        // Place 1 is the middle of a page. Page 1, place 2 lies at 480 + 158 = 638 in the box, and
        // with the box moved by -480 it shows at 158 in the window.
        const Vec2 at(kPage * static_cast<float>(page) + kTilePitch * static_cast<float>(place - 1), -10);
        Button& tile = AddButton(box, "ClickFood:" + std::to_string(kind),
                                 {.at = at,
                                  .icon = std::string("zoo/food_") + kZooFoods[kind],
                                  .color = kPageColors[page].Lighter(0.4f),
                                  .size = 148,
                                  .radius = 40},
                                 Bind(zoo, &ZooController::ClickFood, kind));
        tile.Self().Child("Icon").SetScale(1.35f);
        // Which animal the food brings.
        AddIcon(tile.Self(), std::string("zoo/") + kZooAnimals[kind], {0, 126}, 110);
        AddPill(tile.Self(), "Price", Icons::kCoin, {0, -104}, 136).SetNumber(ZooController::GetFoodCoin(kind));
    }
    // The id is both part of the button's name and the argument ChangeFoods receives, so its
    // spelling matters to the controller. At x 290 and 96 wide, an arrow starts at 242, just
    // outside the window's edge at 240.
    const auto turn = [&](const char* id, float x, const char* icon) -> Node& {
        return AddButton(panel.card, std::string("ChangeFoods:") + id,
                         {.at = {x, 10}, .icon = icon, .color = kSky, .size = 96},
                         Bind(zoo, &ZooController::ChangeFoods, std::string(id)))
            .Self();
    };
    zoo.PreviousButton = turn("Previous", -290, Icons::kPrevious);
    zoo.NextButton = turn("Next", 290, Icons::kNext);
    zoo.CoinLabel2 = AddPill(panel.card, "Wallet", Icons::kCoin, {0, -250}, 200);
    AddCloseButton(panel, "CloseBuyFood", Bind(zoo, &ZooController::CloseBuyFood));

    // A second panel of its own, not a child of the shelf, so each can be shown without the other.
    const Panel broke =
        AddPanel(scene, "NoCoinPanel", {.size = {560, 540}, .icon = Icons::kCoin, .title = "More coins?"});
    zoo.NoCoinPanel = broke.root;
    AddButton(broke.card, "OnClickAds",
              {.at = {0, -60}, .icon = Icons::kVideo, .color = kGrass, .size = 124, .width = 300, .text = "+10"},
              Bind(zoo, &ZooController::OnClickAds));
    AddCloseButton(broke, "CancelAds", Bind(zoo, &ZooController::CancelAds));
}

void AddCountdown(ZooController& zoo, Node& screen) {
    // In the top row, between the back button and the coins, clear of the gate's sign.
    Node& clock = AddCard(
        screen,
        {.at = {kCountdownX, kTopRow + 16}, .size = {270, 100}, .color = kCream, .radius = 50, .name = "AniShowTime"});
    AddIcon(clock, "⏰", {-82, 0}, 64);
    zoo.ShowAnimalTime =
        AddLabel(clock, "00:00", {.at = {36, 0}, .size = {170, 70}, .fontSize = 56, .name = "ShowAnimalTime"});
    Sway(clock, {0, 0, 3}, 1.2f);
    // Hidden together with its label, so the 00:00 above is only a placeholder.
    zoo.AniShowTime = StartHidden(clock);
}

void AddCloseUp(ZooController& zoo, Node& scene) {
    // CurrentAnimal is looked up at each tap, not now, since no visitor has come yet. Answer
    // accepts null, so a tap with no animal does nothing.
    Node& finder = AddViewfinder(scene, "TakeShotPanel", zoo, "CloseTakeShot", Bind(zoo, &ZooController::CloseTakeShot),
                                 [&zoo] { Answer(zoo.CurrentAnimal.Get()); });
    zoo.TakeShotPanel = finder;
    Slider& slider = AddSlider(finder, "SlideSet", {360, 330}, 520, {0, 1}, 0.5f);
    // Hooked up after the slider has been built at its middle value, so building it doesn't call
    // the controller.
    slider.Changed.Add(&zoo, &ZooController::OnSlideValueChange);
    zoo.SlideSet = slider;
    AddPhotoPanel(scene, zoo, Bind(zoo, &ZooController::SaveScreenShot), Bind(zoo, &ZooController::ClosePhoto));
}

} // namespace

void WireSceneZoo(Node& scene) {
    Environment& outdoors = scene.Add<Environment>();
    // The circle around z 3 takes in the trough, the visitor and the pet, which stands about 3
    // from its centre. Fog starts at 22, twice the camera's distance of about 10.8 from its focus.
    outdoors.ShadowRadius = 6;
    outdoors.ShadowCentre = {0, 0, 3};
    outdoors.FogStart = 22;
    AddModel(scene, "zoo/yard", {.still = true});
    // In front, to the right of the visitor and turned to it, clear of the buttons.
    const PetRig pet = AddPet(scene, {.at = {1.75f, 0, 0.6f}, .yaw = 205, .scale = 0.8f, .start = "idle"});
    AddStoredOutfit(pet);
    AnswerTaps(pet);
    AddMusic(scene, "zoo/tune");

    ZooController& zoo = scene.AddChild("Zoo").Add<ZooController>();
    zoo.customName = "Chirpo";
    AddCameraRig(zoo, scene);
    AddFeedingPlace(zoo, scene);
    AddFoods(zoo);

    Node& screen = AddCanvas(scene);
    // The back key does the same as this button.
    AnswersBackKey(AddBackButton(screen, "BackToOutScene", Bind(zoo, &ZooController::BackToOutScene)));
    zoo.CoinLabel = AddPill(screen, "Coins", Icons::kCoin, {616, kTopRow + 16}, 180);
    AddButton(screen, "GoToAnimalZoo", {.at = {640, 1064}, .icon = "zoo/gate", .color = kGrass, .size = 128},
              Bind(zoo, &ZooController::GoToAnimalZoo))
        .Self()
        .Child("Icon")
        .SetScale(1.3f);
    Button& feed =
        AddButton(screen, "ClickFoodPots", {.at = {360, 150}, .icon = "zoo/feed", .color = kSun, .size = 160},
                  Bind(zoo, &ZooController::ClickFoodPots));
    feed.Self().Child("Icon").SetScale(1.35f);
    // Before the first visit, a hand shows where feeding starts.
    if (Prefs::GetInt("AnimalShowIDAlready", -1) < 0 && Prefs::GetInt("AnimalShow", 0) == 0) {
        // The same place as the feed button above; move both together.
        const Vec2 at(360, 150);
        // The first press of the feed button removes the hand. A press on the trough or the marker
        // doesn't pass through here.
        feed.Clicked.Add(&AddHandHint(screen, at, at), &Node::DestroyNow);
    }
    AddCountdown(zoo, screen);
    AddShop(zoo, scene);
    AddCloseUp(zoo, scene);
}

} // namespace chirpo
