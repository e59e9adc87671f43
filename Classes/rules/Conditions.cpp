/*
 * Tracks one fighter's status condition with a single counter, ticks_. It is -1 while the fighter
 * is vulnerable, counts up from 0 during a condition, and counts up from 100 during the immunity
 * after a cure. The roll functions choose a condition, inflict starts it, and age moves the
 * counter on. wearsOff only answers a question, so the caller has to follow it with cure.
 */
#include "Classes/rules/Conditions.h"

#include <algorithm>

#include "Classes/rules/Perks.h"

namespace rules {
namespace {

struct Ailment {
    Jotai jotai;
    /// The element of the monster weapons that carry it.
    Zokusei zokusei;
    bool Perks::*guard;
    /// It ends on this tick on an animated monster.
    int animatedEnd;
    /// From this tick on it ends by `chance`.
    int earliestEnd;
    float chance;
    int latestEnd;
};

constexpr Ailment ailments[]{
    {Jotai::Poison, Zokusei::Poison, &Perks::poisonGuardFlg, 8, 10, 0.15f, 15},
    {Jotai::Paralysis, Zokusei::Paralysis, &Perks::paralysisGuardFlg, 6, 7, 0.25f, 10},
    {Jotai::SkillSeal, Zokusei::SkillSeal, &Perks::skillSealGuardFlg, 16, 12, 0.15f, 16},
    {Jotai::Sluggish, Zokusei::Sluggish, &Perks::sluggishGuardFlg, 12, 14, 0.15f, 20},
};

constexpr int heroImmuneTicks = 5;
constexpr int monsterImmuneTicks = 13;
constexpr int poisonPeriod = 5;

Jotai jotaiOf(Skill skill) {
    switch (skill) {
        case Skill::PoisonArrow: return Jotai::Poison;
        case Skill::ThunderArrow: return Jotai::Paralysis;
        case Skill::GravityAttack:
        case Skill::SuperGravityAttack: return Jotai::Sluggish;
        default: return Jotai::None;
    }
}

}  // namespace

// Does not check isVulnerable itself. Passing Jotai::None would still start the counter and leave
// the fighter immune without a condition.
void Condition::inflict(Jotai jotai) {
    jotai_ = jotai;
    ticks_ = 0;
}

void Condition::cure() {
    jotai_ = Jotai::None;
    ticks_ = cured;
}

void Condition::remedy() {
    // ticks_ is left alone, so isVulnerable stays false and age goes on counting.
    jotai_ = Jotai::None;
}

void Condition::age() {
    if (ticks_ == idle) return;
    const int immuneTicks = sufferer_ == Sufferer::Hero ? heroImmuneTicks : monsterImmuneTicks;
    // After a cure the hero's counter passes 101 to 105 and turns idle on the sixth tick; a
    // monster's does so on the fourteenth.
    if (++ticks_ > cured + immuneTicks) ticks_ = idle;
}

int Condition::poisonDamage(int nowHp, int hp) const {
    if (jotai_ != Jotai::Poison || ticks_ % poisonPeriod != 0) return 0;
    // A tenth of full HP, but at most what leaves 1 HP. With 200 full HP, 50 left loses 20, 12
    // left loses 11, and 1 left loses nothing.
    return std::max(std::min(hp / 10, nowHp - 1), 0);
}

bool Condition::wearsOff(const Dice& dice) const {
    for (const Ailment& ailment : ailments) {
        if (ailment.jotai != jotai_) continue;
        // Poison ends on an animated monster at tick 8, before the random end from tick 10 can
        // apply. On the hero it may end from tick 10 and surely does at 15.
        if (ticks_ >= (sufferer_ == Sufferer::AnimatedMonster ? ailment.animatedEnd : ailment.latestEnd)) return true;
        return ticks_ >= ailment.earliestEnd && dice() < ailment.chance;
    }
    return false;
}

Jotai rollMonsterJotai(Skill skill, const Dice& dice) {
    const Jotai jotai = jotaiOf(skill);
    return jotai != Jotai::None && dice() < 0.65f ? jotai : Jotai::None;
}

Jotai rollHeroJotai(Skill skill, Zokusei zokusei, const Perks& perks, const Dice& dice) {
    if (dice() > 0.55f) return Jotai::None;
    Jotai result = Jotai::None;
    for (const Ailment& ailment : ailments) {
        const bool carried = jotaiOf(skill) == ailment.jotai || zokusei == ailment.zokusei;
        // The loop does not stop at a match, so the last unguarded one wins. A poison arrow with
        // the paralysis element gives paralysis, or poison if the hero is guarded against
        // paralysis.
        if (carried && !(perks.*ailment.guard)) result = ailment.jotai;
    }
    return result;
}

}  // namespace rules
