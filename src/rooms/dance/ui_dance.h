#pragma once

#include "core/pet/repeat_state_machine.h"
#include "engine/ui/label.h"
#include "rooms/dance/sound_control.h"

namespace chirpo {

/// Opens and closes dance mode, and works its music player.
class UIDance : public Component {
public:
    Ref<SoundControl> soundcontrol;
    Ref<Node> dancepanel, buttondance, buttonclose;
    Ref<Label> music_name;
    /// It holds two pictures: "Play" shows while the track plays, and "Pause" while it is paused.
    Ref<Node> buttonpause;
    Ref<RepeatStateMachine> repeatSet;

    /// With true as the mode opens and false as it closes, for the scene to change its set.
    Signal<bool> Switched;

    void ShowDance();
    void HideDance();
    void ButtonRight();
    void ButtonLeft();
    void ButtonPause();

private:
    void Switch(bool dancing);
    void Refresh();
};

} // namespace chirpo
