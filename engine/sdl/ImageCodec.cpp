#include <memory>

#include <SDL_image.h>
#include <png.h>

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

/// Frees what the reader holds, whether or not it finished.
struct PngReader {
    png_image image{.version = PNG_IMAGE_VERSION};
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }
};

}  // namespace

// The reader never reads past the bytes it is given, so a chunk that claims more than is there, or data cut short,
// fails at once. The size is checked before any pixel memory is claimed.
std::optional<Image> decodePng(std::string_view bytes) {
    PngReader reader;
    png_image& png = reader.image;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    const auto side = [](png_uint_32 length) { return length > 0 && length <= maxTextureSide; };
    if (!side(png.width) || !side(png.height)) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return std::nullopt;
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
