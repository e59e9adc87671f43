#pragma once

#include "tools/bake/paint/Bitmap.h"

namespace bake {

struct Atlas {
    Bitmap bitmap;
    std::vector<Box> places;  ///< In the order of the pictures.
};

/// Packs pictures into one texture, each ringed by a copy of its edge; equal pictures share a place.
/// Throws when they do not fit the largest texture.
Atlas packAtlas(const std::vector<Bitmap>& pictures);

}  // namespace bake
