/*
 * Turns a tap on a node into a run of its reaction list, or into a flight to the mouth when the
 * food is set to move. Click drops taps over the UI and taps before the arming delay, then
 * ClickIsMove picks one of two virtual methods. A tapped food also needs the whole shelf to be
 * free before the hand is sent.
 */
#include "core/care/click_trigger.h"

#include "core/care/feeding.h"
#include "core/util/ui_mask_event.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kFlightSeconds = 0.5f, kEatenAfter = 0.6f;

} // namespace

void ClickTrigger::OnStart() {
    Self().Clicked.Add(this, &ClickTrigger::Click);
    Self().Dragged.Add(this, &ClickTrigger::TouchMove);
    Is_Start_AfterToilet = false;
    After("Arm", Delay_Time, [this] { Is_Start_AfterToilet = true; });
}

void ClickTrigger::TouchMove() {
    if (!UIMaskEvent::IsMouseOverUI()) ismove = true;
}

void ClickTrigger::Click() {
    if (UIMaskEvent::IsMouseOverUI() || !Is_Start_AfterToilet) return;
    // Reads and clears the flag at once, so a drag swallows one tap and the next one counts. A tap
    // refused above leaves the flag set.
    if (std::exchange(ismove, false)) return;
    if (ClickIsMove) ClickMoveMethed();
    else ClickMethod();
}

void ClickTrigger::ClickMethod() {
    if (playreactioncollection) playreactioncollection->React();
}

void ClickFoodTrigger::ClickMethod() {
    if (IsCanEat) return;
    const Node* shelf = Self().Parent()->Parent();
    const auto slots = shelf ? shelf->AllInChildren<ProductFood>() : std::vector<ProductFood*>();
    if (!std::ranges::all_of(slots, &ProductFood::Is_Can_Eat_Food)) return;
    IsCanEat = true;
    // Must come before the run, which copies this object into the hand-transfer reactions.
    if (playreactioncollection) playreactioncollection->interactionObj = Self();
    ClickTrigger::ClickMethod();
    // Blocks every slot of the shelf, not only this food's, as there is one hand for all of them.
    for (ProductFood* slot : slots) slot->WaitEatFood();
}

void ClickFoodTrigger::ClickMoveMethed() {
    Tween::Move(Self(), move_target->Position(), kFlightSeconds);
    // At 0.6 s the flight of 0.5 s is over, so the food reaches the mouth before it vanishes.
    After("Eat", kEatenAfter, [this] {
        Self().Destroy();
        move_target->Need<MouseZoon>().OnPickUp();
    });
}

} // namespace chirpo
