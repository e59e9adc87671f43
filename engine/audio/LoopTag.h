#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// How many bytes of a file's head to read to find its tag: the ten of the tag's header, then the size it gives.
constexpr std::size_t tagHeaderSize = 10;
std::size_t tagSize(std::span<const std::uint8_t> header);

/// The frame that a looping player goes back to, as the text frame LOOPSTART of the file's ID3v2 tag names it. None
/// when the head holds no such frame or it is not a plain number.
std::optional<std::size_t> loopStartOf(std::span<const std::uint8_t> head);

}  // namespace engine
