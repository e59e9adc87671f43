#include <algorithm>

#include "Classes/home/MenuScene.h"
#include "Classes/home/story/Story.h"

namespace {

bool isInside(const engine::Node* node, const engine::Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node != nullptr;
}

}  // namespace

void MenuScene::listenForTouches() {
    touchListener.began = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    touchListener.ended = [this](const engine::Touch& touch) { onTouchEnded(touch); };
}

bool MenuScene::onTouchBegan(const engine::Touch& touch) {
    if (const ButtonSprite* button = buttonAt(touch.location)) touchBeganTag = tagOf(*button);
    return true;
}

void MenuScene::onTouchEnded(const engine::Touch& touch) {
    ButtonSprite* button = buttonAt(touch.location);
    if (!button) {
        story->onSceneTouchEvent(touch.location);
    } else if (tagOf(*button) == touchBeganTag) {
        onClick(*button);
    }
}

std::vector<ButtonSprite*> MenuScene::touchableButtons() const {
    std::vector<ButtonSprite*> touchable;
    if (inputBusy || sceneTouchOnly) return touchable;

    const Node* holder = touchHolder();
    for (ButtonSprite* button : resourceUtil.getButtonList()) {
        if (button->getTouch() && button->isShown() && (!holder || isInside(button, *holder))) {
            touchable.push_back(button);
        }
    }
    return touchable;
}

void MenuScene::holdTouches(Node& layer) {
    std::erase(touchHolders_, &layer);
    touchHolders_.emplace_back(&layer);
}

bool MenuScene::isCovered() const {
    return sceneTouchOnly || touchHolder();
}

const engine::Node* MenuScene::touchHolder() const {
    const auto holder =
        std::find_if(touchHolders_.rbegin(), touchHolders_.rend(), [](const Node* layer) { return layer->isShown(); });
    return holder == touchHolders_.rend() ? nullptr : holder->get();
}
