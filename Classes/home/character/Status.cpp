/*
 * Loads the chosen character with stats for the current level, then derives the equipment bonus
 * from them, so setStatus must run before setPlusStatus.
 */
#include "Classes/home/MenuScene.h"

void MenuScene::setStatus(bool played) {
    player = playerDao.findById(played ? info->playerId : info->playerId2);
    rules::setStats(*player, rules::statsAtLevel(*player, info->level, playerDao.findAll()));
    baseData->currentPlayer = player;
}

void MenuScene::setPlusStatus() {
    plusStatus = rules::equipmentBonus(rules::statsOf(*player), wornItems(*soubi));
}
