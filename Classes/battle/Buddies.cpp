/*
 * Moves the two kinds of buddy about the deck and decides at random when they act. Each `takeTurn`
 * either walks, turns on the spot or leaps, and its result only tells the caller that the buddy
 * wants to act; the help or throw itself is not done here. The hero's buddy keeps to its column,
 * while the enemy's is hidden until `join` gives it a place and a range to walk in. From then on
 * its state goes from waiting to fighting to gone, and the three ways of leaving all end in gone.
 */
#include "Classes/battle/Buddies.h"

#include <algorithm>

#include "Classes/common/Animations.h"
#include "Classes/common/Constants.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Dice.h"

namespace battle {
namespace {

using namespace engine::act;

/// The buddy walks up and down the deck between these heights.
constexpr float deckFront = 40;
// The buddy starts here and steps by 30, so completed steps put it at 100, 70 or 40, both limits
// included.
constexpr float deckBack = 100;
constexpr float enemyBuddyStep = 50;
/// How far the enemy buddy walks to the right of where it joins.
constexpr float enemyBuddyRange = 100;

constexpr int facingViewerTile = 1;
constexpr int facingLeftTile = 6;
constexpr int facingRightTile = 12;

struct Direction {
    const AnimateData& walk;
    Vec2 step;
};

// Only the first and fifth entries have no sideways part, so only they can become real steps in
// `Buddy::takeTurn`. The others merely turn the figure.
const Direction directions[]{
    {animWalkUp, {0, 30}},    {animWalkUpRight, {30, 30}},    {animWalkRight, {30, 0}}, {animWalkDownRight, {30, -30}},
    {animWalkDown, {0, -30}}, {animWalkDownLeft, {-30, -30}}, {animWalkLeft, {-30, 0}}, {animWalkUpLeft, {-30, 30}},
};

AnimatedSprite* addBuddySprite(const Canvas& canvas, const Item& item, Vec2 position, int tile) {
    AnimatedSprite* sprite = canvas.figure(itemFrameName(ItemKind::Otomo, item.num), position, 6, 2.7f);
    sprite->stopAnimation(tile);
    return sprite;
}

void spinAndLeap(AnimatedSprite* sprite, const AnimateData& spin, float height) {
    sprite->animate(spin);
    sprite->runAction(jumpBy(0.72f, {}, height));
}

}  // namespace

// `record` is declared before the sprite and so is initialised first. The sprite must be made from
// `record.item`, because the parameter has already been moved from. The x given here lasts only
// until `standBeside` is called.
Buddy::Buddy(const Canvas& canvas, BuddyRecord buddyRecord, int affection)
    : record(std::move(buddyRecord)),
      otomoSprite_(addBuddySprite(canvas, record.item, {1045, deckBack}, facingLeftTile)),
      stepSeconds_(affection >= rules::maxAffectionLevel ? 1 : 2) {}

void Buddy::standBeside(const ExSprite& hero) {
    otomoSprite_->setX(hero.worldBounds().maxX() + buddyGap);
}

Vec2 Buddy::hand() const {
    return otomoSprite_->getPosition() + Vec2{otomoSprite_->getWidth() / 2, otomoSprite_->getHeight() / 2 + 10};
}

bool Buddy::takeTurn(bool mayAct) {
    constexpr int maxPicks = 10;
    // A step still under way would otherwise go on and add to the new one.
    otomoSprite_->stopAllActions();
    for (int i = 0; i < maxPicks; ++i) {
        // One choice more than there are directions: 0 to 7 walk and 8 leaps to act.
        const int choice = rules::pick(randomHundredths, std::size(directions) + 1);
        if (choice == std::ssize(directions)) {
            // A leap that isn't allowed uses up one of the ten picks. If none of them fits, the
            // buddy stays where it is and the result is false.
            if (!mayAct) continue;
            spinAndLeap(otomoSprite_, animSpin, 45);
            return true;
        }
        otomoSprite_->animate(directions[choice].walk);
        // Beside the hero there is room only to walk up and down.
        const float y = otomoSprite_->getY() + directions[choice].step.y;
        // At height 100 a step up would end at 130 and is refused, while one down to 70 is taken.
        // The walking animation has already changed by now, so a refused pick can still turn the
        // buddy.
        if (directions[choice].step.x != 0 || y < deckFront || y > deckBack) continue;
        otomoSprite_->runAction(moveBy(stepSeconds_, directions[choice].step));
        break;
    }
    return false;
}

void Buddy::celebrate() {
    spinAndLeap(otomoSprite_, animSpin2, 45);
}

EnemyBuddy::EnemyBuddy(const Canvas& canvas, BuddyRecord buddyRecord)
    : record(std::move(buddyRecord)), otomoTekiSprite_(addBuddySprite(canvas, record.item, {}, facingRightTile)) {
    otomoTekiSprite_->setVisible(false);
}

Vec2 EnemyBuddy::hand() const {
    return otomoTekiSprite_->getPosition() +
           Vec2{otomoTekiSprite_->getWidth() + 10, otomoTekiSprite_->getHeight() / 2 + 10};
}

void EnemyBuddy::join(Vec2 place, float farthest, float distance, float seconds) {
    state_ = State::Fighting;
    left_ = place.x;
    // With a place at 200 and a farthest of 260, the range is 200 to 260. A farthest of 150 would
    // lie left of the place, so the outer maximum keeps 200 and the buddy only turns on the spot.
    right_ = std::max(place.x, std::min(place.x + enemyBuddyRange, farthest));
    otomoTekiSprite_->stopAllActions();
    otomoTekiSprite_->setVisible(true);
    otomoTekiSprite_->setOpacity(255);
    otomoTekiSprite_->setPosition(place.x - distance, place.y);
    otomoTekiSprite_->runAction(moveTo(seconds, place));
}

bool EnemyBuddy::takeTurn() {
    constexpr float stepSeconds = 2.55f;
    // Earlier movement isn't stopped here, so the limits hold only if the walk in, or the last
    // step, has ended before the next turn.
    const float x = otomoTekiSprite_->getX();
    switch (rules::pick(randomHundredths, 3)) {
        case 0:
            otomoTekiSprite_->animate(animWalkRight);
            // In a range of 200 to 260 a step from 200 to 250 is allowed, but the next would end
            // at 300, so the buddy just faces right.
            if (x + enemyBuddyStep <= right_) otomoTekiSprite_->runAction(moveBy(stepSeconds, {enemyBuddyStep, 0}));
            return false;
        case 1:
            otomoTekiSprite_->animate(animWalkLeft);
            if (x - enemyBuddyStep >= left_) otomoTekiSprite_->runAction(moveBy(stepSeconds, {-enemyBuddyStep, 0}));
            return false;
        default: spinAndLeap(otomoTekiSprite_, animSpin, 40); return true;
    }
}

// Old actions are stopped so that no unfinished step bends the fall. The sprite fades out but
// stays on its parent, unlike in `depart`.
void EnemyBuddy::sink(float seconds, float easeRate) {
    state_ = State::Gone;
    otomoTekiSprite_->stopAllActions();
    otomoTekiSprite_->stopAnimation(facingViewerTile);
    otomoTekiSprite_->runAction(sinkAway(seconds, easeRate));
}

// Leaps to the hero's left side first, then on to the right and out of the scene. With the wait in
// `depart`, the sprite is removed after 0.2 + 2 + 0.8 = 3 seconds.
void EnemyBuddy::leapTo(const ExSprite& hero) {
    const engine::Size size = otomoTekiSprite_->getContentSize();
    const Vec2 landing = hero.getPosition() - Vec2{size.width, size.height / 4};
    const Vec2 belowDeck = hero.getPosition() + Vec2{200, hero.getHeight() - size.height};
    depart(animWalkDownRight, sequence(jumpTo(2, landing, 200), jumpTo(0.8f, belowDeck, 60)));
}

void EnemyBuddy::runAway() {
    depart(animWalkLeft, jumpBy(2, {-350, 0}, 150));
}

// The state changes at once, though the sprite stays in view until its leaps end, so `isFighting`
// is already false during the exit.
void EnemyBuddy::depart(const AnimateData& walk, engine::ActionPtr leaps) {
    state_ = State::Gone;
    otomoTekiSprite_->animate(walk);
    otomoTekiSprite_->runAction(sequence(wait(0.2f), std::move(leaps), removeSelf()));
}

}  // namespace battle
