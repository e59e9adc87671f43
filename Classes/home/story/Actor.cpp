/*
 * Carries out the verbs on the two sprites that an `Actor` points to. Each verb returns a copy of
 * the handle, not of the figure, so a chain or a callback can keep one and still move the same
 * figure. The figure must be there for every verb, while the shadow may be null.
 */
#include "Classes/home/story/Actor.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;

Actor Actor::tile(int tile) const {
    figure_->stopAnimation(tile);
    return *this;
}

Actor Actor::play(const AnimateData& animation) const {
    figure_->animate(animation);
    return *this;
}

Actor Actor::mirror(bool mirrored) const {
    figure_->setFlippedX(mirrored);
    return *this;
}

Actor Actor::shiftShadow(engine::Vec2 anchor) const {
    if (shadow_) shadow_->setAnchorPoint(anchor);
    return *this;
}

Actor Actor::run(engine::ActionPtr action, float delay) const {
    // Each call starts a sequence of its own, so a fade and a move given one after the other run
    // side by side.
    figure_->runAction(act::sequence(act::wait(delay), std::move(action)));
    return *this;
}

Actor Actor::moveBy(engine::Vec2 offset, float seconds, float delay) const {
    return run(act::moveBy(seconds, offset), delay);
}

Actor Actor::makeTransparent() const {
    figure_->setOpacity(0);
    if (shadow_) shadow_->setOpacity(0);
    return *this;
}

Actor Actor::fadeIn(float seconds, float delay) const {
    // The shadow stops at its own opacity of 150, not at full strength.
    if (shadow_) shadow_->runAction(act::sequence(act::wait(delay), act::fadeTo(seconds, shadowOpacity)));
    return makeTransparent().run(act::fadeIn(seconds), delay);
}

Actor Actor::vanish() const {
    if (shadow_) shadow_->setOpacity(0);
    return run(act::fadeOut(1), 0.5f);
}
