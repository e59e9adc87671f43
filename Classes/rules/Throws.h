#pragma once

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"
#include "Classes/rules/Skills.h"

namespace rules {

/// One throw of a volley, as the attack decided it.
struct ThrowOrder {
    Item item;
    Skill skill = Skill::None;
    /// Counts the throws of the volley from 0.
    int index = 0;
    /// Thrown by the hero's side, at the monster.
    bool byPlayer = false;
    /// Thrown by that side's buddy.
    bool byOtomo = false;
};

/// A weapon on its way.
struct Flight {
    /// The thrown copy, with the skill's changes. Clashes wear down its `nowTaikyu`.
    Item copy;
    Skill skill = Skill::None;
    Trajectory lane = Trajectory::Straight;
    bool byPlayer = false;
    bool byOtomo = false;
    float seconds = 0;
    float arcHeight = 0;
};

Flight planFlight(const ThrowOrder& order, const Dice& dice);

/// The values number the clash effects.
enum class ClashOutcome { HeroSurvives = 11, MonsterSurvives = 12, BothBreak = 13 };

/// Whether two opposing weapons stop each other when they meet: magic meets only magic.
bool canClash(const Flight& hero, const Flight& monster);

/// Takes each weapon's remaining durability off the other's.
ClashOutcome clash(Flight& hero, Flight& monster);

}  // namespace rules
