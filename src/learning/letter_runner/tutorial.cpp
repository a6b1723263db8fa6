/*
 * Runs the swipe lesson and then the count-down that opens a run. Each frame the lesson checks the
 * input flags for the gesture its current step wants, and moves on when it comes. Finishing
 * activates the count-down's node, and that node's deactivation is what starts the obstacles.
 */
#include "learning/letter_runner/tutorial.h"

#include "learning/letter_runner/game_controller.h"
#include "platform/prefs.h"

namespace chirpo::Runner {

void Tutorials::OnEnable() {
    if (Prefs::GetInt("tutorials") >= kRunsTaught) {
        Finish();
        return;
    }
    if (HUD) HUD->SetActive(false);
    // Counted as the lesson begins, so one left half-way still uses up a run. A stored 0 becomes 1
    // and a stored 1 becomes 2; the next run reads 2 and goes straight to Finish.
    Prefs::SetInt("tutorials", std::max(0, Prefs::GetInt("tutorials")) + 1);
    ClearSwipes();
    Show(0);
}

void Tutorials::Show(int next) {
    step = next;
    if (step >= static_cast<int>(steps.size())) {
        if (text) text->Text.clear();
        return Finish();
    }
    if (text) text->Text = steps[step].text;
    StepShown.Raise(steps[step]);
}

void Tutorials::OnFrame() {
    if (step >= static_cast<int>(steps.size())) return;
    if (!Heard(steps[step].wanted)) return;
    // Without this, a flag still set from an earlier gesture could answer a later step at once.
    ClearSwipes();
    Show(step + 1);
}

bool Tutorials::Heard(Wanted wanted) const {
    const InputController* input = InputController::Static.Get();
    if (!input) return false;
    switch (wanted) {
    case Wanted::Left: return input->swipeLeft;
    case Wanted::Right: return input->swipeRight;
    case Wanted::Up: return input->swipeUp;
    case Wanted::Down: return input->swipeDown;
    case Wanted::Throw: return input->tapped;
    }
    return false;
}

void Tutorials::ClearSwipes() const {
    if (InputController* input = InputController::Static.Get())
        input->swipeLeft = input->swipeRight = input->swipeUp = input->swipeDown = input->tapped = false;
}

void Tutorials::Finish() {
    if (HUD) HUD->SetActive(true);
    if (tutorial) tutorial->SetActive(false);
    Done.Raise();
    if (countDown) countDown->Self().SetActive(true);
    // Stops the per-frame check and lets a later enabling run OnEnable again.
    SetEnabled(false);
}

void CountDown::OnCreate() {
    // The scene's tween calls for the next punch by message as it ends.
    Handle("tweenPunch", [this] { tweenPunch(); });
}

void CountDown::OnStart() { tweenPunch(); }

void CountDown::tweenPunch() {
    ++punches;
    // Punches 1 to 4 show "3" to "Go!"; the fifth finds no text left. Deactivating the node
    // triggers OnDisable, and so the obstacles, ahead of the delayed destroy.
    if (punches > static_cast<int>(textures.size())) {
        Self().SetActive(false);
        Self().Destroy(0.1f);
        return;
    }
    const bool last = punches == static_cast<int>(textures.size());
    Self().SetScale(last ? 3 : 6);
    if (shown) shown->Text = textures[punches - 1];
    Punched.Raise(textures[punches - 1]);
}

void CountDown::OnDisable() {
    if (GameController* game = GameController::Static.Get()) game->StartObstacles();
}

} // namespace chirpo::Runner
