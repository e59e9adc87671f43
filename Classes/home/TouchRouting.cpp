/*
 * Turns touches and keys into button presses. A touch that ends on a button goes to `onClick` if
 * the tag matches the remembered one, and one that ends on no button goes to the story.
 * `touchableButtons` decides which buttons answer, from the scene's flags and the front layer that
 * `touchHolder` finds.
 */
#include <algorithm>

#include "Classes/home/MenuScene.h"
#include "Classes/home/story/Story.h"

namespace {

// Climbs the parents until it meets `ancestor` or runs out of them. A node counts as inside
// itself.
bool isInside(const engine::Node* node, const engine::Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node != nullptr;
}

/// What Escape presses: whatever closes, cancels or leaves what is in front.
bool closes(const ButtonSprite& button) {
    switch (tagOf(button)) {
        case HomeTag::BtnClose:
        case HomeTag::BtnCancel:
        case HomeTag::BtnBatsu:
        case HomeTag::BtnReviewClose: return true;
        default: return false;
    }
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

std::optional<engine::Vec2> MenuScene::keyPoint(engine::Key key) const {
    using engine::Key;
    if (key == Key::Escape) return pointOn(closes);
    // A point off the buttons lets the tap fall through to the story.
    if ((key == Key::Enter || key == Key::Space) && story->awaitsTap()) return pointOffButtons();
    // With no layer in front, Enter has no default button to press.
    if (key != Key::Enter || !touchHolder()) return std::nullopt;

    // A box's default is its OK, or else the one button that it has.
    const std::vector<ButtonSprite*> buttons = touchableButtons();
    return pointOn([single = buttons.size() == 1](const ButtonSprite& button) {
        return single || tagOf(button) == HomeTag::BtnOk;
    });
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
    // Naming a layer again moves it to the end, where it takes precedence, without a second entry.
    std::erase(touchHolders_, &layer);
    touchHolders_.emplace_back(&layer);
}

bool MenuScene::isCovered() const {
    return sceneTouchOnly || touchHolder();
}

const engine::Node* MenuScene::touchHolder() const {
    // Searches from the layer named last and skips hidden ones, so an earlier layer still on
    // screen takes over.
    const auto holder =
        std::find_if(touchHolders_.rbegin(), touchHolders_.rend(), [](const Node* layer) { return layer->isShown(); });
    return holder == touchHolders_.rend() ? nullptr : holder->get();
}
