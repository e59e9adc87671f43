/*
 * Fights a battle beat by beat until the battle scene is left. Each beat records the current foe
 * and then takes at most one action, chosen by priority.
 */
#include "tools/bot/Fighter.h"

#include "Classes/battle/MainScene.h"
#include "Classes/rules/Arithmetic.h"
#include "tools/bot/Gear.h"

namespace bot {
namespace {

constexpr int longestBattle = Hands::beatsIn(3600);
constexpr float drinkBelow = 0.4f;

const Player& hero() {
    return *BaseData::shared()->currentPlayer;
}

// Presses the potion slot only when health is under the threshold: 39 of 100 tries it, 50 of 100
// does not.
bool drink(Hands& hands) {
    return rules::real(hero().nowHp) < drinkBelow * rules::real(hero().hp) && hands.tryPress(gear::potionSlot);
}

bool throwWhatIsReady(Hands& hands) {
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        if (slot != gear::potionSlot && hands.tryPress(slot)) return true;
    }
    return false;
}

void takeTurn(Hands& hands) {
    // The first press that succeeds ends the turn, so the order here is the priority.
    if (hands.tryPress(BattleTag::BtnTettai) || drink(hands) || throwWhatIsReady(hands)) return;
    // A lesson locks the buttons until it has been read.
    BaseData::shared()->inputLock ? hands.tapSky() : hands.rest();
}

}  // namespace

Outcome fight(Hands& hands) {
    Outcome outcome;
    const auto isOver = [] { return !isIn(SceneId::Battle); };
    hands.repeat("end the battle", longestBattle, isOver, [&] {
        const Mon& foe = MainScene::sharedScene()->opponent();
        // Overwritten on each beat, since the foe can no longer be asked once the scene is gone.
        // The last beat decides: the battle is won if that foe had no health left.
        outcome = {.won = foe.nowHp == 0, .lastFoe = foe.name, .lastFoeWasBoss = foe.boss > 0};
        takeTurn(hands);
    });
    return outcome;
}

}  // namespace bot
