/*
 * Works out what a defeated monster leaves: experience, gold, gems, chests and buddies. Amounts
 * come from the monster's row, scaled by stage level and then by a factor in which bonuses are
 * added to 1, not multiplied with each other. For chests, `chestOdds` first fixes the percentages
 * and `rollDrop` then draws against them.
 */
#include "Classes/rules/Rewards.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

float bonusIf(bool condition, float bonus) {
    return condition ? bonus : 0;
}

/// A row's value grows with the cube of the stage level; `knee` is the level at which the square term has doubled.
int atStageLevel(int value, int level, float knee) {
    const float growth = real(level) / knee + 1;
    return whole(real(value) * real(level) * (growth * growth));
}

// Stages 1 to 20 pay in full and 21 to 30 pay 0.95. From 81 on the last factor holds, as the clamp
// keeps the index inside the table.
float areaGoldFactor(int stage) {
    constexpr float factors[]{1, 1, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f};
    return factors[std::clamp<int>((stage - 1) / 10, 0, std::size(factors) - 1)];
}

// Luck 5 leaves the odds as they are and luck 20 doubles them: odds of 10 become (20 + 10) / 1.5 =
// 20.
int percentWithLuck(float odds, int luck) {
    return whole((real(luck) * odds / 10 + odds) / 1.5f);
}

}  // namespace

bool isBox(const Mon& mon, SpecialMonNum box) {
    return mon.num == toInt(box);
}

int expReward(const Mon& mon, const Stage& stage, const Perks& perks) {
    if (perks.goldOnlyFlg) return 0;
    // Wearing both experience accessories earns an extra 1 on top: 1 + 1 + 2 + 1 = 5 times the
    // amount.
    const float factor = 1 + bonusIf(perks.expUpFlg, 1) + bonusIf(perks.expOnlyFlg, 2) + bonusIf(perks.expPerk, 0.2f) +
                         bonusIf(perks.expUpFlg && perks.expOnlyFlg, 1);
    return scaled(atStageLevel(mon.exp, stage.level, 24), factor);
}

int goldReward(const Mon& mon, const Stage& stage, const Perks& perks) {
    if (perks.expOnlyFlg) return 0;
    // Two or more gold sources together add one further share, so all three give 1 + 1 + 2 + 1 + 1
    // = 6.
    const int sources = int{perks.goldUpFlg} + int{perks.goldOnlyFlg} + int{perks.otomoGoldFlg};
    const float factor = 1 + bonusIf(perks.goldUpFlg, 1) + bonusIf(perks.goldOnlyFlg, 2) +
                         bonusIf(perks.otomoGoldFlg, 1) + bonusIf(perks.goldPerk, 0.2f) + bonusIf(sources >= 2, 1);
    return scaled(scaled(atStageLevel(mon.gold, stage.level, 100), areaGoldFactor(stage.stage)), factor);
}

int rollGems(const Mon& mon, const Perks& perks, const Dice& dice) {
    if (isBox(mon, SpecialMonNum::GemBox)) return whole(dice() * 2 + 1);
    if (perks.expOnlyFlg) return 0;
    const float factor = 1 + bonusIf(perks.juelUpFlg, 1) + bonusIf(perks.goldOnlyFlg, 2) +
                         bonusIf(perks.juelPerk, 0.2f) + bonusIf(perks.otomoGoldFlg, 1);
    // The draw is whole, so at factor 1 the values 0, 1 and 2 win; with `juelUpFlg` the limit is
    // 4.8 and 0 to 4 win.
    return real(pick(dice, 100)) < 2.4f * factor ? 1 : 0;
}

ChestOdds chestOdds(const Mon& mon, const Stage& stage, int luck, const Perks& perks) {
    const float chestFactor = 1 + bonusIf(perks.otomoTakaraFlg, 1) + bonusIf(perks.takaraPerk, 0.2f);
    const float rareFactor = 1 + bonusIf(perks.otomoTakaraFlg, 0.5f) + bonusIf(perks.rareTakaraFlg, 2) +
                             bonusIf(perks.rareTakaraPerk, 0.5f) + bonusIf(perks.takaraPerk, 0.2f);
    // Past stage 60 chests are ten times rarer, except from the treasure box.
    const float scarcity = stage.stage > 60 && !isBox(mon, SpecialMonNum::TreasureBox) ? 10 : 1;
    const int chest = percentWithLuck(real(mon.itemEncount) * chestFactor / scarcity, luck);
    int rare = percentWithLuck(real(mon.itemEncount2) * rareFactor / scarcity, luck);
    // Keeps a rare find possible wherever the row allows one: odds of 5 past stage 60 shrink to
    // 0.5 and are lifted to 1 percent, or 3 with the perk.
    if (mon.itemEncount2 > 0) rare = std::max(rare, perks.rareTakaraFlg ? 3 : 1);
    return {std::min(chest, 50), std::min(rare, 33)};
}

// The rare chest is drawn first and the plain one gets a second draw, so with odds of 20 and 50 a
// plain chest drops in 80 * 0.5 = 40 percent of cases. The treasure box is tested before the cap
// and pays out regardless of it.
Drop rollDrop(const Mon& mon, ChestOdds odds, int chestsWon, const Dice& dice) {
    if (isBox(mon, SpecialMonNum::TreasureBox)) return Drop::BoxItem;
    if (mon.boss == 0 && chestsWon >= treasureCap) return Drop::Nothing;
    if (pick(dice, 100) < odds.rare) return Drop::RareChest;
    return pick(dice, 100) < odds.chest ? Drop::Chest : Drop::Nothing;
}

bool rollBuddyJoins(const Perks& perks, const Dice& dice) {
    // The draw comes first, so the perk doesn't change how many draws are used.
    return dice() < 0.4f || perks.otomoUpFlg;
}

int rollWonLevel(StageRank rank, const Dice& dice) {
    // A rank with the underlying value 2 gives 1 to 5.
    return 1 + pick(dice, 2 * static_cast<std::size_t>(rank) + 1);
}

}  // namespace rules
