/*
 * Supplies TrueType fonts to labels, shared by file and size through the director's cache. Each
 * font measures with a face opened at one pixel a point, and draws with a face opened for the
 * window's scale. A picture is rasterised, given its halo, packed into the font's atlas and kept
 * by character and halo. A new scale discards the pictures but not the measures, so layouts hold.
 * Characters that a font lacks are measured and rasterised by the fallback font, if that has them.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float largestEmPixels = 1024;

// A size of 24 at scale 1.5 gives 36. The clamp keeps the em at 1 pixel or more, however small the
// size.
int emPixels(float size, float pixelScale) {
    return static_cast<int>(std::lround(std::clamp(size * pixelScale, 1.f, largestEmPixels)));
}

class TrueTypeFont;

struct TrueTypeFonts {
    std::shared_ptr<TrueTypeFont> load(const std::string& file, float size);

    // Holds null for a font that couldn't be loaded. Because the fonts stay in here, `Measure` can
    // point at one without owning it.
    std::map<std::pair<std::string, float>, std::shared_ptr<TrueTypeFont>> loaded;
    std::string fallbackFile;
};

/// Measures at a pixel to a point, so that a text lies alike in every window, and draws at the window's own scale.
class TrueTypeFont final : public Font {
public:
    // The face must have been opened at `emPixels(size, 1)`, as `rescale` counts on reusing it for
    // that em.
    TrueTypeFont(std::string path, float size, std::unique_ptr<FontFace> face)
        : path_(std::move(path)), size_(size), face_(std::move(face)) {}

    float ascent() const override { return static_cast<float>(face_->ascent()); }
    float lineHeight() const override { return static_cast<float>(face_->lineHeight()); }
    float advance(char32_t code) override { return measure(code).advance; }

    float kerning(char32_t left, char32_t right) override {
        const auto [entry, isNew] = kernings_.try_emplace(keyOf(left, right));
        if (isNew) entry->second = static_cast<float>(face_->kerning(left, right));
        return entry->second;
    }

    const Glyph& glyph(char32_t code, float pixelScale, float blur) override {
        // Must come before the lookup, because it empties `glyphs_`.
        if (pixelScale != pixelScale_) rescale(pixelScale);
        // The halo in whole pixels is part of the key, so a character's plain picture and its
        // shadow are kept side by side. A blur of 1.5 points at scale 2 makes 3 pixels.
        const auto halo = static_cast<int>(std::lround(blur * pixelScale));
        const auto [entry, isNew] = glyphs_.try_emplace(keyOf(code, static_cast<std::uint32_t>(halo)));
        // The fallback only lends its ink: the picture goes into this font's atlas. When the
        // supplier is this font, the scale already matches, so `rasterise` doesn't clear the map
        // that `entry` points into.
        if (isNew) entry->second = atlas_.add(withHalo(measure(code).supplier->rasterise(code, pixelScale), halo));
        return entry->second;
    }

private:
    struct Measure {
        /// This font, or the fallback for a character that only it has.
        TrueTypeFont* supplier;
        float advance;
    };

    // The order counts: the pair A, V and the pair V, A have different keys.
    static std::uint64_t keyOf(std::uint32_t high, std::uint32_t low) { return std::uint64_t{high} << 32 | low; }

    const Measure& measure(char32_t code) {
        // The supplier is settled once for each character, so a fallback named later doesn't
        // affect characters already measured.
        const auto [entry, isNew] = measures_.try_emplace(code);
        if (isNew) {
            TrueTypeFont& supplier = supplierOf(code);
            entry->second = {&supplier, static_cast<float>(supplier.face_->advance(code))};
        }
        return entry->second;
    }

    TrueTypeFont& supplierOf(char32_t code) {
        auto& fonts = director().cache<TrueTypeFonts>();
        if (face_->hasGlyph(code) || fonts.fallbackFile.empty()) return *this;
        const std::shared_ptr<TrueTypeFont> fallback = fonts.load(fonts.fallbackFile, size_);
        return fallback && fallback->face_->hasGlyph(code) ? *fallback : *this;
    }

    void rescale(float pixelScale) {
        pixelScale_ = pixelScale;
        const int em = emPixels(size_, pixelScale);
        // No second face is opened where rounding leads to the same em: size 20 at scale 1.01 is
        // still 20 pixels, and `rasterise` then uses `face_`.
        scaledFace_ = em == emPixels(size_, 1) ? nullptr : FontFace::open(path_, em);
        // The old atlas converts pixels to points by the old scale, so both it and the glyphs made
        // with it must go.
        atlas_ = GlyphAtlas(em, pixelScale);
        glyphs_.clear();
    }

    GlyphBitmap rasterise(char32_t code, float pixelScale) {
        // A fallback is called from other fonts and may last have worked at another scale, so it
        // checks for itself.
        if (pixelScale != pixelScale_) rescale(pixelScale);
        return (scaledFace_ ? scaledFace_ : face_)->glyph(code);
    }

    std::string path_;
    float size_;
    std::unique_ptr<FontFace> face_;
    std::unordered_map<char32_t, Measure> measures_;
    std::unordered_map<std::uint64_t, float> kernings_;

    float pixelScale_ = 1;
    std::unique_ptr<FontFace> scaledFace_;
    // Matches the initial `pixelScale_` of 1, so that drawing at that scale needs no `rescale`.
    GlyphAtlas atlas_{emPixels(size_, 1), 1};
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

std::shared_ptr<TrueTypeFont> TrueTypeFonts::load(const std::string& file, float size) {
    // The new entry is null until a face opens. A failure is thus remembered, and is reported only
    // on the first request.
    const auto [entry, isNew] = loaded.try_emplace({file, size});
    if (!isNew) return entry->second;

    const std::optional<std::filesystem::path> path = files::locate(file);
    if (!path) {
        reportMissing(file);
    } else if (std::unique_ptr<FontFace> face = FontFace::open(*path, emPixels(size, 1))) {
        entry->second = std::make_shared<TrueTypeFont>(*path, size, std::move(face));
    } else {
        log("cannot read the font %s", file.c_str());
    }
    return entry->second;
}

}  // namespace

std::shared_ptr<Font> loadTrueTypeFont(const std::string& file, float size) {
    return director().cache<TrueTypeFonts>().load(file, size);
}

void setFallbackFont(std::string file) {
    director().cache<TrueTypeFonts>().fallbackFile = std::move(file);
}

}  // namespace engine
