/*
 * Builds the row of tab buttons once and afterwards changes just their faces and the highlight.
 * `showTown` swaps the two faces that depend on the town, while `placeSelector` and
 * `slideSelector` read a button's position to move the highlight there, at once or animated.
 */
#include "Classes/home/TabBar.h"

#include "Classes/home/MenuScene.h"
#include "engine/actions/Actions.h"

namespace {

enum Layer { backLayer, selectorLayer, buttonLayer };

constexpr float leftMargin = 10;
constexpr float buttonY = -12;
constexpr std::uint8_t selectorOpacity = 200;

}  // namespace

TabBar::TabBar(MenuScene& scene) : HomePart(scene), bar_(*addGroup(scene, home_layer::tabBar)) {
    initButton();
}

void TabBar::initButton() {
    for (int index = 0; index < tabCount; ++index) {
        // Tabs count from 1 and the array from 0, a difference that `buttonOf` takes off again.
        const auto tab = static_cast<Tab>(index + 1);
        ExSprite* back = addSprite(bar_, "btnMenu", {}, backLayer);
        back->setX(leftMargin + static_cast<float>(index) * back->getWidth());
        tabButtons[index] =
            addButton(bar_, frameOf(tab), static_cast<HomeTag>(tab), {back->getX(), buttonY}, buttonLayer);
    }
    tabSelector = addSprite(bar_, "btnSelect", {}, selectorLayer);
    tabSelector->setOpacity(selectorOpacity);
    tabSelector->setBlend(engine::Blend::Additive);
}

// A tab of value 5 in a town of value 1 gives "btnMenu52".
std::string TabBar::frameOf(Tab tab) const {
    const std::string frame = "btnMenu" + std::to_string(toInt(tab));
    const bool variesByTown = tab == Tab::Town || tab == Tab::Arena;
    return variesByTown ? frame + std::to_string(toInt(baseData.town()) + 1) : frame;
}

void TabBar::showTown() {
    for (const Tab tab : {Tab::Town, Tab::Arena}) buttonOf(tab).showFrame(frameOf(tab) + ".png");
}

void TabBar::placeSelector(Tab tab) {
    tabSelector->setX(buttonOf(tab).getX());
}

void TabBar::slideSelector(Tab tab) {
    using namespace engine::act;
    // A slide still running would pull the highlight towards its former goal.
    tabSelector->stopAllActions();
    tabSelector->runAction(eased(ease::sineInOut(), moveTo(0.2f, {buttonOf(tab).getX(), tabSelector->getY()})));
    tabSelector->runAction(sequence(fadeTo(0.1f, 100), wait(0.1f), fadeTo(0.1f, selectorOpacity)));
}
