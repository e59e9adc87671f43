/*
 * Works out overlaps of rectangles, and inverses and bounding boxes of affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles spanning 0 to 2 and 5 to 6 would give a width of 2 - 5 = -3, which becomes 0.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {};
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
    // Undoing p = origin + turn(v) means turning p - origin back, so the new origin is the old one
    // negated and turned by the inverse axes.
    result.origin = result.turn(origin * -1);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 a = apply({rect.x, rect.y});
    const Vec2 b = apply({rect.maxX(), rect.y});
    const Vec2 c = apply({rect.x, rect.maxY()});
    const Vec2 d = apply({rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
