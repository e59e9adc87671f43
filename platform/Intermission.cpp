/*
 * Shows a timed screen with a countdown, a gauge and a close button, and tells its caller when it
 * starts and how it ended. `show` puts the node on the director's overlay. The first `update`
 * reports the start, and each one advances the display until the time is up. Time running out, a
 * tap on the button and Escape all lead to `end`, which removes the node and reports whether it
 * was watched through.
 */
#include "platform/Intermission.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "platform/IntermissionScenery.h"

namespace platform {
namespace {

using namespace engine;

// In seconds. The scenery is given the same length as the countdown and the gauge.
constexpr float duration = 5;

constexpr char headingFont[] = "fonts/RobotoSlab-Regular.ttf";
constexpr char textFont[] = "fonts/Roboto-Medium.ttf";
constexpr Color outline{43, 26, 52};
constexpr Color gold{255, 210, 84};
constexpr Color navy{40, 44, 92};
constexpr float borderWidth = 3;

// From the middle of the screen's top edge.
constexpr Vec2 headingPlace{0, -90};
constexpr Vec2 countdownPlace{0, -155};
// Starting half its width to the left centres the gauge.
constexpr Rect gaugePlace{-180, -205, 360, 12};

/// Of its lower left corner, from the screen's top right corner.
constexpr Vec2 closeButtonPlace{-196, -90};
constexpr char closeButtonImage[] = "intermission/close.png";
/// Without its picture the button still takes a tap.
constexpr Size closeButtonSize{170, 70};

Node* addBlock(Node& parent, const Rect& area, Color color) {
    const auto block = make<ColorLayer>(color, 255, area.size());
    block->setPosition(area.x, area.y);
    parent.addChild(block);
    return block;
}

/// A navy block in a gold and a dark border, which lie outside `area`.
Node* addPanel(Node& parent, Vec2 origin, const Rect& area) {
    const auto grown = [&](float by) {
        // Growing shifts the corner out by `by` and adds twice that to each side: the gauge's 360
        // by 12 becomes 372 by 24 at 6 points.
        return Rect{origin.x + area.x - by, origin.y + area.y - by, area.width + 2 * by, area.height + 2 * by};
    };
    // Largest first, so that each later block leaves a rim of 3 points of the one before.
    addBlock(parent, grown(2 * borderWidth), outline);
    addBlock(parent, grown(borderWidth), gold);
    return addBlock(parent, grown(0), navy);
}

/// The button that closes the intermission early, lettered like the game's.
Node* addButton(Node& parent, Vec2 corner) {
    const auto button = make<Sprite>();
    if (Texture* texture = director().textures().load(closeButtonImage)) {
        button->setSpriteFrame(SpriteFrame::whole(texture));
    } else {
        // Keeps the tap area in `listen` from being empty. At this size the button ends 26 points
        // from the right edge and 20 from the top.
        button->setContentSize(closeButtonSize);
    }
    button->setAnchorPoint({0, 0});
    button->setPosition(corner);
    parent.addChild(button);
    return button;
}

Label* addText(Node& parent, const std::string& text, const char* font, float size, Vec2 centre) {
    const auto label = make<Label>(text, font, size);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(centre);
    label->setShadow({.offset = {2, -2}, .color = outline});
    parent.addChild(label);
    return label;
}

}  // namespace

void Intermission::show(std::function<void()> onStart, std::function<void(bool)> onEnd) {
    director().overlay().addChild(make<Intermission>(std::move(onStart), std::move(onEnd)));
}

bool Intermission::isShowing() {
    const auto isIntermission = [](Node* node) { return dynamic_cast<Intermission*>(node) != nullptr; };
    // The overlay's children are the only record of a show, so there is no flag to keep in step.
    return std::ranges::any_of(director().overlay().getChildren(), isIntermission);
}

Intermission::Intermission(std::function<void()> onStart, std::function<void(bool)> onEnd)
    : onStart_(std::move(onStart)), onEnd_(std::move(onEnd)) {
    const Size screen = director().view().designSize;
    const Vec2 top{screen.width / 2, screen.height};
    addChild(makeIntermissionScenery(screen, duration));
    addText(*this, "Intermission", headingFont, 64, top + headingPlace)->setColor(gold);
    countdown_ = addText(*this, "", textFont, 28, top + countdownPlace);
    // The gauge is a child of the navy block, so its own area starts at 0, 0 and not at
    // `gaugePlace`.
    gauge_ = addBlock(*addPanel(*this, top, gaugePlace), {0, 0, gaugePlace.width, gaugePlace.height}, white);
    closeButton_ = addButton(*this, Vec2{screen.width, screen.height} + closeButtonPlace);

    // Needs the gauge and the countdown made above, and gives them their first state before any
    // `update`.
    showProgress();
    listen();
    scheduleUpdate();
}

void Intermission::update(float seconds) {
    // Emptied before the call, so the start is reported once. An empty `onStart_` is also how
    // `end` knows that the show has begun.
    if (onStart_) std::exchange(onStart_, nullptr)();
    // The cap keeps a long last frame from stretching the gauge past its full width or counting
    // below 0.
    elapsed_ = std::min(elapsed_ + seconds, duration);
    showProgress();
    if (elapsed_ >= duration) end(true);
}

void Intermission::listen() {
    // Claims every touch it is offered, and the wheel likewise, not just those on the button.
    touches_.began = [](const Touch&) { return true; };
    touches_.scrolled = [](Vec2, float) { return true; };
    touches_.ended = [this](const Touch& touch) {
        const Rect button = closeButton_->worldBounds();
        // Both ends of the touch must lie on the button, so sliding off it before lifting keeps
        // the show going.
        if (button.contains(touch.start) && button.contains(touch.location)) end(false);
    };
    keys_.released = [this](Key key) {
        if (key == Key::Escape) end(false);
    };
}

void Intermission::showProgress() {
    gauge_->setScaleX(elapsed_ / duration);
    // Rounded up, so with 0.8 seconds left it still says 1, and 0 appears only when the time is
    // up.
    countdown_->setString("Your reward arrives in " + std::to_string(std::lround(std::ceil(duration - elapsed_))));
}

void Intermission::end(bool watched) {
    const bool started = !onStart_;
    // Closing before the first `update` is ignored, so no end is reported without its start. A
    // node already removed reports no second end.
    if (!started || !isRunning()) return;
    // Goes first, so `isShowing` is already false inside `onEnd_` and a new show can be requested
    // from there.
    removeFromParent();
    onEnd_(watched);
}

}  // namespace platform
