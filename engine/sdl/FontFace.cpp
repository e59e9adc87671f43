#include "engine/text/FontFace.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <utility>

#include <SDL_ttf.h>

namespace engine {
namespace {

/// Guards the library, which all faces share, while one is opened or closed.
std::mutex libraryMutex;

/// No real font reaches this far from its baseline, nor has a glyph this large, in ems. A damaged one may claim
/// thousands, and every glyph is drawn on a surface as large as its line and its advance.
constexpr int largestEms = 4;

bool isWithinReach(std::initializer_list<int> measures, int pixelSize) {
    return std::ranges::all_of(measures, [&](int measure) { return std::abs(measure) <= largestEms * pixelSize; });
}

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

SDL_Rect inkBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

class TrueTypeFace final : public FontFace {
public:
    TrueTypeFace(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    ~TrueTypeFace() override {
        const std::lock_guard lock(libraryMutex);
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    int ascent() const override { return TTF_FontAscent(font_); }
    int lineHeight() const override { return TTF_FontHeight(font_); }
    bool hasGlyph(char32_t code) const override { return TTF_GlyphIsProvided32(font_, code) != 0; }
    int kerning(char32_t left, char32_t right) const override {
        return TTF_GetFontKerningSizeGlyphs32(font_, left, right);
    }

    int advance(char32_t code) const override {
        int advance = 0;
        TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    GlyphBitmap glyph(char32_t code) const override {
        GlyphBitmap glyph;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (TTF_GlyphMetrics32(font_, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
        if (!isWithinReach({glyph.advance, minX, maxX, minY, maxY}, pixelSize_)) return glyph;
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font_, code, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return glyph;

        // The surface is a whole line, grown to the left and upwards where the glyph overhangs it.
        const SDL_Rect ink = inkBounds(*surface);
        glyph.width = ink.w;
        glyph.height = ink.h;
        glyph.left = ink.x + std::min(minX, 0);
        glyph.top = std::max(ascent(), maxY) - ink.y;
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) glyph.coverage.push_back(alphaAt(*surface, ink.x + x, ink.y + y));
        }
        return glyph;
    }

private:
    TTF_Font* font_;
    int pixelSize_;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize) {
    const std::lock_guard lock(libraryMutex);
    if (pixelSize <= 0 || TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font && !isWithinReach({TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontHeight(font)}, pixelSize)) {
        TTF_CloseFont(std::exchange(font, nullptr));
    }
    if (!font) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::make_unique<TrueTypeFace>(font, pixelSize);
}

}  // namespace engine
