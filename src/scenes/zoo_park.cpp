#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "kit/detail_switch.h"
#include "kit/effects.h"
#include "platform/prefs.h"
#include "rooms/zoo/zoo_animal.h"
#include "rooms/zoo/zoo_animal_controller.h"
#include "scenes/zoo.h"
#include "scenes/zoo_parts.h"

namespace chirpo {
namespace {

constexpr float kTopRow = 1204, kPenPitch = 3.2f, kRoomInPen = 1.9f, kAnimalScale = 0.68f;
/// How far an animal may reach from where it stands, in the park, with its pen 2.8 across; and the share of the
/// room that one that reaches farther may wander in.
constexpr float kMostReach = 1.15f, kLongRoomShare = 0.35f;
constexpr Vec3 kHome{0, 15.9f, -9.9f}, kOverlook{0, 0, 3.7f};
/// Where the close-up's camera goes, from wherever the animal stopped: in front of its pen, over the fence.
constexpr Vec3 kPortraitFrom{0.85f, 2.5f, -4.1f};
constexpr float kLookAtHeight = 0.55f, kTurnToCamera = 0.6f;
constexpr Vec3 kSignAt{-0.8f, 0, -1.6f};
/// In an animal's own units. A close-up sees its animal from about 7, and the pens around it from 9 and more, where
/// their lighter skins keep the picture within budget.
constexpr float kFarInPark = 8.5f;

Vec3 PenCentre(int kind) {
    return {kPenPitch * static_cast<float>(kind % 3 - 1), 0, kPenPitch * static_cast<float>(2 - kind / 3) + 0.4f};
}

const char* PenOf(int kind) {
    const std::string_view name = kZooAnimals[kind];
    if (name == "Hippo" || name == "Crocodile") return "zoo/pen_pond";
    if (name == "Camel" || name == "Rhino" || name == "Elephant") return "zoo/pen_sand";
    return "zoo/pen_grass";
}

void AddAnimalInPen(ZooAnimalController& park, Node& scene, int kind) {
    const Vec3 centre = PenCentre(kind);
    AddModel(scene, PenOf(kind), {.at = centre, .still = true});
    // Beside the pen's gate, the picture of who lives there, or will.
    AddModel(scene, std::string("zoo/sign_") + kZooAnimals[kind], {.at = centre + kSignAt, .still = true});
    Node& animal = AddZooAnimal(scene, kind);
    // One too long for its pen, tail to snout, is shown a little smaller and kept near the middle, inside the fence.
    const Bounds size = BoundsOf(animal.Child("Body"));
    const float reach = std::max({-size.min.z, size.max.z, -size.min.x, size.max.x});
    const bool fits = reach * kAnimalScale <= kMostReach;
    const float room = fits ? kRoomInPen : kRoomInPen * kLongRoomShare;

    Node& area = scene.AddChild(std::string("Pen:") + kZooAnimals[kind], centre);
    area.SetScale({room, 1, room});
    Node& target = scene.AddChild(std::string("Target:") + kZooAnimals[kind], centre);
    animal.SetPosition(centre + kUp * 0.4f);
    animal.SetEuler({0, 150.f + 25 * static_cast<float>(kind), 0});
    animal.SetScale(Vec3(fits ? kAnimalScale : kMostReach / reach));
    animal.Need<DetailSwitch>().Distance = kFarInPark;
    animal.Add<CharacterController>();
    AnimalAIControl& roaming = animal.Add<AnimalAIControl>();
    roaming.P_Cat = animal;
    roaming.MoveTarget = target;
    roaming.MoveArea = area;
    roaming.speed = 0.7f;

    Node& portrait = scene.AddChild(std::string("CameraSet:") + kZooAnimals[kind]);
    Node& body = animal.Child("Body");
    ZooAnimal& manners = animal.Need<ZooAnimal>();
    // Both halves on the release, so a press that slides off the animal leaves it wandering.
    body.Clicked.Add([&park, &manners, &portrait, &animal] {
        if (Input::IsOverWidget()) return;
        manners.Answer();
        if (park.IsMove) return;
        park.ClickAnimalBegin(animal);
        const Vec3 subject = animal.Position() + kUp * kLookAtHeight;
        portrait.SetPosition(subject + kPortraitFrom);
        portrait.SetRotation(LookRotation(-kPortraitFrom));
        manners.Face(portrait.Position(), kTurnToCamera);
        park.ClickAnimalEnd(portrait);
    });
    animal.SetActive(false);
    park.AnimalList.push_back(animal);
}

/// A grey picture of the animal that has yet to come, on each pen that is still empty.
void AddPenBadges(Node& menu, const Camera& camera) {
    for (int kind = 0; kind < ZooVisit::kKinds; ++kind) {
        if (Prefs::GetInt("AnimalHasShown" + std::to_string(kind), 0) == 1) continue;
        const Vec3 at = camera.ToScreen(PenCentre(kind) + kUp * 0.4f);
        Node& badge = AddCard(menu, {.at = {at.x, at.y},
                                     .size = {110, 110},
                                     .color = kCream.WithAlpha(0.8f),
                                     .radius = 55,
                                     .name = std::string("Badge:") + kZooAnimals[kind]});
        AddIcon(badge, std::string("zoo/") + kZooAnimals[kind], {}, 100).Tint = kInk.WithAlpha(0.3f);
    }
}

} // namespace

void WireSceneZooAnimal(Node& scene) {
    Environment& outdoors = scene.Add<Environment>();
    outdoors.ShadowRadius = 7.5f;
    outdoors.ShadowCentre = kOverlook;
    outdoors.FogStart = 24;
    AddModel(scene, "zoo/park", {.still = true});
    Node& ground = scene.AddChild("Ground", {0, -0.5f, 4});
    ground.Add<BoxCollider>(Vec3(40, 1, 40));
    AddMusic(scene, "zoo/tune");

    ZooAnimalController& park = scene.AddChild("Park").Add<ZooAnimalController>();
    park.customName = "Chirpo";
    Node& home = scene.AddChild("CameraDefault", kHome);
    home.SetRotation(LookRotation(kOverlook - kHome));
    park.CameraDefault = home;
    Node& rig = scene.AddChild("CameraMove", kHome);
    rig.SetRotation(home.Rotation());
    park.CameraMove = rig;
    Camera& camera = AddCamera(rig, {.at = {}, .lookAt = kForward, .fov = 56});
    park.CurrentCamera = camera;
    for (int kind = 0; kind < ZooVisit::kKinds; ++kind) AddAnimalInPen(park, scene, kind);

    Node& screen = AddCanvas(scene);
    Node& menu = AddGroup(screen, "MenuPanel");
    park.MenuPanel = menu;
    AnswersBackKey(AddBackButton(menu, "BackToZoo", Bind(park, &ZooAnimalController::BackToZoo)));
    park.CoinLabel = AddPill(menu, "Coins", Icons::kCoin, {616, kTopRow + 16}, 180);
    AddPenBadges(menu, camera);

    park.ScreenShotPanel = AddViewfinder(scene, "ScreenShotPanel", park, "CloseScreenShot",
                                         Bind(park, &ZooAnimalController::CloseScreenShot),
                                         [&park] { Answer(park.AIControl ? &park.AIControl->Self() : nullptr); });
    AddPhotoPanel(scene, park, Bind(park, &ZooAnimalController::SaveScreenShot),
                  Bind(park, &ZooAnimalController::ClosePhoto));
}

} // namespace chirpo
