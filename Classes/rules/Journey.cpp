/*
 * Walks a battle's opponents from encounter to encounter. The state is a position in the monster
 * list plus an optional bonus box, and a set box hides the listed monster until the next
 * encounter. After a defeat `advance` takes the next row of an arena's list, or counts distance
 * along a stage, where it rolls first for a box and then for a random monster until the boss is
 * due.
 */
#include "Classes/rules/Journey.h"

#include <utility>

#include "Classes/rules/Opponents.h"
#include "Classes/rules/Rewards.h"

namespace rules {

// Arenas and the tutorial keep row 0 as their first opponent.
Journey::Journey(const Venue& venue, MonList monList, Dice dice)
    : venue_(venue), monList_(std::move(monList)), dice_(std::move(dice)) {
    if (venue_.isOrdinary() && !venue_.isTutorial() && !monList_.empty()) pickOrdinary();
}

std::shared_ptr<Mon> Journey::listedMon() const {
    return box_ || isOver() ? nullptr : monList_[monIndex_];
}

Leg Journey::advance(int chestsWon, const Perks& perks) {
    ++kyori_;
    if (!venue_.isOrdinary()) {
        ++monIndex_;
        return Leg::Step;
    }
    const int remaining = venue_.stage.kyori - kyori_;
    if (remaining <= 0) {
        // A leftover box would hide the boss from `listedMon` and keep `isOver` false.
        box_.reset();
        monIndex_ = remaining == 0 ? monList_.size() - 1 : monList_.size();
        return remaining == 0 ? Leg::Boss : Leg::End;
    }
    // Never just before the boss, which a double step would skip.
    const bool doubleStep = remaining > 1 && pick(dice_, 2) == 1;
    if (doubleStep) ++kyori_;
    chooseEncounter(chestsWon, perks);
    return doubleStep ? Leg::DoubleStep : Leg::Step;
}

std::optional<SpecialMonNum> Journey::rollBox(const Perks& perks) const {
    const int roll = pick(dice_, 100) + 1;
    if (roll <= 6) return SpecialMonNum::TreasureBox;
    if (roll <= 9) return SpecialMonNum::XpBox;
    if (roll <= 12) return SpecialMonNum::GoldBox;
    if (roll <= 15 && !perks.expOnlyFlg) return SpecialMonNum::GemBox;
    return std::nullopt;
}

void Journey::chooseEncounter(int chestsWon, const Perks& perks) {
    // Null after a box, so the first monster drawn next can't count as a repeat.
    const auto previous = listedMon();
    // One box at most turns up per journey; a roll above 15, or 13 to 15 with `expOnlyFlg`, gives
    // none.
    box_ = chestsWon < treasureCap && !specialMonMet_ ? rollBox(perks) : std::nullopt;
    if (box_) {
        specialMonMet_ = true;
        return;
    }
    pickOrdinary();
    // The first stages have so few monsters that a repeat needs more redraws to avoid.
    const int redraws = venue_.number() <= 13 ? 5 : 2;
    for (int i = 0; i < redraws && listedMon() == previous; ++i) pickOrdinary();
    if (venue_.isFinalArea()) limitRoamingBosses();
}

void Journey::pickOrdinary() {
    // The range stops one short of the boss in the last row: ten rows give 0 to 8.
    monIndex_ = pick(dice_, monList_.size() - 1);
}

// The first roaming boss is let through and remembered. From then on up to five draws look for
// another monster, and if all five hit roaming bosses the last one stands.
void Journey::limitRoamingBosses() {
    if (!bossRowMet_) {
        bossRowMet_ = isRoamingBoss(venue_, *listedMon());
        return;
    }
    pickOrdinary();
    for (int i = 0; i < 4 && isRoamingBoss(venue_, *listedMon()); ++i) pickOrdinary();
}

}  // namespace rules
