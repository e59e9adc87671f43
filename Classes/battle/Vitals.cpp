// HP, BP, charge and status conditions: their changes, and the ticks that move them.

#include <algorithm>

#include "Classes/battle/MainScene.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Recovery.h"

using namespace battle;

namespace {

constexpr int largestAmount = 99'999;

}  // namespace

void MainScene::hpKaihuku(int amount, Combatant& combatant) {
    // A delayed drain can arrive just after its thrower has fallen.
    if (combatant.vitals().nowHp == 0) return;
    // Raises 0 to 1, so a heal that rounds down to nothing still gives and shows 1. The damage
    // methods have no such floor.
    amount = std::clamp(amount, 1, largestAmount);
    combatant.changeHp(amount);
    popups.show(Popup::HpGain, amount, combatant.sprite()->worldBounds());
    // Only the hero's pose is refreshed here, and `taiki` itself does nothing while `walkFlg` is
    // set.
    if (&combatant == &hero) taiki(hero);
}

void MainScene::bpKaihuku(int amount, Combatant& combatant) {
    amount = std::clamp(amount, 1, largestAmount);
    combatant.changeBp(rules::real(amount));
    popups.show(Popup::BpGain, amount, combatant.sprite()->worldBounds());
    if (&combatant == &hero) taiki(hero);
}

void MainScene::hpDamage(int amount, Combatant& combatant) {
    const bool isPlayer = &combatant == &hero;
    amount = std::min(amount, largestAmount);
    combatant.changeHp(-amount);
    popups.show(Popup::HpLoss, amount, combatant.sprite()->worldBounds());
    // The hero returns to the idle pose once the flinch is over. For the monster `hitMonster`
    // schedules this, so poison does not touch its pose.
    if (isPlayer) after(flinchSeconds, [this] { taiki(hero); });
}

void MainScene::bpDamage(int amount, Combatant& combatant) {
    amount = std::min(amount, largestAmount);
    combatant.changeBp(-rules::real(amount));
    popups.show(Popup::BpLoss, amount, combatant.sprite()->worldBounds());
}

/// Between fights the figures are busy with other poses.
void MainScene::taiki(Combatant& combatant) {
    if (!walkFlg) combatant.taiki();
}

void MainScene::gejiItemUpdate(float ticks) {
    if (tutorial.kaiwaOpen() || isDecided()) return;
    if (walkFlg) {
        // Called on each update between fights, which keeps every button full but disabled until
        // the next fight's first `charge`.
        for (WeaponButton& button : bukiButtons) button.rest();
        return;
    }
    const Player& player = *party.player;
    for (WeaponButton& button : bukiButtons) {
        const float gain = rules::heroChargePerTick(button.item(), player, party.perks) * ticks;
        // The whole cost must be there: a weapon of 12 BP is usable at 12 but not at 11. This is
        // worked out anew each time, so a full weapon becomes ready as soon as the BP suffice.
        const bool usable = rules::real(button.item().bp) <= player.nowBp && hero.jotai() != Jotai::Paralysis;
        button.charge(gain * rules::chargeFactor(hero.jotai()), usable);
    }
    // Reached only during a fight, so the monster gathers no charge while the hero walks.
    monster.charge(ticks);
}

void MainScene::gejiBpUpdate(float ticks) {
    // Unlike the charge, BP also recover between fights and after the battle is decided; only a
    // lesson stops them.
    if (tutorial.kaiwaOpen()) return;
    monster.changeBp(rules::bpPerTick(monster.mon().bp) * ticks);
    hero.changeBp(rules::heroBpPerTick(*party.player, party.perks) * ticks);
}

void MainScene::kaihukuUpdate() {
    if (isDecided()) return;
    const rules::Perks& perks = party.perks;
    // Regeneration goes by the maximum HP, not by what is left, and it continues between fights.
    // `hpKaihuku` ignores it once the hero has fallen.
    if (perks.hpKaihukuFlg) hpKaihuku(rules::regeneratedAmount(party.player->hp, perks.hpKaihukuRate), hero);
    if (perks.bpKaihukuFlg) bpKaihuku(rules::regeneratedAmount(party.player->bp, perks.bpKaihukuRate), hero);
}

void MainScene::jotaiUpdate() {
    if (fightRests()) return;
    for (Combatant* combatant : std::initializer_list<Combatant*>{&monster, &hero}) {
        rules::Condition& condition = combatant->condition;
        // A copy, taken before the condition ages, so the poison is reckoned from the HP as they
        // stood at the start of this tick.
        const Combatant::Vitals vitals = combatant->vitals();
        condition.age();
        // A result of 0 means no poison, and then no popup is shown.
        if (const int poison = condition.poisonDamage(vitals.nowHp, vitals.hp)) hpDamage(poison, *combatant);
        // Rolled after the poison, so the tick on which a condition ends can still hurt.
        if (!condition.wearsOff(randomHundredths)) continue;
        combatant->cure();
        if (combatant == &hero) taiki(hero);
    }
}
