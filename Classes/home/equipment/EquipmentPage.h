#pragma once

#include "Classes/home/Page.h"
#include "Classes/home/equipment/SlotFrame.h"

/// The third tab: the weapon and armour slots.
class EquipmentPage : public Page {
public:
    using Page::Page;

    void showMenu3();
    void onClickMenu3(ButtonSprite& button);
    /// The shops may have added a slot or tempered a weapon meanwhile.
    void onEnter() override { showSlots(); }
    void onLeave() override { closeList(); }

private:
    enum class Filter { Weapons, Consumables };

    void showSlots();
    void openWeaponSlot(int slot);
    void showWeaponList(Filter filter);
    void openArmourSlot(int slot);
    bool wearsBodyArmourBesides(int slot) const;
    void equip(int motimonoId);
    void closeList();

    SlotFrame bukiWaku{scene_, page_, "bukiWaku", HomeTag::BukiSlot, HomeTag::BukiSlot};
    SlotFrame bouguWaku{scene_, page_, "bouguWaku", HomeTag::BouguSlot1, HomeTag::BouguSlot};
    ButtonSprite* btnKindBuki = nullptr;
    ButtonSprite* btnKindItem = nullptr;
    int* selectedSlot_ = nullptr;  ///< the field of the equipment record whose list is open
};
