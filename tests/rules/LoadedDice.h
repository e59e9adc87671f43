#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Classes/rules/Dice.h"

/// Dice that give these draws, in hundredths, and then the last one for ever.
inline rules::Dice loadedDice(std::vector<int> draws) {
    return [draws = std::move(draws), next = std::make_shared<std::size_t>(0)] {
        return static_cast<float>(draws[std::min((*next)++, draws.size() - 1)]) / 100;
    };
}
