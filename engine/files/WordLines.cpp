/*
 * Cuts text into numbered lines of words, and reads single words as bounded numbers. One helper
 * does all the splitting: by line, then at the comment sign, then at blanks.
 */
#include "engine/files/WordLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// Cuts off and returns what comes before the first of the separators, which is dropped.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // Without a separator the piece is the whole text, and the bound leaves the text empty, which
    // ends the callers' loops.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

}  // namespace

std::vector<WordLine> splitWordLines(std::string_view text) {
    std::vector<WordLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view whole = takeUntil(text, "\n");
        WordLine line{number, {}};
        for (std::string_view rest = takeUntil(whole, "#"); !rest.empty();) {
            if (const std::string_view word = takeUntil(rest, " \t\r"); !word.empty()) line.words.push_back(word);
        }
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<float> parseNumber(std::string_view word, float limit) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // Negated so that NaN, which fails the comparison, is refused too.
    if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= limit)) return std::nullopt;
    return value;
}

}  // namespace engine
