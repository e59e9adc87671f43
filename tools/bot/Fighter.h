#pragma once

#include <string>

#include "tools/bot/Hands.h"

namespace bot {

struct Outcome {
    bool won = false;
    std::string lastFoe;
    bool lastFoeWasBoss = false;
};

/// Plays the battle that is on, up to the return home. It has no tactics: it throws whatever is ready, and drinks when
/// in danger.
Outcome fight(Hands& hands);

}  // namespace bot
