#pragma once

#include <array>

#include "engine/files/Image.h"

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// Deflates and encrypts an image. The same image and key always give the same bytes.
std::string encodeTextureArchive(const Image& image, const TextureKey& key);

/// An archive that has been decrypted and checked, and whose pixels are still deflated.
struct SealedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> deflated;
};

/// Nothing when the bytes are damaged, cut short or made with another key.
std::optional<SealedImage> openTextureArchive(std::string_view bytes, const TextureKey& key);

/// Nothing when the pixels do not inflate to the image's size.
std::optional<Image> inflate(const SealedImage& sealed);

/// Opens and inflates.
std::optional<Image> decodeTextureArchive(std::string_view bytes, const TextureKey& key);

}  // namespace engine
