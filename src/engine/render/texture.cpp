/*
 * Keeps pictures on the processor and puts them on the GPU when they are first bound, and gives
 * targets to draw into whose result is itself a texture. Replace only marks a picture as changed,
 * and the next Bind uploads it under the same name. A RenderTarget builds its buffers in its first
 * Bind; Resolve then merges the samples into the picture, and Read calls Resolve itself before
 * copying the pixels back. GPU names are deleted only while GL is still open.
 */
#include "engine/render/texture.h"

#include "engine/base/asset_cache.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/render/gl.h"

#include <atomic>

namespace chirpo {
namespace {

AssetCache<Texture> cache;
// Shared by all textures, so no two pictures get the same stamp. The first given out is 1.
std::atomic<uint64_t> lastStamp = 0;

// Attaches to the framebuffer bound at the time. A sample count of 0 asks for plain storage
// without multisampling.
GLuint AttachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Texture::Texture(Bitmap bitmap, bool repeats) : bitmap_(std::move(bitmap)), stamp_(++lastStamp), repeats_(repeats) {}

Texture::~Texture() {
    if (name_ && gl::IsOpen()) glDeleteTextures(1, &name_);
}

void Texture::Replace(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    stamp_ = ++lastStamp;
    uploaded_ = false;
    live_ = true;
}

void Texture::Bind() {
    if (!name_) name_ = gl::NewTexture(repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(uploaded_, true)) return;
    // Storage is specified anew with each upload, so a replacement may differ in size. Only the
    // uploaded copy is premultiplied; bitmap_ stays as it was given.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap_.width, bitmap_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 gl::Premultiplied(bitmap_).pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

TexturePtr LoadTexture(const std::string& name) {
    return cache.Get(name, [&] {
        const std::string path = Assets::PathOf(name + ".png");
        std::optional<Bitmap> bitmap = Bitmap::Decode(ReadFile(path).value_or(""));
        if (!bitmap) Log::Error("the picture {} is missing or damaged", path);
        // A failed decode still makes a texture, of one pixel, so the loader does not return null.
        return std::make_shared<Texture>(bitmap ? std::move(*bitmap) : Bitmap(1, 1), name.starts_with("tiles/"));
    });
}

void TrimTextures() { cache.Trim(); }

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples), picture_(std::make_shared<Texture>(Bitmap())) {
    // Keeps Texture::Bind from uploading the empty bitmap. Storage comes from glTexStorage2D and
    // cannot be respecified, so Replace must not be used on this picture.
    picture_->uploaded_ = true;
}

RenderTarget::~RenderTarget() {
    if (!drawn_ || !gl::IsOpen()) return;
    // Without multisampling both frames are the same name and colour_ is 0; GL ignores the
    // repeated name and the zero.
    const GLuint frames[] = {drawn_, resolved_}, buffers[] = {depth_, colour_};
    glDeleteFramebuffers(2, frames);
    glDeleteRenderbuffers(2, buffers);
}

void RenderTarget::Bind() {
    if (!drawn_) {
        picture_->Bind();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
        drawn_ = resolved_ = gl::NewFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->name_, 0);
        // Resolved_ stays on the picture while drawn_ moves to a framebuffer with multisampled
        // buffers. The depth buffer goes to whichever was bound last, which is drawn_ in both
        // cases.
        if (samples_ > 1) {
            drawn_ = gl::NewFramebuffer();
            colour_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width_, height_, samples_);
        }
        depth_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width_, height_, samples_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Resolve() {
    if (drawn_ != resolved_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

Bitmap RenderTarget::Read() {
    Resolve();
    Bitmap bitmap(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * width_; };
    // GL reads the bottom row first, so rows are swapped end for end; of five, the middle one
    // stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    // Divides alpha back out: 64 at alpha 128 becomes 127. Added light can exceed its alpha, so
    // 200 at alpha 100 would be 510 and is held at 255. Alpha 0 is passed over, as it cannot
    // divide.
    for (auto& pixel : bitmap.pixels)
        for (int c = 0; c < 3 && pixel[3] > 0 && pixel[3] < 255; ++c)
            pixel[c] = static_cast<uint8_t>(std::min(255, pixel[c] * 255 / pixel[3]));
    return bitmap;
}

} // namespace chirpo
