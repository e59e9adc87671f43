#include "Classes/toolkit/ButtonSprite.h"

#include <cmath>

ButtonSprite::ButtonSprite(std::string frameName, std::string disabledFrameName)
    : ExSprite(frameName), frameName_(std::move(frameName)), disabledFrameName_(std::move(disabledFrameName)) {
    setType(typeName);
    setName(typeName);
}

ButtonSprite::ButtonSprite(engine::Texture* texture) {
    setSpriteFrame(engine::SpriteFrame::whole(texture));
    setAnchorPoint({0.5f, 0.5f});
}

void ButtonSprite::setEnabled(bool enabled) {
    if (!disabledFrameName_.empty()) showFrame(enabled ? frameName_ : disabledFrameName_);
    enabled_ = enabled;
}

engine::Rect ButtonSprite::getRect() const {
    engine::Vec2 corner{std::trunc(getX()), std::trunc(getY())};
    if (const Node* panel = getParent(); panel && panel->isType() == ExSprite::typeName) corner += panel->getPosition();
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
