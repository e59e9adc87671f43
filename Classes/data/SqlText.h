/*
 * Turns values into SQL text and joins them with commas, for callers that build their statements
 * as strings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "Classes/common/Utility.h"

inline std::string sqlLiteral(const std::string& text) {
    std::string literal = "'";
    // A quote inside the text is doubled, as SQL asks: it's becomes 'it''s'.
    for (const char c : text) literal.append(c == '\'' ? 2 : 1, c);
    return literal + "'";
}

template <class Number>
std::string sqlLiteral(Number value) requires(std::is_integral_v<Number> || std::is_enum_v<Number>) {
    return longToString(static_cast<std::int64_t>(value));
}

/// Adds `entry` to a comma-separated list.
inline void appendToList(std::string& list, const std::string& entry) {
    if (!list.empty()) list += ',';
    list += entry;
}
