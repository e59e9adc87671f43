/*
 * Plans the flight of a thrown weapon and settles what happens when two of them meet. `planFlight`
 * applies the skill to a copy of the item and picks the lane, then derives the time and arc height
 * from that partly filled flight, so those two steps must come last. `clash` does not ask
 * `canClash` itself; a caller has to do so first.
 */
#include "Classes/rules/Throws.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

/// What a skill does to the thrown copy. The other skills act when the weapon lands.
struct SkillChange {
    Skill skill;
    float attackFactor;
    float durabilityFactor = 1;
    int durabilityLoss = 0;
};

constexpr SkillChange skillChanges[]{
    {Skill::Barrage, 0.65f, 0.65f}, {Skill::MultiShot, 0.65f, 0.65f},    {Skill::SparkLance, 2.5f, 1, 1},
    {Skill::FlareLance, 4, 1, 2},   {Skill::BloodySpear, 1.5f},          {Skill::VacuumSlash, 1.5f, 1.5f},
    {Skill::DimensionSlash, 2, 2},  {Skill::HighSpeedThrow, 1.5f},       {Skill::MeteorThrow, 3},
    {Skill::StrongAttack, 2},       {Skill::SingleStrikeDestruction, 3}, {Skill::GravityAttack, 1.5f},
    {Skill::SuperGravityAttack, 2},
};

// Works on its own copy, so the ordered item keeps its values. A skill without a row leaves attack
// and durability alone. `FlareLance` turns attack 20 and durability 10 into 80 and 8.
Item thrownCopy(Item item, Skill skill) {
    for (const SkillChange& change : skillChanges) {
        if (change.skill != skill) continue;
        item.kougeki = scaled(item.kougeki, change.attackFactor);
        item.taikyu = scaled(item.taikyu, change.durabilityFactor) - change.durabilityLoss;
    }
    // Must follow the skill's changes, so that the weapon sets out with its full altered
    // durability.
    item.nowTaikyu = item.taikyu;
    item.interceptFlg = skill == Skill::InterceptingBlade ? 1 : 0;
    return item;
}

Trajectory laneOf(const ThrowOrder& order, const Dice& dice) {
    constexpr Trajectory highToLow[]{Trajectory::HighArc, Trajectory::Arc, Trajectory::Straight};
    const Trajectory lane = skillInfo(order.skill).lane.value_or(order.item.trajectory());
    // Throws 0, 1 and 2 take the high arc, the arc and the straight lane, and throw 3 starts again
    // at the high arc.
    if (lane == Trajectory::Star) return highToLow[order.index % std::size(highToLow)];
    if (order.skill == Skill::Barrage || order.skill == Skill::MultiShot) {
        return static_cast<Trajectory>(toInt(lane) * whole(dice() * 3 + 1));
    }
    return lane;
}

float secondsOf(const Flight& flight) {
    // A higher speed shortens the flight: at speed 200 the pace is 0.5, so an arc takes 0.9
    // seconds. A straight `Ono` and the default case ignore the speed.
    const float pace = 100 / real(flight.copy.speed);
    switch (flight.lane) {
        case Trajectory::Straight: return flight.copy.kind == ItemKind::Ono ? 0.8f : pace * 1.2f;
        case Trajectory::Arc: return pace * 1.8f;
        case Trajectory::HighArc: return pace * 2.4f;
        default: return 3;
    }
}

float arcHeightOf(const Flight& flight) {
    // A buddy throws from lower down.
    const float lift = flight.byOtomo ? 20 : 0;
    switch (flight.lane) {
        case Trajectory::Straight: return 0;
        case Trajectory::Arc: return (flight.byPlayer ? 177.0f : 167.0f) + lift;
        case Trajectory::HighArc: return 402 + lift;
        default: return 750 + lift;
    }
}

}  // namespace

Flight planFlight(const ThrowOrder& order, const Dice& dice) {
    Flight flight{thrownCopy(order.item, order.skill), order.skill, laneOf(order, dice), order.byPlayer, order.byOtomo};
    flight.seconds = secondsOf(flight);
    flight.arcHeight = arcHeightOf(flight);
    return flight;
}

bool canClash(const Flight& hero, const Flight& monster) {
    if (hero.lane != monster.lane) return false;
    // Relies on the order of `Zokusei`, where `Poison` and all that follows count as conditions.
    // The rule is one-sided: a normal hero weapon meets a poisoned monster weapon, but a poisoned
    // hero weapon passes a normal one.
    const bool carriesCondition = monster.copy.zokusei >= Zokusei::Poison;
    return hero.copy.zokusei == monster.copy.zokusei || (hero.copy.zokusei == Zokusei::Normal && carriesCondition);
}

ClashOutcome clash(Flight& hero, Flight& monster) {
    // Taken before either value is overwritten. Durabilities of 5 and 3 leave the hero 2 and the
    // monster -2, so the loser ends below zero rather than at it.
    const int margin = hero.copy.nowTaikyu - monster.copy.nowTaikyu;
    hero.copy.nowTaikyu = margin;
    monster.copy.nowTaikyu = -margin;
    if (margin == 0) return ClashOutcome::BothBreak;
    return margin > 0 ? ClashOutcome::HeroSurvives : ClashOutcome::MonsterSurvives;
}

}  // namespace rules
