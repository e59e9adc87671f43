/*
 * Turns a stage's defeats into affection or mastery: the points are added first, then compared
 * with a threshold that grows with the current level.
 */
#include "Classes/rules/Mastery.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

// Raises one level at most per call: 27 affection points at level 1, which needs 10, give level 2
// with 0 points.
Standing promotedAt(Standing standing, int needed) {
    return standing.points >= needed ? Standing{standing.level + 1, 0} : standing;
}

}  // namespace

int affectionPointsNeeded(int level) {
    return 5 * (level + 1);
}

int masteryPointsNeeded(int level) {
    return 10 * (level + 1);
}

bool earnsMastery(const Stage& stage, int heroLevel) {
    return stage.level > heroLevel - 20 || stage.stage > 49;
}

// With `otomoUpFlg` a defeat counts 1.66 times, as 0.66 is added on top of the plain point.
Standing affectionAfter(Standing affection, int defeats, const Perks& perks) {
    if (affection.level >= maxAffectionLevel) return affection;
    affection.points += defeats;
    if (perks.otomoUpFlg) affection.points = whole(real(affection.points) + real(defeats) * 0.66f);
    return promotedAt(affection, affectionPointsNeeded(affection.level));
}

Standing masteryAfter(Standing mastery, int defeats, const Perks& perks) {
    if (mastery.level >= masteredLevel) return mastery;
    mastery.points += perks.jukurenUpFlg ? 2 * defeats : defeats;
    return promotedAt(mastery, masteryPointsNeeded(mastery.level));
}

}  // namespace rules
