#pragma once

#include "tools/bake/output/Rendering.h"

namespace bake {

struct ContactOptions {
    /// Each a source file, a folder, `sheet:NAME` or a picture's name with wildcards. None means everything.
    std::vector<std::string> patterns;
    std::set<int> tiles;  ///< Of each strip; none means all.
    int zoom = 0;         ///< 0 enlarges small pictures only.
    int width = 1400;
    Rgba background{0x86, 0xb2, 0xe0, 255};
};

/// The chosen pictures in rows, each above its name. Throws when there are none.
Bitmap makeContactSheet(const Library& library, const ContactOptions& options, Report& report);

}  // namespace bake
