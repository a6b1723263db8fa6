/*
 * Resets the app's sound output once, when its component is created.
 */
#include "rooms/mute_beep.h"

#include "engine/audio/mixer.h"

namespace chirpo {

void MuteBeep::OnCreate() { Mixer::ResetOutput(); }

} // namespace chirpo
