/*
 * Holds the fixed facts of the seven shops and builds the rows that a shop lists. shopRows takes
 * one of three paths: the pawn shop and the blacksmith start from what the player owns and drop
 * the rows that do not fit, while the other shops query the item table with a condition put
 * together from shop, town and stage. Each row carries its item along, so a later trade can charge
 * from the same record that gave the shown price.
 */
#include "Classes/home/town/Shops.h"

#include "Classes/common/Utility.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ItemTexts.h"
#include "Classes/rules/Prices.h"
#include "Classes/rules/WeaponLevels.h"

using engine::Vec2;

// clang-format off
const std::array<ShopInfo, shopCount> shops{{
    {Shop::Weapons, "btnShoten1", {Vec2{335, 395}, Vec2{400, 440}, Vec2{90, 235}},
     "Welcome!", "Thank you!", "Come again!"},
    {Shop::Armour, "btnShoten2", {Vec2{532, 447}, Vec2{580, 470}, Vec2{296, 440}},
     "Welcome!", "Thanks!", "Please come again!"},
    {Shop::Items, "btnShoten3", {Vec2{209, 204}, Vec2{940, 266}, Vec2{623, 238}},
     "Welcome to the\nItem Shop!", "Thank you kindly!", "Hope to see you again!"},
    {Shop::Pawn, "btnShoten4", {Vec2{7, 247}, Vec2{210, 225}, Vec2{903, 360}},
     "Welcome to my Pawn Shop.\nChoose an item to sell.", "Thank you!", "Thanks for stopping by!"},
    {Shop::GemExchange, "btnShoten6", {Vec2{695, 242}, Vec2{685, 290}},
     "Welcome. Would you\nlike to exchange\nGems for Items?", "Thanks.", "Come again."},
    {Shop::Blacksmith, "btnShoten5", {Vec2{942, 225}, Vec2{495, 203}, Vec2{367, 240}},
     "Hello there! Choose a\nweapon for tempering!", "I've made your\nweapon stronger!", "Please come again!"},
    {Shop::Magic, "btnShoten7", {Vec2{440, 190}},
     "Welcome to the\nMagic Shop!", "Thank you kindly.", "Don't be a stranger!"},
}};
// clang-format on

namespace {

/// Elsewhere these accessories are prizes, with a token price.
constexpr int heavenAccessoryPrice = 200000;

// Turns the door's tag number into a position from 0 to 6. The entries of `shops` must therefore
// stay in the order of the Shop enum.
int indexOf(Shop shop) {
    return toInt(shop) - toInt(Shop::Weapons);
}

// JUEL = 0 keeps goods priced in gems out of the gold shops, and the default branch picks just
// those for the gem exchange. The pawn shop and the blacksmith do not get here, because shopRows
// handles them first.
std::string waresOf(Shop shop) {
    switch (shop) {
        case Shop::Weapons: return "KIND IN (1,2,3,4,5,6) AND JUEL = 0";
        case Shop::Armour: return "KIND IN (9,10) AND JUEL = 0";
        case Shop::Items: return "KIND IN (8) AND JUEL = 0";
        case Shop::Magic: return "KIND IN (7) AND JUEL = 0";
        default: return "KIND IN (1,2,3,4,5,6,7,8,9,10,12) AND JUEL != 0";
    }
}

/// The first town sells what comes before stage 60, and the other two the rest.
std::string stockCondition(Shop shop, Town town, int stage) {
    // This branch leaves before the stage limits below, so the item shop outside the first town
    // has the same stock at every stage.
    if (shop == Shop::Items && town != Town::Town1)
        return "MISE_FLG = 1 AND NO IN(3,4,7,8,12) AND KIND = 8 ORDER BY ID";

    const std::string wares = waresOf(shop) + (town == Town::Town1 ? " AND STAGE < 60" : " AND STAGE >= 60");
    const std::string byTrajectory = " ORDER BY PATTERN, NUM, KIND";
    // Of the shops with a door in the third town, only the weapon and armour shops reach this
    // point, so the second id list belongs to the armour shop. Neither MISE_FLG nor the player's
    // stage matters here.
    if (town == Town::Town3) {
        const char* ids = shop == Shop::Weapons ? "(12,32,52,72,92,112)" : "(214,218,222,226,230,234)";
        return wares + " AND ID IN " + ids + byTrajectory;
    }

    const std::string offered = "MISE_FLG = 1 AND STAGE <= " + intToString(stage) + " AND " + wares;
    if (shop == Shop::GemExchange) return offered + " AND GET_FLG != -1 ORDER BY JUEL";
    if (shop != Shop::Armour) return offered + byTrajectory;
    // AND binds tighter than OR in SQL, so in the second town these accessories are listed
    // whatever their MISE_FLG and STAGE are.
    const char* staples = town == Town::Town2 ? " OR (NUM IN(3,7,11,15,19,23,25,26,27,28) AND KIND = 10)" : "";
    return offered + staples + " ORDER BY KIND, NUM";
}

std::vector<ListViewItem> stockRows(Shop shop, const MenuScene& scene) {
    const Town town = scene.baseData->town();
    std::vector<ListViewItem> rows;
    for (const std::shared_ptr<Item>& item : scene.itemDao.findByWhere(stockCondition(shop, town, scene.info->stage))) {
        // The price is set on the item itself and not just in the row's text, because the purchase
        // later deducts item.gold.
        if (shop == Shop::Armour && town == Town::Town3) item->gold = heavenAccessoryPrice;
        const bool isPack = shop == Shop::Items && item->id != gemItemId;
        rows.push_back({.name = isPack ? ownedName(*item, rules::packSize) : item->name,
                        .value = shop == Shop::GemExchange ? intToString(item->juel) + " Gems" : goldText(item->gold),
                        .item = item});
    }
    return rows;
}

std::vector<ListViewItem> pawnRows(const MenuScene& scene) {
    std::vector<ListViewItem> rows = ownedRows(scene);
    std::erase_if(rows, [&](const ListViewItem& row) {
        // Companions and anything the player has equipped are left out, so neither can be sold
        // from this list.
        return row.item->kind == ItemKind::Otomo || scene.soubi->isWorn(row.owned->id);
    });
    for (ListViewItem& row : rows) {
        // An item that cannot be sold stays in the list, with a dash for its price.
        row.value = rules::canBeSold(*row.item) ? goldText(rules::salePrice(*row.item, row.owned->level)) : "- G";
    }
    return rows;
}

std::vector<ListViewItem> blacksmithRows(const MenuScene& scene) {
    std::vector<ListViewItem> rows = ownedRows(scene);
    std::erase_if(rows, [](const ListViewItem& row) { return !rules::isThrowingWeapon(row.item->kind); });
    for (ListViewItem& row : rows) {
        if (scene.soubi->isWorn(row.owned->id)) row.mark = ListViewItem::equippedMark;
    }
    return rows;
}

}  // namespace

const ShopInfo& shopInfo(Shop shop) {
    return shops.at(indexOf(shop));
}

std::string clerkStrip(Shop shop, Town town) {
    // The tens come from the town and the last digit, 1 to 7, from the shop, so no two pairs share
    // a strip. The blacksmith has index 5, which in a town numbered 1 gives tenin16.
    return "tenin" + intToString(10 * toInt(town) + indexOf(shop) + 1);
}

std::vector<ListViewItem> shopRows(Shop shop, const MenuScene& scene) {
    if (shop == Shop::Pawn) return pawnRows(scene);
    if (shop == Shop::Blacksmith) return blacksmithRows(scene);
    return stockRows(shop, scene);
}
