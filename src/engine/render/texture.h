#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <string>

namespace chirpo {

/// A picture to draw with. It reaches the GPU when first drawn; (0, 0) is its top left corner.
class Texture {
public:
    explicit Texture(Bitmap bitmap, bool repeats = false);
    ~Texture();
    Texture(const Texture&) = delete;

    Vec2 Size() const { return {bitmap_.width, bitmap_.height}; }
    const Bitmap& Pixels() const { return bitmap_; }
    /// Shows another picture from now on, as a video does.
    void Replace(Bitmap bitmap);
    /// Its picture has been replaced, and probably will be again.
    bool IsLive() const { return live_; }
    /// Unique to this texture and its present picture.
    uint64_t Stamp() const { return stamp_; }

    /// For drawing: binds it, with alpha multiplied in.
    void Bind();

private:
    friend class RenderTarget;

    Bitmap bitmap_;
    uint64_t stamp_;
    unsigned name_ = 0;
    bool repeats_;
    bool uploaded_ = false;
    bool live_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The baked picture of that name, such as "icons/back"; those under "tiles/" repeat. A missing or damaged one is
/// logged and shows nothing.
TexturePtr LoadTexture(const std::string& name);
void TrimTextures();

/// Somewhere to draw, with a depth buffer. Unlike other textures, its picture has its bottom row first.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;

    /// For the log and for tests.
    std::string Name;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    const TexturePtr& Picture() const { return picture_; }

    void Bind();
    /// Ends drawing and leaves the finished picture bound for reading.
    void Resolve();
    Bitmap Read();

private:
    int width_, height_, samples_;
    TexturePtr picture_;
    unsigned drawn_ = 0, resolved_ = 0, depth_ = 0, colour_ = 0;
};

} // namespace chirpo
