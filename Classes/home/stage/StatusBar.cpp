#include "Classes/home/stage/StatusBar.h"

#include <algorithm>

#include "Classes/home/MenuScene.h"

namespace {

std::string timeLeft(rules::StaminaWait wait) {
    return "Time left: " + std::to_string(wait.minutes) + (wait.seconds < 10 ? ":0" : ":") +
           std::to_string(wait.seconds);
}

}  // namespace

StatusBar::StatusBar(MenuScene& scene, engine::Node& page)
    : HomePart(scene), backTop(addSprite(page, "backTop", {0, 581}, 3)) {
    ExSprite* gejiExp = addGauge("gejiExp", 145);
    gejiKodoP = addGauge("gejiKodoP", 325);
    kodoGaugeWidth = gejiExp->getWidth();
    fillGauge(*gejiExp, info.exp, scene.expDao.findByWhereUnique("LEVEL = " + std::to_string(info.level + 1))->exp);

    addText(*backTop, {24, 4}, captionStyle(32), "Lv " + std::to_string(info.level));
    addText(*backTop, {147, 20}, captionStyle(27), "EX");
    staminaText = addText(*backTop, {327, 21}, captionStyle(28));
    timeLeftText = addText(*backTop, {492, -1}, captionStyle(24));
    addSprite(*backTop, "juel", {702, 7})->setScale(2);
    juelText = addText(*backTop, {744, 4}, captionStyle(32));
    addSprite(*backTop, "gold", {868, 8})->setScale(1.8f);
    goldText = addText(*backTop, {915, 4}, captionStyle(32));
}

ExSprite* StatusBar::addGauge(const std::string& file, float x) {
    addSprite(*backTop, "gejiBack", {x, 9});
    // A picture with a file to itself can be cropped from its corner.
    ExSprite* gauge = resourceUtil.getSprite(file, fromFile);
    gauge->setPosition(x + 2, 13);
    backTop->addChild(gauge);
    return gauge;
}

void StatusBar::fillGauge(ExSprite& gauge, int value, int full) const {
    // At the highest level, experience goes on piling up beyond the table's last row.
    const float share = value >= full ? 1 : static_cast<float>(std::max(value, 0)) / static_cast<float>(full);
    gauge.setTextureRect({0, 0, kodoGaugeWidth * share, gauge.getHeight()});
}

void StatusBar::showPurse() {
    goldText->setText(std::to_string(info.gold) + " G");
    goldText->fitWidth(205);
    juelText->setText(" × " + std::to_string(info.juel));
    juelText->fitWidth(100);
}

void StatusBar::showStamina(int max, std::optional<rules::StaminaWait> wait) {
    staminaText->setText("Stamina " + std::to_string(info.kodoP) + " / " + std::to_string(max));
    timeLeftText->setText(wait ? timeLeft(*wait) : "Full");
    timeLeftText->fitWidth(190);
    gejiKodoP->setVisible(true);
    fillGauge(*gejiKodoP, info.kodoP, max);
}

void StatusBar::showStaminaUnknown() {
    staminaText->setText("Stamina");
    timeLeftText->setText("");
    gejiKodoP->setVisible(false);
}
