/*
 * Gives a room a stone that wobbles, a pot that feeds the pet, a pile of boxes and a random car.
 * The pot goes round from ClickPots to EatEnd to CloneFood by timers, and IsEatFood keeps it
 * closed from the tap to the refill. A knocked box tells the pile's controller, whose single
 * routine freezes the boxes, returns them to the poses recorded in OnStart and frees them.
 */
#include "rooms/room_toys.h"

#include "core/pet/player_state_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "learning/cognize_props.h"
#include "learning/showroom.h"

namespace chirpo {
namespace {

constexpr float kMealSeconds = 1.5f, kRefillSeconds = 1, kFullnessPerMeal = 15;
constexpr float kKnock = 200, kKnockRadius = 5, kKnockLift = 3;
constexpr float kCarScale = 0.3f;

} // namespace

void StoneMove::OnCreate() { Self().Pressed.Add(this, &StoneMove::OnPress); }

void StoneMove::OnPress() {
    if (Ani && !Ani->IsPlaying("play")) Ani->SetTrigger("Play");
}

void EatFood::OnStart() {
    IsEatFood = false;
    CloneFood();
}

void EatFood::CloneFood() {
    if (Food.size() >= 3 && FoodPots) {
        // The draw is among the first three foods, 0 to 2, so a shorter list makes none.
        const Template& make = Food[Random.Int(0, 3)];
        TempFood = Spawn(make, FoodPots.Get());
        TempFood->SetLocalPosition({});
    }
    // Cleared even when no food was made, so that the pot takes taps again.
    IsEatFood = false;
}

void EatFood::ClickPots() {
    if (IsEatFood || !PlayerAni) return;
    const std::string& tag = PlayerAni->Current().tag;
    // A tap while the pet does something else is dropped, not kept for later.
    if (tag != "Idle") return;
    IsEatFood = true;
    PlayerAni->SetTrigger("EatFood");
    After("EatEnd", kMealSeconds, &EatFood::EatEnd);
}

void EatFood::EatEnd() {
    if (TempFood) TempFood->DestroyNow();
    if (PLayerStateManager::instance) PLayerStateManager::instance->ChangeValueHunger(kFullnessPerMeal, true);
    // IsEatFood stays true through this wait too, so the pot is closed for 2.5 s in all.
    After("CloneFood", kRefillSeconds, &EatFood::CloneFood);
}

void BoxTrriger::OnStart() {
    rigid = Self().Get<Body>();
    boxcontroller = Self().GetInParents<BoxControler>();
}

void BoxTrriger::GiveBoxForce() {
    if (rigid) {
        // An explosion at the box itself, lifted: the push comes from below, and fades with distance.
        const Vec3 centre = Self().Position() - kUp * kKnockLift;
        const Vec3 away = rigid->WorldCentreOfMass() - centre;
        const float distance = Length(away);
        // For a centre of mass at the box's own position the distance is 3, so the share is 1 -
        // 3/5 = 0.4 and the force 80, straight up. From a distance of 5 on there is no push.
        const float share = std::max(0.f, 1 - distance / kKnockRadius);
        if (distance > 1e-4f) rigid->AddForce(away / distance * kKnock * share);
    }
    if (boxcontroller) boxcontroller->ResetPosition();
}

void BoxControler::OnStart() {
    boxtrrigers.clear();
    boxtrrigers_transform_pos.clear();
    boxtrrigers_transform_qu.clear();
    for (BoxTrriger* box : Self().AllInChildren<BoxTrriger>()) {
        // The three lists are filled together, and Rebuild relies on one index meaning the same
        // box in each.
        boxtrrigers.emplace_back(box);
        boxtrrigers_transform_pos.push_back(box->Self().Position());
        boxtrrigers_transform_qu.push_back(box->Self().Rotation());
    }
}

void BoxControler::ResetPosition() {
    // Without this, a second knock would leave two rebuilds running, and the earlier one would
    // freeze the boxes too soon.
    StopRoutine(rebuilding_);
    rebuilding_ = Run(Rebuild());
}

Routine BoxControler::Rebuild() {
    co_await Wait(2);
    // Kinematic boxes are not pushed by forces or collisions, so the pile holds still while it is
    // put back.
    for (const Ref<BoxTrriger>& box : boxtrrigers)
        if (box && box->rigid) box->rigid->Kind = Body::Kinematic;
    co_await Wait(2);
    for (size_t i = 0; i < boxtrrigers.size(); ++i) {
        if (!boxtrrigers[i]) continue;
        Node& box = boxtrrigers[i]->Self();
        box.SetPosition(boxtrrigers_transform_pos[i]);
        box.SetRotation(boxtrrigers_transform_qu[i]);
        // Speed left from the knock must not carry the box off when it is dynamic again.
        if (Body* body = boxtrrigers[i]->rigid) body->Velocity = body->AngularVelocity = {};
    }
    co_await Wait(0.5f);
    for (const Ref<BoxTrriger>& box : boxtrrigers)
        if (box && box->rigid) box->rigid->Kind = Body::Dynamic;
}

void RandomLoadCar::OnStart() {
    const auto& names = VehicleList::kNames;
    const std::string model = std::string("Cars/") + names[Random.Int(0, static_cast<int>(names.size()))];
    Node* parent = spawnTransform ? spawnTransform.Get() : &Self();
    Node* car = MakeCar ? MakeCar(*parent, model) : nullptr;
    // A missing builder and a missing model end the same way: a warning, and a room without a car.
    if (!car) {
        Log::Warn("{} has no car {}", Self().Path(), model);
        return;
    }
    if (auto* props = car->Get<CognizeProps>()) {
        props->IsChangeScene = true;
        props->SceneName = SceneNameSet;
    }
    car->SetScale(kCarScale);
}

} // namespace chirpo
