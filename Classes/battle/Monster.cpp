/*
 * Shows the opponent, keeps the charge of its weapons and plays its arrival, throws and defeat.
 * become() comes first, since it sets the record, the figure and the standing place home_ that the
 * other methods read. The figure then arrives by slideIn() or walkIn(), which share approach(),
 * while charge() fills the gauges that drawWeapon() empties. A tile strip is held in both
 * monSprite_ and monSprite2_, a still picture in monSprite_ alone, and isAnimated() tells them
 * apart by that.
 */
#include "Classes/battle/Monster.h"

#include <algorithm>

#include "Classes/battle/Buddies.h"
#include "Classes/battle/Hero.h"
#include "Classes/common/Animations.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Opponents.h"
#include "Classes/rules/Recovery.h"
#include "Classes/rules/Rewards.h"

namespace battle {
namespace {

using namespace engine::act;

constexpr float shadowY = groundY - 6;
/// From the figure's middle to the shadow's left edge.
constexpr float shadowOffset = 38;
constexpr int beatenTile = 5;

constexpr int darkLordStage = 78;
constexpr int kingOfHeavenStage = 88;

// Each cycle goes out and back by the same distance in 0.06 seconds, so the node does not drift.
// The shaking has no end of its own and stops with the node.
void startShaking(engine::Node* node, float delay, float distance) {
    node->after(delay, [=] {
        node->runAction(repeatForever(sequence(moveBy(0.03f, {distance, 0}), moveBy(0.03f, {-distance, 0}))));
    });
}

}  // namespace

Monster::Monster(Canvas canvas, const rules::Venue& venue, ExSprite* cliff)
    : Combatant(canvas, {13, 427}, rules::Sufferer::StillMonster),
      venue_(venue),
      cliff_(cliff),
      monKage_(addShadow(canvas, {0, shadowY})) {
    monKage_->setVisible(false);
    frame.setVisible(false);
}

// Overwrites the pointers to the previous figure without taking it off the screen, so
// removeFigure() has to run before the next opponent is taken on.
void Monster::become(std::shared_ptr<Mon> mon, const MonsterLook& look) {
    mon_ = std::move(mon);
    mon_->nowHp = mon_->hp;
    mon_->nowBp = rules::real(mon_->bp);
    // One charge for each weapon, in the order of bukiItems: charge() and drawWeapon() use the
    // same index for both lists.
    monGeji_.assign(mon_->bukiItems.size(), rules::monGejiStart(venue_));
    condition = rules::Condition(look.animated ? rules::Sufferer::AnimatedMonster : rules::Sufferer::StillMonster);
    frame.setName(look.name);
    refreshFrame();

    picture_ = look.picture;
    // About the middle of the cliff, and 10 further right if the venue has a mode: a cliff 115
    // wide gives 60 or 70. mon_ must be set by now, because isTreasureBox() reads it.
    home_ = {(cliff_->getWidth() + 5) / 2 + (venue_.mode ? 10.0f : 0.0f), isTreasureBox() ? groundY - 10 : groundY};
    monSprite2_ = look.animated ? canvas_.figure(picture_, home_, 4, figureScale) : nullptr;
    monSprite_ = look.animated ? monSprite2_ : canvas_.sprite(picture_, home_, 5, figureScale);
    monSprite_->setAnchorPoint(anchorFeet);
    // Strips are drawn facing left, like the hero's.
    monSprite_->setFlippedX(look.animated);
    monSprite_->setVisible(false);
}

bool Monster::isTreasureBox() const {
    return rules::isBox(*mon_, SpecialMonNum::TreasureBox);
}

// Changes home_ but not the figure, so it belongs before the arrival, which ends at home_. The
// shift stops where the figure's left edge would reach 0: with home_.x at 60, half a width of 40
// and an overhang of 30, it is 20.
void Monster::makeRoomBeside(float width) {
    const float half = monSprite_->getWidth() * figureScale / 2;
    const float overhang = home_.x + half + buddyGap + width - cliff_->getWidth();
    if (overhang > 0) home_.x -= std::min(overhang, std::max(home_.x - half, 0.0f));
}

Vec2 Monster::beside() const {
    return home_ + Vec2{monSprite_->getWidth() * figureScale / 2 + buddyGap, 0};
}

Vec2 Monster::centre() const {
    return monSprite_->getPosition() + Vec2{0, monSprite_->getHeight() * figureScale / 2};
}

void Monster::taiki() {
    if (isAnimated()) monSprite2_->animate(inPinch() ? animTaikiWeak : animTaiki);
}

void Monster::flinch() {
    if (isAnimated()) {
        monSprite2_->animate(animDamage);
    } else {
        nudge(-15, 0.2f);
    }
}

void Monster::nudge(float distance, float seconds) {
    monSprite_->runAction(sequence(moveTo(seconds, home_ + Vec2{distance, 0}), moveTo(seconds, home_)));
}

void Monster::placeIcon(ExSprite& icon) const {
    icon.setFlippedX(true);
    icon.setPosition(monSprite_->getWidth() / 2 - (isAnimated() ? 7.0f : 0.0f), monSprite_->getHeight());
}

void Monster::charge(float ticks) {
    for (std::size_t i = 0; i < monGeji_.size(); ++i) {
        const float gain = rules::monChargePerTick(venue_, *mon_, *mon_->bukiItems[i]) * ticks;
        // The factor scales the gain and not the charge already held. The cap drops any surplus:
        // 0.95 plus 0.1 gives 1.
        monGeji_[i] = std::min(monGeji_[i] + gain * rules::chargeFactor(jotai()), 1.0f);
    }
}

// Nothing is spent when no weapon is chosen. The result points into the weapons of mon_, so it
// must not be used after that record is gone.
const Item* Monster::drawWeapon() {
    const auto index = rules::chooseMonWeapon(*mon_, monGeji_, randomHundredths);
    if (!index) return nullptr;
    const Item* weapon = mon_->bukiItems[*index].get();
    monGeji_[*index] = 0;
    changeBp(-rules::real(weapon->bp));
    return weapon;
}

Vec2 Monster::windUp() {
    if (!isAnimated()) {
        nudge(12, 0.1f);
        return centre() - Vec2{0, 10};
    }
    // The fight may begin before it has quite arrived, and a new animation ends the move.
    monSprite2_->animate(animMonThrow);
    // centre() reads the figure's present position, so this has to precede the return for the
    // weapon to start from home_.
    monSprite2_->setPosition(home_);
    return centre() - Vec2{0, 4};
}

void Monster::approach(float fromX, float seconds) {
    monSprite_->setVisible(true);
    monSprite_->setX(fromX);
    monSprite_->runAction(moveTo(seconds, home_));
    if (!isAnimated()) return;
    // The shadow is reused for each opponent, and reel() or dissolve() may have left actions on it
    // that would pull against the new move.
    monKage_->stopAllActions();
    monKage_->setVisible(true);
    monKage_->setOpacity(shadowOpacity);
    monKage_->setPosition(fromX - shadowOffset, shadowY);
    monKage_->runAction(moveTo(seconds, {home_.x - shadowOffset, shadowY}));
}

void Monster::slideIn(float seconds) {
    taiki();
    approach(home_.x - cliff_->getWidth(), seconds);
}

void Monster::walkIn(float seconds) {
    monSprite2_->animate(animWalk);
    approach(-monSprite_->getWidth(), seconds);
    // A throw in the meantime discards this step together with the walk.
    monSprite2_->after(seconds, [this] { taiki(); });
}

void Monster::showAura() {
    const int stage = venue_.number();
    const bool lordOfAnArea = stage == darkLordStage || stage == kingOfHeavenStage ||
                              (stage == finalStage && !rules::isRoamingBoss(venue_, *mon_));
    if (!isAnimated() || !lordOfAnArea) return;
    // bossAura_ stays null during this delay, which is why dissolve() checks it. Stage 78 loads
    // bosu78.plist and shows it at half size.
    canvas_.after(0.8f, [this, stage] {
        bossAura_ = addParticles(canvas_, "bosu" + std::to_string(stage) + ".plist", home_ + Vec2{0, 35}, 0);
        bossAura_->setScale(stage == darkLordStage ? 0.5f : 1.0f);
    });
}

void Monster::reel(bool leaves) {
    monSprite_->runAction(jumpBy(0.5f, {-40, 0}, 10));
    monKage_->runAction(moveBy(0.5f, {-40, 0}));
    if (!leaves) return;
    canvas_.after(0.75f, [this] {
        const float offScreen = -monSprite_->getWidth() - 50;
        monSprite2_->animate(animWalk);
        monSprite2_->setFlippedX(false);
        monSprite2_->runAction(moveTo(0.7f, {offScreen, groundY}));
        monKage_->runAction(moveTo(0.7f, {offScreen - shadowOffset, shadowY}));
    });
}

void Monster::dissolve(float seconds, float easeRate) {
    monSprite_->setVisible(false);
    // The ghost is a child of the cliff, so it goes down with the cliff while it fades.
    ExSprite* ghost = addGhost();
    ghost->setAnchorPoint(anchorFeet);
    ghost->runAction(sequence(fadeOut(seconds), removeSelf()));
    if (mon_->boss > 0) shakeGhost(ghost);
    // Has to come before the aura is given up below, since a boss drawn from a strip is blended
    // additively only if it has one.
    if (mon_->boss > 0 && (!isAnimated() || bossAura_)) ghost->setBlend(engine::Blend::Additive);
    if (bossAura_) extinguish(std::exchange(bossAura_, nullptr), 1);
    if (isAnimated()) monKage_->runAction(sinkAway(seconds, easeRate));
    cliff_->runAction(sinkAway(seconds, easeRate));
}

ExSprite* Monster::addGhost() const {
    const Canvas onCliff = canvas_.inside(cliff_);
    const float x = monSprite_->getX();
    if (!isAnimated()) return onCliff.sprite(isTreasureBox() ? picture_ + "r" : picture_, {x, groundY}, 5, figureScale);
    AnimatedSprite* ghost = onCliff.figure(picture_, {x, groundY - 1}, 4, figureScale);
    ghost->stopAnimation(beatenTile);
    ghost->setFlippedX(true);
    return ghost;
}

void Monster::shakeGhost(ExSprite* ghost) const {
    if (isAnimated()) {
        startShaking(ghost, 0.5f, 1.5f);
    } else {
        // The first shaking is not stopped when the second sets in, so both run from 1.2 seconds
        // on.
        startShaking(ghost, 0.2f, 2);
        startShaking(ghost, 1.2f, 3);
    }
}

void Monster::removeFigure() {
    monSprite_->removeFromParent();
}

}  // namespace battle
