/*
 * Adds a toy to the yard for three of the species and wires what a tap on it does. The entry point
 * compares the product's species and calls at most one builder. That builder hangs models under
 * the yard's root, gives them their behaviour component and connects their signals.
 */
#include "scenes/room_toys.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "platform/product.h"
#include "rooms/room_toys.h"

namespace chirpo {
namespace {

constexpr Vec3 kStoneAt{0.86f, 0, 1.2f}, kPotAt{0.84f, 0, 1.15f}, kPileAt{0.9f, 0, 0.95f};
constexpr float kBoxSide = 0.2f, kBoxMass = 0.3f;

void AddStone(Node& yard) {
    Node& stone =
        AddModel(yard, "yard/stone", {.at = kStoneAt, .turn = {0, -20, 0}, .name = "Stone", .touchable = true});
    stone.Add<StoneMove>().Ani = PlayOnTrigger(stone);
    stone.Pressed.Add(&stone, [] { PlaySound(Sounds::kPop, 1, 0.7f); });
}

void AddFoodPot(Node& yard, const PetRig& pet) {
    Node& pot = AddModel(yard, "yard/food_pot", {.at = kPotAt, .name = "FoodPot", .touchable = true});
    auto& meals = pot.Add<EatFood>();
    meals.PlayerAni = pet.animator;
    meals.FoodPots = pot.AddChild("Food", {0, 0.1f, 0});
    // Each factory copies a pointer to a string literal, which lives as long as the program, so it
    // can run long after this loop.
    for (const char* food : {"food/fish", "food/cheese", "food/carrot"})
        meals.Food.push_back([food](Node& parent) -> Node& { return AddModel(parent, food, {.scale = 0.7f}); });
    pot.Clicked.Add(Bind(meals, &EatFood::ClickPots));
    // A click while `IsEatFood` is false, or with no "EatEnd" timer, gets neither punch nor voice.
    pot.Clicked.Add(&pot, [&pot, voice = pet.voice, yum = pet.sounds.yum, &meals] {
        if (!meals.IsEatFood || !meals.HasTimer("EatEnd")) return;
        Tween::Punch(pot, Vec3(0.1f, -0.1f, 0.1f), 0.4f);
        voice->Play(yum);
    });
}

/// Three boxes and two on them. A tap knocks one off.
void AddBoxPile(Node& yard) {
    Node& pile = yard.AddChild("BoxPile", kPileAt);
    pile.AddChild("Ground", {0, -0.1f, 0}).Add<BoxCollider>(Vec3(3, 0.2f, 3));
    pile.Add<BoxControler>();
    int index = 0;
    for (const auto& [row, count] : {std::pair{0, 3}, {1, 2}}) {
        for (int i = 0; i < count; ++i) {
            // Centres the row: three boxes stand at x = -0.21, 0 and 0.21, the two above at -0.105
            // and 0.105, so each upper box straddles a gap.
            const Vec3 at((i - (count - 1) / 2.f) * (kBoxSide + 0.01f), row * kBoxSide + 0.001f, 0);
            Node& box = pile.AddChild("Box" + std::to_string(index++), at);
            // `index` has already moved on to the next box here, so boxes 0 to 4 turn by 7, 4, 1,
            // -2 and -5 degrees. Only the model turns; the colliders stay square to each other.
            AddModel(box, "yard/box", {.turn = {0, (index * 37) % 20 - 10.f, 0}, .scale = kBoxSide / 0.3f});
            box.Add<BoxCollider>(Vec3(kBoxSide), kUp * (kBoxSide / 2));
            box.Add<Body>().Mass = kBoxMass;
            auto& knock = box.Add<BoxTrriger>();
            box.Pressed.Add(Bind(knock, &BoxTrriger::GiveBoxForce));
            box.Pressed.Add(&box, [] { PlaySound(Sounds::kPop, 1, 0.8f); });
        }
    }
}

} // namespace

Animator& PlayOnTrigger(Node& model) {
    Animator& animator = model.Need<Animator>();
    // The jump into "play" has no fade, while the return to "idle" waits for the clip's end,
    // `exitTime` 1.
    animator.SetMachine({.states = {{"idle"}, {"play"}},
                         .transitions = {{.from = "idle", .to = "play", .when = {Trigger("Play")}, .fade = 0},
                                         {.from = "play", .to = "", .when = {Trigger("Play")}},
                                         {.from = "play", .to = "idle", .exitTime = 1}}});
    return animator;
}

void AddSpeciesYardToys(const Room& yard, const PetRig& pet) {
    const std::string& species = Product::Pet();
    if (species == "Labrador") AddStone(yard.root);
    if (species == "Dalmatian") AddFoodPot(yard.root, pet);
    if (species == "Seal") AddBoxPile(yard.root);
}

} // namespace chirpo
