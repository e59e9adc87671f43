/*
 * Packs the coverage bitmaps of single characters into shared textures and describes each as a
 * quad in points with its texture coordinates. A bitmap may first go through `withHalo`, which
 * returns a larger one with a blurred rim, and then `GlyphAtlas::add` copies it onto the current
 * page. Only alpha is written there, so the colour is left to whoever draws the quad. Pages fill
 * from left to right in rows, and a finished page lives on through the glyphs that refer to it.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int alphaByte = 3;
/// The clear border of every glyph. It is drawn too, so that the edges of a scaled glyph are filtered.
constexpr int margin = 1;
constexpr int emsPerSide = 8;
constexpr int smallestSide = 128;
constexpr int largestSide = 2048;

std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// White throughout, so that filtering never darkens an edge.
Image clearPage(int side) {
    // `indexOf(0, side, side)` is the index just past the last pixel, which is the pixel count.
    Image page{side, side, std::vector<std::uint8_t>(indexOf(0, side, side) * bytesPerPixel, 255)};
    for (std::size_t i = alphaByte; i < page.rgba.size(); i += bytesPerPixel) page.rgba[i] = 0;
    return page;
}

/// Lays the ink over a larger bitmap that has `border` pixels around it.
void stamp(const GlyphBitmap& ink, int border, GlyphBitmap& target) {
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            std::uint8_t& pixel = target.coverage[indexOf(x + border, y + border, target.width)];
            // Taking the larger value lets the same function copy ink onto a clear bitmap and lay
            // it back over a blurred one without dimming either.
            pixel = std::max(pixel, ink.coverage[indexOf(x, y, ink.width)]);
        }
    }
}

/// Blurs each row with a tent and returns the picture transposed, so that a second call does the columns.
std::vector<std::uint8_t> blurAndTranspose(const std::vector<std::uint8_t>& pixels, int width, int height, int radius) {
    std::vector<std::uint8_t> result(pixels.size());
    // The weights of a tent add up to `peak` squared: for radius 2 they are 1, 2, 3, 2, 1, which
    // make 9. Dividing by that keeps solid ink at 255 and the result within a byte.
    const int peak = radius + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            // Neighbours beyond the edge are skipped but the divisor stays the same, so they count
            // as clear.
            for (int near = std::max(0, x - radius); near <= std::min(width - 1, x + radius); ++near) {
                sum += pixels[indexOf(near, y, width)] * (peak - std::abs(near - x));
            }
            result[indexOf(y, x, height)] = static_cast<std::uint8_t>(sum / (peak * peak));
        }
    }
    return result;
}

}  // namespace

// The bitmap grows by `radius` on all sides, and `left` and `top` move out with it so that the ink
// stays put against the pen. The advance is unchanged, so a halo doesn't alter the spacing.
GlyphBitmap withHalo(const GlyphBitmap& ink, int radius) {
    if (radius <= 0 || ink.coverage.empty()) return ink;
    const int width = ink.width + 2 * radius;
    const int height = ink.height + 2 * radius;
    GlyphBitmap halo{width, height, ink.left - radius, ink.top + radius, ink.advance};
    halo.coverage.resize(indexOf(0, height, width));
    stamp(ink, radius, halo);
    const std::vector<std::uint8_t> transposed = blurAndTranspose(halo.coverage, halo.width, halo.height, radius);
    const int transposedWidth = height;
    const int transposedHeight = width;
    // The first pass swapped the sides, so width and height are swapped here too. This pass blurs
    // the columns and turns the picture upright again.
    halo.coverage = blurAndTranspose(transposed, transposedWidth, transposedHeight, radius);
    // The blur has thinned the ink itself, so it is laid on once more at full strength.
    stamp(ink, radius, halo);
    return halo;
}

// The side is a power of two that holds at least eight ems, within the limits: an em of 40 pixels
// needs 320 and gets 512, while one of 300 is held to 2048.
GlyphAtlas::GlyphAtlas(int emPixels, float pixelScale)
    : side_(std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(emPixels * emsPerSide))), smallestSide,
                       largestSide)),
      pixelScale_(pixelScale) {}

Glyph GlyphAtlas::add(const GlyphBitmap& ink) {
    const int width = ink.width + 2 * margin;
    const int height = ink.height + 2 * margin;
    // A blank, or a glyph that not even an empty page could hold, gives a glyph without a texture.
    // `makeRoom` relies on this test.
    if (ink.coverage.empty() || width > side_ || height > side_) return {};
    makeRoom(width, height);

    Image& page = page_->edit();
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::size_t pixel = indexOf(x_ + margin + x, rowTop_ + margin + y, side_);
            page.rgba[pixel * bytesPerPixel + alphaByte] = ink.coverage[indexOf(x, y, ink.width)];
        }
    }

    const auto points = [this](int pixels) { return static_cast<float>(pixels) / pixelScale_; };
    const auto fraction = [this](int pixels) { return static_cast<float>(pixels) / static_cast<float>(side_); };
    // The area is measured upwards from the baseline. Ink 12 pixels high with its top at 10 has a
    // height of 14 with margins, so the quad starts at 10 + 1 - 14 = -3, one pixel below the ink.
    Glyph glyph{page_,
                {points(ink.left - margin), points(ink.top + margin - height), points(width), points(height)},
                {fraction(x_), fraction(rowTop_), fraction(width), fraction(height)}};
    x_ += width;
    rowBottom_ = std::max(rowBottom_, rowTop_ + height);
    return glyph;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // The row is wrapped before the height is tested, because the new row may be the one that runs
    // off the page. It starts below the tallest glyph of the last row.
    if (x_ + width > side_) {
        x_ = 0;
        rowTop_ = rowBottom_;
    }
    if (!page_ || rowTop_ + height > side_) {
        page_ = make<Texture>(clearPage(side_), Filter::Linear);
        x_ = rowTop_ = rowBottom_ = 0;
    }
}

}  // namespace engine
