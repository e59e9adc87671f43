#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A line of one of the small text formats. It has at least one word, and points into the text.
struct WordLine {
    int number;
    std::vector<std::string_view> words;
};

/// Splits a text into lines and those at blanks. A "#" begins a comment.
std::vector<WordLine> splitWordLines(std::string_view text);

/// Nothing unless the whole word is a number of at most `limit` in magnitude.
std::optional<float> parseNumber(std::string_view word, float limit);

}  // namespace engine
