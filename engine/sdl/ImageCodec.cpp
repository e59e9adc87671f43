#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/files/Image.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int bytesPerPixel = 4;

/// A stream that appends whatever is written to `bytes`.
Stream appendingStream(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    if (!stream) return stream;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// The decoder claims the memory for the size that the header gives before it looks whether any pixels follow.
bool claimsTooMuch(std::string_view png) {
    constexpr std::size_t sidesOffset = 16;
    std::array<Uint32, 2> sides{};
    if (png.size() < sidesOffset + sizeof sides) return false;
    std::memcpy(sides.data(), png.data() + sidesOffset, sizeof sides);
    return std::ranges::any_of(sides, [](Uint32 side) { return SDL_SwapBE32(side) > maxTextureSide; });
}

}  // namespace

std::optional<Image> decodePng(std::string_view bytes) {
    if (claimsTooMuch(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const Stream closer(stream, SDL_RWclose);
    const Surface decoded(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * bytesPerPixel;
    Image image{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch) std::copy_n(row, rowBytes, &image.rgba[y * rowBytes]);
    return image;
}

std::string encodePng(const Image& image) {
    if (image.rgba.empty()) return {};
    // SDL takes a mutable pointer, but saving only reads through it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height,
                                           8 * bytesPerPixel, image.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    const Stream stream = appendingStream(bytes);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    return bytes;
}

}  // namespace engine
