#pragma once

#include "Classes/data/Records.h"

namespace rules {

struct Perks;

constexpr int maxWeaponLevel = 9;

/// Knives to hammers: the kinds with two skill lines.
bool isThrowingWeapon(ItemKind kind);
/// Throwing weapons and magic: the kinds that gain levels by use.
bool hasWeaponLevel(ItemKind kind);

/// `row` with the durability, BP cost and attack that a weapon level adds; kinds without levels come back as they are.
Item withLevelBonuses(const Item& row, int level);

/// The weapon as the hero throws it. Magic costs a share of `maxBp`, and that cost is also its durability.
Item getItem(const Item& row, int level, const Perks& perks, int maxBp);

/// The weapon as a monster with `maxBp` throws it on a stage of the given rank.
Item getMonItem(const Item& row, StageRank rank, int maxBp);

/// How many throws take a weapon from `level` to the next.
int usesToNextLevel(ItemKind kind, int level);

}  // namespace rules
