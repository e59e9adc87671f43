#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/files/Image.h"

namespace engine {

class Renderer;

enum class Filter : std::uint8_t { Nearest, Linear };

/// A renderer's own copy of a texture.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

/// Pixels to draw with. They go to the renderer when first drawn, so a game that is not drawn needs no renderer.
class Texture : public Counted {
public:
    explicit Texture(Image image, Filter filter = Filter::Nearest);
    /// A texture whose pixels are painted when they are first needed.
    Texture(int width, int height, std::function<Image(Renderer&)> paint);

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// A number that no other texture of this run has, even one in the same place in memory.
    std::uint64_t serial() const { return serial_; }

    Filter filter() const { return filter_; }
    void setFilter(Filter filter) { filter_ = filter; }

    /// The pixels, to paint on without changing their size. The first call must come before the first draw, and
    /// makes the texture keep them.
    Image& edit();

    /// Brings the renderer's copy up to date. Not while a list is being drawn: painting may draw another.
    void upload(Renderer& renderer);
    DeviceTexture* device() const { return device_.get(); }
    /// Whether the renderer's copy lags behind the pixels, which the next upload brings.
    bool stale() const { return stale_; }

private:
    std::uint64_t serial_;
    int width_;
    int height_;
    Filter filter_ = Filter::Nearest;
    bool stale_ = true;
    bool editable_ = false;
    Image image_;
    std::function<Image(Renderer&)> paint_;
    std::unique_ptr<DeviceTexture> device_;
};

}  // namespace engine
