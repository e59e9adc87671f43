#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace soak {

/// Repeatable choices, apart from the game's own random source. The standard distributions are not used, since they
/// differ from one library to the next.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : bits_(seed) {}

    std::size_t below(std::size_t limit) { return bits_() % limit; }
    int between(int least, int most) { return least + static_cast<int>(below(most - least + 1)); }
    bool oneIn(int times) { return below(times) == 0; }

    template <class Range>
    const auto& among(const Range& choices) {
        return choices[below(std::size(choices))];
    }

    /// Picks in proportion to the choices' `weight`.
    template <class Range>
    const auto& byWeight(const Range& choices) {
        int total = 0;
        for (const auto& choice : choices) total += choice.weight;
        auto choice = std::begin(choices);
        for (int rest = between(1, total); (rest -= choice->weight) > 0;) ++choice;
        return *choice;
    }

private:
    std::mt19937 bits_;
};

}  // namespace soak
