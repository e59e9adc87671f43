/*
 * Projects the solid shapes of a model onto the canvas and keeps the resulting drawings with their
 * depths. Shapes are flattened first, then added as solids or as markings on a solid added before,
 * and drawInto at last hands everything over from the farthest to the nearest.
 */
#include "tools/bake/language/Model.h"

#include <stdexcept>

namespace bake {

std::array<double, 3> Stance::place(std::span<const double> point) const {
    if (point.size() < 3) throw std::runtime_error("a point of a model has three numbers: side, up, forward");
    return {origin[0] + point[0] * zoom * side, origin[1] + point[1] * zoom, origin[2] + point[2] * zoom};
}

Model::Projection Model::project(std::span<const double> point, const Stance& stance) const {
    const auto [side, up, forward] = stance.place(point);
    const double depth = forward * facing_.x - side * facing_.y;
    // Canvas y grows downwards, so `up` is subtracted, while depth times tilt moves nearer points
    // down.
    return {{side * facing_.x + forward * facing_.y, depth * tilt_ - up}, depth};
}

double Model::flatten(ShapeTerms& terms, const Stance& stance) const {
    const std::vector<double> solid = std::move(terms.numbers);
    terms.numbers.clear();
    if (terms.letter == "e") {
        if (solid.size() != 4 && solid.size() != 6) throw std::runtime_error("a ball takes a point and 1 or 3 radii");
        const Projection centre = project(solid, stance);
        const double across = solid[3], tall = solid[solid.size() == 6 ? 4 : 3], deep = solid.back();
        // A ball with radii 3, 5 and 4 is 3 wide from the front and 4 wide from the side. One
        // radius serves for all three.
        const double width = std::hypot(across * facing_.x, deep * facing_.y);
        terms.numbers = {centre.point.x, centre.point.y, width * stance.zoom, tall * stance.zoom};
        return centre.depth;
    }

    const std::size_t stride = terms.letter == "t" ? 4 : 3;
    if (terms.letter.find_first_of("tpblc") != 0 || solid.empty() || solid.size() % stride != 0) {
        throw std::runtime_error("a model has the shapes e, t, p, b, l and c, with three numbers to a point");
    }
    double depths = 0;
    for (std::size_t i = 0; i < solid.size(); i += stride) {
        const Projection knot = project(std::span(solid).subspan(i), stance);
        terms.numbers.insert(terms.numbers.end(), {knot.point.x, knot.point.y});
        if (stride == 4) terms.numbers.push_back(solid[i + 3] * stance.zoom);
        depths += knot.depth;
    }
    // The mean depth of the points: nine numbers make three points, and depths 1, 2 and 6 give 9 *
    // 3 / 9 = 3.
    return depths * static_cast<double>(stride) / static_cast<double>(solid.size());
}

void Model::addSolid(Drawing drawing, double depth, int side) {
    // Rounded, so that parts that are level keep their written order whatever the sines come to.
    solids_.push_back({std::move(drawing), std::round(depth * 1000) / 1000, side});
}

void Model::addMarking(Drawing drawing, double depth, int side) {
    constexpr double seenRoundTheEdge = 0.25;
    if (solids_.empty()) throw std::runtime_error("a marking needs a solid before it");
    auto host = solids_.rbegin();
    // If the latest solid is a mirrored half, a marking for the other half belongs to the solid
    // before it.
    const bool paired = host->side < 0 && solids_.size() > 1;
    if (paired && side > 0) ++host;
    // On a solid at depth 2, a marking at 1.75 is kept and one at 1.7 is dropped.
    if (depth < host->depth - seenRoundTheEdge) return;
    std::move(drawing.begin(), drawing.end(), std::back_inserter(host->drawing));
}

// Moves the drawings out of the solids, so it is for one use, after the last solid and marking.
void Model::drawInto(Drawing& drawing) {
    std::stable_sort(solids_.begin(), solids_.end(), [](const Solid& a, const Solid& b) { return a.depth < b.depth; });
    for (Solid& solid : solids_) std::move(solid.drawing.begin(), solid.drawing.end(), std::back_inserter(drawing));
}

}  // namespace bake
