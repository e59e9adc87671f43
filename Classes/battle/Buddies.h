#pragma once

#include "Classes/battle/Canvas.h"
#include "Classes/battle/Party.h"

namespace battle {

/// The hero's buddy, which wanders about the deck and now and then helps.
class Buddy {
public:
    Buddy(const Canvas& canvas, BuddyRecord buddyRecord, int affection);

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
    Vec2 hand() const;

    /// Comes in from `distance` further left, along with the cliff.
    void join(Vec2 place, float distance, float seconds);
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
};

}  // namespace battle
