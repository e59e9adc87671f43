/*
 * Rasterises shapes into coverage and then cuts or blurs it. Each pixel is a 64-bit word of eight
 * by eight samples, so shapes in a region combine with plain bit operations before anything is
 * counted. cover finds the box that the added shapes can reach, samples each region there and
 * turns the count of set bits into a share from 0 to 1. The fill helpers clip to their grid, which
 * they need because Grid::at does not check.
 */
#include "tools/bake/paint/Mask.h"

#include <bit>

namespace bake {
namespace {

constexpr int samples = 8;

/// Eight rows of eight bits for each pixel.
using Samples = Grid<std::uint64_t>;

Box boundsOf(const Shape& shape) {
    Box bounds;
    for (const Path& polygon : shape.polygons) {
        for (Point point : polygon) bounds.include(Box::around(point));
    }
    // The extra pixel makes up for rounding the radius down: 2.5 grows the centre's pixel by 3 on
    // each side.
    for (const Disc& disc : shape.discs) bounds.include(Box::around(disc.centre).grown(pixelOf(disc.radius) + 1));
    for (Point point : shape.line) bounds.include(Box::around(point));
    return bounds;
}

/// The first sample whose centre lies at or past a coordinate.
int sampleOf(double coordinate) {
    return pixelOf(coordinate * samples + 0.5);
}

/// Calls `visit(row, y)` for each row of samples from `top` to `bottom`.
template <typename Visit>
void forEachRow(const Samples& grid, double top, double bottom, Visit visit) {
    const int end = std::min(sampleOf(bottom), grid.box().bottom * samples);
    for (int row = std::max(sampleOf(top), grid.box().top * samples); row < end; ++row) {
        visit(row, (row + 0.5) / samples);
    }
}

void fillSpan(Samples& grid, int row, double left, double right) {
    const int end = std::min(sampleOf(right), grid.box().right * samples);
    for (int column = std::max(sampleOf(left), grid.box().left * samples); column < end;) {
        // Fills up to eight samples a turn, stopping at pixel borders. From 0.25 to 1.5 the
        // columns are 2 to 11: six bits go into pixel 0 and four into pixel 1. The mask and the
        // shift also hold for negative columns, rounding down to the right pixel.
        const int first = column & 7;
        const int count = std::min(samples - first, end - column);
        grid.at(column >> 3, row >> 3) |= ((std::uint64_t{1} << count) - 1) << (first + (row & 7) * samples);
        column += count;
    }
}

// Fills between pairs of crossings on each row, so where an outline overlaps itself the doubled
// area is left open. The polygon must have at least one point.
void fillPolygon(Samples& grid, const Path& polygon) {
    const auto [top, bottom] =
        std::minmax_element(polygon.begin(), polygon.end(), [](Point a, Point b) { return a.y < b.y; });
    std::vector<double> crossings;
    forEachRow(grid, top->y, bottom->y, [&](int row, double y) {
        crossings.clear();
        Point from = polygon.back();
        for (Point to : polygon) {
            // Counting only one end as inclusive makes a corner that lies exactly on the row count
            // once when the outline passes through it. It also skips level edges, which would
            // divide by zero.
            if ((from.y <= y) != (to.y <= y)) {
                crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
            }
            from = to;
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 1; i < crossings.size(); i += 2) fillSpan(grid, row, crossings[i - 1], crossings[i]);
    });
}

void fillDisc(Samples& grid, const Disc& disc) {
    forEachRow(grid, disc.centre.y - disc.radius, disc.centre.y + disc.radius, [&](int row, double y) {
        const double rise = y - disc.centre.y;
        // The maximum keeps rounding at the rim from giving the root of a negative number.
        const double half = std::sqrt(std::max(0.0, disc.radius * disc.radius - rise * rise));
        fillSpan(grid, row, disc.centre.x - half, disc.centre.x + half);
    });
}

void fillSegment(Samples& grid, Point from, Point to) {
    const Box start = Box::around(from), end = Box::around(to);
    const int across = end.left - start.left, down = end.top - start.top;
    // One step for each pixel along the longer axis leaves no gaps; at least one step avoids
    // dividing by zero when both ends share a pixel. From 0, 0 to 4, 2 the rows are 0, 1, 1, 2, 2.
    const double steps = std::max({1, std::abs(across), std::abs(down)});
    for (int step = 0; step <= steps; ++step) {
        const int x = start.left + static_cast<int>(std::lround(across * step / steps));
        const int y = start.top + static_cast<int>(std::lround(down * step / steps));
        if (grid.box().contains(x, y)) grid.at(x, y) = ~std::uint64_t{0};
    }
}

Samples sample(const Shape& shape, Box limit) {
    Samples grid(boundsOf(shape) & limit);
    for (const Path& polygon : shape.polygons) fillPolygon(grid, polygon);
    for (const Disc& disc : shape.discs) fillDisc(grid, disc);
    // The first turn joins the first point to itself, so a line of a single point still marks its
    // pixel.
    for (std::size_t i = 0; i < shape.line.size(); ++i) fillSegment(grid, shape.line[i ? i - 1 : 0], shape.line[i]);
    return grid;
}

Samples sample(const Region& region, Box box) {
    Samples grid(box);
    for (const Shape& shape : region) {
        const Samples added = sample(shape, box);
        switch (shape.mode) {
            case Shape::Mode::Add: added.forEachSet([&](int x, int y) { grid.at(x, y) |= added.get(x, y); }); break;
            case Shape::Mode::Subtract:
                added.forEachSet([&](int x, int y) { grid.at(x, y) &= ~added.get(x, y); });
                break;
            // Goes over the whole box, not just the shape's set pixels, because whatever the shape
            // does not touch must be cleared.
            case Shape::Mode::Intersect: box.forEach([&](int x, int y) { grid.at(x, y) &= added.get(x, y); }); break;
        }
    }
    return grid;
}

// Hands each pixel's value out to its neighbours by weight; what would land outside the box is
// lost, so the caller pads it first.
Coverage blurAlong(const Coverage& source, const std::vector<float>& weights, Step direction) {
    const int radius = static_cast<int>(weights.size()) / 2;
    Coverage result(source.box());
    source.forEachSet([&](int x, int y) {
        for (int i = -radius; i <= radius; ++i) {
            const int toX = x + i * direction.x, toY = y + i * direction.y;
            if (result.box().contains(toX, toY)) result.at(toX, toY) += source.get(x, y) * weights[i + radius];
        }
    });
    return result;
}

}  // namespace

void Shape::transform(const Transform& by) {
    for (Path& polygon : polygons) std::transform(polygon.begin(), polygon.end(), polygon.begin(), by);
    // A disc stays a disc even under uneven scaling: by 2 and 8, its radius grows four times. It
    // never falls below half a pixel.
    for (Disc& disc : discs) disc = {by(disc.centre), std::max(0.5, disc.radius * by.meanScale())};
    std::transform(line.begin(), line.end(), line.begin(), by);
}

Coverage cover(const std::vector<Region>& regions, Box limit) {
    Box box;
    for (const Region& region : regions) {
        for (const Shape& shape : region) {
            // Subtracting and intersecting cannot add ink, so they do not widen the box.
            if (shape.mode == Shape::Mode::Add) box.include(boundsOf(shape) & limit);
        }
    }
    Coverage coverage(box);
    for (const Region& region : regions) {
        const Samples grid = sample(region, box);
        grid.forEachSet([&](int x, int y) {
            const float share = static_cast<float>(std::popcount(grid.get(x, y))) / (samples * samples);
            // Regions do not add up: two that each cover 32 of a pixel's 64 samples give 0.5,
            // whichever samples they are.
            coverage.at(x, y) = std::max(coverage.at(x, y), share);
        });
    }
    return coverage;
}

Mask cut(const Coverage& coverage) {
    // A little under a half, so that a shape that splits a pixel evenly keeps it on both of its sides.
    constexpr float threshold = 0.46f;
    Mask mask(coverage.box());
    // For coverage counted from 64 samples, 30 are enough (0.469) and 29 are not (0.453).
    coverage.forEachSet([&](int x, int y) { mask.at(x, y) = coverage.get(x, y) >= threshold; });
    return mask;
}

Coverage blur(const Coverage& coverage, int radius) {
    std::vector<float> weights;
    for (int i = -radius; i <= radius; ++i) {
        // A raised cosine whose weights add up to 1: radius 1 gives 0.25, 0.5, 0.25, and radius 0
        // gives a single 1.
        weights.push_back(static_cast<float>((1 + std::cos(std::numbers::pi * i / (radius + 1))) / (2 * radius + 2)));
    }
    // The margin gives the ink room to spread, so neither pass loses any at the border.
    Coverage padded(coverage.box().grown(radius));
    coverage.forEachSet([&](int x, int y) { padded.at(x, y) = coverage.get(x, y); });
    return blurAlong(blurAlong(padded, weights, {1, 0}), weights, {0, 1});
}

}  // namespace bake
