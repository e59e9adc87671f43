/*
 * Captures a sprite once into a texture of its width and height cut to whole points, while `size_`
 * keeps the uncut content size for measuring from the lower left corner.
 */
#include "Classes/toolkit/RenderSprite.h"

RenderSprite::RenderSprite(ExSprite* source)
    : Named(static_cast<int>(source->getWidth()), static_cast<int>(source->getHeight())),
      sourceSprite(source),
      size_(source->getContentSize()) {
    setY(0);
    capture(*source);
    setType("RenderSprite");
}

void RenderSprite::setPosition(float x, float y) {
    setPositionX(x);
    setY(y);
}

float RenderSprite::getWidth() const {
    return getSprite() ? getSprite()->getContentSize().width : 0;
}

float RenderSprite::getHeight() const {
    return getSprite() ? getSprite()->getContentSize().height : 0;
}
