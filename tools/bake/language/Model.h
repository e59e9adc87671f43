#pragma once

#include <span>

#include "tools/bake/language/Shapes.h"
#include "tools/bake/paint/Drawing.h"

namespace bake {

/// Where a part of a model stands within it. The axes are side, up and forward.
struct Stance {
    std::array<double, 3> origin{};
    double zoom = 1;
    int side = 1;  ///< -1 while the mirrored half is drawn.

    std::array<double, 3> place(std::span<const double> point) const;
};

/// A small solid figure, turned on the spot and flattened into a drawing, far parts first.
class Model {
public:
    struct Projection {
        Point point;
        double depth = 0;  ///< Towards the viewer.
    };

    /// At 0 degrees the figure faces the viewer, and at 90 the right. `tilt` lowers what is nearer.
    Model(double degrees, double tilt) : facing_(Point::towards(degrees)), tilt_(tilt) {}

    Projection project(std::span<const double> point, const Stance& stance) const;
    /// Rewrites a solid shape as a flat one and returns its depth.
    double flatten(ShapeTerms& terms, const Stance& stance) const;

    void addSolid(Drawing drawing, double depth, int side);
    /// Adds to the latest solid, unless that hides it.
    void addMarking(Drawing drawing, double depth, int side);
    void drawInto(Drawing& drawing);

private:
    struct Solid {
        Drawing drawing;
        double depth;
        int side;
    };

    Point facing_;
    double tilt_;
    std::vector<Solid> solids_;
};

}  // namespace bake
