/*
 * Moves a container up and down inside a clipped view, by finger, wheel or inertia. A drag moves
 * the container at once, while a turn of the wheel only sets a target. While a finger is down,
 * `update` measures its speed; afterwards it lets the list coast, or eases it to the wheel's
 * target or back into range. Offsets are set here through `moveTo`, so that `onScroll` and then
 * the delegate hear of them.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far, in points, a finger may stray and still be tapping.
constexpr float tapSlop = 10;
/// The share of the finger's movement that counts beyond the ends.
constexpr float overpull = 0.4f;
constexpr float pointsPerNotch = 75;

// Points a second.
constexpr float restingSpeed = 12;
/// A touch on a faster list only stops it.
constexpr float fastestTappableSpeed = 120;
constexpr float fastestFling = 4000;

// Rates of exponential decay, per second.
constexpr float friction = 3;
// A fling covers about its speed divided by the rate: 3000 points a second go some 1000 points
// within the range, but only 100 beyond an end.
constexpr float frictionBeyondEnds = 30;
constexpr float glideRate = 14;
/// How soon the measured speed of a finger forgets its past.
constexpr float speedMemory = 25;

/// What is left of a quantity that decays at `rate`.
float decay(float rate, float seconds) {
    // Exponents add up, so two steps of 1/60 s leave as much as one of 1/30 s and the motion does
    // not depend on the frame rate.
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Size viewSize) : container_(make<Node>()) {
    Node::setContentSize(viewSize);
    setClipsChildren(true);
    container_->setContentSize(viewSize);
    Node::addChild(container_);

    listener_.began = [this](const Touch& touch) { return touchBegan(touch); };
    listener_.moved = [this](const Touch& touch) { touchMoved(touch); };
    listener_.ended = [this](const Touch& touch) {
        // The finger may lift away from its last reported place. Handling that as a move first can
        // still turn the press into a drag, which is then no tap.
        touchMoved(touch);
        touchEnded(true);
    };
    listener_.cancelled = [this](const Touch&) { touchEnded(false); };
    listener_.scrolled = [this](Vec2 location, float notches) { return wheelTurned(location, notches); };
}

void ScrollView::setScrolledHeight(float height) {
    // The height goes first, because the range that the new offset is clamped to depends on it.
    container_->setContentSize({getContentSize().width, height});
    setContentOffset({0, getContentSize().height - height});
}

void ScrollView::setContentOffset(Vec2 offset) {
    velocity_ = 0;
    wheelTarget_.reset();
    pulledOffset_ = withinRange(offset.y);
    moveTo(pulledOffset_);
}

float ScrollView::withinRange(float offset) const {
    const float top = getContentSize().height - getScrolledSize().height;
    // A container of 1000 in a view of 400 gives -600 to 0. One of 300 gives a top of 100, and the
    // `max` makes both ends 100, which pins it there and keeps the bounds of `clamp` in order.
    return std::clamp(offset, top, std::max(top, 0.f));
}

void ScrollView::moveTo(float offset) {
    container_->setPositionY(offset);
    onScroll();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::takesTouchAt(Vec2 location) const {
    return touchEnabled_ && isShown() && worldBounds().contains(location);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    const float offset = getContentOffset().y;
    // Undoes the resistance that `touchMoved` applies: a list caught 20 points past an end starts
    // at 50, which maps back to 20, so it does not jump under the finger.
    pulledOffset_ = withinRange(offset) + (offset - withinRange(offset)) / overpull;
    finger_ = std::abs(velocity_) > fastestTappableSpeed ? Finger::Dragging : Finger::Pressing;
    velocity_ = draggedThisFrame_ = 0;
    wheelTarget_.reset();
    if (finger_ == Finger::Pressing) onPress(container_->worldTransform().inverse().apply(touch.location));
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    Vec2 moved = touch.location - touch.previous;
    if (finger_ == Finger::Pressing) {
        // Measured from the start of the touch, so the distance held back during the press is made
        // up when the drag begins.
        moved = touch.location - touch.start;
        if (std::hypot(moved.x, moved.y) <= tapSlop) return;
        finger_ = Finger::Dragging;
        onRelease(false);
    }
    const float distance = worldTransform().inverse().turn(moved).y;
    if (distance == 0) return;
    draggedThisFrame_ += distance;
    pulledOffset_ += distance;
    const float inside = withinRange(pulledOffset_);
    moveTo(inside + (pulledOffset_ - inside) * overpull);
}

void ScrollView::touchEnded(bool lifted) {
    velocity_ = lifted ? std::clamp(velocity_, -fastestFling, fastestFling) : 0;
    if (std::exchange(finger_, Finger::Up) == Finger::Pressing) onRelease(lifted && touchEnabled_ && isShown());
}

bool ScrollView::wheelTurned(Vec2 location, float notches) {
    if (!takesTouchAt(location)) return false;
    if (finger_ == Finger::Up) {
        velocity_ = 0;
        // Builds on a target not yet reached, so quick notches add up: two of -1 from -600 lead to
        // -450.
        wheelTarget_ = withinRange(wheelTarget_.value_or(getContentOffset().y) - notches * pointsPerNotch);
    }
    return true;
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (finger_ != Finger::Up) {
        const float speed = std::exchange(draggedThisFrame_, 0.f) / seconds;
        // At 60 frames a second the newest frame weighs about a third. A finger that rests before
        // it lifts feeds in zeros, so the list hardly flings.
        velocity_ = std::lerp(speed, velocity_, decay(speedMemory, seconds));
    } else if (velocity_ != 0) {
        coast(seconds);
    } else {
        glideTo(wheelTarget_.value_or(withinRange(getContentOffset().y)), seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float offset = getContentOffset().y;
    const float rate = offset == withinRange(offset) ? friction : frictionBeyondEnds;
    const float slower = velocity_ * decay(rate, seconds);
    // The exact distance covered while the speed decays, not speed times time, so long frames do
    // not overshoot.
    const float distance = (velocity_ - slower) / rate;
    velocity_ = std::abs(slower) < restingSpeed ? 0 : slower;
    moveTo(offset + distance);
}

void ScrollView::glideTo(float target, float seconds) {
    const float gap = getContentOffset().y - target;
    if (gap == 0) return;
    constexpr float closeEnough = 0.5f;
    // Decay alone would never arrive, so the last half point is taken in one step.
    moveTo(std::abs(gap) < closeEnough ? target : target + gap * decay(glideRate, seconds));
}

}  // namespace engine
