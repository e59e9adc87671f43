#pragma once

#include <string>
#include <variant>

#include "tools/bake/paint/Shading.h"

namespace bake {

/// A pixel of a canvas. While it holds a plain tone of a ramp, later parts can still line and shadow it.
struct Cell {
    Rgba colour;
    const Ramp* ramp = nullptr;
    std::int8_t tone = BaseTone;
    bool outlined = true;

    static Cell of(const Ramp& ramp, int tone) { return {ramp[tone], &ramp, static_cast<std::int8_t>(tone)}; }
    explicit operator bool() const { return static_cast<bool>(colour); }
};

using Cells = Grid<Cell>;

struct Gradient {
    std::vector<Rgba> stops;
    int bands = 0;      ///< 0 is smooth.
    double dither = 0;  ///< How much of each band is mixed with the next in a pattern.
    Point direction{0, 1};
    bool radial = false;
};

/// Moves the tones of what is already drawn.
struct Retone {
    int steps = 0;
};

struct Erase {};

/// What a stroke may cover.
enum class Host { Anything, EarlierPart, AllDrawn };

/// One part of a picture.
struct Stroke {
    std::vector<Region> regions;
    std::variant<const Ramp*, Gradient, Retone, Erase> paint;
    Surface surface;
    Host host = Host::Anything;
    std::string hostName;  ///< Empty for the part just before.
    std::string name;
    bool separated = true;  ///< Draws a line and a shadow on what is behind it.
    bool outlined = true;
    double opacity = 1;
    std::optional<int> softness;
    double dots = 1;   ///< The share of pixels kept, in a regular pattern.
    double grain = 1;  ///< The share of pixels kept, at random.
};

/// Finished pixels: a hand-set grid, or another picture.
struct Stamp {
    Cells cells;
    Transform placement;
    Host host = Host::Anything;
};

struct Outline {
    enum class Kind { None, Colour, OwnRamp };

    Kind kind = Kind::None;
    Rgba colour = inkColour;
};

struct Layer;
using Command = std::variant<Stroke, Stamp, Layer>;

/// Commands in the order of painting, back to front.
using Drawing = std::vector<Command>;

/// Drawn on a clear sheet of its own, which is then laid over the picture.
struct Layer {
    Drawing drawing;
    Outline outline;
    double opacity = 1;
    Rgba hazeColour;
    double haze = 0;
    Host host = Host::Anything;
    std::string hostName;
    Region clip;  ///< Empty for no limit.
};

}  // namespace bake
