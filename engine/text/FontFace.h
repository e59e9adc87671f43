#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The ink of one character, trimmed. A blank has an advance and no pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the bitmap's left edge.
    int top = 0;   ///< From the baseline up to the bitmap's top edge.
    int advance = 0;
    std::vector<std::uint8_t> coverage;  ///< One byte a pixel, top row first.
};

/// A TrueType font at one size. Faces may be opened on any thread, but each is used by one thread at a time.
class FontFace {
public:
    /// Null when the file is not a font, or claims lines many ems high. `pixelSize` is the height of the em square.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize);

    virtual ~FontFace() = default;

    /// From the top of a line down to its baseline.
    virtual int ascent() const = 0;
    virtual int lineHeight() const = 0;
    virtual bool hasGlyph(char32_t code) const = 0;
    /// A character that the font lacks gives the font's own stand-in. One many ems across is left blank.
    virtual GlyphBitmap glyph(char32_t code) const = 0;
    /// The glyph's advance, without the cost of drawing it.
    virtual int advance(char32_t code) const = 0;
    /// What to add to the pen between the two characters.
    virtual int kerning(char32_t left, char32_t right) const = 0;
};

}  // namespace engine
