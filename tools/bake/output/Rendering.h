#pragma once

#include <map>

#include "tools/bake/language/Library.h"
#include "tools/bake/paint/Bitmap.h"

namespace bake {

/// What went wrong in a run. A picture that is cut off is only a warning.
struct Report {
    std::set<std::string> errors;
    std::set<std::string> warnings;
};

struct Rendering {
    std::vector<Bitmap> tiles;  ///< Empty when the source has a fault.
    int scale = 1;              ///< Points to a texel: the picture's own scale, or 1 when it is lettered.
    std::set<std::string> files;
};

using Renderings = std::map<const Picture*, Rendering>;

/// Draws the pictures on all cores.
Renderings render(const Library& library, const std::vector<const Picture*>& pictures, Report& report);

/// The tiles side by side, in rows.
Bitmap joinTiles(const Picture& picture, const Rendering& rendering);

/// A tile with `zoom` pixels to each point.
Bitmap tileInPoints(const Picture& picture, const Rendering& rendering, int tile, int zoom = 1);

}  // namespace bake
