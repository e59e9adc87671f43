/*
 * Turns growth values into the six figures at a given level, and works out what worn items add to
 * them. For `statsAtLevel`, `growthOf` first folds the mastery points into the growth, and each
 * growth value then goes through the curve of its own stat. For `equipmentBonus`, `itemBonus`
 * picks the table that suits the item and measures it against the same `base` as the other items,
 * so the order in which items are worn changes nothing. The results are returned as values;
 * `setStats` is the one function here that writes to a record.
 */
#include "Classes/rules/Stats.h"

#include <array>
#include <cmath>
#include <span>

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

// Sums and percentage bonuses walk this list, so a stat left out of it would drop out of both. Its
// length also sizes `Growth`.
constexpr std::array allStats{&Stats::hp, &Stats::bp, &Stats::tikara, &Stats::shubi, &Stats::hayasa, &Stats::un};

/// A character's growth values in `StatIndex` order. Mastery makes them fractional.
using Growth = std::array<float, allStats.size()>;

// `StatIndex` counts from 1 here. A value of 0 wraps round to a huge unsigned index, fails the
// range check and adds nothing.
void addMasteryPoint(Growth& growth, StatIndex stat) {
    constexpr float masteryPoint = 1.3f;
    const auto index = static_cast<std::size_t>(stat) - 1;
    if (index < growth.size()) growth[index] += masteryPoint;
}

Growth growthOf(const Player& chara, const Roster& roster) {
    Growth growth{real(chara.hp),    real(chara.bp),     real(chara.tikara),
                  real(chara.shubi), real(chara.hayasa), real(chara.un)};
    for (const auto& row : roster) {
        // The current character earns each point from its own mastery in `chara`, while another
        // one gives both points together once mastered. At mastery 3 the current character has its
        // `lv2` point alone; another at 4 gives none. With an empty roster not even the
        // character's own points count.
        const bool current = row->id == chara.id;
        if (current ? chara.level >= 2 : row->level >= masteredLevel) addMasteryPoint(growth, row->lv2);
        if (current ? chara.level >= 4 : row->level >= masteredLevel) addMasteryPoint(growth, row->lv4);
    }
    return growth;
}

// Level 1 already counts as five steps, so a growth of 10, passed as 2 per level, gives 10 at
// level 1 and 20 at level 6.
int linearStat(float perLevel, int level) {
    return whole(perLevel * real(level + 4));
}

/// Adds the gain of further levels to a stat at a reduced rate.
int withSlowerGain(int stat, float perLevel, int levels, float rate) {
    // The extra gain is made whole before the rate applies, and the sum is made whole again.
    return whole(real(stat) + real(whole(perLevel * real(levels))) * rate);
}

/// Half rate above level 100.
int bpAtLevel(float growth, int level) {
    // With growth 10 at level 120, the first 100 levels give 208 + 7 = 215, and the other 20 add
    // half of 40, for 235.
    const float perLevel = growth / 5;
    const int bp = linearStat(perLevel, std::min(level, 100)) + 7;
    return withSlowerGain(bp, perLevel, std::max(level - 100, 0), 0.5f);
}

// The growth value itself is the starting figure, and the levels add the same amount again over
// 120 levels.
int slowStat(float growth, int level) {
    return whole(real(whole(growth / 120 * real(level))) + growth);
}

/// Half rate above level 100, a quarter above 200.
int speedAtLevel(float growth, int level) {
    const float perLevel = growth / 120;
    int speed = slowStat(growth, std::min(level, 100));
    // The clamp keeps the bands apart, so no level is paid twice. With growth 120 at level 240,
    // the steps are 220, then 270, then 280.
    speed = withSlowerGain(speed, perLevel, std::clamp(level - 100, 0, 100), 0.5f);
    return withSlowerGain(speed, perLevel, std::max(level - 200, 0), 0.25f);
}

/// The items numbered `first` to `last` raise `stat` by a percentage; a null `stat` stands for all six.
struct PercentBonus {
    int first;
    int last;
    int Stats::*stat;
};

constexpr std::array<PercentBonus, 5> armourBonuses{{
    {13, 13, &Stats::tikara},
    {14, 14, &Stats::hp},
    {14, 14, &Stats::bp},
    {15, 15, &Stats::un},
    {16, 16, nullptr},
}};

constexpr std::array<PercentBonus, 14> accessoryBonuses{{
    {1, 4, &Stats::hp},
    {67, 67, &Stats::hp},
    {5, 8, &Stats::bp},
    {68, 68, &Stats::bp},
    {9, 12, &Stats::tikara},
    {69, 69, &Stats::tikara},
    {13, 16, &Stats::shubi},
    {70, 70, &Stats::shubi},
    {17, 20, &Stats::un},
    {71, 71, &Stats::un},
    {21, 24, &Stats::hayasa},
    {72, 72, &Stats::hayasa},
    {38, 41, nullptr},
    {78, 80, nullptr},
}};

Stats percentBonus(const Stats& base, std::span<const PercentBonus> table, int num, int percent) {
    Stats bonus;
    for (const PercentBonus& row : table) {
        // The search goes on after a match, since one item number may have several rows: armour 14
        // raises both `hp` and `bp`.
        if (num < row.first || num > row.last) continue;
        for (const auto stat : allStats) {
            if (!row.stat || row.stat == stat) bonus.*stat += whole(std::ceil(real(base.*stat) * real(percent) / 100));
        }
    }
    return bonus;
}

// The columns change meaning with the kind. Body armour adds `kougeki` to `shubi` as a flat amount
// and keeps its percentage in `taikyu`; other items keep the percentage in `kougeki`. Armour 13
// with `kougeki` 8 and `taikyu` 10, on a `tikara` of 50, gives 8 `shubi` and 5 `tikara`.
Stats itemBonus(const Stats& base, const Item& item) {
    if (item.kind != ItemKind::Karada) return percentBonus(base, accessoryBonuses, item.num, item.kougeki);
    return Stats{.shubi = item.kougeki} + percentBonus(base, armourBonuses, item.num, item.taikyu);
}

}  // namespace

Stats operator+(const Stats& left, const Stats& right) {
    Stats sum = left;
    for (const auto stat : allStats) sum.*stat += right.*stat;
    return sum;
}

Stats statsOf(const Player& player) {
    return {player.hp, player.bp, player.tikara, player.shubi, player.hayasa, player.un};
}

void setStats(Player& player, const Stats& stats) {
    player.hp = stats.hp;
    player.bp = stats.bp;
    player.tikara = stats.tikara;
    player.shubi = stats.shubi;
    player.hayasa = stats.hayasa;
    player.un = stats.un;
}

Stats statsAtLevel(const Player& chara, int level, const Roster& roster) {
    // Bound by position, so the names must stay in the order in which `growthOf` fills the array.
    const auto [hp, bp, tikara, shubi, hayasa, un] = growthOf(chara, roster);
    return {.hp = linearStat(hp / 2, level) + 10,
            .bp = bpAtLevel(bp, level),
            .tikara = linearStat(tikara / 5, level),
            .shubi = linearStat(shubi / 5, level),
            .hayasa = speedAtLevel(hayasa, level),
            .un = slowStat(un, level)};
}

Stats equipmentBonus(const Stats& base, const Equipment& worn) {
    Stats bonus;
    for (const auto& item : worn) bonus = bonus + itemBonus(base, *item);
    return bonus;
}

}  // namespace rules
