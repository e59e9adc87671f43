/*
 * Checks sale and tempering prices against figures worked out by hand, on records that hold just
 * the fields a price depends on.
 */
#include <gtest/gtest.h>

#include "Classes/data/Records.h"
#include "Classes/rules/Prices.h"

TEST(Prices, ThePawnShopPaysHalfRaisedByLevelOrCount) {
    const struct {
        // Gear gains a tenth of its gold per level above 1: 8000 at level 3 gives 4000 + 2 * 800.
        // For an Item, level is the count, at a quarter apiece: 50 * 3 / 4 = 37.5, cut to 37.
        ItemKind kind;
        int gold, level, price;
    } cases[]{
        {ItemKind::Ken, 1000, 1, 500},  {ItemKind::Ken, 1000, 2, 600},    {ItemKind::Ken, 1000, 6, 1000},
        {ItemKind::Ken, 1000, 9, 1300}, {ItemKind::Mahou, 8000, 3, 5600}, {ItemKind::Item, 50, 3, 37},
        {ItemKind::Item, 50, 5, 62},    {ItemKind::Karada, 251, 1, 125},
    };
    for (const auto& sale : cases) {
        EXPECT_EQ(rules::salePrice({.gold = sale.gold, .kind = sale.kind}, sale.level), sale.price);
    }
    EXPECT_TRUE(rules::canBeSold({.gold = 10}));
    EXPECT_FALSE(rules::canBeSold({.gold = 0}));
    EXPECT_FALSE(rules::canBeSold({.gold = 1000, .juel = 5}));
}

TEST(Prices, TemperingCostsAQuarterPerLevelAndPrizesCountAsAThousand) {
    EXPECT_EQ(rules::temperPrice({.gold = 250}, 1), 62);
    EXPECT_EQ(rules::temperPrice({.gold = 1000}, 8), 2000);
    // The gold of 10 is priced as 1000, hence 1000 * 2 / 4.
    EXPECT_EQ(rules::temperPrice({.gold = 10}, 2), 500);
}
