#include "scenes/bedroom.h"

#include "core/care/click_trigger.h"
#include "core/care/pet_reactions.h"
#include "core/pet/player_sleep_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "scenes/ads.h"

namespace chirpo {
namespace {

constexpr Vec3 kPetAt{-0.2f, 0.3f, 0.15f}, kLampAt{0.84f, 0.76f, -0.12f}, kBulb{0, 0.54f, 0};

Node& AddLampLight(Node& lamp) {
    Node& light = AddModel(lamp, "bedroom/lamp_light", {.name = "Light", .castsShadow = false});
    auto& halo = light.AddChild("Halo", kBulb + kForward * 0.25f).Add<Sprite>(LoadTexture("fx/dot"), Vec2(1.15f));
    halo.Look.tint = Color(0xFFE9A0).WithAlpha(0.5f);
    halo.CastsShadow = false;
    return light;
}

/// Moonlight, which takes over from the room's own light while it is active.
Node& AddNight(Node& room) {
    Node& night = AddModel(room, "bedroom/night", {.name = "Night", .castsShadow = false});
    auto& moon = night.Add<Environment>();
    moon.Sun = 0x9A9CB4;
    moon.AmbientUp = 0x7078BC;
    moon.AmbientDown = 0x585A9C;
    moon.FogAmount = 0;
    night.SetActive(false);
    return night;
}

Node& AddSnoring(Node& parent, const PetRig& pet) {
    Node& zzz = parent.AddChild("Zzz");
    zzz.SetPosition(pet.lips->Position() + Vec3(0.42f, 0.45f, -0.1f));
    zzz.Add<Particles>(ParticleDef{.picture = "bedroom/z",
                                   .rate = 1.2f,
                                   .life = {2.6f, 2.6f},
                                   .speed = {0.34f, 0.34f},
                                   .size = {0.13f, 0.13f},
                                   .growth = 2.6f,
                                   .direction = Normalized(Vec3(0.5f, 1, 0)),
                                   .spread = 8});
    auto& snore = zzz.Add<SoundSource>();
    snore.Clip = pet.sounds.snore;
    snore.Loop = snore.PlaysOnEnable = true;
    pet.mouth->Voices.push_back(snore);
    zzz.SetActive(false);
    return zzz;
}

void AddLamp(const Room& room, const PetRig& pet) {
    Node& lamp = room.root.AddChild("Lamp", kLampAt);
    Node& look = AddModel(lamp, "bedroom/lamp");
    lamp.Add<BoxCollider>(Vec3(0.6f, 0.9f, 0.5f), kUp * 0.36f);
    lamp.Pressed.Add([&look] { Tween::Punch(look, {0.15f, -0.15f, 0.15f}, 0.4f); });

    auto& list = lamp.Add<PLayerReactionCollection>();
    auto& sleep = list.Append<PlayerSleepReaction>();
    sleep.randomeyes3d = pet.eyes;
    sleep.SkinRender = pet.skin;
    sleep.EyeBlindIndex = pet.eyes->ClosedShape;
    sleep.light = AddLampLight(look);
    sleep.hidebg = AddNight(room.root);
    sleep.zzzz = AddSnoring(room.root, pet);
    sleep._clip = LoadSound("bedroom/switch");
    sleep.audiosource = lamp.Add<SoundSource>();
    lamp.Add<ClickTrigger>().playreactioncollection = list;

    const Vec2 at = room.camera->cam->ToScreen(lamp.ToWorld(kUp * 0.3f));
    lamp.Pressed.Add(&AddHandHint(room.canvas, at, at), &Node::DestroyNow);
}

} // namespace

Room AddBedroom(Node& scene) {
    Room room = AddRoom(scene, RoomId::BedRoom);
    AddRoomCamera(room, {.at = {0, 2.05f, -5.7f}, .lookAt = {0, 1.15f, 0}, .reach = {0.25f, 0, 0}});
    AddModel(room.root, "bedroom/room", {.still = true});
    AddNightWindow(room, "bedroom/window_night");
    AddModel(room.root, "bedroom/mobile", {.at = {0.5f, 2.75f, 0.6f}, .castsShadow = false});
    const PetRig pet = AddRoomPet(room, {.at = kPetAt, .start = "idle"});
    auto& dozing = pet.root->Add<PlayerSleepController>();
    dozing.randomeyes3d = pet.eyes;
    dozing.SkinRender = pet.skin;
    dozing.PlayerAni = pet.animator;
    AddLamp(room, pet);
    AddBedroomNativeAd(scene);
    return room;
}

void WireSceneBedRoom(Node& scene) { AddWayBack(AddHud(scene, {AddBedroom(scene)})); }

} // namespace chirpo
