#pragma once

#include "Classes/home/HomePart.h"
#include "Classes/home/town/Trades.h"

class ListPanel;

/// A shop's side of the list panel: the balance, the list with its terms, and the trades.
class ShopCounter : public HomePart {
public:
    explicit ShopCounter(MenuScene& scene);

    void open(Shop shop);
    void close();
    void showBalance();

    /// Trades the row touched last.
    TradeResult trade();

private:
    void showBalance(const char* goldIndent);
    void showOffer(const ListViewItem& row);
    /// Shows this trade button alone; null for none.
    void offerButton(const ButtonSprite* button);

    ListPanel& list_;
    Shop shop_ = Shop::Weapons;
    ButtonSprite* btnBuy;
    ButtonSprite* btnSale;
    ButtonSprite* btnKitaeru;
    ButtonSprite* btnOut;
    ExSprite* goldIcon;
    ExSprite* juelIcon;
};
