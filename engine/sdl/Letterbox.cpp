/*
 * Fits the design area into the drawable pixels, and turns window positions back into design
 * points through that same fit, so that both agree on the bars.
 */
#include "engine/sdl/Letterbox.h"

#include <cmath>

#include <SDL.h>

namespace engine {

Placing fit(Size design, int width, int height) {
    const float wide = static_cast<float>(width);
    const float high = static_cast<float>(height);
    if (std::abs(design.width / design.height - wide / high) < 0.0001f) {
        return {0, 0, width, height, wide / design.width};
    }
    if (design.width / design.height > wide / high) {
        const float scale = wide / design.width;
        const int shown = static_cast<int>(std::floor(design.height * scale));
        return {0, (height - shown) / 2, width, shown, scale};
    }
    // Bars left and right: 800 x 600 in 1600 x 900 has a scale of 1.5, shows 1200 pixels and
    // starts at (1600 - 1200) / 2 = 200.
    const float scale = high / design.height;
    const int shown = static_cast<int>(std::floor(design.width * scale));
    return {(width - shown) / 2, 0, shown, height, scale};
}

Vec2 designPointAt(SDL_Window* window, Size design, int x, int y) {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return {};
    const Placing placing = fit(design, pixelWidth, pixelHeight);
    // Whole points, as a mouse gives whole positions.
    const auto point = [&placing](int position, int size, int pixels, int start) {
        const float pixel = static_cast<float>(position) * static_cast<float>(pixels) / static_cast<float>(size);
        return std::trunc((pixel - static_cast<float>(start)) / placing.scale);
    };
    // The placing counts from the bottom, the mouse from the top. With 801 rows, 600 of them shown
    // from row 100, the top bar has 101.
    const int top = pixelHeight - placing.y - placing.height;
    return {point(x, width, pixelWidth, placing.x), point(y, height, pixelHeight, top)};
}

}  // namespace engine
