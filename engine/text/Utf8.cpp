/*
 * Converts between UTF-8 and code points. Both directions rest on one table of the smallest
 * character for each sequence length: the encoder picks a length by it, and the decoder uses it to
 * refuse sequences longer than needed. Decoding never fails as a whole, since bad bytes are
 * replaced one at a time.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr int bitsPerContinuation = 6;
constexpr unsigned continuationMark = 0x80;
constexpr unsigned continuationMask = 0x3F;

/// By the length of a sequence, the first character that needs it.
constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !surrogate && code <= 0x10FFFF;
}

/// Takes one valid sequence off the front of the text.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for a single byte, two to four for longer
    // sequences. Exactly one marks a continuation byte, which can't begin a character.
    const auto marks = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = marks == 0 ? 1 : marks;
    if (marks == 1 || length >= smallestOfLength.size() || length > text.size()) return std::nullopt;

    // The shift leaves just the lead's payload. For E2 82 AC that is 2, then 0x82 and finally
    // 0x20AC as the continuations add six bits each.
    char32_t code = lead & (0x7Fu >> marks);
    for (const char byte : text.substr(1, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & ~continuationMask) != continuationMark) return std::nullopt;
        code = code << bitsPerContinuation | (bits & continuationMask);
    }
    // C0 80 would decode to 0, which fits in one byte, so it is refused.
    if (code < smallestOfLength[length] || !isCharacter(code)) return std::nullopt;
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> code = takeCharacter(text);
        // Only one byte is skipped, so a good character right after a broken sequence survives: E2
        // 82 41 gives two replacements and then "A".
        if (!code) text.remove_prefix(1);
        codes += code.value_or(replacementCharacter);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        std::size_t length = smallestOfLength.size() - 1;
        while (code < smallestOfLength[length]) --length;
        // The cast to `char` below keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which
        // leaves the mark 0xE0.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
        std::size_t shift = (length - 1) * bitsPerContinuation;
        text += static_cast<char>(leadMark | code >> shift);
        while (shift > 0) {
            shift -= bitsPerContinuation;
            text += static_cast<char>(continuationMark | (code >> shift & continuationMask));
        }
    }
    return text;
}

}  // namespace engine
