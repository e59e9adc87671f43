/*
 * Turns sprites, nine-part pictures and plain layers into quads on a draw list. A sprite's
 * showFrame and showFile go through setSpriteFrame, and that through setTextureRect, so frame,
 * rectangle, uv and content size change together. Quads fill the content size, so a size set after
 * the frame stretches the picture, and setting a frame again resets it.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Director.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Where the three slices along one axis begin and end. Caps that don't fit shrink.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
    // For example, length 10 with caps 8 and 12 gives a fit of 0.5 and cuts at 0, 4, 4 and 10,
    // which leaves the middle empty.
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * fit, length - lastCap * fit, length};
}

Rect areaOf(const Node& node) {
    return {0, 0, node.getContentSize().width, node.getContentSize().height};
}

}  // namespace

bool Sprite::showFrame(const std::string& name) {
    const SpriteFrame* frame = director().frames().find(name);
    if (frame) {
        setSpriteFrame(*frame);
    } else {
        reportMissing(name);
    }
    return frame != nullptr;
}

bool Sprite::showFile(const std::string& file) {
    Texture* texture = director().textures().load(file);
    if (texture) setSpriteFrame(SpriteFrame::whole(texture, file));
    return texture != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    // The frame must be stored first, because setTextureRect converts the rectangle through it.
    frame_ = std::move(frame);
    setTextureRect(frame_.rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    uv_ = frame_.toUv(rect);
    setContentSize(rect.size());
}

void Sprite::draw(DrawList& list, const Transform& transform) {
    Rect uv = uv_;
    // A negative width reads the texture backwards: x 0.25 and width 0.25 become x 0.5 and width
    // -0.25.
    if (flippedX_) uv = {uv.maxX(), uv.y, -uv.width, uv.height};
    list.addQuad(frame_.texture, blend_, transform, areaOf(*this), uv, Rgba::of(getColor(), getOpacity()));
}

void NineSlice::draw(DrawList& list, const Transform& transform) {
    const Rect& source = getTextureRect();
    if (source.empty()) return;
    const Rect centre =
        centre_.value_or(Rect{source.width / 3, source.height / 3, source.width / 3, source.height / 3});
    const float right = source.width - centre.maxX();
    const float bottom = source.height - centre.maxY();
    const Size size = getContentSize();
    const auto sourceX = cuts(source.width, centre.x, right);
    const auto sourceY = cuts(source.height, centre.y, bottom);
    const auto x = cuts(size.width, centre.x, right);
    const auto y = cuts(size.height, centre.y, bottom);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Cuts run down from the top but the node's y runs up: with height 100 and cuts 0, 10,
            // 90 and 100, row 0 gets y 90 and height 10.
            Rect area{x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
            Rect uv = getSpriteFrame().toUv({source.x + sourceX[column], source.y + sourceY[row],
                                             sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]});
            if (isFlippedX()) {
                // Each slice also moves to its mirrored place, so a left cap at 0 to 10 of 100
                // lands at 90 to 100.
                area.x = size.width - area.maxX();
                uv = {uv.maxX(), uv.y, -uv.width, uv.height};
            }
            list.addQuad(getTexture(), getBlend(), transform, area, uv, Rgba::of(getColor(), getOpacity()));
        }
    }
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity, Size size) {
    Node::setColor(color);
    Node::setOpacity(opacity);
    Node::setContentSize(size);
}

void ColorLayer::draw(DrawList& list, const Transform& transform) {
    list.addQuad(nullptr, Blend::Normal, transform, areaOf(*this), {}, Rgba::of(getColor(), getOpacity()));
}

}  // namespace engine
