#pragma once

#include <cstdint>

namespace bake {

/// Gives the same numbers with every standard library, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }
    double between(double low, double high) { return low + (high - low) * next(); }
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() * static_cast<double>(count)); }

private:
    std::uint64_t state_;
};

}  // namespace bake
