/*
 * Draws a plain rectangle, black at first, whose size is that of its texture rectangle.
 */
#include "Classes/toolkit/Rectangle.h"

#include <algorithm>

namespace {

// Clamping comes first because converting an out-of-range float to a byte is undefined. Fractions
// are cut: 0.5 gives 127.
std::uint8_t channel(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255);
}

}  // namespace

Rectangle::Rectangle(int x, int y, int width, int height) {
    Node::setPosition(static_cast<float>(x), static_cast<float>(y));
    setTextureRect({0, 0, static_cast<float>(width), static_cast<float>(height)});
    Node::setColor(engine::black);
    setType("Rectangle");
}

void Rectangle::setColor(float red, float green, float blue) {
    setColor({channel(red), channel(green), channel(blue)});
}

void Rectangle::setWidth(float width) {
    setTextureRect({0, 0, width, getHeight()});
}
