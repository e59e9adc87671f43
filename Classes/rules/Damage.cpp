/*
 * Works out the damage of a landed throw and what it gives back to the thrower's side. damageOf
 * splits by side, and each side splits again into magic, which depends on durability, and weapons,
 * which set strength against defence. Bonuses are applied one after another and truncated to whole
 * numbers in between, so changing their order can change the result.
 */
#include "Classes/rules/Damage.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

int strengthDamage(const Item& weapon, int strength, int defence) {
    // Multiplies before dividing to lose less to integer division: 30 * 7 / 20 is 10, while 30 /
    // 20 * 7 would be 7. A defence of 0 gives no damage instead of a division by zero.
    return defence == 0 ? 0 : weapon.kougeki * strength / defence;
}

float magicDamage(const Item& magic, int durability) {
    return real(durability) * real(magic.kougeki) / 100;
}

// Worn here means that some durability is used up, not that the weapon is equipped.
bool isWorn(const Item& weapon) {
    return weapon.nowTaikyu < weapon.taikyu;
}

// The single strike returns first, so its factor and the triple damage of a worn intercepting
// weapon never combine.
int withBladeSkill(int damage, const Flight& flight) {
    if (flight.skill == Skill::SingleStrikeBlade) return scaled(damage, 1.5f);
    return flight.copy.interceptFlg == 1 && isWorn(flight.copy) ? scaled(damage, 3) : damage;
}

int withArrowSkill(int damage, Skill skill) {
    if (skill == Skill::PoisonArrow) return scaled(damage, 1.5f);
    return skill == Skill::ThunderArrow ? scaled(damage, 2) : damage;
}

int heroWeaponDamage(const Flight& flight, const Matchup& matchup) {
    const int strength = flight.byOtomo ? matchup.buddyPower : matchup.player.tikara;
    int damage = strengthDamage(flight.copy, strength, matchup.mon.shubi);
    // The bonus for favoured weapon kinds applies to the hero's own throws and not to the buddy's.
    if (!flight.byOtomo && matchup.perks.favours(flight.copy.kind)) damage = scaled(damage, 1.2f);

    const bool fells = flight.skill == Skill::SingleStrikeBlade && matchup.mon.boss == 0 && !matchup.inArena;
    // Against an ordinary monster outside the arena the single strike deals exactly the HP that is
    // left, replacing everything worked out above.
    damage = fells ? matchup.mon.nowHp : withBladeSkill(damage, flight);
    if (matchup.perks.powerDoubleFlg) damage = scaled(damage, 2);
    return withArrowSkill(damage, flight.skill);
}

int heroMagicDamage(const Item& magic, const Perks& perks) {
    const bool kept = perks.mahouKeepFlg && isWorn(magic);
    // With the perk, a worn spell counts as having full durability and is then tripled. For an
    // attack of 50 and durability 60 of 80 that is 40 * 3 = 120, instead of 30. An unused spell
    // gains nothing from it.
    int damage = whole(kept ? magicDamage(magic, magic.taikyu) * 3 : magicDamage(magic, magic.nowTaikyu));
    if (perks.mahouUpFlg) damage = scaled(damage, 1.1f);
    return perks.mahouDoubleFlg ? scaled(damage, 2) : damage;
}

int damageToMonster(const Flight& flight, const Matchup& matchup) {
    const int damage = flight.copy.zokusei == Zokusei::Magic ? heroMagicDamage(flight.copy, matchup.perks)
                                                             : heroWeaponDamage(flight, matchup);
    return matchup.perks.jotaiAttackFlg && matchup.monAfflicted ? scaled(damage, 3) : damage;
}

int monsterMagicDamage(const Item& magic, const Perks& perks) {
    int damage = whole(magicDamage(magic, magic.nowTaikyu));
    // Both guards can apply, one after the other: 50 becomes 33, and then 16.
    if (perks.mahouGuardPerk) damage = whole(real(damage) / 3 * 2);
    return perks.mahouGuardFlg ? damage / 2 : damage;
}

int damageToHero(const Flight& flight, const Matchup& matchup) {
    const Perks& perks = matchup.perks;
    int damage = flight.copy.zokusei == Zokusei::Magic
                     ? monsterMagicDamage(flight.copy, perks)
                     : strengthDamage(flight.copy, matchup.mon.tikara, matchup.player.shubi);
    // Blade and arrow skills also multiply magic on this side, whereas heroMagicDamage does not
    // look at the skill.
    damage = withArrowSkill(withBladeSkill(damage, flight), flight.skill);
    return perks.damageCutFlg ? scaled(damage, (100 - perks.damageCutRate) / 100) : damage;
}

int perkDrain(int damage, float rate) {
    // The rate is a percentage, and 5 is added to the damage first. At a rate of 10, a damage of
    // 100 gives 10.5, truncated to 10.
    return whole(real(damage + 5) / (100 / rate));
}

}  // namespace

int damageOf(const Flight& flight, const Matchup& matchup) {
    return std::max(flight.byPlayer ? damageToMonster(flight, matchup) : damageToHero(flight, matchup), 0);
}

Drain drainOf(Skill skill, int damage, const Perks& perks) {
    Drain drain;
    if (perks.hpDrainFlg) drain.hp = perkDrain(damage, perks.hpDrainRate);
    if (perks.bpDrainFlg) drain.bp = perkDrain(damage, perks.bpDrainRate);
    // A skill's drain takes the place of the perk's.
    if (skill == Skill::DrainSword) drain.hp = damage;
    // A fighter with the HP perk who uses Skill::BloodySpear gets both amounts, because that skill
    // fills laterHp and leaves hp alone.
    if (skill == Skill::HighDrain) drain.hp = scaled(damage, 2);
    if (skill == Skill::ChargeSpear || skill == Skill::BloodySpear) drain.bp = damage;
    if (skill == Skill::BloodySpear) drain.laterHp = damage;
    return drain;
}

// Level 1 gives the plain value, and each further level adds a third of it: 30 becomes 40 at level
// 2 and 50 at level 3.
int buddyPower(int kougeki, int affection) {
    return kougeki + whole(real(kougeki * (affection - 1)) / 3);
}

}  // namespace rules
