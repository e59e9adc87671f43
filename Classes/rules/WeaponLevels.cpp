/*
 * Applies weapon levels to item rows, for the hero and for monsters, and tells how many throws the
 * next level takes. `getItem` and `getMonItem` both build on `levelled`, then treat magic apart,
 * because the `bp` of a `Zokusei::Magic` row is a percentage of the thrower's `maxBp` and not a
 * cost.
 */
#include "Classes/rules/WeaponLevels.h"

#include <array>

#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Perks.h"

namespace rules {
namespace {

// The steps of the three curves are staggered: durability improves at levels 2 and 6, cost at 3
// and 7, attack at 4 and 8.
int durabilityAtLevel(int taikyu, int level) {
    if (level >= 10) return taikyu + 3;
    if (level >= 6) return taikyu + 2;
    return level >= 2 ? taikyu + 1 : taikyu;
}

int costAtLevel(int bp, int level) {
    if (level >= 11) return scaled(bp, 0.6f);
    if (level >= 7) return whole(real(bp) / 3 * 2 + 0.5f);
    return level >= 3 ? whole(real(bp) * 0.8f + 0.5f) : bp;
}

int attackAtLevel(int kougeki, int level) {
    if (level >= 12) return scaled(kougeki, 1.8f);
    if (level >= 8) return scaled(kougeki, 1.6f);
    return level >= 4 ? scaled(kougeki, 1.3f) : kougeki;
}

Item levelled(Item item, int level) {
    item.taikyu = durabilityAtLevel(item.taikyu, level);
    item.bp = costAtLevel(item.bp, level);
    item.kougeki = attackAtLevel(item.kougeki, level);
    return item;
}

void priceMagic(Item& magic, int percent, int maxBp) {
    magic.bp = whole(real(maxBp) * (real(percent) / 100) + 0.5f);
    magic.taikyu = magic.bp;
}

// Rank 3 fights with level 6 weapons: durability + 2, cost at 0.8 and attack at 1.3 times the
// row's.
int monsterWeaponLevel(StageRank rank) {
    switch (rank) {
        case StageRank::Rank2: return 3;
        case StageRank::Rank3: return 6;
        case StageRank::Rank4: return 9;
        default: return 1;
    }
}

}  // namespace

// Relies on the throwing kinds standing together in `ItemKind`, from `Tanken` to `Tsuti`.
bool isThrowingWeapon(ItemKind kind) {
    return kind >= ItemKind::Tanken && kind <= ItemKind::Tsuti;
}

bool hasWeaponLevel(ItemKind kind) {
    return isThrowingWeapon(kind) || kind == ItemKind::Mahou;
}

Item withLevelBonuses(const Item& row, int level) {
    return hasWeaponLevel(row.kind) ? levelled(row, level) : row;
}

Item getItem(const Item& row, int level, const Perks& perks, int maxBp) {
    Item weapon = isThrowingWeapon(row.kind) ? levelled(row, level) : row;
    // Magic skips the common curves and gains a flat 10 attack for each level above 1, so level 4
    // adds 30.
    if (row.kind == ItemKind::Mahou) weapon.kougeki += 10 * (level - 1);
    if (hasWeaponLevel(row.kind)) {
        weapon.bp -= whole(real(weapon.bp) * perks.bpCostCut / 100);
        if (perks.powerDoubleFlg) weapon.bp *= 2;
    }
    // Starts again from `row.bp`, so for `Zokusei::Magic` this price replaces the cost worked out
    // above.
    if (row.zokusei == Zokusei::Magic) priceMagic(weapon, row.bp, maxBp);
    return weapon;
}

Item getMonItem(const Item& row, StageRank rank, int maxBp) {
    Item weapon = levelled(row, monsterWeaponLevel(rank));
    // Undoes the level's discount before the next line reads `bp` as a percentage; otherwise a
    // higher rank would shrink the share.
    if (row.kind == ItemKind::Mahou) weapon.bp = row.bp;
    if (row.zokusei == Zokusei::Magic) priceMagic(weapon, weapon.bp, maxBp);
    return weapon;
}

int usesToNextLevel(ItemKind kind, int level) {
    constexpr std::array<int, maxWeaponLevel - 1> baseUses{8, 15, 22, 28, 34, 40, 45, 50};
    // The table covers levels 1 to 8. Level 0 reads the first entry, and the top level reads the
    // last, 50.
    const int uses = baseUses[std::clamp(level, 1, maxWeaponLevel - 1) - 1];
    // The slower a kind is to throw, the fewer throws it needs.
    if (kind <= ItemKind::Ya) return uses;
    // The comparisons follow the order of `ItemKind`. At level 6 the base is 40 throws, which
    // becomes 34 for kinds after `Ya` up to `Yari`.
    return scaled(uses, kind <= ItemKind::Yari ? 0.85f : 0.7f);
}

}  // namespace rules
