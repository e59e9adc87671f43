#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/files/Image.h"
#include "engine/render/Texture.h"
#include "engine/sdl/GlDevice.h"

namespace engine::sdl {

constexpr int bytesPerPixel = 4;

class GlTexture final : public DeviceTexture {
public:
    GlTexture(std::shared_ptr<Device> device, int width, int height, const std::uint8_t* pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    GLuint name() const { return name_; }

    /// For the texture that is bound.
    void setFilter(Filter filter) {
        if (std::exchange(filter_, filter) != filter) applyFilter();
    }

    /// Whether no pixel lets anything through, so that it can be drawn without blending.
    bool opaque = false;

private:
    void applyFilter() const;

    std::shared_ptr<Device> device_;
    GLuint name_ = 0;
    Filter filter_ = Filter::Nearest;
};

bool isOpaque(const Image& image);

/// Blending onto nothing leaves colours multiplied by their alpha.
void unmultiply(Image& image);

}  // namespace engine::sdl
