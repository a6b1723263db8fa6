/*
 * Builds the bedroom: the pet, a lamp that runs the sleep reaction, a star toy, a teddy with an
 * info card and, if asked for, a row of guided bedtime steps. Each helper adds nodes under the
 * room or its canvas and joins them by listeners and by fields of the sleep, toy and step
 * components. The lamp is found again by its child name "Lamp", so AddLamp must run before
 * AddBedtimeSteps. Hints are placed by projecting world points through the room's camera, which
 * must therefore exist first.
 */
#include "scenes/bedroom.h"

#include "core/care/click_trigger.h"
#include "core/care/pet_reactions.h"
#include "core/pet/player_sleep_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "rooms/bedtime.h"
#include "scenes/ads.h"
#include "scenes/cards.h"

namespace chirpo {
namespace {

constexpr Vec3 kPetAt{-0.2f, 0.3f, 0.15f}, kLampAt{0.84f, 0.76f, -0.12f}, kBulb{0, 0.54f, 0};
/// The star toy lies on the quilt, and its place for the night is the end of the wall shelf.
constexpr Vec3 kToyAt{0.3f, 0.7f, -0.62f}, kToyShelf{0.98f, 1.85f, 2.26f};
constexpr Vec3 kMilkAt{0.6f, 0.76f, -0.34f}, kBerryAt{-0.68f, 0.72f, -0.5f}, kTeddyAt{0.8f, 0, -0.95f};
// Canvas places, not room ones. Each step's card is centred on kStepAt and 530 wide, so it spans x
// from 25 to 555, and the 112-wide next button at 620 starts at 564, just clear of it.
constexpr Vec2 kStepAt{290, 1000}, kNextAt{620, 1000};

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
    // Inactive from the start, so the room opens in its own light; AddLamp hands this node to the
    // sleep reaction as its hidebg.
    night.SetActive(false);
    return night;
}

// Adds the snore's letters and its sound on one node, so that activating that node brings both. It
// is placed once in world space, from where the lips are during the build, and is not a child of
// the head.
Node& AddSnoring(Node& parent, const PetRig& pet) {
    Node& zzz = parent.AddChild("Zzz");
    zzz.SetPosition(pet.lips->Position() + Vec3(0.42f, 0.45f, -0.1f));
    // At 1.2 a second, each living 2.6 seconds, about three letters are in the air at once, and
    // each drifts about 0.9 units.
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
    // Setting PlaysOnEnable lets SetActive alone start the looping snore, with no separate call to
    // play it.
    snore.Loop = snore.PlaysOnEnable = true;
    pet.mouth->Voices.push_back(snore);
    zzz.SetActive(false);
    return zzz;
}

/// Returns the hand that shows where to tap it, until it is tapped.
Node& AddLamp(const Room& room, const PetRig& pet) {
    Node& lamp = room.root.AddChild("Lamp", kLampAt);
    // The model is a child of the node that has the collider, so the punch below squashes the
    // picture and leaves the tap area as it is.
    Node& look = AddModel(lamp, "bedroom/lamp");
    lamp.Add<BoxCollider>(Vec3(0.6f, 0.9f, 0.5f), kUp * 0.36f);
    lamp.Pressed.Add([&look] { Tween::Punch(look, {0.15f, -0.15f, 0.15f}, 0.4f); });

    auto& list = lamp.Add<PLayerReactionCollection>();
    auto& sleep = list.Append<PlayerSleepReaction>();
    sleep.randomeyes3d = pet.eyes;
    sleep.SkinRender = pet.skin;
    sleep.EyeBlindIndex = pet.eyes->ClosedShape;
    // The light hangs under the model, so it squashes with it. It is left active, while the night
    // and the snoring start hidden: the room opens awake.
    sleep.light = AddLampLight(look);
    sleep.hidebg = AddNight(room.root);
    sleep.zzzz = AddSnoring(room.root, pet);
    sleep._clip = LoadSound("bedroom/switch");
    sleep.audiosource = lamp.Add<SoundSource>();
    lamp.Add<ClickTrigger>().playreactioncollection = list;

    // Aims at a point 0.3 above the lamp's origin, worked out once with the camera as it stands
    // now.
    const Vec2 at = room.camera->cam->ToScreen(lamp.ToWorld(kUp * 0.3f));
    Node& hint = AddHandHint(room.canvas, at, at);
    lamp.Pressed.Add(&hint, &Node::DestroyNow);
    return hint;
}

ToyBeforeSleepAction& AddStarToy(const Room& room) {
    Node& home = room.root.AddChild("ToyHome", kToyAt);
    Node& toy = AddModel(home, "bedroom/star_toy", {.turn = {0, 10, 0}, .name = "StarToy", .touchable = true});
    Animator& pulse = toy.Need<Animator>();
    pulse.SetMachine({.states = {{"rest"}, {"pulse"}},
                      .transitions = {{.from = "rest", .to = "pulse", .when = {Is("Scale")}, .fade = 0.2f},
                                      {.from = "pulse", .to = "rest", .when = {IsNot("Scale")}, .fade = 0.2f}}});
    // With "Scale" true the toy goes from rest to pulse, and clearing it brings the toy back to
    // rest. The action below keeps this animator.
    pulse.SetBool("Scale", true);
    auto& action = toy.Add<ToyBeforeSleepAction>();
    action.anim = pulse;
    // The shelf's place is a child of the room and not of ToyHome, because kToyShelf is measured
    // from the room.
    action.target = room.root.AddChild("ToyShelf", kToyShelf);
    toy.Clicked.Add(Bind(action, &ToyBeforeSleepAction::OnButtonClicked));
    toy.Clicked.Add(&toy, [&toy] {
        PlaySound(Sounds::kWhoosh);
        Sparkle(toy.Position() + Vec3(0, 0.2f, -0.2f), 0.5f);
    });
    return action;
}

/// Something on the bedside table or the quilt that the pet takes with one hand and eats.
Node& AddSnack(Node& room, const std::string& model, Vec3 at, HandInteraction& hand, const PetRig& pet) {
    Node& snack = AddModel(room, model, {.at = at, .scale = 0.8f});
    // The hand reports whatever it has brought to the mouth, so each snack answers only for
    // itself. The voice and the sound are captured by value because the PetRig is a local of
    // AddBedroom and is gone by the time the pet eats.
    hand.ReachedMouth.Add(&snack, [&snack, voice = pet.voice, yum = pet.sounds.yum](Node& taken) {
        if (&taken != &snack) return;
        voice->Play(yum);
        snack.Destroy(0.3f);
    });
    return snack;
}

// Makes one step's card, hidden until its step comes. The icon and the words are placed from the
// card's centre: the label spans -155 to 255, within the half width of 265.
Node& AddStep(Node& canvas, const std::string& name, const std::string& icon, const std::string& words, Vec2 at) {
    // Wide enough for each step's words on one line, so that none is left alone on a line of its own.
    Node& card = AddCard(canvas, {.at = at, .size = {530, 140}, .radius = 56, .name = name});
    AddIcon(card, icon, {-196, 0}, 96);
    AddLabel(card, words, {.at = {50, 0}, .size = {410, 110}, .fontSize = 34});
    card.SetActive(false);
    return card;
}

/// Before the lamp: the toy goes to its shelf, and the pet has its milk and a strawberry.
void AddBedtimeSteps(const Room& room, const PetRig& pet, ToyBeforeSleepAction& toy, Node& lampHint) {
    auto& habit = room.canvas.Add<UIPreDinnerhabit>();
    habit.UIstepA = AddStep(room.canvas, "UIstepA", "🌙", "Bedtime soon!", kStepAt);
    habit.buttonNext =
        AddButton(room.canvas, "ButtonNext", {.at = kNextAt, .icon = Icons::kNext, .color = kGrass, .size = 112},
                  Bind(habit, &UIPreDinnerhabit::ButtonNext))
            .Self();
    habit.buttonNext->SetActive(false);
    Beckon(habit.buttonNext->Child("Body"));

    Node& stepB = AddStep(room.canvas, "stepB", "⭐", "Put the star to bed", kStepAt);
    const Vec2 toyOnScreen(room.camera->cam->ToScreen(toy.Self().ToWorld({0, 0.2f, 0})));
    // The hint is a child of the card, so it shows and hides with it, and its place is counted
    // from the card's centre. A toy seen at (450, 600) gives (160, -400), which added to kStepAt
    // is (450, 600) again.
    AddHandHint(stepB, toyOnScreen - kStepAt, toyOnScreen - kStepAt);
    habit.stepB = stepB;
    toy.Self().Clicked.Add(&habit, [&habit] {
        // Only a tap during step 1 moves the steps on; at other times the toy still answers, but
        // the count stays.
        if (habit.current_step == 1) habit.ButtonNext();
    });

    auto& left = pet.root->Add<HandInteraction>();
    left.Arm = {pet.root->Child("ArmL"), pet.root->Child("ForearmL"), pet.root->Child("HandL"), {-1, -1, -0.3f}, 1.5f};
    left.Mouth = pet.lips;
    // The hands and the two snacks below are paired by side: the milk listens to the left hand,
    // made here, and the strawberry to the rig's own hand. A snack listening to the other hand
    // would never be eaten.
    habit.interactionSystem = {left, pet.hand};
    habit.interactionObjLeft = AddSnack(room.root, "bedroom/milk", kMilkAt, left, pet);
    habit.interactionObjRight = AddSnack(room.root, "food/strawberry", kBerryAt, *pet.hand, pet);

    habit.UIstepC = AddStep(room.canvas, "UIstepC", "😋", "Yummy! Now the lamp", kStepAt);
    // One hand at a time: the lamp's shows with the step that asks for the lamp.
    Node& lamp = room.root.Child("Lamp");
    const Vec2 lampOnScreen = Vec2(room.camera->cam->ToScreen(lamp.ToWorld(kUp * 0.3f))) - kStepAt;
    // The hint from AddLamp goes at once and a new one is made on the UIstepC card. The caller
    // must not use lampHint after this.
    lampHint.DestroyNow();
    lamp.Pressed.Add(&AddHandHint(*habit.UIstepC, lampOnScreen, lampOnScreen), &Node::DestroyNow);
    // Stars about the lamp, which stay until it is switched off.
    Node& stepC = room.root.Child("Lamp").AddChild("stepC", {0, 0.45f, -0.3f});
    // About five stars show at a time: 5 a second, each living around one second.
    stepC.Add<Particles>(ParticleDef{.picture = "fx/star",
                                     .rate = 5,
                                     .life = {0.8f, 1.2f},
                                     .speed = {0.1f, 0.2f},
                                     .size = {0.08f, 0.13f},
                                     .spread = 180,
                                     .area = {0.5f, 0.5f, 0},
                                     .spin = 90,
                                     .colors = {kWhite, kSun}});
    stepC.SetActive(false);
    habit.stepC = stepC;
    room.root.Child("Lamp").Pressed.Add(&stepC, [&stepC] { stepC.SetActive(false); });
}

/// The teddy at the foot of the bed has a card of its own.
void AddTeddyCard(const Room& room) {
    AddInfoCard(room.root, {.camera = room.camera});
    Node& teddy = room.root.AddChild("TeddyBear", kTeddyAt);
    // This node has a collider and no model or animator, so it only catches taps, and MakeCognize
    // leaves IsHaveAni false.
    teddy.Add<BoxCollider>(Vec3(0.45f, 0.55f, 0.4f), kUp * 0.27f);
    MakeCognize(teddy, "Teddy bear");
    teddy.Clicked.Add(&teddy, [&teddy] {
        PlaySound(Sounds::kPop, 1, 1.2f);
        Sparkle(teddy.ToWorld({0, 0.6f, -0.2f}), 0.5f);
    });
}

// Builds the room for both public functions. The camera and the pet come before the lamp, which
// needs both, and the steps come last because they use the lamp, the toy and the lamp's hint.
Room AddBedroom(Node& scene, bool withBedtimeSteps) {
    Room room = AddRoom(scene, RoomId::BedRoom);
    AddRoomCamera(room, {.at = {0, 2.05f, -5.7f}, .lookAt = {0, 1.15f, 0}, .reach = {0.25f, 0, 0}});
    AddModel(room.root, "bedroom/room", {.still = true});
    AddNightWindow(room, "bedroom/window_night");
    AddModel(room.root, "bedroom/mobile", {.at = {0.5f, 2.75f, 0.6f}, .castsShadow = false});
    const PetRig pet = AddRoomPet(room, {.at = kPetAt, .start = "idle"});
    // Works on the same eyes and skin as the lamp's PlayerSleepReaction, so a change to how either
    // one closes the eyes has to allow for the other.
    auto& dozing = pet.root->Add<PlayerSleepController>();
    dozing.randomeyes3d = pet.eyes;
    dozing.SkinRender = pet.skin;
    dozing.PlayerAni = pet.animator;
    Node& lampHint = AddLamp(room, pet);
    ToyBeforeSleepAction& toy = AddStarToy(room);
    AddTeddyCard(room);
    if (withBedtimeSteps) AddBedtimeSteps(room, pet, toy, lampHint);
    AddBedroomNativeAd(scene);
    return room;
}

} // namespace

// Without the steps the lamp's own hint stays on the canvas until the lamp is pressed, and there
// are no snacks.
Room AddBedroom(Node& scene) { return AddBedroom(scene, false); }

void WireSceneBedRoom(Node& scene) { AddWayBack(AddHud(scene, {AddBedroom(scene, true)})); }

} // namespace chirpo
