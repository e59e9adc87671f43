#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

constexpr float real(int value) {
    return static_cast<float>(value);
}

/// Truncates toward zero, and stops at the largest int instead of overflowing.
constexpr int whole(float value) {
    constexpr int largest = std::numeric_limits<int>::max();
    return value >= real(largest) ? largest : static_cast<int>(value);
}

/// `value` times `factor` in single precision, truncated.
constexpr int scaled(int value, float factor) {
    return whole(real(value) * factor);
}

constexpr int saturatingAdd(int total, int gain) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + gain, std::numeric_limits<int>::max()));
}

}  // namespace rules
