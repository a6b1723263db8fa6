#pragma once

#include "engine/audio/sound.h"

namespace chirpo {

/// A sentence in a synthesised voice, for `Microphone::Hear`.
Samples Utterance(const std::string& text);

/// Pink noise, as a fan or a television makes it, at `rms`.
Samples RoomNoise(float seconds, float rms, int rate = 16000, uint32_t seed = 7);

/// `speech` at 16000 Hz with `lead` seconds of the room's noise before it and one after it, the noise `below` dB
/// under the speech.
Samples InTheRoom(const Samples& speech, float below, float lead);

/// A sentence in eSpeak NG's American voice at a child's pitch, a made voice that buzzes; empty without espeak-ng.
Samples MadeVoice(const std::string& text);

} // namespace chirpo
