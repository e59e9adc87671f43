#pragma once

#include "engine/base/Environment.h"

/// A whole number from 0 to `count` - 1.
inline int randomBelow(int count) {
    return static_cast<int>(engine::randomBits() % static_cast<std::uint32_t>(count));
}

/// One of the hundred values 0.00 to 0.99.
inline float randomHundredths() {
    return static_cast<float>(randomBelow(100)) / 100.0f;
}
