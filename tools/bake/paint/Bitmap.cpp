/*
 * Copies, blends and resizes bitmaps pixel by pixel, with overlay as the base of crop.
 */
#include "tools/bake/paint/Bitmap.h"

namespace bake {

void overlay(Bitmap& target, const Bitmap& source, Step offset) {
    source.forEachSet([&](int x, int y) {
        // The source may hang over any side of the target; what falls outside is dropped.
        if (!target.box().contains(x + offset.x, y + offset.y)) return;
        Rgba& pixel = target.at(x + offset.x, y + offset.y);
        pixel = over(source.get(x, y), pixel);
    });
}

Bitmap enlarge(const Bitmap& source, int factor, int width, int height) {
    Bitmap result(width, height);
    result.box().forEach([&](int x, int y) { result.at(x, y) = source.get(x / factor, y / factor); });
    return result;
}

Bitmap crop(const Bitmap& source, Box box) {
    Bitmap result(box.width(), box.height());
    // Moving the source back by the corner of the box puts that corner at 0, 0.
    overlay(result, source, {-box.left, -box.top});
    return result;
}

engine::Image toImage(const Bitmap& bitmap) {
    // Relies on Rgba being four plain bytes in the order red, green, blue, alpha.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.values().data());
    return {bitmap.width(), bitmap.height(), {bytes, bytes + bitmap.values().size() * sizeof(Rgba)}};
}

}  // namespace bake
