#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

namespace engine {

Texture::Texture(Image image, Filter filter)
    : width_(image.width), height_(image.height), filter_(filter), image_(std::move(image)) {}

Texture::Texture(int width, int height, std::function<Image(Renderer&)> paint)
    : width_(width), height_(height), paint_(std::move(paint)) {}

Image& Texture::edit() {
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
