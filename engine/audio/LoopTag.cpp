#include "engine/audio/LoopTag.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t frameHeaderSize = 10;

/// Version 4 keeps the top bit of every byte of a frame's size clear, as the tag's own size always does.
std::size_t numberOf(std::span<const std::uint8_t> bytes, int bitsPerByte) {
    std::size_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << bitsPerByte | byte;
    return value;
}

}  // namespace

std::size_t tagSize(std::span<const std::uint8_t> header) {
    if (header.size() < tagHeaderSize || !std::ranges::equal(header.first(3), std::string_view("ID3"))) return 0;
    return tagHeaderSize + numberOf(header.subspan(6, 4), 7);
}

std::optional<std::size_t> loopStartOf(std::span<const std::uint8_t> head) {
    const std::size_t size = std::min(tagSize(head), head.size());
    if (size == 0) return std::nullopt;
    const int version = head[3];
    const int bitsPerByte = version >= 4 ? 7 : 8;
    for (std::size_t at = tagHeaderSize; at + frameHeaderSize <= size;) {
        const auto header = head.subspan(at, frameHeaderSize);
        const std::size_t length = numberOf(header.subspan(4, 4), bitsPerByte);
        if (header[0] == 0 || length > size - at - frameHeaderSize) break;
        const auto body = head.subspan(at + frameHeaderSize, length);
        at += frameHeaderSize + length;
        // A user's text frame: an encoding byte, a description ending in a zero, and the text. Only single-byte
        // encodings are read, and a number is all in one of them.
        if (!std::ranges::equal(header.first(4), std::string_view("TXXX")) || body.empty() || body[0] == 1 ||
            body[0] == 2)
            continue;
        const std::string_view text(reinterpret_cast<const char*>(body.data()) + 1, body.size() - 1);
        const std::size_t end = text.find('\0');
        if (end == std::string_view::npos || text.substr(0, end) != "LOOPSTART") continue;
        std::string_view digits = text.substr(end + 1);
        digits = digits.substr(0, digits.find('\0'));
        std::size_t frame = 0;
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
        if (error != std::errc{} || last != digits.data() + digits.size() || digits.empty()) return std::nullopt;
        return frame;
    }
    return std::nullopt;
}

}  // namespace engine
