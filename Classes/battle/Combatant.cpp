/*
 * Applies changes of HP, BP and condition to a combatant's record and brings its status frame, or
 * the icon over its figure, into line in the same call.
 */
#include "Classes/battle/Combatant.h"

#include <algorithm>

#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Perks.h"

namespace battle {

void Combatant::changeHp(int amount) {
    // The view is const, but `nowHp` is a reference, so the assignment reaches the record itself:
    // 20 HP less 50 is stored as 0.
    const Vitals record = vitals();
    record.nowHp = std::clamp(record.nowHp + amount, 0, record.hp);
    frame.showHp(record.nowHp, record.hp);
}

void Combatant::changeBp(float amount) {
    const Vitals record = vitals();
    record.nowBp = std::clamp(record.nowBp + amount, 0.0f, rules::real(record.bp));
    frame.showBp(record.nowBp, record.bp);
}

void Combatant::refreshFrame() {
    const Vitals record = vitals();
    frame.showHp(record.nowHp, record.hp);
    frame.showBp(record.nowBp, record.bp);
}

bool Combatant::inPinch() const {
    return rules::inPinch(vitals().nowHp, vitals().hp);
}

void Combatant::inflict(Jotai jotai) {
    if (jotai == Jotai::None) return;
    condition.inflict(jotai);
    ExSprite* icon = canvas_.inside(sprite()).sprite("ijo" + std::to_string(toInt(jotai)), {}, 5);
    placeIcon(*icon);
    beckon(icon, 10);
}

void Combatant::cure() {
    condition.cure();
    // The icon hangs on the figure as a child, so this clears it along with anything else attached
    // there.
    sprite()->removeAllChildren();
}

void Combatant::remedy() {
    condition.remedy();
    sprite()->removeAllChildren();
}

}  // namespace battle
