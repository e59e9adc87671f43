/*
 * Builds the row of item buttons and keeps each one's gauge, labels and enabled state in step with
 * its charge and stack. `charge_` runs from 0 to 1 and drives the display through `showCharge`,
 * while `setReady` alone switches the button. A weapon goes from `discharge` through repeated
 * `charge` calls back to ready; a consumable goes by its count and skips the gauge. The item
 * record is shared with its other holders, so after its level or cost changes `refreshLabels` has
 * to be called.
 */
#include "Classes/battle/WeaponButton.h"

#include <algorithm>

#include "Classes/common/Constants.h"

namespace battle {
namespace {

/// By the number of buttons, from one.
constexpr float buttonXs[Soubi::slotCount][Soubi::slotCount]{
    {495}, {368, 568}, {335, 495, 655}, {260, 418, 572, 727}, {205, 352, 495, 638, 778},
};

/// A used-up stack's icon, dimmed on the disabled button.
constexpr engine::Color spentTint{120, 120, 130};
constexpr std::uint8_t spentOpacity = 170;

}  // namespace

WeaponButton::WeaponButton(const Canvas& canvas, std::shared_ptr<Motimono> owned, BattleTag tag, float x)
    : owned_(std::move(owned)), button_(canvas.add(canvas.util().getButtonSprite("btn1", "btn2"), {x, 0}, hudLayer)) {
    button_->setTag(toInt(tag));
    button_->registerTouchArea();

    const Canvas face = canvas.inside(button_);
    icon_ = face.sprite(itemFrameName(item().kind, item().num), {46, 58}, 5, 2.4f);
    icon_->setAnchorPoint(anchorCentre);
    gejiItem_ = face.sprite("gejiItem", {20, 19}, 5);
    gejiRect_ = addGaugeFill(face.inside(gejiItem_), {1, 1, gejiItem_->getWidth() - 3, gejiItem_->getHeight() - 2},
                             {0, 255, 0});
    // The width of a full gauge is kept here, because `showCharge` overwrites the rectangle's own.
    gejiWidth_ = gejiRect_->getWidth();
    // A consumable gets no cost label. `costLabel_` stays null, which `refreshLabels` and
    // `showCharge` test for.
    if (isConsumable()) {
        levelLabel_ = face.number("", kaihukuFont, {87, 45}, 0, 0.9f);
    } else {
        face.number("LV", numberFont, {73, 73}, 0, 0.5f);
        levelLabel_ = face.number("", numberFont, {110, 73}, 0, 0.6f);
        costLabel_ = face.number("", numberFont, {102, 30}, 6);
        costLabel_->setAnchorPoint(anchorFeet);
    }
    refreshLabels();
    rest();
}

void WeaponButton::rest() {
    charge_ = 1;
    showCharge();
    setReady(false);
}

void WeaponButton::charge(float gain, bool usable) {
    // Returns before `usable` is looked at, so neither paralysis nor a lack of BP blocks a
    // consumable.
    if (isConsumable()) return setReady(owned_->level > 0);
    // Capped at full, so 0.95 plus a gain of 0.1 gives 1 and the gauge never outgrows its frame.
    charge_ = std::min(charge_ + gain, 1.0f);
    showCharge();
    setReady(charge_ >= 1 && usable);
}

void WeaponButton::discharge() {
    charge_ = 0;
    showCharge();
    setReady(false);
}

void WeaponButton::refreshLabels() {
    levelLabel_->setText(std::to_string(owned_->level));
    if (!costLabel_) return;
    costLabel_->setText(std::to_string(item().bp));
    costLabel_->setScale(item().bp > 99 ? 0.75f : 0.9f);
}

void WeaponButton::consumeOne() {
    // The count must be above 0 here. `charge` sees to that by enabling the button only while
    // something is left.
    --owned_->level;
    refreshLabels();
    // Disabled even if some are left; the next `charge` enables it again.
    setReady(false);
    if (owned_->level > 0) return;
    // The button stays, greyed, so that the others keep their places and the player sees what has run out.
    gejiItem_->setVisible(false);
    icon_->setColor(spentTint);
    icon_->setOpacity(spentOpacity);
}

void WeaponButton::setReady(bool ready) {
    if (button_->getEnabled() != ready) button_->setEnabled(ready);
}

void WeaponButton::showCharge() {
    const bool charging = charge_ < 1;
    gejiItem_->setVisible(charging);
    gejiRect_->setWidth(gejiWidth_ * charge_);
    // Gauge and cost take turns: the cost shows only when the weapon is fully charged.
    if (costLabel_) costLabel_->setVisible(!charging);
}

std::vector<WeaponButton> makeWeaponButtons(const Canvas& canvas,
                                            const std::vector<std::shared_ptr<Motimono>>& carried) {
    std::vector<WeaponButton> buttons;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        // The row is chosen by the number of items: the second of three stands at
        // `buttonXs[2][1]`, which is 495. There may be at most `Soubi::slotCount` items; with none
        // the loop never runs and no row is looked up.
        buttons.emplace_back(canvas, carried[i], static_cast<BattleTag>(i), buttonXs[carried.size() - 1][i]);
    }
    return buttons;
}

}  // namespace battle
