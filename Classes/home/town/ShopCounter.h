#pragma once

#include "Classes/home/HomePart.h"
#include "Classes/home/town/Shops.h"

class ListPanel;

/// A shop's side of the list panel: the balance, the list with its terms, and the trades.
class ShopCounter : public HomePart {
public:
    explicit ShopCounter(MenuScene& scene);

    void open(Shop shop);
    void close();
    void showBalance();

    /// Buys, sells, tempers or exchanges the row touched last, and saves. False when the player can't pay.
    bool trade();

private:
    void showOffer(const ListViewItem& row);
    /// Shows this trade button alone; null for none.
    void offerButton(const ButtonSprite* button);

    bool settle(const ListViewItem& row);
    bool payGold(int price);
    bool buy(Item& item);
    void sell(const Item& item, const Motimono& owned);
    bool temper(const Item& item, Motimono& owned);
    bool exchange(Item& item);

    ListPanel& list_;
    Shop shop_ = Shop::Weapons;
    ButtonSprite* btnBuy;
    ButtonSprite* btnSale;
    ButtonSprite* btnKitaeru;
    ButtonSprite* btnOut;
    ExSprite* goldIcon;
    ExSprite* juelIcon;
};
