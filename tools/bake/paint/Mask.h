#pragma once

#include <cstdint>

#include "tools/bake/paint/Geometry.h"

namespace bake {

using Path = std::vector<Point>;

struct Disc {
    Point centre;
    double radius = 0;
};

/// An area of the canvas, and how it combines with the shapes before it.
struct Shape {
    enum class Mode { Add, Subtract, Intersect };

    std::vector<Path> polygons;
    std::vector<Disc> discs;
    Path line;  ///< One pixel wide.
    Mode mode = Mode::Add;

    void transform(const Transform& by);
};

/// Shapes that combine in order.
using Region = std::vector<Shape>;

/// Not zero where a pixel belongs to a part.
using Mask = Grid<std::uint8_t>;

/// From 0 to 1 for each pixel.
using Coverage = Grid<float>;

/// How much of each pixel within `limit` any of the regions covers, sampled eight times each way.
Coverage cover(const std::vector<Region>& regions, Box limit);

/// The pixels that are about half covered or more.
Mask cut(const Coverage& coverage);

/// Spreads the coverage out by about `radius` pixels.
Coverage blur(const Coverage& coverage, int radius);

}  // namespace bake
