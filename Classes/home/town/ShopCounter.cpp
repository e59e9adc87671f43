/*
 * Runs a shop on the list panel: open() fills the list, touching a row describes the ware and
 * offers the button that fits, and trade() makes the deal for the touched row. shop_ decides the
 * wording, the button and what becomes of the row afterwards. The visible icon decides which
 * balance the heading shows.
 */
#include "Classes/home/town/ShopCounter.h"

#include "Classes/common/Utility.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ItemTexts.h"
#include "Classes/home/list/ListPanel.h"
#include "Classes/rules/Prices.h"
#include "Classes/rules/WeaponLevels.h"

namespace {

// The blanks leave room for the icon.
constexpr char balanceIndent[] = "        ";
constexpr char openingGoldIndent[] = "       ";

bool canBeTempered(const Motimono& owned) {
    return owned.level < rules::maxWeaponLevel;
}

// With a price of 300 at level 3 this gives “300G” and below it “Lv 3 -> Lv 4”. At the top level a
// dash replaces the price and no next level is named.
std::string temperTerms(const Item& item, const Motimono& owned) {
    const std::string level = "Lv " + intToString(owned.level);
    if (!canBeTempered(owned)) return " - G\n" + level + "\n* It can't be tempered anymore.";
    return intToString(rules::temperPrice(item, owned.level)) + "G\n" + level + " -> Lv " +
           intToString(owned.level + 1);
}

}  // namespace

// list_ has to be declared before the buttons and icons, as they are added to its node. The three
// trade buttons share one tag, and offerButton keeps at most one of them visible.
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
    // Set before any row can be touched, since showOffer reads it.
    shop_ = shop;
    list_.open(ListMode::MiseList, shopRows(shop, scene_), [this](const ListViewItem& row) { showOffer(row); });
    btnOut->setVisible(true);
    (shop == Shop::GemExchange ? juelIcon : goldIcon)->setVisible(true);
    showBalance(openingGoldIndent);
    // The left page describes the first ware until another is touched, rather than standing empty.
    if (list_.hasRows()) list_.touchRow(0);
}

void ShopCounter::close() {
    list_.close();
    offerButton(nullptr);
    btnOut->setVisible(false);
    goldIcon->setVisible(false);
    juelIcon->setVisible(false);
}

void ShopCounter::showBalance() {
    showBalance(balanceIndent);
}

// Takes the currency from the icons, so open() shows one first, and after close() this does
// nothing.
void ShopCounter::showBalance(const char* goldIndent) {
    if (juelIcon->isVisible()) list_.details().setHeading(balanceIndent + ("× " + intToString(info.juel)));
    if (goldIcon->isVisible()) list_.details().setHeading(goldIndent + goldText(info.gold));
}

void ShopCounter::showOffer(const ListViewItem& row) {
    const Item& item = *row.item;
    if (shop_ == Shop::Blacksmith) {
        list_.details().showWare(item, item.name, temperTerms(item, *row.owned));
        offerButton(canBeTempered(*row.owned) ? btnKitaeru : nullptr);
    } else if (shop_ == Shop::Pawn) {
        list_.details().showWare(item, item.juel == 0 ? row.name : item.name, row.value);
        offerButton(rules::canBeSold(item) ? btnSale : nullptr);
    } else {
        list_.details().showWare(item, row.name, row.value);
        offerButton(btnBuy);
    }
}

void ShopCounter::offerButton(const ButtonSprite* button) {
    for (ButtonSprite* candidate : {btnBuy, btnSale, btnKitaeru}) candidate->setVisible(candidate == button);
}

TradeResult ShopCounter::trade() {
    const TradeResult result = makeTrade(scene_, shop_, list_.touchedRow());
    if (result != TradeResult::Done) return result;

    // The row is dealt with before the selection is cleared, as both calls work on the touched
    // row.
    if (shop_ == Shop::Pawn || shop_ == Shop::GemExchange) list_.removeTouchedRow();
    if (shop_ == Shop::Blacksmith) list_.refreshTouchedRow();
    // Without a button, the player has to touch a row again before the next trade.
    offerButton(nullptr);
    list_.details().clear();
    list_.clearSelection();
    showBalance();
    return result;
}
