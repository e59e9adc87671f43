#pragma once

#include <memory>
#include <vector>

#include "Classes/data/Records.h"

namespace rules {

/// The six figures that a character fights with.
struct Stats {
    int hp = 0;
    int bp = 0;
    int tikara = 0;
    int shubi = 0;
    int hayasa = 0;
    int un = 0;

    bool operator==(const Stats&) const = default;
};

/// Every character's stored row: growth values and mastery.
using Roster = std::vector<std::shared_ptr<Player>>;
/// The rows of the body armour and accessories being worn.
using Equipment = std::vector<std::shared_ptr<Item>>;

/// From this mastery level on, a character's perks and growth serve all the others too.
constexpr int masteredLevel = 5;

Stats operator+(const Stats& left, const Stats& right);
Stats statsOf(const Player& player);
void setStats(Player& player, const Stats& stats);

/// What the growth values in the stored row `chara` come to at a player level, with the mastery earned in `roster`.
Stats statsAtLevel(const Player& chara, int level, const Roster& roster = {});

/// What `worn` adds to `base`. Each percentage is taken of `base` alone and rounded up.
Stats equipmentBonus(const Stats& base, const Equipment& worn);

}  // namespace rules
