/*
 * Builds the kitchen, where the pet is fed from four plates, and the scene that shows it alone.
 * AddMeal sets up the mouth first, then gives each plate a ProductFood with its own food
 * factories. A food can be dragged to the mouth zone, fly there from an outer plate, or be fetched
 * by a hand from a middle one. The mouth's Ate signal then sets off crumbs and hearts.
 * WireSceneKitchen adds the HUD, machines, back button and exit panel around the same room.
 */
#include "scenes/kitchen.h"

#include "core/care/click_trigger.h"
#include "core/care/pet_reactions.h"
#include "core/care/touch_move_trigger.h"
#include "core/pet/aim_boxing.h"
#include "engine/base/assets.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "rooms/kitchen/kitchen_ui_controller.h"
#include "scenes/kitchen_machines.h"

namespace chirpo {
namespace {

constexpr Vec3 kTableAt{0, 0, -0.66f};
// The first is the height of a plate above the table's origin; the second is the distance from a
// food's middle to its base.
constexpr float kTableTop = 0.42f, kFoodHalfHeight = 0.15f;
// Shared by the hand's movement, the delay before the bite and the removal of the food, which have
// to agree.
constexpr float kCarrySeconds = 0.6f;

/// Touching any food ends the hint.
Template Food(const std::string& model, Ref<Node> hint) {
    // The factory runs later, when a slot needs a food, so it holds its own copies of the model
    // name and the hint.
    return [model, hint](Node& slot) -> Node& {
        Node& food = slot.AddChild("Food");
        // The node's origin is the food's middle, so the model is lowered by half its height to
        // rest on its base. Its half turn cancels the slot's.
        Node& look = AddModel(food, model, {.at = {0, -kFoodHalfHeight, 0}, .turn = {0, 180, 0}, .scale = 0.05f});
        // Scales the model and not the food node, so the collider has its full size from the start
        // and the punch below doesn't compete with this tween.
        Tween::Scale(look, 1.05f, 0.4f).With(Ease::OutBack);
        food.Add<BoxCollider>(Vec3(0.46f, 0.5f, 0.2f));
        // On the pet's layer, it shields the belly behind it from the tap.
        food.Layer = LayerNamed("AniPlayer");
        food.Add<ClickFoodTrigger>();
        food.Add<TouchMoveFoodTrigger>();
        // 0.7 s against a carry of 0.6 s, so that the food is still there when the hand reaches
        // the mouth.
        food.Add<DelayRemoveFood>().resetDelay = kCarrySeconds + 0.1f;
        food.Pressed.Add([&food, hint] {
            PlaySound(Sounds::kPop);
            Tween::Punch(food, {0.2f, -0.2f, 0.2f}, 0.35f);
            // All foods share one hint, so it may already have been destroyed by a touch on
            // another.
            if (hint) hint->Destroy();
        });
        return food;
    };
}

// Both bursts wait for Ate instead of playing when the room is enabled. The crumbs start at the
// mouth and fall; the hearts start 0.6 above it.
void AddCrumbsAndHearts(MouseZoon& mouth) {
    auto& crumbs = mouth.Self().Add<Particles>(ParticleDef{.burst = 16,
                                                           .life = {0.4f, 0.6f},
                                                           .size = {0.04f, 0.07f},
                                                           .direction = -kForward,
                                                           .spread = 80,
                                                           .gravity = {0, -6, 0},
                                                           .colors = {kSun, kCream, kCoral},
                                                           .playsOnEnable = false});
    auto& hearts = mouth.Self()
                       .AddChild("Hearts", kUp * 0.6f)
                       .Add<Particles>(ParticleDef{.picture = "fx/heart",
                                                   .burst = 5,
                                                   .life = {1, 1.5f},
                                                   .speed = {0.4f, 0.8f},
                                                   .size = {0.16f, 0.26f},
                                                   .spread = 45,
                                                   .area = {0.9f, 0.1f, 0},
                                                   .colors = {0xFF5A8A, kPink},
                                                   .playsOnEnable = false});
    for (Particles* burst : {&crumbs, &hearts}) mouth.Ate.Add(burst, &Particles::Play);
}

MouseZoon& AddMouthZone(const Room& room, const PetRig& pet) {
    Node& zone = room.root.AddChild("MouthZone");
    // Taken from the lips once, at build time. As a child of the room and not of the pet, the zone
    // stays put while the head moves.
    zone.SetPosition(pet.lips->Position() - kForward * 0.06f);
    // It reaches out past a dragged food, which would otherwise take the drop itself. Presses go through it.
    zone.Add<BoxCollider>(Vec3(0.9f, 0.72f, 1), Vec3(0, 0.22f, -0.3f));
    zone.Layer = LayerNamed("DropZone");
    // Clears just this layer's bit and leaves the rest of the camera's mask as it was.
    room.camera->cam->PointerMask &= ~MaskOf("DropZone");

    auto& mouth = zone.Add<MouseZoon>();
    mouth._eat_food = LoadSound("kitchen/munch");
    mouth.audiosource = zone.Add<SoundSource>();
    mouth.playerRender = pet.skin;
    mouth.playerEatAni = pet.animator;
    mouth.AimIKSet = pet.aim;
    // The gaze steers the same aim as the mouth does, and starts disabled.
    mouth.AimControl = room.root.AddChild("Gaze").Add<AimBoxing>();
    mouth.AimControl->aimIK = pet.aim;
    mouth.AimControl->SetEnabled(false);
    // Has to follow the SetPosition above, since it is worked out from the zone's place: 0.2 up
    // and one unit towards the camera.
    mouth.AimSetPos = zone.Position() + Vec3(0, 0.2f, -1);
    AddCrumbsAndHearts(mouth);
    return mouth;
}

/// The list that sends one hand for a tapped food. The pet bites when the hand has got to its mouth.
PLayerReactionCollection& AddTaking(Node& slot, HandInteraction& hand, Effector side, MouseZoon& mouth) {
    hand.CarrySeconds = kCarrySeconds;
    // Once the hand has the food, its drag trigger is removed so that a finger can't pull it away
    // on the trip. OnPickUp follows 0.6 s later, when the carry ends.
    hand.PickedUp.Add(&mouth, [&mouth](Node& food) {
        food.Need<TouchMoveFoodTrigger>().Remove();
        mouth.After("Carry", kCarrySeconds, &MouseZoon::OnPickUp);
    });
    auto& list = slot.Add<PLayerReactionCollection>();
    auto& take = list.Append<PLayerIkTransferReaction>();
    // The same side is used as the key for the hand and as the effector to move, so the reaction
    // finds the hand it was given.
    take.interactionSystem[side] = hand;
    take.effect_type = side;
    return list;
}

// Mirrors the right arm, so pet.hand must already be set up. The elbow's x changes sign, for
// example 0.3 to -0.3, while y, z and the stretch are kept.
HandInteraction& AddLeftHand(const PetRig& pet) {
    Node& root = *pet.root;
    auto& hand = root.Add<HandInteraction>();
    const Limb& right = pet.hand->Arm;
    hand.Arm = {root.Child("ArmL"), root.Child("ForearmL"), root.Child("HandL"), right.Elbow * Vec3(-1, 1, 1),
                right.Stretch};
    hand.Mouth = pet.lips;
    return hand;
}

/// Four plates. The pet can reach the middle two; from the outer two a tapped food flies to it.
void AddMeal(const Room& room, const PetRig& pet) {
    AddModel(room.root, "kitchen/table", {.at = kTableAt, .still = true});
    MouseZoon& mouth = AddMouthZone(room, pet);
    // Centres four plates on the table, 0.48 apart: x is -0.72, -0.24, 0.24 and 0.72 for plates 0
    // to 3.
    const auto plateAt = [](int i) { return kTableAt + Vec3(0.48f * (static_cast<float>(i) - 1.5f), kTableTop, 0); };
    // Shows a drag from the food on the rightmost plate to the mouth. Both ends are projected to
    // the screen now, so the camera and the mouth must already be in place.
    Node& hint = AddHandHint(room.canvas, room.camera->cam->ToScreen(plateAt(3) + kUp * kFoodHalfHeight),
                             room.camera->cam->ToScreen(mouth.Self().Position()));

    Node& shelf = room.root.AddChild("Shelf");
    const std::vector<std::string> foods = Assets::List("food");
    constexpr int kPlates = 4;
    for (int i = 0; i < kPlates; ++i) {
        AddModel(room.root, "kitchen/plate", {.at = plateAt(i), .still = true});
        // A slot faces the camera, so that a dragged food stays in front of the pet.
        Node& slot = shelf.AddChild("Slot" + std::to_string(i), plateAt(i) + Vec3(0, kFoodHalfHeight + 0.02f, 0.11f));
        slot.SetLocalEuler({0, 180, 0});
        // With ten foods, plate 0 would offer numbers 0, 4 and 8, and plate 3 numbers 3 and 7.
        auto& product = slot.Add<ProductFood>();
        // Each plate has its own share of the menu, so no two show the same.
        for (size_t food = i; food < foods.size(); food += kPlates) product.foodlist.push_back(Food(foods[food], hint));
        product.move_target = mouth.Self();
        // True for plates 0 and 3, which have no hand to fetch from them; the middle two get a
        // reaction list instead.
        product.IsCanMove = i == 0 || i == kPlates - 1;
        // Plate 1, at x = -0.24, belongs to the pet's right hand, and plate 2, at 0.24, to its
        // left.
        if (i == 1) product.clickreactioncollection = AddTaking(slot, *pet.hand, Effector::RightHand, mouth);
        if (i == 2) product.clickreactioncollection = AddTaking(slot, AddLeftHand(pet), Effector::LeftHand, mouth);
        // The mouth keeps all four slots, so it can reach whichever one is in use.
        mouth.productfoods.push_back(product);
    }
}

} // namespace

Room AddKitchen(Node& scene) {
    Room room = AddRoom(scene, RoomId::Kitchenroom);
    // The camera comes before the meal, which needs it for the hint's screen points and the
    // pointer mask.
    AddRoomCamera(room, {.at = {0, 1.9f, -5.5f}, .lookAt = {0, 1.05f, 0}, .reach = {0.25f, 0, 0}});
    AddModel(room.root, "kitchen/room", {.still = true});
    AddNightWindow(room, "kitchen/window_night");
    // At three puffs a second, each living 1.4 to 2 s, about four to six are in the air at once.
    room.root.AddChild("Steam", {1.02f, 1.45f, 1.95f})
        .Add<Particles>(ParticleDef{.rate = 3,
                                    .life = {1.4f, 2},
                                    .speed = {0.25f, 0.35f},
                                    .size = {0.14f, 0.2f},
                                    .growth = 2.2f,
                                    .spread = 15,
                                    .colors = {kWhite.WithAlpha(0.7f)}});
    AddMeal(room, AddRoomPet(room, {.start = "idle"}));
    return room;
}

void WireSceneKitchen(Node& scene) {
    const Room room = AddKitchen(scene);
    // With a single room the HUD shows one centred door and starts in the kitchen.
    UIHUD& hud = AddHud(scene, {room});
    AddMachines(room, hud);

    auto& controls = scene.AddChild("KitchenControls").Add<KitchenUIController>();
    // Reads the label of the wallet that AddHud made, so it can't come before that call.
    controls.CoinLabel = hud.Self().Need<GameCoinLabel>().coinLabel;
    // Put in the HUD's group, so it is hidden along with the HUD, while the exit panel below
    // belongs to the scene itself.
    controls.BackOutButton = AddBackButton(*hud._game_obj, "BackToOutDoor",
                                           Bind(controls, &KitchenUIController::BackToOutDoor), kHudBackDrop)
                                 .Self();
    controls.ExitPanel =
        AddConfirmPanel(scene, "ExitPanel", "👋", "Say goodbye?", {"Exit", Bind(controls, &KitchenUIController::Exit)},
                        {"HideExitPanel", Bind(controls, &KitchenUIController::HideExitPanel)})
            .root;
}

} // namespace chirpo
