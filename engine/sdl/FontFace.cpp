#include "engine/text/FontFace.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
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

/// An open font file, which the faces of all its sizes on one thread share: the library reads the whole font and
/// studies its outlines for each open, which costs as much as a few hundred glyphs. Set to the last size used.
struct SharedFont {
    SharedFont(TTF_Font* font, int pixelSize) : font(font), pixelSize(pixelSize) {}
    SharedFont(const SharedFont&) = delete;
    SharedFont& operator=(const SharedFont&) = delete;

    ~SharedFont() {
        const std::lock_guard lock(libraryMutex);
        TTF_CloseFont(font);
        TTF_Quit();
    }

    /// Sets the font to `size`, while `mutex` is held, and says whether it could.
    bool select(int size) {
        if (size != pixelSize && TTF_SetFontSize(font, size) != 0) return false;
        pixelSize = size;
        return true;
    }

    TTF_Font* const font;
    int pixelSize;
    /// A face may be handed to another thread.
    std::mutex mutex;
};

/// The font file at `path`, opened at `pixelSize` unless this thread has it open already.
std::shared_ptr<SharedFont> openShared(const std::string& path, int pixelSize) {
    thread_local std::map<std::string, std::weak_ptr<SharedFont>> opened;
    std::weak_ptr<SharedFont>& slot = opened[path];
    if (std::shared_ptr<SharedFont> shared = slot.lock()) return shared;

    const std::lock_guard lock(libraryMutex);
    if (TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    auto shared = std::make_shared<SharedFont>(font, pixelSize);
    slot = shared;
    return shared;
}

class TrueTypeFace final : public FontFace {
public:
    TrueTypeFace(std::shared_ptr<SharedFont> shared, int pixelSize)
        : shared_(std::move(shared)), pixelSize_(pixelSize) {}

    int ascent() const override {
        return use([](TTF_Font* font) { return TTF_FontAscent(font); });
    }
    int lineHeight() const override {
        return use([](TTF_Font* font) { return TTF_FontHeight(font); });
    }
    bool hasGlyph(char32_t code) const override {
        return use([&](TTF_Font* font) { return TTF_GlyphIsProvided32(font, code) != 0; });
    }
    int kerning(char32_t left, char32_t right) const override {
        return use([&](TTF_Font* font) { return TTF_GetFontKerningSizeGlyphs32(font, left, right); });
    }

    int advance(char32_t code) const override {
        return use([&](TTF_Font* font) {
            int advance = 0;
            TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
            return advance;
        });
    }

    GlyphBitmap glyph(char32_t code) const override {
        return use([&](TTF_Font* font) {
            GlyphBitmap glyph;
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
            if (!isWithinReach({glyph.advance, minX, maxX, minY, maxY}, pixelSize_)) return glyph;
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
                TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
            if (!surface) return glyph;

            // The surface is a whole line, grown to the left and upwards where the glyph overhangs it.
            const SDL_Rect ink = inkBounds(*surface);
            glyph.width = ink.w;
            glyph.height = ink.h;
            glyph.left = ink.x + std::min(minX, 0);
            glyph.top = std::max(TTF_FontAscent(font), maxY) - ink.y;
            for (int y = 0; y < ink.h; ++y) {
                for (int x = 0; x < ink.w; ++x) glyph.coverage.push_back(alphaAt(*surface, ink.x + x, ink.y + y));
            }
            return glyph;
        });
    }

private:
    /// Calls `task` with the shared font at this face's size, which it took once already when the face was opened.
    template <class Task>
    std::invoke_result_t<Task&, TTF_Font*> use(Task task) const {
        const std::lock_guard lock(shared_->mutex);
        shared_->select(pixelSize_);
        return task(shared_->font);
    }

    std::shared_ptr<SharedFont> shared_;
    int pixelSize_;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    std::shared_ptr<SharedFont> shared = openShared(path, pixelSize);
    if (!shared) return nullptr;
    const std::lock_guard lock(shared->mutex);
    TTF_Font* font = shared->font;
    if (!shared->select(pixelSize) ||
        !isWithinReach({TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontHeight(font)}, pixelSize)) {
        return nullptr;
    }
    return std::make_unique<TrueTypeFace>(std::move(shared), pixelSize);
}

}  // namespace engine
