#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// The picture of one character. One without ink has an empty area.
struct Glyph {
    Ref<Texture> texture;
    /// In points from the pen, which stands on the baseline.
    Rect area;
    Rect uv;
};

/// What a label writes with. All measures are points, and none depends on the window.
class Font {
public:
    virtual ~Font() = default;

    /// From the top of a line down to its baseline.
    virtual float ascent() const = 0;
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t code) = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) { return 0; }

    /// The picture for a screen of `pixelScale` pixels a point, with a halo `blur` points wide if the font can
    /// make one. The reference holds until the next call.
    virtual const Glyph& glyph(char32_t code, float pixelScale, float blur) = 0;
};

// Fonts are shared for as long as the director runs. One that can't be read is logged and gives null.
std::shared_ptr<Font> loadTrueTypeFont(const std::string& file, float size);
std::shared_ptr<Font> loadBitmapFont(const std::string& file);

/// Names the TrueType file that supplies the characters which other fonts lack. Set it before making labels.
void setFallbackFont(std::string file);

}  // namespace engine
