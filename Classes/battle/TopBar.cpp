/*
 * Keeps the running totals at the top of the screen and moves the ship along its road from right
 * to left. A total changes at once and its label follows by timer. After removeRoad, sailIn, sail
 * and fadeBossMark must not be called, since the pointers to the removed sprites are not reset.
 */
#include "Classes/battle/TopBar.h"

#include "Classes/rules/Arithmetic.h"

namespace battle {

using namespace engine::act;

RewardCounter::RewardCounter(const Canvas& canvas, const char* icon, Vec2 position, float iconScale, float labelOffset)
    : icon_(canvas.sprite(icon, position, hudLayer, iconScale)),
      label_(canvas.number("0", numberFont, {position.x + labelOffset, 614}, hudLayer, 0.7f)) {
    label_->setAnchorPoint(anchorLeft);
}

void RewardCounter::add(int amount, float labelDelay) {
    total_ = rules::saturatingAdd(total_, amount);
    // The label reads the total when the timer ends: from 0, add(5, 2) and then add(3, 1) show 8
    // after one second. The timer holds `this`, so the counter must not move in memory.
    label_->after(labelDelay, [this] { label_->setText(std::to_string(total_)); });
}

void RewardCounter::shiftLeft(float distance) {
    icon_->setX(icon_->getX() - distance);
    label_->setX(label_->getX() - distance);
}

TopBar::TopBar(const Canvas& canvas)
    : exp(canvas, "exp", {301, 596}, 1.3f, 36),
      gold(canvas, "gold", {475, 596}, 1.3f, 36),
      juel(canvas, "juel", {653, 592}, 1.7f, 48),
      takara(canvas, "takara", {789, 591}, 1.7f, 52),
      loadSprite_(canvas.sprite("load", {320, 537}, hudLayer)),
      bosuSprite_(canvas.sprite("bosu", {309, 540}, hudLayer + 1, 2)),
      huneSprite_(canvas.sprite("hune", {680, 536}, hudLayer + 2, 0.9f)) {
    loadSprite_->setOpacity(191);
}

void TopBar::addExp(int amount, float labelDelay) {
    constexpr int largestThatFits = 999'999;
    const bool fitted = exp.total() <= largestThatFits;
    exp.add(amount, labelDelay);
    // Shifts once, on the step to seven digits, such as 999'990 + 20; from then on `fitted` is
    // false.
    if (fitted && exp.total() > largestThatFits) exp.shiftLeft(15);
}

void TopBar::sailIn() {
    huneSprite_->setX(749);
    huneSprite_->runAction(eased(ease::sineInOut(), moveTo(2.8f, {696, huneSprite_->getY()})));
}

void TopBar::sail(int steps, int stageLength) {
    constexpr float roadLength = 416;
    // Two steps of a stage 8 long cover 2 * 52 = 104 points, in 5 s.
    const float distance = rules::real(steps) * (roadLength / rules::real(stageLength));
    huneSprite_->runAction(eased(ease::sineInOut(), moveBy(rules::real(steps) * 2.5f, {-distance, 0})));
}

void TopBar::fadeBossMark() {
    bosuSprite_->runAction(fadeOut(1));
}

void TopBar::removeRoad() {
    for (ExSprite* sprite : {loadSprite_, bosuSprite_, huneSprite_}) sprite->removeFromParent();
}

}  // namespace battle
