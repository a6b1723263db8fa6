#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chirpo {

/// Mono samples in -1..1. Safe on any thread.
struct Samples {
    std::vector<float> values;
    int rate = 44100;

    float Seconds() const { return static_cast<float>(values.size()) / static_cast<float>(rate); }
    float Peak() const;
    Samples Resampled(int newRate) const;

    /// WAV or Ogg, told apart by content, with its channels mixed. Nothing if it is damaged.
    static std::optional<Samples> Decode(std::string_view bytes);
    /// 16-bit.
    std::string EncodeWav() const;
    std::string EncodeOgg() const;
};

/// Something that a `SoundSource` can play.
class Sound {
public:
    explicit Sound(Samples samples, std::string name = {});
    ~Sound();
    Sound(const Sound&) = delete;

    const std::string& Name() const { return name_; }
    float Seconds() const { return seconds_; }
    /// A tune is decoded in the background, and holds no samples until then.
    bool IsReady() const { return ready_; }
    const Samples& Data() const { return samples_; }
    /// For changing the samples; the next play uses them.
    Samples& Edit();

    /// For sources: the mixer's copy.
    std::shared_ptr<unsigned> Buffer();

private:
    friend std::shared_ptr<Sound> LoadSound(const std::string& name);

    Samples samples_;
    std::string name_;
    std::shared_ptr<unsigned> buffer_;
    float seconds_;
    bool ready_ = true;
};

using SoundPtr = std::shared_ptr<Sound>;

/// The baked effect or tune of that name, such as "ui/tap". A missing or damaged one is logged and is silent.
SoundPtr LoadSound(const std::string& name);
void TrimSounds();

} // namespace chirpo
