#include "Classes/home/town/ShopCounter.h"

#include "Classes/common/Utility.h"
#include "Classes/data/Transaction.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ItemTexts.h"
#include "Classes/home/list/ListPanel.h"
#include "Classes/rules/Prices.h"
#include "Classes/rules/WeaponLevels.h"

namespace {

// The gem exchange's wares that take effect at once, rather than being owned.
constexpr int firstStaminaItemId = 252;
constexpr std::array staminaGains{15, 30, 50, 80};
constexpr int weaponSlotItemId = 273;
constexpr int armourSlotItemId = 274;

int staminaGain(const Item& item) {
    const int index = item.id - firstStaminaItemId;
    return index >= 0 && index < std::ssize(staminaGains) ? staminaGains[index] : 0;
}

bool canBeTempered(const Motimono& owned) {
    return owned.level < rules::maxWeaponLevel;
}

std::string temperTerms(const Item& item, const Motimono& owned) {
    const std::string level = "Lv " + intToString(owned.level);
    if (!canBeTempered(owned)) return " - G\n" + level + "\n* It can't be tempered anymore.";
    return intToString(rules::temperPrice(item, owned.level)) + "G\n" + level + " -> Lv " +
           intToString(owned.level + 1);
}

}  // namespace

ShopCounter::ShopCounter(MenuScene& scene)
    : HomePart(scene),
      list_(*scene.listPanel),
      btnBuy(addButton(list_.node(), "btnBuy", HomeTag::BtnOk, {14, 17})),
      btnSale(addButton(list_.node(), "btnSale", HomeTag::BtnOk, {14, 17})),
      btnKitaeru(addButton(list_.node(), "btnKitaeru", HomeTag::BtnOk, {11, 17})),
      btnOut(addButton(list_.node(), "btnOut", HomeTag::BtnCancel, {187, 17})),
      goldIcon(addSprite(list_.node(), "gold", {25, 481})),
      juelIcon(addSprite(list_.node(), "juel", {25, 478})) {
    goldIcon->setScale(1.6f);
    juelIcon->setScale(1.9f);
    close();
}

void ShopCounter::open(Shop shop) {
    shop_ = shop;
    list_.open(ListMode::MiseList, shopRows(shop, scene_), [this](const ListViewItem& row) { showOffer(row); });
    btnOut->setVisible(true);
    (shop == Shop::GemExchange ? juelIcon : goldIcon)->setVisible(true);
    showBalance();
}

void ShopCounter::close() {
    list_.close();
    offerButton(nullptr);
    btnOut->setVisible(false);
    goldIcon->setVisible(false);
    juelIcon->setVisible(false);
}

void ShopCounter::showBalance() {
    // The blanks leave room for the icon.
    if (juelIcon->isVisible()) list_.details().setHeading("        × " + intToString(info.juel));
    if (goldIcon->isVisible()) list_.details().setHeading("       " + goldText(info.gold));
}

void ShopCounter::showOffer(const ListViewItem& row) {
    const Item& item = *row.item;
    if (shop_ == Shop::Blacksmith) {
        list_.details().showWare(item, item.name, temperTerms(item, *row.owned));
        offerButton(canBeTempered(*row.owned) ? btnKitaeru : nullptr);
    } else {
        list_.details().showWare(item, row.name, row.value);
        offerButton(shop_ != Shop::Pawn ? btnBuy : rules::canBeSold(item) ? btnSale : nullptr);
    }
}

void ShopCounter::offerButton(const ButtonSprite* button) {
    for (ButtonSprite* candidate : {btnBuy, btnSale, btnKitaeru}) candidate->setVisible(candidate == button);
}

bool ShopCounter::trade() {
    // A copy, since the trade may take the row off the list.
    const ListViewItem row = list_.touchedRow();
    const Transaction transaction;
    if (!settle(row)) return false;
    saveProgress();

    offerButton(nullptr);
    list_.details().clear();
    showBalance();
    return true;
}

bool ShopCounter::settle(const ListViewItem& row) {
    switch (shop_) {
        case Shop::Pawn: sell(*row.item, *row.owned); return true;
        case Shop::Blacksmith: return temper(*row.item, *row.owned);
        case Shop::GemExchange: return exchange(*row.item);
        default: return buy(*row.item);
    }
}

bool ShopCounter::payGold(int price) {
    if (info.gold < price) return false;
    info.gold -= price;
    return true;
}

bool ShopCounter::buy(Item& item) {
    if (!payGold(item.gold)) return false;
    if (item.id == gemItemId) {
        ++info.juel;
    } else {
        scene_.giveItem(item, item.kind == ItemKind::Item ? rules::packSize : 1);
    }
    return true;
}

void ShopCounter::sell(const Item& item, const Motimono& owned) {
    info.gold += rules::salePrice(item, owned.level);
    scene_.motimonoDao.delete2(owned.id);
    list_.removeTouchedRow();
}

bool ShopCounter::temper(const Item& item, Motimono& owned) {
    if (!payGold(rules::temperPrice(item, owned.level))) return false;
    ++owned.level;
    scene_.motimonoDao.update(owned);
    list_.renameTouchedRow(ownedName(item, owned.level));
    return true;
}

bool ShopCounter::exchange(Item& item) {
    if (info.juel < item.juel) return false;
    info.juel -= item.juel;
    item.miseFlg = 0;

    if (const int gain = staminaGain(item)) {
        info.kodoPMax += gain;
        info.kodoP += gain;
        item.getFlg = GetState::Got;
    } else if (item.id == weaponSlotItemId) {
        ++info.bukiSu;
    } else if (item.id == armourSlotItemId) {
        ++info.bouguSu;
    } else {
        scene_.giveItem(item);
    }
    scene_.itemDao.update(item);
    list_.removeTouchedRow();
    return true;
}
