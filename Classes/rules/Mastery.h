#pragma once

#include "Classes/data/Records.h"
#include "Classes/rules/Perks.h"

namespace rules {

/// A buddy's affection or a character's mastery: a level and the points toward the next.
struct Standing {
    int level = 0;
    int points = 0;

    bool operator==(const Standing&) const = default;
};

constexpr int maxAffectionLevel = 6;

int affectionPointsNeeded(int level);
int masteryPointsNeeded(int level);

/// Mastery comes only from stages that are not far below the hero's level, and from all of area 5 onward.
bool earnsMastery(const Stage& stage, int heroLevel);

/// Where a cleared stage with so many defeats leaves them. Points beyond a new level are dropped.
Standing affectionAfter(Standing affection, int defeats, const Perks& perks);
Standing masteryAfter(Standing mastery, int defeats, const Perks& perks);

}  // namespace rules
