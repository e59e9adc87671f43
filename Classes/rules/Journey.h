#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"
#include "Classes/rules/Perks.h"
#include "Classes/rules/Venue.h"

namespace rules {

/// What lies ahead after a defeat.
enum class Leg { Step, DoubleStep, Boss, End };

/// The order in which a battle's opponents are met: at random along a stage with the boss last, in turn in an arena.
class Journey {
public:
    using MonList = std::vector<std::shared_ptr<Mon>>;

    /// Chooses the first opponent. The last row of a stage's list is its boss.
    Journey(const Venue& venue, MonList monList, Dice dice);

    /// The distance covered, counted from 1 at the first monster.
    int kyori() const { return kyori_; }
    /// Set while the encounter is a bonus box.
    std::optional<SpecialMonNum> box() const { return box_; }
    /// The listed opponent of this encounter: null for a box, and when nobody is left.
    std::shared_ptr<Mon> listedMon() const;
    bool isOver() const { return !box_ && monIndex_ >= monList_.size(); }
    bool atLastListed() const { return !box_ && monIndex_ + 1 == monList_.size(); }

    /// Moves on to the next encounter.
    Leg advance(int chestsWon, const Perks& perks);

private:
    std::optional<SpecialMonNum> rollBox(const Perks& perks) const;
    void chooseEncounter(int chestsWon, const Perks& perks);
    void pickOrdinary();
    void limitRoamingBosses();

    Venue venue_;
    MonList monList_;
    Dice dice_;
    std::size_t monIndex_ = 0;
    std::optional<SpecialMonNum> box_;
    int kyori_ = 1;
    bool specialMonMet_ = false;
    bool bossRowMet_ = false;
};

}  // namespace rules
