// What the monster and the two buddies do by themselves.

#include "Classes/battle/MainScene.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Opponents.h"

using namespace battle;

// `otomoTekiUpdate` asks this again at the top of its buddy's leap, so a paralysed monster stops
// its buddy's throw as well as its own.
bool MainScene::monsterMayAttack() const {
    return !fightRests() && !tutorial.holdsMonsterBack() && monster.jotai() != Jotai::Paralysis;
}

void MainScene::monAttackUpdate() {
    // A weapon is drawn only if the monster may attack, so one that rests, is held back or is
    // paralysed draws none. Null ends the turn.
    const Item* weapon = monsterMayAttack() ? monster.drawWeapon() : nullptr;
    if (!weapon) return;
    const int level = rules::monSkillLevel(venue, monster.mon());
    const float rate = rules::monsterSkillRate(monster.mon().boss);
    attack({.item = *weapon, .skill = rules::chooseSkill(*weapon, level, rate, randomHundredths)});
    // The plate's row follows the monster's skill level, whatever `chooseSkill` has returned.
    announceMonWeapon(*weapon, level >= rules::secretSkillLevel);
}

void MainScene::announceMonWeapon(const Item& weapon, bool leaveRoomForSkill) {
    eNameBacks.show(weapon.name + "  " + std::to_string(weapon.bp) + " BP",
                    leaveRoomForSkill ? PlateRow::AboveSkill : PlateRow::Monster);
}

void MainScene::otomoUpdate() {
    if (isDecided() || tutorial.kaiwaOpen()) return;
    // The turn is asked for between fights too, but then with false, as it is in front of a
    // treasure box.
    if (!otomo->takeTurn(!walkFlg && !monster.isTreasureBox())) return;
    buddyAction(otomo->record, hero, [this] {
        if (tutorial.allows(BattleTag::OtomoAttack))
            attack({.item = otomo->record.subItem, .byPlayer = true, .byOtomo = true});
    });
}

void MainScene::otomoTekiUpdate() {
    if (fightRests() || !otomoTeki->isFighting() || !otomoTeki->takeTurn()) return;
    buddyAction(otomoTeki->record, monster, [this] {
        if (!monsterMayAttack()) return;
        attack({.item = otomoTeki->record.subItem, .byOtomo = true});
        announceMonWeapon(otomoTeki->record.subItem, false);
    });
}

void MainScene::buddyAction(const BuddyRecord& buddy, Combatant& master, std::function<void()> throwWeapon) {
    // Healing takes effect at once, while a throw waits 0.36 seconds. A lesson may open or the
    // fight may end meanwhile, so each callback checks again before it attacks.
    constexpr float topOfTheLeap = 0.36f;
    switch (buddy.item.otomoAction()) {
        case OtomoAction::HealHp: return hpKaihuku(buddy.power, master);
        case OtomoAction::HealBp: return bpKaihuku(buddy.power, master);
        case OtomoAction::Attack: return after(topOfTheLeap, std::move(throwWeapon));
    }
}
