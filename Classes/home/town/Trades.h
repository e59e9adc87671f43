#pragma once

#include "Classes/home/town/Shops.h"

enum class TradeResult { Done, CannotPay, NotSaved };

/// Buys, sells, tempers or exchanges what `row` stands for, and saves it. Unless that is done, nothing has changed.
TradeResult makeTrade(MenuScene& scene, Shop shop, const ListViewItem& row);
