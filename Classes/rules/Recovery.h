#pragma once

#include "Classes/data/Records.h"
#include "Classes/rules/Conditions.h"
#include "Classes/rules/Perks.h"

namespace rules {

/// The charge, 0 to 1, that one of the hero's weapons gains in a gauge tick.
float heroChargePerTick(const Item& weapon, const Player& player, const Perks& perks);

/// The factor that a condition puts on the charging of its side's weapons.
float chargeFactor(Jotai jotai);

/// The BP that comes back in one regeneration tick.
float bpPerTick(int maxBp);
float heroBpPerTick(const Player& player, const Perks& perks);

/// What a regenerating accessory restores each time.
int regeneratedAmount(int maximum, float rate);

/// What a recovery perk restores after each defeat.
int recoveredAfterDefeat(int maximum);

}  // namespace rules
