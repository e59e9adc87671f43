// From the covered screen to the first fight.

#include "Classes/battle/BossLines.h"
#include "Classes/battle/MainScene.h"
#include "Classes/common/Animations.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/data/Transaction.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/toolkit/Transitions.h"

using namespace battle;
using namespace engine::act;

// A venue with a mode gets one full veil, which openArena() fades out. A stage gets slanted strips
// 48 apart, the first at -250 and the second at -202, which openStage() shrinks away.
void MainScene::drawCurtain() {
    if (venue.mode) {
        coverRect = canvas.veil(255, coverLayer);
        if (BaseData::shared()->mahojinEvent) coverRect->setColor(engine::white);
        return;
    }
    for (int i = 0; i < wipeStripCount; ++i) {
        ExSprite* bar = wipeBars.emplace_back(canvas.sprite("kuro", {48 * rules::real(i) - 250, 0}, coverLayer));
        bar->setRotation(20);
        bar->setScale(1.18f, 3.5f);
    }
}

// The times depend on each other: the monster's slide starts at 2.8 and takes 0.6, so the fight
// begins at 3.4, just as it arrives. The strips go from the last to the first, 0.06 seconds apart.
void MainScene::openStage() {
    float delay = 0;
    for (auto bar = wipeBars.rbegin(); bar != wipeBars.rend(); ++bar, delay += 0.06f) {
        (*bar)->runAction(sequence(wait(delay), scaleTo(0.6f, 0, 1), removeSelf()));
    }
    topBar->sailIn();
    after(2.15f, [this] { scenery.setBraking(true); });
    after(2.8f, [this] { slideMonsterIn(0.6f); });
    after(3.4f, [this] { beginStageFight(); });
}

void MainScene::beginStageFight() {
    if (!BaseData::shared()->videoRewarded) payStamina();
    hero.sprite()->animate(animTaiki);
    monster.frame.setVisible(true);
    walkFlg = false;
    if (venue.isTutorial()) tutorial.begin();
}

void MainScene::payStamina() {
    // What cannot be stored now stays paid in memory, and goes with the battle's result; the home scene tells why.
    party.info->kodoP -= venue.stage.kodoP;
    Transaction transaction;
    InfoDao().update(*party.info);
    if (!transaction.commit()) BaseData::shared()->untoldSaveFault = lastSaveFault();
}

// Needs the veil from drawCurtain(), so it suits only a venue with a mode. The stop button takes
// no touches during the walk and gets them back on arrival.
void MainScene::openArena() {
    constexpr float walkSeconds = 2;
    btnStop->unregisterTouchArea();
    coverRect->runAction(sequence(fadeOut(1), removeSelf()));
    hero.walkIn(walkSeconds);
    monster.walkIn(walkSeconds);
    after(walkSeconds, [this] {
        hero.sprite()->animate(animTaiki);
        monster.frame.setVisible(true);
        btnStop->registerTouchArea();
        walkFlg = venue.isWitchBattle();
    });
    if (!venue.isWitchBattle()) return;
    after(2.2f, [this] { showSpeech(canvas, *monster.sprite(), witchSpeech(*venue.mode), 2.3f); });
    // The speech starts at 2.2 and is given 2.3 seconds, so walkFlg, set on arrival at 2, is
    // cleared as it ends at 4.5.
    after(4.5f, [this] { walkFlg = false; });
}
