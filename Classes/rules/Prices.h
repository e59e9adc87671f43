#pragma once

struct Item;

namespace rules {

/// The item shop sells consumables in packs of this many.
constexpr int packSize = 3;

/// The pawn shop takes nothing that was a gift or was bought with gems.
bool canBeSold(const Item& item);

/// What the pawn shop pays. `level` is the owned copy's weapon level, or a consumable's count.
int salePrice(const Item& item, int level);

/// What the blacksmith asks for raising a weapon from `level` to the next.
int temperPrice(const Item& item, int level);

}  // namespace rules
