/*
 * Puts foods on the shelf, lets the pet eat them and fills the gaps they leave. A slot spawns a
 * food and passes its own settings to the food's trigger, which later reports the meal to the
 * mouth. The mouth then raises hunger's value, plays sound and animation, and starts a timer that
 * refills empty slots. While a food is dragged, the mouth also steers the head's aim.
 */
#include "core/care/feeding.h"

#include "core/care/click_trigger.h"
#include "core/pet/aim_boxing.h"
#include "core/pet/player_state_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "rooms/ui_guide.h"

namespace chirpo {
namespace {

constexpr float kFullnessPerFood = 15;
constexpr float kBlockSeconds = 3, kRefillSeconds = 1, kBiteSeconds = 0.2f;

} // namespace

void ProductFood::OnStart() {
    Is_Can_Eat_Food = true;
    ProductFoodNow();
}

void ProductFood::ProductFoodNow() {
    if (foodlist.empty()) return Log::Error("{} has no food to offer", Describe());
    // The food becomes a child of the slot. Refill looks for it there, and the tap handler reaches
    // the shelf through two parents.
    Node& food = Spawn(Random.Pick(foodlist), &Self(), Self().ToWorld(ItemPos));
    auto& trigger = food.Need<ClickFoodTrigger>();
    if (clickreactioncollection) trigger.playreactioncollection = clickreactioncollection;
    // These are set right after the spawn, so a later change to the slot reaches only the next
    // food.
    trigger.move_target = move_target;
    trigger.ClickIsMove = IsCanMove;
}

void ProductFood::WaitEatFood() {
    Is_Can_Eat_Food = false;
    // The block ends by time alone, 3 s after the tap, whether or not the food was eaten.
    After("Unblock", kBlockSeconds, [this] { Is_Can_Eat_Food = true; });
}

void MouseZoon::OnCreate() {
    if (!audiosource) audiosource = Find<SoundSource>();
}

void MouseZoon::OnStart() {
    if (!AimControl) return;
    // The rest position is given to the aim control as well as to its node, so both agree from the
    // start.
    AimControl->DefaultPos = AimSetPos;
    AimControl->Self().SetLocalPosition(AimSetPos);
}

void MouseZoon::MoveBegin(Node& target) {
    if (AimControl) {
        AimControl->IsBack = false;
        AimControl->SetEnabled(true);
        AimControl->TargetPos = target;
    }
    if (AimIKSet) AimIKSet->SetEnabled(true);
}

void MouseZoon::MoveEnd() {
    // Aiming is not switched off here: the control is only told to go back.
    if (AimControl) AimControl->IsBack = true;
    if (AimIKSet) AimIKSet->Self().SetLocalEuler(StartRotate);
}

void MouseZoon::OnPickUp() {
    // A food still under its slot when this fires, 1 s from now, keeps that slot from being
    // refilled.
    After("Refill", kRefillSeconds, &MouseZoon::Refill);
    if (PLayerStateManager::instance) PLayerStateManager::instance->ChangeValueHunger(kFullnessPerFood, true);
    if (audiosource && _eat_food) audiosource->PlayOneShot(_eat_food);
    if (UIGuide::instance) UIGuide::instance->kitchenroomStep1();
    if (playerRender) {
        playerRender->SetBlendShape(mouseIndex, 100);
        // The mouth shape goes to 100 at once and back to 0 after 0.2 s.
        After("Bite", kBiteSeconds, [this] { playerRender->SetBlendShape(mouseIndex, 0); });
    }
    if (playerEatAni) playerEatAni->SetTrigger("Eat");
    // Ends the watching too, so a caller whose food was eaten need not call it.
    MoveEnd();
    Ate.Raise();
}

// Fills only slots that hold no food, so one slot never gets two from here. Empty references are
// skipped.
void MouseZoon::Refill() {
    // In a hidden kitchen every food is inactive, and still there.
    for (ProductFood* slot : productfoods)
        if (slot && !slot->Self().GetInChildren<DelayRemoveFood>(!slot->Self().IsActive())) slot->ProductFoodNow();
}

void DelayRemoveFood::OnPickUp() {
    // A second pick-up restarts the wait: with 1.2 s, pick-ups at 0 s and 1 s remove the food at
    // 2.2 s.
    CancelTimers();
    After("Remove", resetDelay, [this] { Self().Destroy(); });
}

} // namespace chirpo
