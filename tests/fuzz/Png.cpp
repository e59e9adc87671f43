// A PNG file. Whatever can be read must be written and read back unchanged.

#include "engine/files/Image.h"
#include "tests/fuzz/Fuzzing.h"

void fuzz(std::string_view input) {
    const std::optional<engine::Image> image = engine::decodePng(input);
    if (!image) return;
    // Zero sides are refused too, so the byte count below cannot agree by both being nothing.
    fuzzing::check(image->width > 0 && image->height > 0 && image->width <= engine::maxTextureSide &&
                       image->height <= engine::maxTextureSide,
                   "a picture of an impossible size was read");
    // Four bytes a pixel, multiplied as size_t from the start: 640 by 400 gives 1,024,000.
    fuzzing::check(image->rgba.size() == std::size_t{4} * image->width * image->height, "pixels and size differ");
    // A failed second read leaves the optional empty, which the check below tests before it
    // compares pixels.
    const std::optional<engine::Image> again = engine::decodePng(engine::encodePng(*image));
    fuzzing::check(again && again->rgba == image->rgba, "a picture does not come back unchanged");
}
