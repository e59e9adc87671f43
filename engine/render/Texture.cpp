#include "engine/render/Texture.h"

#include <atomic>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Incremented before use, so serials start at 1 and `LastFrame` can use 0 for no texture.
std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

Texture::Texture(Image image, Filter filter)
    : serial_(++lastSerial), width_(image.width), height_(image.height), filter_(filter), image_(std::move(image)) {}

Texture::Texture(int width, int height, std::function<Image(Renderer&)> paint)
    : serial_(++lastSerial), width_(width), height_(height), paint_(std::move(paint)) {}

Image& Texture::edit() {
    // Each call marks the pixels stale again; writes through a reference kept past an upload are
    // not sent by themselves.
    stale_ = editable_ = true;
    return image_;
}

void Texture::upload(Renderer& renderer) {
    if (!std::exchange(stale_, false)) return;
    if (paint_) image_ = std::exchange(paint_, nullptr)(renderer);
    device_ = renderer.createTexture(image_);
    if (!editable_) image_ = {};
}

}  // namespace engine
