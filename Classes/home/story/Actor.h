#pragma once

#include "Classes/toolkit/AnimatedSprite.h"

/// A handle on a figure of the event stage and its shadow, whose verbs chain: `lord.mirror().tile(19)`.
///
/// A change of pose stops whatever the figure is doing, so `play` and `tile` go before moves and fades.
class Actor {
public:
    static constexpr std::uint8_t shadowOpacity = 150;

    Actor() = default;
    Actor(AnimatedSprite* figure, ExSprite* shadow) : figure_(figure), shadow_(shadow) {}

    explicit operator bool() const { return figure_ != nullptr; }
    AnimatedSprite* operator->() const { return figure_; }
    engine::Vec2 position() const { return figure_->getPosition(); }

    Actor tile(int tile) const;
    Actor play(const AnimateData& animation) const;
    /// The figures are drawn facing left, so a mirrored one faces right.
    Actor mirror(bool mirrored = true) const;
    Actor unmirror() const { return mirror(false); }
    Actor shiftShadow(engine::Vec2 anchor) const;

    Actor run(engine::ActionPtr action, float delay = 0) const;
    Actor moveBy(engine::Vec2 offset, float seconds, float delay = 0) const;

    Actor makeTransparent() const;
    /// From transparent, along with the shadow.
    Actor fadeIn(float seconds, float delay = 0) const;
    /// The two fades that go with a burst of magic.
    Actor materialize() const { return fadeIn(1, 0.5f); }
    Actor vanish() const;

private:
    AnimatedSprite* figure_ = nullptr;
    ExSprite* shadow_ = nullptr;  ///< the cat has none
};
