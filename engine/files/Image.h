#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The longest side of an image that is read from a file.
inline constexpr int maxTextureSide = 4096;

/// Four bytes a pixel with straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::optional<Image> decodePng(std::string_view bytes);

/// Empty when the image has no pixels.
std::string encodePng(const Image& image);

}  // namespace engine
