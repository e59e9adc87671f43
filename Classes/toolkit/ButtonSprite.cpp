/*
 * Gives buttons their look for the enabled and disabled states, and works out the rectangle that
 * taps are tested against.
 */
#include "Classes/toolkit/ButtonSprite.h"

#include <cmath>

ButtonSprite::ButtonSprite(std::string frame, std::string disabledFrame)
    : ExSprite(frame), frameName(std::move(frame)), disabledFrameName(std::move(disabledFrame)) {
    // Replaces the type that the `ExSprite` constructor set, so that `getRect` does not take a
    // button for a plain panel.
    setType(nodeType);
    setName(nodeType);
}

ButtonSprite::ButtonSprite(engine::Texture* texture) {
    setSpriteFrame(engine::SpriteFrame::whole(texture));
    setAnchorPoint({0.5f, 0.5f});
}

void ButtonSprite::setEnabled(bool on) {
    if (!disabledFrameName.empty()) showFrame(on ? frameName : disabledFrameName);
    enabled = on;
}

engine::Rect ButtonSprite::getRect() const {
    // Fractions are cut both before and after the panel's position is added: x 10.7 in a panel at
    // 5.5 gives 10 + 5.5, then 15.
    engine::Vec2 corner{std::trunc(getX()), std::trunc(getY())};
    if (const Node* panel = getParent(); panel && panel->isType() == ExSprite::nodeType) corner += panel->getPosition();
    return {std::trunc(corner.x), std::trunc(corner.y), std::trunc(getWidth()), std::trunc(getHeight())};
}

std::vector<ButtonSprite*> buttonsOf(const engine::Node& panel) {
    return childrenOfKind<ButtonSprite>(panel);
}

void setButtonsTouchable(const engine::Node& panel, bool touchable) {
    for (ButtonSprite* button : buttonsOf(panel)) {
        if (touchable) {
            button->registerTouchArea();
        } else {
            button->unregisterTouchArea();
        }
    }
}
