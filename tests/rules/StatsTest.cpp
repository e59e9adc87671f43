/*
 * Pins down the numbers behind a character's strength: growth by level, mastery, equipment, perks
 * and the improvement of weapons. The helpers build one fixed character and simple accessories, so
 * the expected figures differ just by the level, mastery or item under study. A roster carries the
 * mastery of the whole party into the calculations, because one character's mastery can serve
 * another.
 */
#include <gtest/gtest.h>

#include "Classes/rules/Perks.h"
#include "Classes/rules/Stats.h"
#include "Classes/rules/WeaponLevels.h"

namespace rules {
namespace {

// The level in the record is the mastery; the level that stats grow with is passed to statsAtLevel
// separately. The lv2 bonus raises shubi from mastery 2 and the lv4 bonus raises bp from mastery
// 4.
std::shared_ptr<Player> character(CharacterId id, int mastery) {
    return std::make_shared<Player>(Player{.id = id,
                                           .hp = 7,
                                           .bp = 8,
                                           .tikara = 7,
                                           .shubi = 6,
                                           .hayasa = 7,
                                           .un = 7,
                                           .level = mastery,
                                           .lv2 = StatIndex::Shubi,
                                           .lv4 = StatIndex::Bp});
}

// The num decides what an accessory does, and kougeki how strongly.
std::shared_ptr<Item> accessory(int num, int strength) {
    return std::make_shared<Item>(Item{.kind = ItemKind::Akuse, .num = num, .kougeki = strength});
}

TEST(Stats, GrowWithTheLevelAndSlowDownInTheHundreds) {
    // In the order hp, bp, tikara, shubi, hayasa, un. HP keeps its pace of about 3.5 a level, 347
    // over the first 99 levels and 872 over 249. BP gains 158 over those 99, but just 80 from
    // level 101 to 201.
    const std::pair<int, Stats> cases[]{{1, {27, 15, 7, 6, 7, 7}},           {10, {59, 29, 19, 16, 7, 7}},
                                        {100, {374, 173, 145, 124, 12, 12}}, {101, {377, 173, 147, 126, 12, 12}},
                                        {201, {727, 253, 287, 246, 14, 18}}, {250, {899, 293, 355, 304, 14, 21}}};
    for (const auto& [level, stats] : cases) {
        EXPECT_EQ(statsAtLevel(*character(CharacterId::Lord, 1), level), stats) << "level " << level;
    }
}

TEST(Stats, MasteryServesItsOwnerFirstAndEverybodyOnceComplete) {
    const struct {
        int own, other, bp, shubi;
    } cases[]{{1, 4, 29, 16}, {2, 1, 29, 20}, {4, 1, 33, 20}, {1, 5, 33, 20}, {5, 5, 36, 24}};
    // Without bonuses bp is 29 and shubi 16. The other's mastery of 4 changes nothing, but at 5 it
    // gives the first character both bonuses, 33 and 20. With both at 5 the bonuses add up to 36
    // and 24.
    for (const auto& c : cases) {
        const Roster roster{character(CharacterId::Lord, c.own), character(CharacterId::Maiden, c.other)};
        const Stats stats = statsAtLevel(*roster[0], 10, roster);
        EXPECT_EQ(std::pair(stats.bp, stats.shubi), std::pair(c.bp, c.shubi)) << c.own << " with " << c.other;
    }
}

TEST(Stats, EquipmentAddsRoundedUpPercentagesOfTheBareStats) {
    const Stats base{374, 173, 145, 124, 12, 12};
    const auto armour = std::make_shared<Item>(Item{.kind = ItemKind::Karada, .num = 16, .kougeki = 30, .taikyu = 5});
    // Five per cent of 374 is 18.7 and becomes 19; of 145 it is 7.25 and becomes 8, where rounding
    // to the nearest would give 7.
    EXPECT_EQ(equipmentBonus(base, {armour}), (Stats{19, 9, 8, 37, 1, 1}));
    // Percentages are rounded up per item: ten per cent of 374 is 37.4, so two accessories give 38
    // + 38 = 76, while twenty per cent at once would give 75. Half of un's 12 is 6, and the item
    // numbered 25 adds no stats.
    EXPECT_EQ(equipmentBonus(base, {accessory(1, 10), accessory(67, 10), accessory(17, 50), accessory(25, 99)}),
              (Stats{.hp = 76, .un = 6}));
}

TEST(Perks, AccessoriesAddUp) {
    Perks perks;
    addEquipmentPerks(perks, {accessory(65, 20), accessory(65, 20), accessory(83, 3), accessory(55, 0)});
    // Two copies of one accessory both count: 20 + 20.
    EXPECT_EQ(perks.damageCutRate, 40);
    EXPECT_TRUE(perks.hpDrainFlg && perks.bpDrainFlg && perks.poisonGuardFlg && perks.sluggishGuardFlg);
    EXPECT_EQ(perks.bpDrainRate, 3);
}

TEST(Perks, CharactersGiveThemByMastery) {
    const Roster roster{character(CharacterId::Lord, 2), character(CharacterId::Maiden, 4),
                        character(CharacterId::Swordsman, 5)};
    Perks perks;
    addCharacterPerks(perks, *roster[0], roster);
    EXPECT_TRUE(perks.goldPerk && perks.kenPerk && perks.bpRecoverPerk);
    // Must come before the next call, which adds to the same perks: survivePerk belongs to the
    // Maiden at mastery 4 and does not reach the Lord.
    EXPECT_FALSE(perks.skillPerk || perks.expPerk || perks.survivePerk);
    addCharacterPerks(perks, *roster[1], roster);
    EXPECT_TRUE(perks.survivePerk);
}

TEST(WeaponLevels, ImproveDurabilityCostAndAttackInTurn) {
    // The tuples hold durability, cost and attack. Level 1 is the row itself; from there the three
    // take turns with a pause in every fourth step, so attack rises at 4, 8 and 12. A turn can be
    // lost to rounding, as the cost's at 11.
    const Item row{.kind = ItemKind::Ken, .kougeki = 10, .taikyu = 4, .bp = 5};
    const std::tuple<int, int, int> byLevel[]{{4, 5, 10}, {5, 5, 10}, {5, 4, 10}, {5, 4, 13}, {5, 4, 13}, {6, 4, 13},
                                              {6, 3, 13}, {6, 3, 16}, {6, 3, 16}, {7, 3, 16}, {7, 3, 16}, {7, 3, 18}};
    for (int level = 1; level <= std::ssize(byLevel); ++level) {
        const Item item = withLevelBonuses(row, level);
        EXPECT_EQ(std::tuple(item.taikyu, item.bp, item.kougeki), byLevel[level - 1]) << "level " << level;
    }
    EXPECT_EQ(withLevelBonuses({.kind = ItemKind::Item, .kougeki = 20}, 9).kougeki, 20);
    // A monster's weapon goes by rank: Rank3 gives the attack that a player's has from level 4 to
    // 7.
    EXPECT_EQ(getMonItem(row, StageRank::Rank3, 99).kougeki, 13);
}

TEST(WeaponLevels, CostPerksReachWeaponsButNotMagic) {
    const Perks perks{.bpCostCut = 10, .powerDoubleFlg = true};
    // Ten per cent off 7 is 6.3, rounded up to 7 and then doubled. Doubling first would end at 13.
    EXPECT_EQ(getItem({.kind = ItemKind::Ono, .bp = 7}, 1, perks, 173).bp, 14);

    const Item spell{.kind = ItemKind::Mahou, .kougeki = 100, .bp = 20, .zokusei = Zokusei::Magic};
    const Item magic = getItem(spell, 4, perks, 173);
    // A spell's bp is a percentage of the last argument: 20 per cent of 173 is 34.6, so 35,
    // neither cut nor doubled by the perks.
    EXPECT_EQ(std::tuple(magic.bp, magic.taikyu, magic.kougeki), std::tuple(35, 35, 130));
    EXPECT_EQ(getMonItem(spell, StageRank::Rank4, 173).taikyu, 35);
}

TEST(WeaponLevels, HeavierKindsNeedFewerUses) {
    const std::pair<ItemKind, std::vector<int>> cases[]{{ItemKind::Ya, {8, 15, 22, 28, 34, 40, 45, 50}},
                                                        {ItemKind::Ken, {6, 12, 18, 23, 28, 34, 38, 42}},
                                                        {ItemKind::Mahou, {5, 10, 15, 19, 23, 28, 31, 35}}};
    for (const auto& [kind, uses] : cases) {
        // The lists hold eight entries, for levels 1 to 8, so they must grow along with
        // maxWeaponLevel.
        for (int level = 1; level < maxWeaponLevel; ++level) EXPECT_EQ(usesToNextLevel(kind, level), uses[level - 1]);
    }
}

}  // namespace
}  // namespace rules
