#pragma once

#include "engine/files/Image.h"
#include "tools/bake/paint/Colour.h"
#include "tools/bake/paint/Geometry.h"

namespace bake {

using Bitmap = Grid<Rgba>;

/// Lays `source` over `target`, moved by `offset`.
void overlay(Bitmap& target, const Bitmap& source, Step offset);

/// Repeats each pixel `factor` times both ways, cropping or padding the result to the given size.
Bitmap enlarge(const Bitmap& source, int factor, int width, int height);

Bitmap crop(const Bitmap& source, Box box);

engine::Image toImage(const Bitmap& bitmap);

}  // namespace bake
