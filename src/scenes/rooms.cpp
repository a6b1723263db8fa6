/*
 * Builds the parts that the pet's rooms share: the root and canvas, the camera, the pet, the night
 * view and the way back. `AddRoom` comes first and returns a `Room` whose camera and pet are still
 * unset; the camera and pet builders fill those in, which is why they take it by reference. Code
 * that reads `room.camera` or `room.pet` has to run after them.
 */
#include "scenes/rooms.h"

#include "ads/mobile_ads_manager.h"
#include "core/view/camera_adjust.h"
#include "core/view/night_window.h"
#include "kit/widgets.h"
#include "platform/product.h"
#include "scenes/dress_up.h"

namespace chirpo {
namespace {

using PlayerType = PlayerAniController::PlayerType;
using SceneType = PlayerAniController::SceneType;

// In the order of `RoomId`.
constexpr std::array kRoomNames{"Yard", "LivingRoom", "Kitchen", "BedRoom", "BathRoom"};
// Indexed by the room's id without a bounds check, as `kRoomNames` is, so a new id needs an entry
// in both.
constexpr std::array kSceneTypes{SceneType::OutDoor, SceneType::Living, SceneType::Kitchen, SceneType::BedRoom,
                                 SceneType::BathRoom};
// In the order of `Product::kPets`.
constexpr std::array kPlayerTypes{PlayerType::Basset,    PlayerType::Bear,    PlayerType::Cat, PlayerType::Chihuahua,
                                  PlayerType::Dalmation, PlayerType::Giraffe, PlayerType::Dog, PlayerType::Lion,
                                  PlayerType::Poodle,    PlayerType::Seal};
constexpr float kRepeatPitch = 1.5f;

void AddStats(Node& scene) { scene.AddChild("Stats").Add<PLayerStateManager>(); }

void AddFade(Node& scene) {
    Node& canvas = AddCanvas(scene, "Fade", kScreenOrder - 1);
    // Four pixels larger than the screen each way, so no edge shows, and transparent until
    // something fades it.
    Image& cover = AddBox(canvas, {.at = Screen::Size() / 2.f, .size = Screen::Size() + 4.f, .radius = 0});
    cover.Opacity = 0;
    FadeIn& fade = cover.Self().Add<FadeIn>();
    fade.AutoDestroy = false;
    fade.BaseColor = kCream;
    fade.Duration = 0.4f;
}

// Listening and playback get separate sources. Only the playback one is raised in pitch and joins
// the mouth's voices, so the mouth follows the repeated words and not the recording.
void AddRepeatLoop(const PetRig& rig) {
    RepeatStateMachine& loop = rig.root->Add<RepeatStateMachine>();
    loop.AudioSouceListen = rig.root->AddChild("Ears").Add<SoundSource>();
    loop.AudioSoucePlay = rig.root->AddChild("RepeatVoice").Add<SoundSource>();
    loop.AudioSoucePlay->Pitch = kRepeatPitch;
    rig.mouth->Voices.push_back(loop.AudioSoucePlay);
}

} // namespace

Room AddRoom(Node& scene, RoomId id) {
    // The "Stats" node marks a scene that is already set up, so several rooms in one scene share
    // one set of stats and one fade.
    if (!scene.FindChild("Stats")) {
        AddStats(scene);
        AddFade(scene);
    }
    Node& root = scene.AddChild(kRoomNames[static_cast<size_t>(id)]);
    root.Add<Environment>();
    return {id, root, AddCanvas(root)};
}

LivingRoomCameraController& AddRoomCamera(Room& room, const RoomCameraDef& def) {
    Camera& camera = AddCamera(room.root, {.at = def.at, .lookAt = def.lookAt});
    const CameraAdjust& adjust = camera.Self().Add<CameraAdjust>();
    // Scales the angle by how tall the view is for its width, compared with the portrait screen:
    // the same shape keeps 40, and one 1.2 times as tall for its width gets 48.
    camera.Fov = def.fov * (adjust.height / adjust.width) / (Screen::kPortrait.y / Screen::kPortrait.x);

    auto& controller = camera.Self().Add<LivingRoomCameraController>();
    controller.cam = camera;
    controller.FreezeDirection = def.reach;
    // With the default reach of 0.8 along x, the camera pans between x = -0.8 and 0.8, and its y
    // and z stay fixed.
    controller.Min = def.at - def.reach;
    controller.Max = def.at + def.reach;
    controller.SpringDistance = def.reach * 0.1f;
    room.camera = controller;
    return controller;
}

PetRig AddRoomPet(Room& room, const PetDef& def, bool repeats) {
    const PetRig rig = AddPet(room.root, def);
    const std::string& species = def.species.empty() ? Product::Pet() : def.species;
    if (repeats) AddRepeatLoop(rig);
    AddStoredOutfit(rig, species);

    auto& avatar = rig.root->Add<PlayerAniController>();
    // A species missing from `kPets` gives the index just past its end, which `at` answers with an
    // exception as long as both arrays are equally long.
    avatar.CurrentPlayerType = kPlayerTypes.at(std::ranges::find(Product::kPets, species) - Product::kPets.begin());
    avatar.CurrentScene = kSceneTypes[static_cast<size_t>(room.id)];
    avatar.hitReaction = rig.hitReaction;
    avatar.BigActions = rig.sounds.bigActions;
    avatar.TouchActions = rig.sounds.touchActions;
    avatar.AudioSet = rig.voice;
    avatar.BlendShapes = rig.skin;
    room.pet = rig.root;
    return rig;
}

void AddWayBack(UIHUD& hud) {
    const auto leave = [] { LoadSceneAfterAd("GameScene"); };
    AnswersBackKey(AddBackButton(*hud._game_obj, "BackToOutDoor", leave, kHudBackDrop));
}

void AddNightWindow(Room& room, const std::string& model) {
    Node& view = AddModel(room.root, model, {.name = "NightWindow", .still = true, .castsShadow = false});
    view.SetActive(false);
    // The component goes on the room's root, not on the view, because the view itself starts
    // inactive.
    room.root.Add<NightWindow>().View = view;
}

} // namespace chirpo
