#pragma once

#include <charconv>
#include <optional>
#include <string_view>

inline constexpr int exitBadUsage = 2;

/// False unless the whole of `text` is a number.
template <class Number>
bool readNumber(std::string_view text, std::optional<Number>& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number.emplace());
    return error == std::errc() && stop == end;
}
