#pragma once

#include "Classes/battle/Canvas.h"
#include "Classes/battle/Party.h"

namespace battle {

/// A buddy stands this far from the figure of the one it sides with.
constexpr float buddyGap = 4;

/// The hero's buddy, which wanders up and down the deck beside the hero and now and then helps.
class Buddy {
public:
    Buddy(const Canvas& canvas, BuddyRecord buddyRecord, int affection);

    float width() const { return otomoSprite_->worldBounds().width; }
    /// Takes its place at the hero's right, clear of his figure.
    void standBeside(const ExSprite& hero);

    /// Seconds that one step takes; a fond buddy is twice as lively.
    float stepSeconds() const { return stepSeconds_; }
    AnimatedSprite* sprite() const { return otomoSprite_; }
    /// Where its throws start.
    Vec2 hand() const;

    /// Steps somewhere, or leaps to act. True if it acts.
    bool takeTurn(bool mayAct);
    void celebrate();

    const BuddyRecord record;

private:
    AnimatedSprite* otomoSprite_;
    float stepSeconds_;
};

/// The buddy that sides with one of a stage's monsters, and may change sides afterwards.
class EnemyBuddy {
public:
    EnemyBuddy(const Canvas& canvas, BuddyRecord buddyRecord);

    bool isWaiting() const { return state_ == State::Waiting; }
    bool isFighting() const { return state_ == State::Fighting; }
    float width() const { return otomoTekiSprite_->worldBounds().width; }
    Vec2 hand() const;

    /// Comes in from `distance` further left, along with the cliff, to stand at `place` and walk no further right
    /// than `farthest`.
    void join(Vec2 place, float farthest, float distance, float seconds);
    /// Steps left or right, or leaps to act. True if it acts.
    bool takeTurn();

    // The three ways to leave when its monster has fallen.
    void sink(float seconds, float easeRate);
    void leapTo(const ExSprite& hero);
    void runAway();

    const BuddyRecord record;

private:
    enum class State { Waiting, Fighting, Gone };

    void depart(const AnimateData& walk, engine::ActionPtr leaps);

    AnimatedSprite* otomoTekiSprite_;
    State state_ = State::Waiting;
    /// Where it may walk to, left and right.
    float left_ = 0;
    float right_ = 0;
};

}  // namespace battle
