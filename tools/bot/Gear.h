#pragma once

#include <vector>

#include "Classes/home/list/ListViewItem.h"

/// The bot's taste in equipment.
namespace bot::gear {

using Rows = std::vector<ListViewItem>;

/// Where `weapons` puts the potions, as a new game does. A slot's number is also its button's tag in battle.
inline constexpr int potionSlot = 2;

/// Each gives the best of `rows` in the order of the slots, as far as there is anything to fill them with. Of two that
/// are as good the earlier wins.
Rows weapons(const Rows& rows, int slots);
Rows armour(const Rows& rows, int slots);
Rows buddies(const Rows& rows);

/// What it saves its gems for, in this order.
inline constexpr const char* gemWishes[] = {"Recovery Ring", "Phoenix Feather", "Armor Frame +1"};

}  // namespace bot::gear
