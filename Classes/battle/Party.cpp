/*
 * Loads the records of the hero's side and combines base stats, equipment and perks into the
 * shared character record. basePlayer_ keeps the stats without equipment. putOnEquipment() works
 * from it and not from the record, so bonuses do not pile up over several level-ups, and
 * takeOffEquipment() writes it back.
 */
#include "Classes/battle/Party.h"

#include <algorithm>

#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Damage.h"
#include "Classes/rules/Progress.h"
#include "Classes/rules/WeaponLevels.h"

namespace battle {
namespace {

/// A breath of fire that is stored with a monster's durability; a buddy's has its own.
constexpr int breathItemId = 155;
constexpr int breathDurability = 120;

}  // namespace

BuddyRecord armBuddy(Item item, int affection, bool fierce) {
    const int factor = fierce ? 2 : 1;
    BuddyRecord buddy{.item = std::move(item)};
    buddy.power = rules::buddyPower(buddy.item.kougeki * factor, affection);
    // For an attacker, taikyu holds the id of the item that it throws and not a durability.
    if (buddy.item.otomoAction() == OtomoAction::Attack) buddy.subItem = *ItemDao().findById(buddy.item.taikyu);
    if (buddy.subItem.id == breathItemId) buddy.subItem.taikyu = breathDurability * factor;
    return buddy;
}

Party::Party()
    : info(BaseData::shared()->currentInfo),
      player(BaseData::shared()->currentPlayer),
      soubi(BaseData::shared()->currentSoubi),
      chara(PlayerDao().findById(info->playerId)),
      otomoMotimono(MotimonoDao().findById(soubi->otomoMotimonoId)),
      roster_(PlayerDao().findAll()),
      bouguItems_(wornItems(*soubi)),
      expList_(ExpDao().findAll()),
      basePlayer_(rules::statsOf(*player)) {
    // The order matters: getItem() reads both the perks and player->bp, so the weapons are loaded
    // after the equipment and the characters' perks are in place.
    setPlayerStatus();
    setPlayerLevel();
    loadCarriedItems();
}

std::shared_ptr<Item> Party::getItem(const Motimono& owned) const {
    return std::make_shared<Item>(rules::getItem(*owned.baseItem, owned.level, perks, player->bp));
}

bool Party::gainExp(int exp) {
    if (!rules::gainExp(*info, exp, expList_)) return false;
    setPlayerLevelup();
    return true;
}

// The base stats follow the old level at once, but player keeps its present stats until
// takeOffEquipment() copies them over.
void Party::forfeitExp() {
    info->level = standingAtStart_.level;
    info->exp = standingAtStart_.points;
    basePlayer_ = rules::statsAtLevel(*chara, info->level, roster_);
}

void Party::takeOffEquipment() const {
    rules::setStats(*player, basePlayer_);
}

void Party::setPlayerStatus() {
    rules::addEquipmentPerks(perks, bouguItems_);
    putOnEquipment();
}

void Party::setPlayerLevel() {
    rules::addCharacterPerks(perks, *chara, roster_);
}

void Party::setPlayerLevelup() {
    basePlayer_ = rules::statsAtLevel(*chara, info->level, roster_);
    putOnEquipment();
}

void Party::putOnEquipment() {
    rules::setStats(*player, basePlayer_ + rules::equipmentBonus(basePlayer_, bouguItems_));
    player->nowHp = player->hp;
    player->nowBp = rules::real(player->bp);
}

void Party::loadCarriedItems() {
    for (int slot = 0; slot < std::min(info->bukiSu, Soubi::slotCount); ++slot) {
        const auto owned = MotimonoDao().findById(soubi->buki(slot));
        // Empty slots are left out, so an index in bukiMotimonos can differ from the slot: with
        // slots 0 and 2 filled, slot 2 gets index 1.
        if (owned->id == 0) continue;
        owned->baseItem = ItemDao().findById(owned->itemId);
        owned->item = getItem(*owned);
        bukiMotimonos.push_back(owned);
    }
}

}  // namespace battle
