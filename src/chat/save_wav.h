#pragma once

#include "engine/audio/sound.h"

#include <string>

namespace chirpo {

/// Writes a recording as a 16-bit PCM WAV file in the data folder, for the recognition upload to send as it is.
///
///     SaveWav::Save("/Audio/test.wav", recording->Data());
///
/// The whole clip is written, silence after the child stopped included: a 20-second buffer at 16000 Hz is always
/// 640,044 bytes. Each recording replaces the last. A failed write also removes the previous recording, so that it can
/// never be sent in place of this one. Main thread.
class SaveWav {
public:
    static constexpr int HEADER_SIZE = 44;

    /// `filename` lies in the data folder and begins with "/"; ".wav" is added unless it ends so in any case.
    static bool Save(std::string filename, const Samples& clip);

    /// One signed 16-bit little-endian value per sample: times 32767, truncated toward zero, keeping the low 16 bits.
    static std::string Pcm(const std::vector<float>& samples);
    /// The file's bytes: header, then one little-endian value per sample.
    static std::string Encode(const Samples& clip, int channels = 1);
};

} // namespace chirpo
