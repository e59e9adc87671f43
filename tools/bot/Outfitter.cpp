/*
 * Brings the hero's gear up to date: gems first, then the shops of the newest town, then putting
 * things on. Buying and equipping are tied together only by the save, since the equipping steps
 * choose afresh from what is owned by then. The one thing remembered between calls is how many gem
 * wishes have been met.
 */
#include "tools/bot/Outfitter.h"

#include <algorithm>

#include "Classes/rules/WeaponLevels.h"
#include "tools/bot/Training.h"

namespace bot {
namespace {

Town newestTown() {
    // The later event is tested first, as it outranks the earlier one.
    if (info().event11Flg == EventState::Seen) return Town::Town3;
    return info().event6Flg == EventState::Seen ? Town::Town2 : Town::Town1;
}

bool isWorn(const ListViewItem& row) {
    // The row must have an owned record, so rows from a shop may not be passed.
    return home().soubi->isWorn(row.owned->id);
}

/// What is worn comes first, so that nothing is swapped for its like.
gear::Rows belongings() {
    gear::Rows rows = ownedRows(home());
    std::stable_partition(rows.begin(), rows.end(), isWorn);
    return rows;
}

}  // namespace

void Outfitter::prepare(int weaponLevel) {
    // This may end in Town1, so it has to come before the journey to the newest town.
    spendGems();
    navigator_.travelTo(newestTown());
    for (const Shop shop : {Shop::Weapons, Shop::Armour, Shop::Items, Shop::Magic}) {
        if (shopInfo(shop).doors[newestTown()]) shopAt(shop);
    }
    equipWeapons(weaponLevel);
    equipArmour();
    chooseBuddy();
}

void Outfitter::spendGems() {
    if (gemWishesMet_ == std::size(gear::gemWishes)) return;
    const std::string name = gear::gemWishes[gemWishesMet_];
    // The wishes are met strictly in order, at most one per call. A later one waits even if there
    // are gems enough for it.
    if (info().juel < home().itemDao.findByWhereUnique("NAME = '" + name + "'")->juel) return;
    navigator_.travelTo(Town::Town1);
    navigator_.buy(Shop::GemExchange, {.name = name});
    ++gemWishesMet_;
}

void Outfitter::shopAt(Shop shop) {
    // Belongings go ahead of the wares, so an owned piece wins a tie and its like is not bought.
    gear::Rows rows = belongings();
    std::ranges::copy(shopRows(shop, home()), std::back_inserter(rows));
    // It buys for slots that it has yet to win, since only the first town sells magic.
    for (const gear::Rows& wanted : {gear::weapons(rows, Soubi::slotCount), gear::armour(rows, info().bouguSu)}) {
        for (const ListViewItem& row : wanted) {
            // Blank rows stand for slots without a pick, and owned rows need no buying.
            if (!row.item || row.owned) continue;
            training::raiseGoldTo(row.item->gold);
            navigator_.buy(shop, row);
        }
    }
}

void Outfitter::equipWeapons(int weaponLevel) {
    int slot = 0;
    for (const ListViewItem& row : gear::weapons(belongings(), info().bukiSu)) {
        if (row.item && !isWorn(row)) navigator_.equipWeapon(slot, row);
        if (row.item && rules::hasWeaponLevel(row.item->kind)) {
            // The slot is read after equipping, so that a weapon just put on is the one trained.
            training::raiseWeaponTo(home().soubi->buki(slot), weaponLevel);
        }
        // Blank rows count too, which keeps `slot` in step with the picks.
        ++slot;
    }
}

void Outfitter::equipArmour() {
    const gear::Rows wanted = gear::armour(belongings(), info().bouguSu);
    const auto holdsWanted = [&](int slot) {
        const int itemId = home().motimonoDao.findById(home().soubi->bougu(slot))->itemId;
        return std::ranges::any_of(wanted, [itemId](const ListViewItem& row) { return row.item->id == itemId; });
    };
    int slot = 0;
    for (const ListViewItem& row : wanted) {
        if (isWorn(row)) continue;
        while (holdsWanted(slot)) ++slot;
        navigator_.equipArmour(slot, row);
    }
}

void Outfitter::chooseBuddy() {
    // There is one row even when nothing suits, but its owned record is read next, so a healer
    // must be among the belongings.
    const ListViewItem buddy = gear::buddies(belongings()).front();
    if (buddy.owned->id != home().soubi->otomoMotimonoId) navigator_.takeAlong(buddy);
}

}  // namespace bot
