#pragma once

#include <span>

#include "Classes/common/Enums.h"

struct Info;

namespace rules {

enum class PrizeEffect {
    None,
    WeaponSlot,  ///< one more usable slot, in place of an owned item
    ArmourSlot,
    Portal,  ///< owned, and also the way to the other world
};

/// Names an item by its kind and number.
struct ArenaPrize {
    ItemKind kind;
    int num;
    PrizeEffect effect = PrizeEffect::None;
};

struct Arena {
    TogijoMode mode;
    int masteredAbove;                   ///< more wins in a row than this master it
    std::span<const ArenaPrize> prizes;  ///< for one win in a row, for two, and so on
};

const Arena& arenaOf(Town town);

/// The most wins in a row so far.
int& arenaRecord(Info& info, Town town);

/// The prizes that a run of `wins` earns and a run of `record` had not.
std::span<const ArenaPrize> newPrizes(const Arena& arena, int record, int wins);

/// Applies what the prize changes in the progress record. True if the player also gets to own the item.
bool applyPrize(Info& info, const ArenaPrize& prize);

}  // namespace rules
