#pragma once

#include "Classes/home/Page.h"

/// The third tab: the weapon and armour slots.
class EquipmentPage : public Page {
public:
    using Page::Page;

    void showMenu3();
    void onClickMenu3(ButtonSprite& button);
};
