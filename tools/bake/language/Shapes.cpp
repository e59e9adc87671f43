#include "tools/bake/language/Shapes.h"

#include <map>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

using Numbers = std::span<const double>;

constexpr int mostSteps = 2000;

double optional(Numbers numbers, std::size_t index, double fallback) {
    return index < numbers.size() ? numbers[index] : fallback;
}

/// Reads points, or points with a radius each.
std::vector<Disc> knots(Numbers numbers, std::size_t stride) {
    std::vector<Disc> result;
    for (std::size_t i = 0; i < numbers.size(); i += stride) {
        result.push_back({{numbers[i], numbers[i + 1]}, stride > 2 ? numbers[i + 2] : 0});
    }
    return result;
}

Path centres(const std::vector<Disc>& discs) {
    Path path;
    for (const Disc& disc : discs) path.push_back(disc.centre);
    return path;
}

double catmullRom(double a, double b, double c, double d, double t) {
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * b - a - 3 * c + d)));
}

/// Samples a smooth curve through the knots, `density` times to a pixel.
std::vector<Disc> spline(const std::vector<Disc>& knots, bool closed, double density) {
    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Disc> samples;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Disc a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
        const int steps = std::clamp(pixelOf((c.centre - b.centre).length() * density), 2, mostSteps);
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            samples.push_back({{catmullRom(a.centre.x, b.centre.x, c.centre.x, d.centre.x, t),
                                catmullRom(a.centre.y, b.centre.y, c.centre.y, d.centre.y, t)},
                               catmullRom(a.radius, b.radius, c.radius, d.radius, t)});
        }
    }
    if (!closed) samples.push_back(knots.back());
    return samples;
}

Point onEllipse(Point centre, Point radii, double degrees) {
    const Point way = Point::towards(degrees);
    return centre + Point{way.x * radii.x, way.y * radii.y};
}

void appendArc(Path& path, Point centre, Point radii, double from, double to) {
    const int steps = std::clamp(pixelOf(std::abs(to - from) / 360 * (32 + radii.length())), 4, mostSteps);
    for (int i = 0; i <= steps; ++i) path.push_back(onEllipse(centre, radii, from + (to - from) * i / steps));
}

Shape ellipse(Numbers n, Random&) {
    Shape shape{.polygons = {{}}};
    appendArc(shape.polygons[0], {}, {n[2], optional(n, 3, n[2])}, 0, 360);
    shape.transform(Transform::translation({n[0], n[1]}) * Transform::rotation(optional(n, 4, 0)));
    return shape;
}

Shape rectangle(Numbers n, Random&) {
    const double radius = std::max(0.0, std::min({optional(n, 4, 0), n[2] / 2, n[3] / 2}));
    const double left = n[0] + radius, top = n[1] + radius, right = n[0] + n[2] - radius, bottom = n[1] + n[3] - radius;
    const Path corners{{right, bottom}, {left, bottom}, {left, top}, {right, top}};
    if (radius == 0) return {.polygons = {corners}};
    Path path;
    for (int i = 0; i < 4; ++i) appendArc(path, corners[i], {radius, radius}, 90 * i, 90 * (i + 1));
    return {.polygons = {path}};
}

Shape star(Numbers n, Random&) {
    Path path;
    const int corners = 2 * std::clamp(pixelOf(n[4]), 2, mostSteps);
    for (int i = 0; i < corners; ++i) {
        path.push_back(Point{n[0], n[1]} + Point::towards(optional(n, 5, 0) - 90 + 360.0 * i / corners) * n[2 + i % 2]);
    }
    return {.polygons = {path}};
}

Shape arc(Numbers n, Random&) {
    const double from = optional(n, 5, 0), to = optional(n, 6, 360);
    Path path;
    appendArc(path, {n[0], n[1]}, {n[2], n[3]}, from, to);
    appendArc(path, {n[0], n[1]}, {n[2] - n[4], n[3] - n[4]}, to, from);
    return {.polygons = {path}};
}

/// An ellipse with uneven bumps all round it.
Shape fluff(Numbers n, Random& random) {
    const double bump = std::max(0.5, n[4]);
    const double step = std::max(1.0, 1.7 * bump / std::max(bump, (n[2] + n[3]) / 2) / radians(1));
    Shape shape = ellipse(n.first(4), random);
    for (double angle = random.between(0, step); angle < 360; angle += step * random.between(0.75, 1.25)) {
        const double radius = bump * random.between(0.7, 1.3);
        shape.discs.push_back({onEllipse({n[0], n[1]}, {n[2] - radius * 0.3, n[3] - radius * 0.3}, angle), radius});
    }
    return shape;
}

/// A line's coordinates name pixels, so it runs through their centres and stays on them when mirrored.
Shape lineThrough(const std::vector<Disc>& knots) {
    Shape shape;
    for (Point point : centres(knots)) shape.line.push_back({std::floor(point.x) + 0.5, std::floor(point.y) + 0.5});
    return shape;
}

struct Form {
    const char* usage;
    std::size_t fewest;
    std::size_t most;  ///< 0 for a list of knots of any length.
    std::size_t stride;
    Shape (*make)(Numbers, Random&);
};

const std::map<std::string, Form> forms{
    {"a", {"x y rx ry thickness [from to]", 5, 7, 1, arc}},
    {"b",
     {"x y, three times or more", 6, 0, 2,
      [](Numbers n, Random&) { return Shape{{centres(spline(knots(n, 2), true, 2))}}; }}},
    {"c",
     {"x y, twice or more", 4, 0, 2, [](Numbers n, Random&) { return lineThrough(spline(knots(n, 2), false, 0.3)); }}},
    {"e", {"x y rx [ry [angle]]", 3, 5, 1, ellipse}},
    {"f", {"x y rx ry bump", 5, 5, 1, fluff}},
    {"l", {"x y, once or more", 2, 0, 2, [](Numbers n, Random&) { return lineThrough(knots(n, 2)); }}},
    {"p", {"x y, three times or more", 6, 0, 2, [](Numbers n, Random&) { return Shape{{centres(knots(n, 2))}}; }}},
    {"r", {"x y width height [corner]", 4, 5, 1, rectangle}},
    {"s", {"x y outer inner points [angle]", 5, 6, 1, star}},
    {"t",
     {"x y radius, once or more", 3, 0, 3,
      [](Numbers n, Random&) { return Shape{.discs = spline(knots(n, 3), false, 4)}; }}},
};

}  // namespace

bool isShapeLetter(const std::string& word) {
    return forms.contains(word) || word == "text";
}

Shape makeShape(const ShapeTerms& terms, Random& random) {
    const auto entry = forms.find(terms.letter);
    if (entry == forms.end()) throw std::runtime_error("'" + terms.letter + "' is not a shape");
    const Form& form = entry->second;
    const std::size_t count = terms.numbers.size();
    if (count < form.fewest || (form.most != 0 && count > form.most) || count % form.stride != 0) {
        throw std::runtime_error("'" + terms.letter + "' takes " + form.usage + ", not " + std::to_string(count) +
                                 " numbers");
    }
    return form.make(terms.numbers, random);
}

}  // namespace bake
