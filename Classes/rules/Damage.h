#pragma once

#include <optional>

#include "Classes/data/Records.h"
#include "Classes/rules/Perks.h"
#include "Classes/rules/Throws.h"

namespace rules {

/// Everything beyond the weapon that a hit's damage depends on.
struct Matchup {
    const Player& player;
    const Mon& mon;
    const Perks& perks;
    /// What stands in for the hero's strength when the buddy throws.
    int buddyPower = 0;
    bool monAfflicted = false;
    bool inArena = false;
};

/// The damage of a landed throw. It may be 0: drains use this figure, the victim loses at least 1 HP.
int damageOf(const Flight& flight, const Matchup& matchup);

/// What a landed throw gives back to its side.
struct Drain {
    std::optional<int> hp;
    std::optional<int> bp;
    /// Comes a moment after the others, so that the numbers do not cover each other.
    std::optional<int> laterHp;
};

/// Only the hero's side has `perks`; pass empty ones for the monster.
Drain drainOf(Skill skill, int damage, const Perks& perks);

/// How much a buddy heals, or how hard it throws, at an affection level.
int buddyPower(int kougeki, int affection);

}  // namespace rules
