#include "Classes/home/town/TownPage.h"

void TownPage::showMenu4() {}
void TownPage::onClickMenu4(ButtonSprite&) {}
void TownPage::driftClouds() {}
void TownPage::showBalance() {}
std::optional<HomeTag> TownPage::shopMode() const {
    return std::nullopt;
}
