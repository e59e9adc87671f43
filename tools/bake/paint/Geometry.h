/*
 * Holds the plane geometry that the painting code builds on: points and affine transforms in
 * doubles, boxes and grids in whole pixels. pixelOf is the bridge between the two, and Box::around
 * uses it to turn a point into a box of one pixel. A Grid stores one value for each pixel of its
 * Box, row by row, and is addressed in canvas coordinates, negative ones included. Box::forEach
 * fixes the visiting order, and forEachSet and setBounds build on it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The pixel that holds a coordinate.
inline int pixelOf(double coordinate) {
    // Floor rounds downwards on both sides of zero, so -0.5 lies in pixel -1, where a bare cast
    // would give 0. The clamp keeps huge coordinates within the range of int.
    return static_cast<int>(std::floor(std::clamp(coordinate, -1e6, 1e6)));
}

/// A place on a canvas, whose y runs down.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
    /// The unit step at an angle clockwise from the right.
    static Point towards(double degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }
};

struct Step {
    int x;
    int y;
};

inline constexpr std::array<Step, 4> neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static Transform translation(Point offset) { return {.origin = offset}; }
    static Transform scaling(double x, double y) { return {{x, 0}, {0, y}}; }
    static Transform rotation(double degrees) { return {Point::towards(degrees), Point::towards(degrees + 90)}; }
    // Sends x to 2 * axis - x: about the axis 10, 3 goes to 17.
    static Transform mirror(double axis) { return {{-1, 0}, {0, 1}, {2 * axis, 0}}; }

    // Leaves out the origin, so it suits directions and offsets, which a shift must not move.
    Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Point operator()(Point point) const { return origin + turn(point); }
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }
    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The root of the change in area, so scaling by 2 and 8 gives 4. A mirror's determinant is
    // negative, hence the absolute value.
    double meanScale() const { return std::sqrt(std::abs(determinant())); }
    // Needs a determinant other than zero. The shift was applied last, so it is undone first,
    // before the inverted linear part.
    Transform inverse() const {
        const double factor = 1 / determinant();
        const Transform linear{Point{yAxis.y, -xAxis.y} * factor, Point{-yAxis.x, xAxis.x} * factor};
        return linear * translation(origin * -1);
    }
};

/// A range of pixels; `right` and `bottom` lie just outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Box around(Point point) {
        return {pixelOf(point.x), pixelOf(point.y), pixelOf(point.x) + 1, pixelOf(point.y) + 1};
    }

    int width() const { return std::max(0, right - left); }
    int height() const { return std::max(0, bottom - top); }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    // Boxes that do not meet can give a right below left or a bottom above top; width, height,
    // empty and forEach treat that as no pixels.
    Box operator&(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    void include(const Box& other) {
        // An empty box still has a position, such as the default 0, 0, and must not stretch the
        // result towards it.
        if (other.empty()) return;
        *this = empty() ? other
                        : Box{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                              std::max(bottom, other.bottom)};
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

/// One value for each pixel of a box.
template <typename T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Box box) : box_(box), values_(static_cast<std::size_t>(box.width()) * box.height()) {}
    Grid(int width, int height) : Grid(Box{0, 0, width, height}) {}

    const Box& box() const { return box_; }
    int width() const { return box_.width(); }
    int height() const { return box_.height(); }
    // Does not check the box, so the caller must stay inside it; get is the checked way to read.
    T& at(int x, int y) { return values_[index(x, y)]; }
    /// Outside the box everything is blank.
    T get(int x, int y) const { return box_.contains(x, y) ? values_[index(x, y)] : T{}; }
    const std::vector<T>& values() const { return values_; }

    /// Visits each pixel whose value is not blank.
    template <typename Visit>
    void forEachSet(Visit visit) const {
        // Each value is tested just before its visit, so a visitor that writes to this grid
        // affects the pixels still to come. An optional that holds 0 still counts as set.
        box_.forEach([&](int x, int y) {
            if (values_[index(x, y)]) visit(x, y);
        });
    }

    /// The smallest box around all that is not blank.
    Box setBounds() const {
        Box bounds;
        forEachSet([&](int x, int y) { bounds.include({x, y, x + 1, y + 1}); });
        return bounds;
    }

private:
    std::size_t index(int x, int y) const {
        // Offsets count from the box's own corner: in a box from -2 to 3 across, x = 0 in the
        // second row is at 5 + 2 = 7.
        return static_cast<std::size_t>(y - box_.top) * (box_.right - box_.left) + (x - box_.left);
    }

    Box box_;
    std::vector<T> values_;
};

}  // namespace bake
