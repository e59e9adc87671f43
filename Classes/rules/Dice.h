#pragma once

#include <cstddef>
#include <functional>

namespace rules {

/// A source of draws in hundredths, 0.00 to 0.99. Every rule that involves chance takes one.
using Dice = std::function<float()>;

/// One draw scaled to a whole number from 0 to `count` - 1.
inline int pick(const Dice& dice, std::size_t count) {
    return static_cast<int>(dice() * static_cast<float>(count));
}

}  // namespace rules
