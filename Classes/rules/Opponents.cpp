/*
 * Sets how strong and how aggressive an opponent is, from the venue and the monster's row. On
 * ordinary stages the values follow formulas in the stage number, sharpened by bands near the end;
 * arenas use fixed tables and constants chosen by mode. A row is first scaled by `setMonStatus`,
 * whose full HP and BP `chooseMonWeapon` later relies on when it compares the BP left with the
 * maximum.
 */
#include "Classes/rules/Opponents.h"

#include <algorithm>
#include <array>

#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Skills.h"

namespace rules {
namespace {

/// One value for each of an arena's opponents, in the order they are met.
using ByOpponent = std::array<int, 11>;

constexpr ByOpponent firstArenaLevels{1, 5, 12, 22, 35, 51, 70, 92, 117, 145, 176};
constexpr ByOpponent secondArenaLevels{120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 350};
constexpr ByOpponent thirdArenaLevels{300, 320, 340, 360, 380, 400, 420, 440, 460, 480, 700};
constexpr ByOpponent thirdArenaGaugeBonus{4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 12};

// Rows are numbered from 1, so number 1 reads element 0. A number outside the table gives 0
// instead of reading past it.
int valueFor(const ByOpponent& table, const Mon& mon) {
    return mon.num >= 1 && mon.num <= std::ssize(table) ? table[mon.num - 1] : 0;
}

/// How much harder than the general curve the stages up to `lastStage` press.
struct StageBand {
    int lastStage;
    float intervalCut;
    float gaugeBonus;
    float gaugeSlope;
};

constexpr StageBand stageBands[]{
    {80, 0, 0, 3},        {85, 0.05f, 5, 3.5f}, {90, 0.07f, 5, 3.6f},
    {95, 0.08f, 6, 3.6f}, {98, 0.10f, 6, 3.7f}, {99, 0, 6, 3.7f},
};

// The search leaves out the last band, so its end is still a valid row and any stage above 98
// falls back on it. Stage 82 passes the first band and gets the one up to 85.
const StageBand& bandOf(const Venue& venue) {
    return *std::find_if(std::begin(stageBands), std::end(stageBands) - 1,
                         [&](const StageBand& band) { return venue.number() <= band.lastStage; });
}

/// Stage 37 is 3.7 deep.
float depthOf(const Venue& venue) {
    return real(venue.number()) / 10;
}

// The divisor is the number of ticks to a full gauge at speed 100. In the first arena it falls
// from 55.3 for opponent 1 to 48.3 for opponent 11, so later opponents charge faster.
float arenaChargePerTick(TogijoMode mode, const Mon& mon, float speed) {
    switch (mode) {
        case TogijoMode::Togijo: return speed / 100 / (56 - 0.7f * real(mon.num));
        case TogijoMode::Togijo2: return speed / 100 / 40;
        case TogijoMode::Majo1: return speed / 100 / 50;
        case TogijoMode::Majo2: return speed / 100 / 38;
        case TogijoMode::Togijo3: break;
    }
    return (speed + real(valueFor(thirdArenaGaugeBonus, mon))) / 100 / (30 - 0.8f * real(mon.num));
}

// A stat of 100 at level 10 with base 1 and 0.1 per level gives 100 + 100 = 200.
int grown(int stat, int level, float base, float perLevel) {
    return whole(real(stat) * base + real(stat) * real(level) * perLevel);
}

}  // namespace

int opponentLevel(const Venue& venue, const Mon& mon, int heroLevel) {
    if (venue.isOrdinary()) return venue.stage.level;
    // A venue that isn't ordinary must have its mode set, since it is dereferenced here. Modes
    // without a table fight at the hero's own level.
    switch (*venue.mode) {
        case TogijoMode::Togijo: return valueFor(firstArenaLevels, mon);
        case TogijoMode::Togijo2: return valueFor(secondArenaLevels, mon);
        case TogijoMode::Togijo3: return valueFor(thirdArenaLevels, mon);
        default: return heroLevel;
    }
}

// The stored stats are overwritten, so a second call on the same monster would scale the scaled
// values again. Each battle needs a fresh row.
void setMonStatus(Mon& mon, int level) {
    mon.hp = grown(mon.hp, level, 1, 0.1f);
    mon.bp = grown(mon.bp, level, 1, 0.08f);
    mon.tikara = grown(mon.tikara, level, 1.5f, 0.25f);
    mon.shubi = grown(mon.shubi, level, 1.5f, 0.25f);
    mon.hayasa = grown(mon.hayasa, level, 1, 0.3f);
    mon.un = grown(mon.un, level, 1, 0.3f);
    // Must follow the scaling, or the monster would start with the HP and BP of its unscaled row.
    mon.nowHp = mon.hp;
    mon.nowBp = real(mon.bp);
}

bool isRoamingBoss(const Venue& venue, const Mon& mon) {
    return venue.isFinalArea() && mon.boss == 1;
}

bool isTrueBoss(const Venue& venue, const Mon& mon) {
    return mon.boss != 0 && !isRoamingBoss(venue, mon);
}

float monAttackInterval(const Venue& venue) {
    // Stage 90 gives 1.01 - 0.54 - 0.07 = 0.40 seconds.
    if (venue.isOrdinary()) return 1.01f - 0.06f * depthOf(venue) - bandOf(venue).intervalCut;
    if (venue.mode == TogijoMode::Togijo3) return 0.36f;
    return venue.mode == TogijoMode::Togijo2 || venue.mode == TogijoMode::Majo2 ? 0.6f : 0.71f;
}

// Grows from about 0.8 to 0.998 on stage 99, so no weapon starts fully charged up to there.
float monGejiStart(const Venue& venue) {
    return venue.isOrdinary() ? 0.02f * depthOf(venue) + 0.8f : 0.9f;
}

float monChargePerTick(const Venue& venue, const Mon& mon, const Item& weapon) {
    const float speed = real(weapon.gejiSpeed);
    if (venue.mode) return arenaChargePerTick(*venue.mode, mon, speed);
    const StageBand& band = bandOf(venue);
    // On stage 50 a weapon of speed 60 gains 0.6 / 45, about 0.0133, and is full after 75 ticks.
    return (speed + band.gaugeBonus) / 100 / (60 - band.gaugeSlope * depthOf(venue));
}

// The rank and the final area are settled first; below them the grade in `boss` decides, with a
// lower bar after stage 57.
int monSkillLevel(const Venue& venue, const Mon& mon) {
    constexpr int emperorStage = 57;
    const int stage = venue.number();
    const bool topRank = venue.stage.rank == StageRank::Rank4;
    if (topRank || venue.isFinalArea()) {
        return mon.boss > 0 || (topRank && venue.isFinalArea()) ? mysterySkillLevel : secretSkillLevel;
    }
    // Stage 57 is left out of both tests, so its boss gets no further than the secret level here.
    if (stage != emperorStage && mon.boss > 4) return mysterySkillLevel;
    if (stage > emperorStage && mon.boss > 3) return mysterySkillLevel;
    const bool lateVenue =
        stage >= emperorStage || venue.mode == TogijoMode::Togijo2 || venue.mode == TogijoMode::Togijo3;
    return lateVenue && mon.boss > 0 ? secretSkillLevel : 1;
}

std::optional<std::size_t> chooseMonWeapon(const Mon& mon, const std::vector<float>& charges, const Dice& dice) {
    if (charges.empty()) return std::nullopt;
    const auto affordable = [&](const auto& weapon) { return real(weapon->bp) <= mon.nowBp; };
    // True when at least one weapon costs more BP than is left. Each try is then given up about
    // half the time, which lets BP build up for the dearer weapon.
    const bool savingUp = !std::all_of(mon.bukiItems.begin(), mon.bukiItems.end(), affordable);
    // Full BP can't grow any further, so the monster gets three tries instead of one.
    const int tries = mon.nowBp == real(mon.bp) ? 3 : 1;
    for (int i = 0; i < tries; ++i) {
        if (savingUp && dice() > 0.5f) continue;
        const std::size_t index = pick(dice, charges.size());
        // A pick that is uncharged or too dear uses up the try.
        if (charges[index] >= 1 && affordable(mon.bukiItems[index])) return index;
    }
    return std::nullopt;
}

}  // namespace rules
