#include "Classes/battle/Buddies.h"

#include "Classes/common/Animations.h"
#include "Classes/common/Constants.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Dice.h"

namespace battle {
namespace {

using namespace engine::act;

constexpr float otomoAreaX = 945;
constexpr float otomoAreaY = 61;
constexpr float otomoTekiAreaX = 133;

constexpr int facingViewerTile = 1;
constexpr int facingLeftTile = 6;
constexpr int facingRightTile = 12;

struct Direction {
    const AnimateData& walk;
    Vec2 step;
};

const Direction directions[]{
    {animWalkUp, {0, 30}},    {animWalkUpRight, {30, 30}},    {animWalkRight, {30, 0}}, {animWalkDownRight, {30, -30}},
    {animWalkDown, {0, -30}}, {animWalkDownLeft, {-30, -30}}, {animWalkLeft, {-30, 0}}, {animWalkUpLeft, {-30, 30}},
};

bool staysOnDeck(Vec2 from, Vec2 step) {
    const bool across = step.x == 0 || (step.x > 0 ? from.x < otomoAreaX + 60 : from.x > otomoAreaX);
    const bool along = step.y == 0 || (step.y > 0 ? from.y <= otomoAreaY : from.y > otomoAreaY);
    return across && along;
}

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

Buddy::Buddy(const Canvas& canvas, BuddyRecord buddyRecord, int affection)
    : record(std::move(buddyRecord)),
      otomoSprite_(addBuddySprite(canvas, record.item, {1045, 100}, facingLeftTile)),
      stepSeconds_(affection >= rules::maxAffectionLevel ? 1 : 2) {}

Vec2 Buddy::hand() const {
    return otomoSprite_->getPosition() + Vec2{otomoSprite_->getWidth() / 2, otomoSprite_->getHeight() / 2 + 10};
}

bool Buddy::takeTurn(bool mayAct) {
    constexpr int maxPicks = 10;
    otomoSprite_->stopAllActions();
    for (int i = 0; i < maxPicks; ++i) {
        const int choice = rules::pick(randomHundredths, std::size(directions) + 1);
        if (choice == std::ssize(directions)) {
            if (!mayAct) continue;
            spinAndLeap(otomoSprite_, animSpin, 45);
            return true;
        }
        otomoSprite_->animate(directions[choice].walk);
        if (!staysOnDeck(otomoSprite_->getPosition(), directions[choice].step)) continue;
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

void EnemyBuddy::join(Vec2 place, float distance, float seconds) {
    state_ = State::Fighting;
    otomoTekiSprite_->stopAllActions();
    otomoTekiSprite_->setVisible(true);
    otomoTekiSprite_->setOpacity(255);
    otomoTekiSprite_->setPosition(place.x - distance, place.y);
    otomoTekiSprite_->runAction(moveTo(seconds, place));
}

bool EnemyBuddy::takeTurn() {
    constexpr float stepSeconds = 2.55f;
    const float x = otomoTekiSprite_->getX();
    switch (rules::pick(randomHundredths, 3)) {
        case 0:
            otomoTekiSprite_->animate(animWalkRight);
            if (x < otomoTekiAreaX + 100) otomoTekiSprite_->runAction(moveBy(stepSeconds, {50, 0}));
            return false;
        case 1:
            otomoTekiSprite_->animate(animWalkLeft);
            if (x > otomoTekiAreaX) otomoTekiSprite_->runAction(moveBy(stepSeconds, {-50, 0}));
            return false;
        default: spinAndLeap(otomoTekiSprite_, animSpin, 40); return true;
    }
}

void EnemyBuddy::sink(float seconds, float easeRate) {
    state_ = State::Gone;
    otomoTekiSprite_->stopAllActions();
    otomoTekiSprite_->stopAnimation(facingViewerTile);
    otomoTekiSprite_->runAction(sinkAway(seconds, easeRate));
}

void EnemyBuddy::leapTo(const ExSprite& hero) {
    const engine::Size size = otomoTekiSprite_->getContentSize();
    const Vec2 landing = hero.getPosition() - Vec2{size.width, size.height / 4};
    const Vec2 belowDeck = hero.getPosition() + Vec2{200, hero.getHeight() - size.height};
    depart(animWalkDownRight, sequence(jumpTo(2, landing, 200), jumpTo(0.8f, belowDeck, 60)));
}

void EnemyBuddy::runAway() {
    depart(animWalkLeft, jumpBy(2, {-350, 0}, 150));
}

void EnemyBuddy::depart(const AnimateData& walk, engine::ActionPtr leaps) {
    state_ = State::Gone;
    otomoTekiSprite_->animate(walk);
    otomoTekiSprite_->runAction(sequence(wait(0.2f), std::move(leaps), removeSelf()));
}

}  // namespace battle
