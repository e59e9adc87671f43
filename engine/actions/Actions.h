#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// The ready-made actions, for `Node::runAction`. Times are seconds. Each reads its start values on its first step.
///
///     using namespace engine::act;
///     coin->runAction(sequence(wait(0.2f), spawn(eased(ease::in(2), moveTo(0.6f, icon)), fadeTo(0.6f, 102))));
namespace engine::act {

namespace ease {

Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);
Ease quadraticOut();
Ease sineIn();
Ease sineInOut();
Ease bounceOut();

}  // namespace ease

TweenPtr eased(Ease ease, TweenPtr tween);

/// A sequence goes on after `wait(0)` in the node's next step.
TweenPtr wait(float duration);
ActionPtr call(std::function<void()> callback);
/// Takes the node off its parent.
ActionPtr removeSelf();

// Moves add up with each other and with whatever else changes the position meanwhile.
TweenPtr moveTo(float duration, Vec2 position);
TweenPtr moveBy(float duration, Vec2 offset);
TweenPtr jumpTo(float duration, Vec2 position, float height, int jumps = 1);
TweenPtr jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
/// A cubic curve from where the node is; all points are in its parent's coordinates.
TweenPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);

TweenPtr rotateBy(float duration, float degrees);
TweenPtr scaleTo(float duration, float scale);
TweenPtr scaleTo(float duration, float scaleX, float scaleY);
TweenPtr fadeTo(float duration, std::uint8_t opacity);
TweenPtr fadeIn(float duration);
TweenPtr fadeOut(float duration);
TweenPtr tintTo(float duration, Color color);

/// Shows the texture rectangles one after another on a `Sprite`, each for `delay`, and leaves it on the last.
TweenPtr animate(std::vector<Rect> tiles, float delay);

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the actions side by side, and ends with the longest.
ActionPtr spawn(std::vector<ActionPtr> strands);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(std::unique_ptr<Actions>... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(std::unique_ptr<Actions>... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Actions>
ActionPtr spawn(std::unique_ptr<Actions>... strands) {
    return spawn(listOf(std::move(strands)...));
}

}  // namespace engine::act
