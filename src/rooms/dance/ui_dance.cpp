/*
 * Opens and closes dance mode and passes the player's buttons on to the sound control. The sound
 * control's IsDance flag tells whether the mode is open, and opening and closing undo each other's
 * changes. After each button Refresh rereads the track and its state, so this class keeps no copy
 * of them.
 */
#include "rooms/dance/ui_dance.h"

#include "core/hud/ui_hud.h"
#include "core/ui/ui_living_room.h"
#include "core/util/ui_mask_event.h"

namespace chirpo {

void UIDance::ShowDance() {
    // A repeated call ends here; going on would start the music again from the first track.
    if (std::exchange(soundcontrol->IsDance, true)) return;
    soundcontrol->PlaySound();
    // Has to follow PlaySound, which selects the track and starts it.
    Refresh();
    if (UILivingRoom::Instance) UILivingRoom::Instance->HideButtons();
    UIHUD::Hide();
    Switch(true);
}

void UIDance::HideDance() {
    if (!std::exchange(soundcontrol->IsDance, false)) return;
    soundcontrol->StopSound();
    if (UILivingRoom::Instance) UILivingRoom::Instance->ShowButtons();
    UIHUD::Show();
    Switch(false);
}

void UIDance::Switch(bool dancing) {
    using enum RepeatStateMachine::RepeatStates;
    UIMaskEvent::IsDanceShow = dancing;
    if (dancepanel) dancepanel->SetActive(dancing);
    if (buttonclose) buttonclose->SetActive(dancing);
    if (buttondance) buttondance->SetActive(!dancing);
    Switched.Raise(dancing);
    if (repeatSet) repeatSet->SetCurrentState(dancing ? Stop : Restart);
}

void UIDance::ButtonRight() {
    soundcontrol->Right();
    Refresh();
}

void UIDance::ButtonLeft() {
    soundcontrol->Left();
    Refresh();
}

void UIDance::ButtonPause() {
    soundcontrol->Pause();
    Refresh();
}

void UIDance::Refresh() {
    if (music_name) music_name->Text = soundcontrol->GetMusicName();
    buttonpause->Child("Play").SetActive(soundcontrol->GetIsPlaying());
    buttonpause->Child("Pause").SetActive(!soundcontrol->GetIsPlaying());
}

} // namespace chirpo
