// Losing, winning and leaving.

#include "Classes/battle/MainScene.h"
#include "Classes/battle/ResultPanel.h"
#include "Classes/common/Animations.h"
#include "Classes/common/Random.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Transaction.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/toolkit/Celebration.h"
#include "Classes/toolkit/Transitions.h"

using namespace battle;
using namespace engine::act;

namespace {

// The hero lies defeated 5 above this, so that the cover does not hide the figure.
constexpr int gameOverCoverZ = 90;
constexpr int fireworkCount = 7;

void fallFromSky(engine::Node* node) {
    node->runAction(eased(ease::in(2), moveBy(2.5f, {200, -200})));
}

void clearFirework(engine::Node& scene) {
    constexpr Burst firework{.image = "kira2.png",
                             .capacity = 100,
                             .emissionRate = 300,
                             .life = 3,
                             .startSize = 60,
                             .endSize = 50,
                             .gravity = -100,
                             .speed = 120,
                             .endSpin = 360,
                             .removeAfter = 4.5f};
    // Rolls from 0 to 1 spread the bursts over x 113.6 to 1022.4 and y 256 to 576.
    showBurst(scene, {randomHundredths() * 908.8f + 113.6f, randomHundredths() * 320 + 256}, firework);
}

void offer(const Canvas& canvas, ButtonSprite* button, float y) {
    canvas.add(button, {screenCentre.x - button->getWidth() / 2, y}, 20)->registerTouchArea();
}

}  // namespace

// Starts the fall and the cover; the cover waits 1.5 seconds and fades in for 1.5, so it is
// complete when `gameOverSequence` runs at 3.
void MainScene::showGameOver() {
    gameOver = walkFlg = true;
    tutorial.end();
    util.playMusic(audio.loseMusic);
    if (venue.mode) {
        hero.stagger();
    } else {
        for (ExSprite* sprite : std::initializer_list<ExSprite*>{scenery.deck(), hero.shadow(), hero.sprite()})
            fallFromSky(sprite);
    }
    if (otomo) {
        // Moves still running would go on pulling the figure about during the fall.
        otomo->sprite()->stopAllActions();
        fallFromSky(otomo->sprite());
    }
    coverRect = canvas.veil(0, gameOverCoverZ);
    coverRect->runAction(sequence(wait(1.5f), fadeIn(1.5f)));
    after(3, [this] { gameOverSequence(); });
}

void MainScene::gameOverSequence() {
    // An arena shows no panel: it wipes the scene and leaves of its own accord, while elsewhere a
    // button is offered.
    if (venue.mode) {
        showWipe(util, *this);
        if (!venue.isWitchBattle()) showLoading(util, *this, randomClerk(party.info->stage));
        return after(wipeSeconds, [this] { leaveArena(); });
    }
    hero.lieDefeated(gameOverCoverZ + 5);
    ExSprite* banner = canvas.inside(coverRect).centredSprite("lose", 0, 0);
    // Starts out of sight above the screen and takes 2 seconds to drop, so the panel follows when
    // it has come to rest.
    banner->setY(screenHeight + banner->getHeight());
    banner->runAction(eased(ease::bounceOut(), moveTo(2, {banner->getX(), 416})));
    after(2, [this] { gameOverPanel(); });
}

void MainScene::gameOverPanel() {
    addForfeitWarning(canvas.inside(coverRect), {307, 224});
    offer(canvas.inside(coverRect), btnTettai, 80);
}

void MainScene::showGameClear() {
    gameClear = true;
    tutorial.end();
    for (const WeaponButton& button : bukiButtons) button.button()->removeFromParent();
    btnStop->removeFromParent();
    hero.frame.setVisible(false);
    if (topBar) topBar->removeRoad();

    after(0.75f, [this] { clearJump(); });
    for (int i = 0; i < fireworkCount; ++i) after(1.4f + 0.21f * rules::real(i), [this] { clearFirework(*this); });
    const auto letters = showClearLetters(util, *this, {.zOrder = 20, .sink = 0.5f, .firstDelay = 1.5f, .hold = 2});
    after(4.6f, [this, letters] {
        for (ExSprite* letter : letters) letter->removeFromParent();
        gameClearResult();
    });
}

void MainScene::clearJump() {
    util.playMusic(audio.clearMusic);
    hero.sprite()->animate(animJump);
    hero.sprite()->runAction(jumpBy(0.75f, {}, 55));
    if (otomo) otomo->celebrate();
}

void MainScene::gameClearResult() {
    if (venue.mode) {
        showWipe(util, *this, 0.018f);
        return after(wipeSeconds, [this] { leaveArena(); });
    }
    // The result is stored before it is shown, so that the panel shows nothing as won that was not.
    takings.gold = topBar->gold.total();
    takings.juel = topBar->juel.total();
    // Must come before the save and the panel, which both read `takings`.
    settleSpoils(takings, venue);
    // From here on `leaveBattle` makes no second save, even when the one below fails; the fault is
    // then kept in `untoldSaveFault` and the panel shows its unsaved form.
    resultStored = true;
    const ResultPanel panel(canvas, audio, effects, topBar->juel);
    const bool saved = saveResult(party, venue, takings, true);
    if (!saved) BaseData::shared()->untoldSaveFault = lastSaveFault();
    const float seconds = saved ? panel.showSpoils(takings, venue) : panel.showUnsaved();
    if (saved) {
        panel.masteryResult(party, venue.stage, takings.winCount, *hero.sprite());
        // The panel is copied into the callback, because the local one is gone when it runs.
        if (otomo) after(0.21f, [this, panel] { panel.affectionResult(party, takings.winCount, *otomo->sprite()); });
    }
    after(seconds + 0.5f, [this] { offer(canvas, btnKikan, 13); });
}

void MainScene::leaveArena() {
    saveCarriedItems(party);
    switchScene();
}

void MainScene::startExit() {
    audio.play(Sound::Btn);
    showWipe(util, *this);
    showLoading(util, *this, randomClerk(party.info->stage));
    // The scene's own actions stand still under the pause menu, but a new node's do not.
    canvas.add(engine::make<engine::Node>().get(), {}, 0)->after(0.95f, [this] { leaveBattle(); });
}

// A result that is already stored is not saved again; any other is saved here, with `gameClear`
// telling whether the fight was won.
void MainScene::leaveBattle() {
    if (topBar) {
        takings.gold = topBar->gold.total();
        takings.juel = topBar->juel.total();
    }
    if (!resultStored && !saveResult(party, venue, takings, gameClear))
        BaseData::shared()->untoldSaveFault = lastSaveFault();
    switchScene();
}

// The common end of both ways out. It comes after the saving, since it takes the equipment off and
// clears the shared battle flags.
void MainScene::switchScene() {
    if (venue.mode) party.info->lastTogijoClearSu = takings.winCount;
    party.takeOffEquipment();
    BaseData::shared()->battleRunning = BaseData::shared()->battlePaused = false;
    switchToHome(util);
}
