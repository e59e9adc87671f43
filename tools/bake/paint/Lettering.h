#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/paint/Bitmap.h"
#include "tools/bake/paint/Mask.h"

namespace bake {

/// One line of text. Its anchor is halfway up its capitals.
struct Wording {
    std::string text;
    std::filesystem::path font;
    double size = 24;
    double align = 0.5;  ///< How far along the line the anchor is.
    double spacing = 0;
    double bold = 0;  ///< How far the strokes are thickened on each side.
};

/// Smooth lettering, drawn over the enlarged pixels. Apart from its anchor it is measured in points.
struct Label {
    Wording wording;
    Point anchor;
    std::vector<Rgba> fill;  ///< From top to bottom.
    Rgba edgeColour = inkColour;
    double edge = 0;
    int shadow = 0;
    double maxWidth = 0;  ///< A wider line is set smaller; 0 is no limit.
};

/// `scale` is the number of the target's pixels to one unit of the anchor.
void drawLabel(Bitmap& target, const Label& label, int scale);

/// The letters as a shape around the origin, to be painted like any other.
Shape letterShape(Wording wording);

}  // namespace bake
