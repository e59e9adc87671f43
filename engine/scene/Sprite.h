#pragma once

#include "engine/render/Caches.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Without a texture it is a plain quad in its colour.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    explicit Sprite(SpriteFrame frame) : Sprite() { setSpriteFrame(std::move(frame)); }

    /// Shows a frame of the loaded sheets, or an image file. What is not there is reported missing and changes nothing.
    bool showFrame(const std::string& name);
    bool showFile(const std::string& file);

    const SpriteFrame& getSpriteFrame() const { return frame_; }
    void setSpriteFrame(SpriteFrame frame);
    Texture* getTexture() const { return frame_.texture; }

    /// The part of the texture that is shown, in points from the texture's top left. It also sets the content size.
    const Rect& getTextureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(DrawList& list, const Transform& transform) override;

private:
    Rect uv_;
    bool flippedX_ = false;
    Blend blend_ = Blend::Normal;
    Rect rect_;
    SpriteFrame frame_;
};

/// A picture that stretches to its content size without distorting its corners.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// The part that stretches, in points from the picture's top left. Unless set it is the middle third.
    void setCapInsets(const Rect& centre) { centre_ = centre; }

    void draw(DrawList& list, const Transform& transform) override;

private:
    std::optional<Rect> centre_;
};

/// A plain rectangle of its content size, anchored at its lower left.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, std::uint8_t opacity, Size size = {});

    void draw(DrawList& list, const Transform& transform) override;
};

}  // namespace engine
