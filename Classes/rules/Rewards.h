#pragma once

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"
#include "Classes/rules/Perks.h"

namespace rules {

/// With this many chests won, only bosses drop more and no bonus box turns up.
constexpr int treasureCap = 4;

constexpr int firstClearGems = 3;

bool isBox(const Mon& mon, SpecialMonNum box);

int expReward(const Mon& mon, const Stage& stage, const Perks& perks);
int goldReward(const Mon& mon, const Stage& stage, const Perks& perks);

/// How many gems a defeated monster leaves.
int rollGems(const Mon& mon, const Perks& perks, const Dice& dice);

/// In percent.
struct ChestOdds {
    int chest = 0;
    int rare = 0;

    bool operator==(const ChestOdds&) const = default;
};

ChestOdds chestOdds(const Mon& mon, const Stage& stage, int luck, const Perks& perks);

enum class Drop { Nothing, Chest, RareChest, BoxItem };

Drop rollDrop(const Mon& mon, ChestOdds odds, int chestsWon, const Dice& dice);

/// Whether a defeated monster's buddy changes sides.
bool rollBuddyJoins(const Perks& perks, const Dice& dice);

/// The weapon level, or the number of pieces, of an item won on a stage of this rank.
int rollWonLevel(StageRank rank, const Dice& dice);

}  // namespace rules
