#pragma once

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// Where the design area goes in the pixels drawn on: a rectangle of them, from the bottom left, and pixels per point.
struct Placing {
    int x, y, width, height;
    float scale;
};

/// The design area, scaled uniformly to fit `width` x `height` pixels, between bars.
Placing fit(Size design, int width, int height);

/// The point of the design area, with y downwards, under a position in the window.
Vec2 designPointAt(SDL_Window* window, Size design, int x, int y);

}  // namespace engine
