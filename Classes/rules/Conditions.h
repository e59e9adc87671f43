#pragma once

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"
#include "Classes/rules/Skills.h"

/// A status condition. The values number the icons.
enum class Jotai { None = 0, Poison = 1, Paralysis = 2, SkillSeal = 3, Sluggish = 4 };

namespace rules {

struct Perks;

/// Animated monsters shake a condition off sooner than still ones.
enum class Sufferer { Hero, StillMonster, AnimatedMonster };

/// One combatant's status condition, and the spell of immunity that follows its cure.
class Condition {
public:
    explicit Condition(Sufferer sufferer) : sufferer_(sufferer) {}

    Jotai jotai() const { return jotai_; }
    bool isVulnerable() const { return ticks_ == idle; }

    void inflict(Jotai jotai);
    /// The condition wears off, and a short spell of immunity follows.
    void cure();
    /// A remedy takes the condition away, and the immunity lasts until its count runs out as it would have.
    void remedy();

    /// Counts one status tick.
    void age();
    /// What poison takes on this tick. It always leaves 1 HP.
    int poisonDamage(int nowHp, int hp) const;
    /// Whether the condition wears off on this tick.
    bool wearsOff(const Dice& dice) const;

private:
    static constexpr int idle = -1;
    static constexpr int cured = 100;

    Sufferer sufferer_;
    Jotai jotai_ = Jotai::None;
    int ticks_ = idle;
};

/// What a hit by the hero's side gives a vulnerable monster.
Jotai rollMonsterJotai(Skill skill, const Dice& dice);

/// What a hit by the monster's side gives a vulnerable hero.
Jotai rollHeroJotai(Skill skill, Zokusei zokusei, const Perks& perks, const Dice& dice);

}  // namespace rules
