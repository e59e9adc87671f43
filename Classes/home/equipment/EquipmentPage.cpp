#include "Classes/home/equipment/EquipmentPage.h"

void EquipmentPage::showMenu3() {}
void EquipmentPage::onClickMenu3(ButtonSprite&) {}
