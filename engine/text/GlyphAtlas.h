#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace engine {

/// The ink with a soft halo that reaches about `radius` pixels beyond it.
GlyphBitmap withHalo(const GlyphBitmap& ink, int radius);

/// Packs glyphs in rows on white textures, and begins another texture when one is full.
class GlyphAtlas {
public:
    /// For glyphs of an em `emPixels` high, shown at `pixelScale` pixels a point.
    GlyphAtlas(int emPixels, float pixelScale);

    Glyph add(const GlyphBitmap& ink);

private:
    void makeRoom(int width, int height);

    int side_;
    float pixelScale_;
    Ref<Texture> page_;
    int x_ = 0;
    int rowTop_ = 0;
    int rowBottom_ = 0;
};

}  // namespace engine
