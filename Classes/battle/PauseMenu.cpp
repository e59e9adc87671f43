#include "Classes/battle/PauseMenu.h"

#include "Classes/data/BaseData.h"
#include "engine/Director.h"

namespace battle {
namespace {

void publishPaused(bool paused) {
    BaseData::shared()->battlePaused = paused;
    BaseData::shared()->battleRunning = !paused;
}

}  // namespace

void PauseMenu::pauseGame(ButtonSprite* btnResume, ButtonSprite* btnTettai) {
    publishPaused(true);
    canvas_.parent().pause();
    pausedTargets_ = engine::director().scheduler().pauseAllActions();

    panel_ = canvas_.veil(178, 30);
    const Canvas panel = canvas_.inside(panel_);
    panel.add(btnResume, {253, 307}, 0);
    panel.add(btnTettai, {253, 127}, 0);
    setButtonsTouchable(*panel_, true);
    addForfeitWarning(panel, {535, 175});
}

void PauseMenu::resumeGame() {
    setButtonsTouchable(*panel_, false);
    std::exchange(panel_, nullptr)->removeFromParent();

    canvas_.parent().resume();
    engine::director().scheduler().resumeActions(std::exchange(pausedTargets_, {}));
    publishPaused(false);
}

}  // namespace battle
