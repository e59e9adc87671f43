#include "Classes/home/character/CharacterPage.h"

#include "Classes/home/MenuScene.h"

void CharacterPage::showMenu2() {
    scene_.setStatus(true);
}
void CharacterPage::onClickMenu2(ButtonSprite&) {}
void CharacterPage::rename(const std::string&) {}
