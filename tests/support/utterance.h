#pragma once

#include "engine/audio/sound.h"

namespace chirpo {

/// A sentence in a synthesised voice, for `Microphone::Hear`.
Samples Utterance(const std::string& text);

} // namespace chirpo
