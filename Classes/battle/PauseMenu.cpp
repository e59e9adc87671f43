#include "Classes/battle/PauseMenu.h"

#include <utility>

#include "Classes/data/BaseData.h"
#include "engine/Director.h"

namespace battle {
namespace {

// The two buttons stand one above the other under the panel's heading, and the warning, which is about the lower one,
// lies under a rule at the panel's foot.
constexpr float panelBottom = 114;
constexpr float resumeY = 340;
constexpr float retreatY = 202;
constexpr float warningY = 153;
constexpr float warningRoom = 500;

void publishPaused(bool paused) {
    BaseData::shared()->battlePaused = paused;
    BaseData::shared()->battleRunning = !paused;
}

}  // namespace

void PauseMenu::pauseGame(ButtonSprite* btnResume, ButtonSprite* btnTettai) {
    publishPaused(true);
    canvas_.parent().pause();
    pausedTargets_ = engine::director().scheduler().pauseAllActions();

    panel_ = canvas_.veil(178, coverLayer);
    const Canvas panel = canvas_.inside(panel_);
    panel.centredSprite("pauseBack", panelBottom, 0);
    for (const auto& [button, y] : {std::pair{btnResume, resumeY}, {btnTettai, retreatY}}) {
        panel.add(button, {screenCentre.x - button->getWidth() / 2, y}, 0);
    }
    setButtonsTouchable(*panel_, true);
    Text* warning = addForfeitWarning(panel, {screenCentre.x, warningY});
    warning->setAnchorPoint(anchorCentre);
    warning->fitWidth(warningRoom);
}

void PauseMenu::resumeGame() {
    setButtonsTouchable(*panel_, false);
    std::exchange(panel_, nullptr)->removeFromParent();

    canvas_.parent().resume();
    engine::director().scheduler().resumeActions(std::exchange(pausedTargets_, {}));
    publishPaused(false);
}

}  // namespace battle
