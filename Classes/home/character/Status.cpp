#include "Classes/home/MenuScene.h"

void MenuScene::setStatus(bool played) {
    player = playerDao.findById(played ? info->playerId : info->playerId2);
    rules::setStats(*player, rules::statsAtLevel(*player, info->level, playerDao.findAll()));
    baseData->currentPlayer = player;
}

void MenuScene::setPlusStatus() {
    rules::Equipment worn;
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        const std::shared_ptr<Motimono> owned = motimonoDao.findById(soubi->bougu(slot));
        if (owned->id != 0) worn.push_back(itemDao.findById(owned->itemId));
    }
    plusStatus = rules::equipmentBonus(rules::statsOf(*player), worn);
}
