#pragma once

#include "Classes/toolkit/ExSprite.h"

/// A solid box, black until it is coloured.
class Rectangle : public Named<ExSprite> {
public:
    Rectangle(int x, int y, int width, int height);

    using ExSprite::setColor;
    /// Each channel runs from 0 to 1.
    void setColor(float red, float green, float blue);

    /// The left edge stays where it is.
    void setWidth(float width);
};
