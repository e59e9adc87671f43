#pragma once

#include <optional>
#include <vector>

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"
#include "Classes/rules/Venue.h"

namespace rules {

/// The level that a listed opponent fights at.
int opponentLevel(const Venue& venue, const Mon& mon, int heroLevel);

/// Scales a monster's stored row to a level, in place, and fills its HP and BP.
void setMonStatus(Mon& mon, int level);

/// A former boss that roams the final area. It is met like any other monster.
bool isRoamingBoss(const Venue& venue, const Mon& mon);
bool isTrueBoss(const Venue& venue, const Mon& mon);

/// Seconds between the monster's chances to attack.
float monAttackInterval(const Venue& venue);

/// The charge, 0 to 1, that each of a new opponent's weapons starts with.
float monGejiStart(const Venue& venue);

/// The charge that one of the monster's weapons gains in a gauge tick.
float monChargePerTick(const Venue& venue, const Mon& mon, const Item& weapon);

/// The weapon level whose skills the monster may use: 1 (none), 5 or 9.
int monSkillLevel(const Venue& venue, const Mon& mon);

/// Which of its weapons the monster throws now, if any. `charges` runs parallel to `Mon::bukiItems`.
std::optional<std::size_t> chooseMonWeapon(const Mon& mon, const std::vector<float>& charges, const Dice& dice);

}  // namespace rules
