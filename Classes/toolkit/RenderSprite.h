#pragma once

#include "Classes/toolkit/ExSprite.h"
#include "engine/scene/RenderTexture.h"

/// A snapshot of a sprite. To order it on the screen, set the global z order of `getSprite()`.
class RenderSprite : public Named<Numbering<engine::RenderTexture>> {
public:
    explicit RenderSprite(ExSprite* source);

    using Named::setPosition;
    /// Puts the snapshot's horizontal centre at `x` and its bottom edge at `y`.
    void setPosition(float x, float y) override;

    // These four measure from the lower left corner.
    void setX(float x) { setPositionX(x + size_.width / 2); }
    void setY(float y) { setPositionY(y + size_.height / 2); }
    float getX() const { return getPositionX() - size_.width / 2; }
    float getY() const { return getPositionY() - size_.height / 2; }

    /// The snapshot's size in whole points.
    float getWidth() const;
    float getHeight() const;

    /// Reaches the source only.
    void setGlobalZOrder(float z) override { sourceSprite->setGlobalZOrder(z); }

private:
    engine::Ref<ExSprite> sourceSprite;
    engine::Size size_;
};
