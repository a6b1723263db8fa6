/*
 * Converts between encoded sound files held in memory and mono float samples, and measures and
 * resamples those. `Decode` and `Encode` both go through `MemoryFile`, whose callbacks let
 * libsndfile use a string as a seekable file. The table of callbacks is all that calls share, and
 * it does not change once built.
 */
#include "engine/audio/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace chirpo {
namespace {

/// Lets libsndfile read and write a string.
struct MemoryFile {
    std::string bytes;
    sf_count_t at = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    sf_count_t Size() const { return static_cast<sf_count_t>(bytes.size()); }

    SNDFILE* Open(int mode, SF_INFO& info) {
        // In libsndfile's order: length, seek, read, write, tell. The table serves every file, as
        // `this` is passed along to tell them apart; the object must therefore stay where it is
        // until the file is closed.
        static SF_VIRTUAL_IO io{
            [](void* self) { return Of(self).Size(); },
            [](sf_count_t offset, int whence, void* self) {
                MemoryFile& file = Of(self);
                const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.Size() : 0;
                // A position past the end is allowed: reading there gives nothing, and writing
                // there fills the gap with zeros.
                return file.at = std::max<sf_count_t>(base + offset, 0);
            },
            [](void* into, sf_count_t count, void* self) {
                MemoryFile& file = Of(self);
                // The remainder is negative if the position is past the end: at 12 of 10 bytes it
                // is -2, which becomes 0.
                count = std::max<sf_count_t>(std::min(count, file.Size() - file.at), 0);
                if (count > 0) std::memcpy(into, &file.bytes[file.at], count);
                file.at += count;
                return count;
            },
            [](const void* from, sf_count_t count, void* self) {
                MemoryFile& file = Of(self);
                // Grows but never shrinks, since the encoder may go back to rewrite a header.
                // Writing 44 bytes at 0 of 100 keeps 100; writing 20 at 90 makes it 110.
                file.bytes.resize(std::max(file.Size(), file.at + count));
                std::memcpy(&file.bytes[file.at], from, count);
                file.at += count;
                return count;
            },
            [](void* self) { return Of(self).at; }};
        return sf_open_virtual(&io, mode, &info, this);
    }
};

constexpr size_t kBlock = 4096;

std::string Encode(const Samples& samples, int format) {
    MemoryFile memory;
    SF_INFO info{.samplerate = samples.rate, .channels = 1, .format = format};
    SNDFILE* file = memory.Open(SFM_WRITE, info);
    // Without this, a sample beyond full scale could wrap round to the opposite sign as it becomes
    // an integer.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    for (size_t i = 0; i < samples.values.size(); i += kBlock)
        sf_write_float(file, &samples.values[i], static_cast<sf_count_t>(std::min(kBlock, samples.values.size() - i)));
    // Closing writes out what the encoder still holds and completes the header, so `bytes` is
    // whole only after it.
    sf_close(file);
    return std::move(memory.bytes);
}

} // namespace

float Samples::Peak() const {
    float peak = 0;
    for (float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

Samples Samples::Resampled(int newRate) const {
    if (newRate == rate) return *this;
    // Old samples per new one: going from 44100 to 22050 gives 2, and half as many values.
    const double step = static_cast<double>(rate) / newRate;
    Samples result{std::vector<float>(static_cast<size_t>(static_cast<double>(values.size()) / step)), newRate};
    // A tent as wide as the coarser of the two sample spacings: interpolation one way, a low-pass the other.
    const double reach = std::max(step, 1.0);
    for (size_t i = 0; i < result.values.size(); ++i) {
        const double centre = static_cast<double>(i) * step;
        double sum = 0, total = 0;
        for (auto j = static_cast<size_t>(std::max(std::ceil(centre - reach), 0.0));
             j < values.size() && j <= centre + reach; ++j) {
            // Going up from 22050 to 44100, the new sample 1 is centred on 0.5 and takes half each
            // of old samples 0 and 1. Going down by 2, the one centred on 2 weighs samples 1, 2
            // and 3 by 0.5, 1 and 0.5.
            const double weight = 1 - std::abs(static_cast<double>(j) - centre) / reach;
            sum += values[j] * weight;
            total += weight;
        }
        // Dividing by the weights actually used keeps the level right at the ends, where part of
        // the tent is cut off.
        result.values[i] = total > 0 ? static_cast<float>(sum / total) : 0;
    }
    return result;
}

std::optional<Samples> Samples::Decode(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO info{};
    SNDFILE* file = memory.Open(SFM_READ, info);
    if (!file) return std::nullopt;
    Samples samples{.rate = info.samplerate};
    std::vector<float> block(kBlock * info.channels);
    while (const sf_count_t frames = sf_readf_float(file, block.data(), kBlock)) {
        for (sf_count_t i = 0; i < frames * info.channels; ++i) {
            // The first channel of each frame opens a new value and every channel adds its share:
            // 0.2 and 0.6 in stereo give 0.1 + 0.3 = 0.4.
            if (i % info.channels == 0) samples.values.push_back(0);
            samples.values.back() += block[i] / static_cast<float>(info.channels);
        }
    }
    sf_close(file);
    samples.values.shrink_to_fit();
    return samples;
}

std::string Samples::EncodeWav() const { return Encode(*this, SF_FORMAT_WAV | SF_FORMAT_PCM_16); }
std::string Samples::EncodeOgg() const { return Encode(*this, SF_FORMAT_OGG | SF_FORMAT_VORBIS); }

} // namespace chirpo
