/*
 * Carries out a single trade for the shop counter. makeTrade picks the kind of trade by shop, and
 * each kind hands settle a payment check and a function that changes the player's record and the
 * stored items. settle runs that function inside scene.transact, so payment and goods are saved
 * together.
 */
#include "Classes/home/town/Trades.h"

#include "Classes/home/MenuScene.h"
#include "Classes/rules/Prices.h"

namespace {

// The gem exchange's wares that take effect at once, rather than being owned.
constexpr int firstStaminaItemId = 252;
// Indexed by distance from the first stamina item: ids 252 to 255 give 15, 30, 50 and 80.
constexpr std::array staminaGains{15, 30, 50, 80};
constexpr int weaponSlotItemId = 273;
constexpr int armourSlotItemId = 274;

// Returns 0 for every other item, which exchange reads as "not a stamina item".
int staminaGain(const Item& item) {
    const int index = item.id - firstStaminaItemId;
    return index >= 0 && index < std::ssize(staminaGains) ? staminaGains[index] : 0;
}

// The check comes before the transaction, so a player who cannot pay causes no write.
TradeResult settle(MenuScene& scene, bool canPay, const std::function<void(Info&)>& change) {
    if (!canPay) return TradeResult::CannotPay;
    return scene.transact([&] { change(*scene.info); }) ? TradeResult::Done : TradeResult::NotSaved;
}

TradeResult buy(MenuScene& scene, Item item) {
    return settle(scene, scene.info->gold >= item.gold, [&](Info& info) {
        info.gold -= item.gold;
        if (item.id == gemItemId) {
            ++info.juel;
        } else {
            scene.giveItem(item, item.kind == ItemKind::Item ? rules::packSize : 1);
        }
    });
}

TradeResult sell(MenuScene& scene, const Item& item, const Motimono& owned) {
    return settle(scene, true, [&](Info& info) {
        info.gold += rules::salePrice(item, owned.level);
        scene.motimonoDao.delete2(owned.id);
    });
}

TradeResult temper(MenuScene& scene, const Item& item, Motimono owned) {
    // The price follows the level before tempering, so it must be worked out before owned.level
    // goes up.
    const int price = rules::temperPrice(item, owned.level);
    return settle(scene, scene.info->gold >= price, [&](Info& info) {
        info.gold -= price;
        ++owned.level;
        scene.motimonoDao.update(owned);
    });
}

TradeResult exchange(MenuScene& scene, Item item) {
    return settle(scene, scene.info->juel >= item.juel, [&](Info& info) {
        info.juel -= item.juel;
        // Maximum and current value rise by the same amount. With item 254, 20 of 100 becomes 70
        // of 150.
        if (const int gain = staminaGain(item)) {
            info.kodoPMax += gain;
            info.kodoP += gain;
            item.getFlg = GetState::Got;
        } else if (item.id == weaponSlotItemId) {
            ++info.bukiSu;
        } else if (item.id == armourSlotItemId) {
            ++info.bouguSu;
        } else {
            scene.giveItem(item);
        }
        // The exchange has only one of each.
        item.miseFlg = 0;
        // Stores the flags set on the local copy. The exchange's stock query asks for MISE_FLG =
        // 1, so the item is missing from the next listing.
        scene.itemDao.update(item);
    });
}

}  // namespace

// Rows for the pawn shop and the blacksmith must have `owned` set, because it is dereferenced
// here. The other shops need only the item.
TradeResult makeTrade(MenuScene& scene, Shop shop, const ListViewItem& row) {
    switch (shop) {
        case Shop::Pawn: return sell(scene, *row.item, *row.owned);
        case Shop::Blacksmith: return temper(scene, *row.item, *row.owned);
        case Shop::GemExchange: return exchange(scene, *row.item);
        default: return buy(scene, *row.item);
    }
}
