/*
 * Lays out the bar and writes the player's figures into it. Level and experience are written once
 * in the constructor, so a change to them needs a new bar, while purse and stamina have methods
 * that can be called again at will. A gauge is a picture laid over its empty back and cropped to
 * the share that is filled; both gauges go by one full width, measured before the first crop.
 */
#include "Classes/home/stage/StatusBar.h"

#include <algorithm>

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"

namespace {

// Heights in the bar, from its foot. The captions stand on a line above the gauges, and the time left, beside its
// gauge, stays clear of the gold rule along the foot.
constexpr float gaugeMiddle = 24;
constexpr float captionBottom = 42;
constexpr float fieldMiddle = 42;
// The widest that the level, stamina and time texts may grow, as given to `fitWidth`.
constexpr float levelRoom = 104;
constexpr float staminaRoom = 250;
constexpr float timeLeftRoom = 190;

// 4 minutes and 7 seconds read "Time left: 4:07"; the zero is added below ten seconds.
std::string timeLeft(rules::StaminaWait wait) {
    return "Time left: " + std::to_string(wait.minutes) + (wait.seconds < 10 ? ":0" : ":") +
           std::to_string(wait.seconds);
}

}  // namespace

StatusBar::StatusBar(MenuScene& scene, engine::Node& page)
    : HomePart(scene), backTop(addSprite(page, "backTop", {}, 3)) {
    backTop->setPosition(0, screenHeight - backTop->getHeight());
    ExSprite* gejiExp = addGauge("gejiExp", 145);
    gejiKodoP = addGauge("gejiKodoP", 325);
    // Must come before `fillGauge`, which crops this very picture. The stamina gauge is measured
    // by the same width, so the two pictures have to be equally wide.
    kodoGaugeWidth = gejiExp->getWidth();
    // The goal is the experience listed for the next level: at level 12, that of row 13.
    fillGauge(*gejiExp, info.exp, scene.expDao.findByWhereUnique("LEVEL = " + std::to_string(info.level + 1))->exp);

    addText(*backTop, {24, fieldMiddle}, captionStyle(32, anchor::middleLeft), "Lv " + std::to_string(info.level))
        ->fitWidth(levelRoom);
    addText(*backTop, {147, captionBottom}, captionStyle(24), "EX");
    staminaText = addText(*backTop, {327, captionBottom}, captionStyle(24));
    timeLeftText = addText(*backTop, {497, gaugeMiddle}, captionStyle(22, anchor::middleLeft));
    addSprite(*backTop, "juel", {702, fieldMiddle - 20})->setScale(2);
    juelText = addText(*backTop, {744, fieldMiddle}, captionStyle(32, anchor::middleLeft));
    addSprite(*backTop, "gold", {868, fieldMiddle - 22})->setScale(1.8f);
    goldText = addText(*backTop, {915, fieldMiddle}, captionStyle(32, anchor::middleLeft));
}

ExSprite* StatusBar::addGauge(const std::string& file, float x) {
    ExSprite* back = addSprite(*backTop, "gejiBack", {x, 0});
    back->setY(gaugeMiddle - back->getHeight() / 2);
    // A picture with a file to itself can be cropped from its corner.
    ExSprite* gauge = resourceUtil.getSprite(file, fromFile);
    // Two to the right of the back's edge, and centred on the same height as the back.
    gauge->setPosition(x + 2, gaugeMiddle - gauge->getHeight() / 2);
    backTop->addChild(gauge);
    return gauge;
}

// 30 of 120 fills a quarter of the width, and a value below zero counts as zero. Testing for full
// first also keeps a `full` of 0 from dividing a value of zero or more.
void StatusBar::fillGauge(ExSprite& gauge, int value, int full) const {
    // At the highest level, experience goes on piling up beyond the table's last row.
    const float share = value >= full ? 1 : static_cast<float>(std::max(value, 0)) / static_cast<float>(full);
    // Starts from the full width each time, so repeated calls do not shrink the gauge further, and
    // its left edge stays in place.
    gauge.setTextureRect({0, 0, kodoGaugeWidth * share, gauge.getHeight()});
}

void StatusBar::showPurse() {
    goldText->setText(std::to_string(info.gold) + " G");
    // Fitted after the text is set, since the fit depends on the new text's width.
    goldText->fitWidth(205);
    juelText->setText(" × " + std::to_string(info.juel));
    juelText->fitWidth(100);
}

void StatusBar::showStamina(int max, std::optional<rules::StaminaWait> wait) {
    staminaText->setText("Stamina " + std::to_string(info.kodoP) + " / " + std::to_string(max));
    timeLeftText->setText(wait ? timeLeft(*wait) : "Full");
    staminaText->fitWidth(staminaRoom);
    timeLeftText->fitWidth(timeLeftRoom);
    // Undoes the hiding by `showStaminaUnknown` once the clock is there.
    gejiKodoP->setVisible(true);
    fillGauge(*gejiKodoP, info.kodoP, max);
}

void StatusBar::showStaminaUnknown() {
    staminaText->setText("Stamina");
    timeLeftText->setText("");
    gejiKodoP->setVisible(false);
}
