#pragma once

#include "engine/audio/sound.h"

/// The one microphone. Its device is open only while something records; without one, recordings are silent.
namespace chirpo::Microphone {

/// Starts recording into a new sound, ending any other recording. A ring wraps round; a one-shot stops when full.
SoundPtr Start(float seconds, int rate, bool ring);
void Stop();
bool IsRecording();
/// False once someone else has taken the microphone.
bool IsRecordingInto(const SoundPtr& sound);
/// The index of the next sample to be written; 0 when not recording.
int Position();

/// For the driver: what the microphone hears from now on, whether or not it records. Silence follows.
void Hear(const Samples& samples);

// For the engine.
void Open(bool useDevice);
void Tick();

} // namespace chirpo::Microphone
