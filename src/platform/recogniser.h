#pragma once

#include "engine/audio/sound.h"

#include <string>

/// The device's own English speech recogniser, which needs no network.
///
///     const std::string words = Recogniser::Recognise(recording); // "what is your name", or ""
///
/// Its model takes about 100 MB and a second to load, so it loads on the first recognition, on the thread that asks:
/// never ask from the main thread. One recognition runs at a time; others wait their turn. Any thread.
namespace chirpo::Recogniser {

/// The words heard, in lower case and separated by single blanks; empty when none were, or the model is missing.
std::string Recognise(const Samples& speech);

/// Whether the model has been loaded in this run.
bool IsLoaded();

/// The rate the recogniser hears at; other recordings are resampled.
constexpr int kRate = 16000;

} // namespace chirpo::Recogniser
