/*
 * Scores list rows for the equipment slots and returns the picks in slot order. Weapons, body
 * armour and buddies go through bestFor, which runs one scoring function per slot over the rows,
 * while accessories are looked up by name in a ranked table. Nothing is kept between calls.
 */
#include "tools/bot/Gear.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "Classes/data/Records.h"
#include "Classes/rules/Prices.h"
#include "Classes/rules/WeaponLevels.h"

namespace bot::gear {
namespace {

/// How well a row suits a slot; 0 if not at all.
using Merit = int (*)(const ListViewItem&);

constexpr int lastPotionNum = 4;

/// Durability counts twice: the weapon that wins a clash has both parried and hit.
template <Trajectory lane>
int asWeapon(const ListViewItem& row) {
    const Item& item = *row.item;
    if (!rules::isThrowingWeapon(item.kind) || item.trajectory() != lane) return 0;
    // With gejiSpeed 2, kougeki 10 and taikyu 3 score 180, but kougeki 20 and taikyu 2 only 160.
    return item.kougeki * item.gejiSpeed * item.taikyu * item.taikyu;
}

int asMagic(const ListViewItem& row) {
    return row.item->kind == ItemKind::Mahou ? row.item->kougeki : 0;
}

int asPotions(const ListViewItem& row) {
    if (row.item->kind != ItemKind::Item || row.item->num > lastPotionNum) return 0;
    // A row without an owned record counts as a full pack. An owned one counts by its level, so at
    // level 0 it scores 0 and is passed over.
    return row.item->kougeki * (row.owned ? row.owned->level : rules::packSize);
}

int asBodyArmour(const ListViewItem& row) {
    return row.item->kind == ItemKind::Karada ? row.item->kougeki : 0;
}

int asHealer(const ListViewItem& row) {
    const bool heals = row.item->kind == ItemKind::Otomo && row.item->otomoAction() == OtomoAction::HealHp;
    return heals ? row.item->kougeki : 0;
}

constexpr Merit weaponSlots[] = {asWeapon<Trajectory::Arc>, asWeapon<Trajectory::Straight>, asPotions,
                                 asWeapon<Trajectory::HighArc>, asMagic};

static_assert(weaponSlots[potionSlot] == asPotions);

/// From the best down.
constexpr std::string_view accessories[] = {
    "Phoenix Feather", "Aerial Stone",    "Aerial Stone Fragment", "Aegis Shield",   "Recovery Ring",  "Blood Ring",
    "Diamond Shield",  "Divine Gauntlet", "Iron Shield",           "Power Gauntlet", "Leather Shield", "Power Glove",
};

Rows bestFor(std::span<const Merit> slots, const Rows& rows) {
    Rows chosen;
    for (const Merit merit : slots) {
        // max_element gives the first of equal rows, so the order of the rows settles ties.
        // Without rows it gives end, which is tested before the dereference.
        const auto best = std::ranges::max_element(rows, {}, merit);
        // A slot that nothing suits gets a blank row, so that later picks keep their slot numbers.
        chosen.push_back(best != rows.end() && merit(*best) > 0 ? *best : ListViewItem{});
    }
    return chosen;
}

}  // namespace

Rows weapons(const Rows& rows, int slots) {
    // `slots` must not exceed the length of weaponSlots.
    return bestFor(std::span(weaponSlots).first(slots), rows);
}

Rows armour(const Rows& rows, int slots) {
    // Body armour holds index 0 even when blank, so with 3 slots there is room for two
    // accessories.
    Rows chosen = bestFor(std::array<Merit, 1>{asBodyArmour}, rows);
    for (const std::string_view name : accessories) {
        const auto row = std::ranges::find(rows, name, &ListViewItem::name);
        if (row != rows.end() && std::ssize(chosen) < slots) chosen.push_back(*row);
    }
    return chosen;
}

Rows buddies(const Rows& rows) {
    return bestFor(std::array<Merit, 1>{asHealer}, rows);
}

}  // namespace bot::gear
