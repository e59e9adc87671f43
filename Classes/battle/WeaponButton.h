#pragma once

#include <memory>
#include <vector>

#include "Classes/battle/Canvas.h"
#include "Classes/data/Records.h"

/// What a button of the battle does. The weapon buttons are numbered from 0, left to right.
enum class BattleTag {
    Buki1,
    Buki2,
    Buki3,
    Buki4,
    Buki5,
    BtnTettai = 19,
    BtnResume = 21,
    BtnStop = 29,
    OtomoAttack = 59
};

namespace battle {

/// The button of one carried weapon, with its level, cost and charge gauge, or of one stack of consumables.
class WeaponButton {
public:
    WeaponButton(const Canvas& canvas, std::shared_ptr<Motimono> owned, BattleTag tag, float x);

    ButtonSprite* button() const { return button_; }
    Motimono& owned() const { return *owned_; }
    const Item& item() const { return *owned_->item; }
    bool isConsumable() const { return item().kind == ItemKind::Item; }
    float centreX() const { return button_->getX() + button_->getWidth() / 2; }

    /// Between fights it is disabled and fully charged.
    void rest();
    /// Adds charge to a weapon, which is ready once it is full and `usable`. A consumable is always ready.
    void charge(float gain, bool usable);
    void discharge();

    /// Shows a new level and cost.
    void refreshLabels();
    void consumeOne();

private:
    void setReady(bool ready);
    void showCharge();

    std::shared_ptr<Motimono> owned_;
    ButtonSprite* button_;
    ExSprite* icon_;
    ExSprite* gejiItem_;
    Rectangle* gejiRect_;
    float gejiWidth_;
    /// A weapon's level or a consumable's count.
    BitmapText* levelLabel_ = nullptr;
    BitmapText* costLabel_ = nullptr;
    float charge_ = 1;
};

/// One button for each carried item, spread along the bottom of the screen.
std::vector<WeaponButton> makeWeaponButtons(const Canvas& canvas,
                                            const std::vector<std::shared_ptr<Motimono>>& carried);

}  // namespace battle
