#pragma once

#include "engine/base/signal.h"

#include <span>
#include <vector>

/// The app's sound output.
namespace chirpo::Mixer {

constexpr int kRate = 44100;

/// 0..1. It carries over scene changes.
float MasterVolume();
void SetMasterVolume(float volume);

/// The latest samples of the mix, oldest first, in mono; at most 8192.
std::vector<float> Output(size_t count);
/// The magnitudes of the latest mix in bins from 0 Hz to half the rate; a full-scale tone reads about 0.4.
std::vector<float> Spectrum(size_t bins);
/// Each frame, with what was mixed since the last, in mono.
inline Signal<std::span<const float>> Mixed;

/// How the sound device is driven.
struct OutputFormat {
    int channels = 2, rate = kRate, bufferFrames = 512;
    bool operator==(const OutputFormat&) const = default;
};
/// Puts the device back to the standard format, opening it afresh only if it runs at another one. Sounds keep playing.
void ResetOutput();

// For the engine. Without a device each frame pulls its own duration of the mix, so sounds still end.
void Open(bool useDevice);
void Close();
bool IsOpen();
void SetPaused(bool paused);
void Tick();

} // namespace chirpo::Mixer
