/*
 * Turns float samples into a WAV file image in memory and writes it to the data folder. Save
 * settles the name and calls Encode, which puts a 44-byte header before the bytes from Pcm.
 * Numbers are stored byte by byte, low byte first, so the result does not depend on the machine's
 * own byte order.
 */
#include "chat/save_wav.h"

#include "engine/base/log.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace chirpo {
namespace {

void PutU16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// Truncated toward zero; a value outside 16 bits keeps its low 16 bits, as a plain cast of the integer would.
uint16_t ToPcm(float sample) {
    // NaN and infinity become silence, because converting them to an integer is undefined.
    if (!std::isfinite(sample)) return 0;
    // The clamp keeps the integer conversion defined; it does not limit the sample to 16 bits. 1.5
    // scales to 49150.5, is cut to 49150 and reads back as -16386.
    const double scaled = std::clamp(static_cast<double>(sample) * 32767.0, -2147483648.0, 2147483647.0);
    return static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(scaled)));
}

} // namespace

std::string SaveWav::Pcm(const std::vector<float>& samples) {
    std::string bytes(samples.size() * 2, '\0');
    for (size_t i = 0; i < samples.size(); ++i) PutU16(bytes, i * 2, ToPcm(samples[i]));
    return bytes;
}

std::string SaveWav::Encode(const Samples& clip, int channels) {
    const size_t count = clip.values.size();
    std::string bytes(HEADER_SIZE, '\0');
    bytes += Pcm(clip.values);

    bytes.replace(0, 4, "RIFF");
    // The RIFF size leaves out the eight bytes of the tag and of this field: a 640,044-byte file
    // stores 640,036.
    PutU32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    bytes.replace(8, 8, "WAVEfmt ");
    PutU32(bytes, 16, 16);
    PutU16(bytes, 20, 1);
    PutU16(bytes, 22, static_cast<uint16_t>(channels));
    PutU32(bytes, 24, static_cast<uint32_t>(clip.rate));
    PutU32(bytes, 28, static_cast<uint32_t>(clip.rate * channels * 2));
    PutU16(bytes, 32, static_cast<uint16_t>(channels * 2));
    PutU16(bytes, 34, 16);
    bytes.replace(36, 4, "data");
    PutU32(bytes, 40, static_cast<uint32_t>(count * channels * 2));
    return bytes;
}

bool SaveWav::Save(std::string filename, const Samples& clip) {
    std::string lower = filename;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!lower.ends_with(".wav")) filename += ".wav";
    const std::string path = Files::DataFolder() + filename;
    Log::Info("filepath == {}", path);
    if (Files::Write(path, Encode(clip))) return true;
    Files::Delete(path);
    return false;
}

} // namespace chirpo
