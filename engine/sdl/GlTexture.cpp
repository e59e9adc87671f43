/*
 * Keeps one picture in the device's memory, and prepares pixels on their way in and out. The
 * constructor leaves the new texture bound, or name_ at 0 if it was refused. Changing the filter
 * works on the bound texture, so it has to be bound first.
 */
#include "engine/sdl/GlTexture.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::sdl {

GlTexture::GlTexture(std::shared_ptr<Device> device, int width, int height, const std::uint8_t* pixels)
    : device_(std::move(device)) {
    const Gl& gl = device_->gl;
    if (width <= 0 || height <= 0 || width > device_->maxTextureSize || height > device_->maxTextureSize) {
        log("cannot make a texture of %d x %d: the largest is %d", width, height, device_->maxTextureSize);
        return;
    }
    device_->use();
    gl.GenTextures(1, &name_);
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    // Takes away an error left by earlier calls, which would be blamed on this texture.
    gl.GetError();
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (const GLenum error = gl.GetError(); error != GL_NO_ERROR) {
        log("cannot make a texture of %d x %d: error 0x%x", width, height, error);
        gl.DeleteTextures(1, &name_);
        name_ = 0;
    }
}

GlTexture::~GlTexture() {
    if (!name_) return;
    device_->use();
    device_->gl.DeleteTextures(1, &name_);
}

void GlTexture::applyFilter() const {
    const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    device_->gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    device_->gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += bytesPerPixel) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

void unmultiply(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += bytesPerPixel) {
        const int alpha = image.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            // A colour of 100 at alpha 200 gives 100 * 255 / 200 = 127. Rounding can leave a
            // colour just above its alpha: 201 at 200 would give 256, hence the limit.
            image.rgba[c] = static_cast<std::uint8_t>(std::min(255, image.rgba[c] * 255 / alpha));
        }
    }
}

}  // namespace engine::sdl
