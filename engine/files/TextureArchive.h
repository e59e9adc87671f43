#pragma once

#include <array>

#include "engine/files/Image.h"

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// Deflates and encrypts an image. The same image and key always give the same bytes.
std::string encodeTextureArchive(const Image& image, const TextureKey& key);

/// Nothing when the bytes are damaged, cut short or made with another key.
std::optional<Image> decodeTextureArchive(std::string_view bytes, const TextureKey& key);

}  // namespace engine
