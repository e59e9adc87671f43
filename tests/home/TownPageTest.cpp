/*
 * Drives the town page by taps and checks what its shops show, store and refuse. Where a test
 * needs a prepared save, it writes that first with setInfo, own, sql or reachStage; openPage then
 * starts the home scene on the Town tab, enter goes into a shop, and trade picks a row and
 * confirms it. Results are read from two sides, the screen (shows, rowNames, details, look) and
 * the tables INFO, MOTIMONO and ITEM. The steps of a test share one running game, so gold, stock
 * and the open page carry over from step to step.
 */
#include "Classes/home/town/Shops.h"
#include "tests/home/ListTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class TownPageTest : public ListTest {
protected:
    void openPage() {
        startHome();
        openTab(Tab::Town);
    }
    // Needs the street to be on screen, so a test that is inside one shop calls leave() before
    // entering the next. The pause lets the shop take the street's place before rows are tapped.
    void enter(Shop shop) {
        tapButton(shop);
        wait(0.6);
    }
    void visit(Shop shop) {
        openPage();
        enter(shop);
    }
    void leave() {
        tapButton(HomeTag::BtnCancel);
        wait(0.6);
    }
    // No button is live during the journey, so the wait has to outlast it before the next tap.
    void travel(HomeTag way) {
        tapButton(way);
        wait(2.1);
    }
    // Doesn't report whether the trade went through: a refused one returns just like a completed
    // one, and the caller must check gold, stock or the message shown.
    void trade(std::string_view row) {
        tapRow(row);
        tapButton(HomeTag::BtnOk);
    }

    /// The levels or counts of the owned copies of an item.
    std::vector<SqlRow> copies(int itemId) {
        return sql("SELECT LEVEL FROM MOTIMONO WHERE ITEM_ID = " + std::to_string(itemId));
    }
    // Reads whatever ITEM column is named, not just flags; the last test uses it for GOLD.
    std::int64_t itemFlag(const std::string& flag, int itemId) {
        return number("SELECT " + flag + " FROM ITEM WHERE ID = " + std::to_string(itemId));
    }
};

TEST_F(TownPageTest, BuyingTakesTheWholePriceOrNothing) {
    // 249 pays for the arrow at 100 (149 left) and the drinks at 50 (99 left), which is too little
    // for the antidote.
    setInfo("GOLD = 249");
    visit(Shop::Weapons);
    EXPECT_TRUE(shows("Welcome!"));
    EXPECT_FALSE(hasButton(Shop::Weapons));
    EXPECT_TRUE(hasButton(HomeTag::BtnOk)) << "the first ware is on offer from the start";
    trade("Wooden Arrow");
    EXPECT_THAT(copies(21), ElementsAre(SqlRow{1}));
    EXPECT_EQ(itemFlag("GET_FLG", 21), 1);
    EXPECT_TRUE(shows("Thank you!") && shows("149 G"));
    // A completed trade uses up the choice, so a row must be tapped before the next one.
    EXPECT_FALSE(hasButton(HomeTag::BtnOk));
    leave();

    enter(Shop::Items);
    trade("BP Drink × 3");
    trade("Antidote");
    // A refusal keeps the OK button, and the gold stays at 99.
    EXPECT_TRUE(shows("You don't have\nenough Gold.") && hasButton(HomeTag::BtnOk));
    EXPECT_THAT(copies(175), ElementsAre(SqlRow{3}));
    EXPECT_THAT(copies(179), ElementsAre());
    EXPECT_EQ(itemFlag("GET_FLG", 175), -1);
    EXPECT_EQ(stored("GOLD"), 99);
}

TEST_F(TownPageTest, ThePawnShopTakesOnlySpareItemsBoughtForGold) {
    setInfo("GOLD = 0");
    // The second argument of own becomes the level of a weapon, here Lv2, but the count of a
    // stackable item, as in the five drinks below.
    own(4, 2);
    own(15);
    own(175, 5);
    visit(Shop::Pawn);
    EXPECT_THAT(rowNames(), ElementsAre("Aikuchi Lv2", "Kitchen Knife Lv1", "BP Drink × 5"));
    tapRow("Kitchen Knife");
    // An item without a price stays in the list and can be looked at, but gets no OK button.
    EXPECT_THAT(details(), Contains("- G"));
    EXPECT_FALSE(hasButton(HomeTag::BtnOk));

    trade("Aikuchi");
    trade("BP Drink");
    EXPECT_EQ(stored("GOLD"), 600 + 62);
    EXPECT_THAT(rowNames(), ElementsAre("Kitchen Knife Lv1"));
    EXPECT_EQ(number("SELECT count(*) FROM MOTIMONO WHERE ITEM_ID IN (4, 175)"), 0);
}

TEST_F(TownPageTest, ARowIsStillTradedAfterScrollingOutOfView) {
    own(2);
    // The twelve bangles make the list long enough for the Dagger's row to leave the view.
    for (int copy = 0; copy < 12; ++copy) own(211);
    own(215);
    visit(Shop::Pawn);
    tapRow("Dagger");
    scroll(10);
    ASSERT_THAT(rowNames(), Not(Contains("Dagger Lv1")));
    tapButton(HomeTag::BtnOk);

    // The sale must hit the chosen Dagger and none of the bangles now on screen, so the choice
    // can't depend on the visible rows.
    EXPECT_THAT(copies(2), ElementsAre());
    EXPECT_EQ(copies(211).size(), 12);
    EXPECT_EQ(rowNames().back(), "Bandana") << "the list stays where it was";
    scroll(-10);
    EXPECT_EQ(rowNames().front(), "Bronze Bangle");
}

TEST_F(TownPageTest, TheChosenRowStaysLitUntilATradeUsesIt) {
    own(2);
    for (int copy = 0; copy < 12; ++copy) own(211);
    visit(Shop::Pawn);
    // Finds the name on the highlighted row by looking for a text whose centre lies inside the
    // highlight. The limit of x > 700 keeps texts further left out of the match. It returns an
    // empty string when there is no highlight or more than one.
    const auto litRow = [this]() -> std::string {
        const Look now = look();
        const std::optional<Look::Sprite> light = now.sprite("listSelect.png");
        if (!light || spriteCount("listSelect.png") != 1) return {};
        for (const Look::Text& text : now.texts) {
            if (text.rect.x > 700 && light->rect.contains(text.rect.centre())) return text.text;
        }
        return {};
    };
    EXPECT_EQ(litRow(), "Dagger Lv1") << "the first row is chosen when the shop opens";
    EXPECT_THAT(details(), Contains("Dagger Lv1"));

    tapRow("Bronze Bangle");
    wait(1);
    EXPECT_EQ(litRow(), "Bronze Bangle");
    scroll(10);
    // The highlight scrolls away with its row instead of lighting up another one, and comes back
    // with it.
    EXPECT_EQ(spriteCount("listSelect.png"), 0);
    scroll(-10);
    EXPECT_EQ(litRow(), "Bronze Bangle");

    tapButton(HomeTag::BtnOk);
    EXPECT_EQ(spriteCount("listSelect.png"), 0);
    EXPECT_FALSE(hasButton(HomeTag::BtnOk));
}

TEST_F(TownPageTest, EachWornWeaponIsMarkedOnTheCornerOfItsIcon) {
    visit(Shop::Blacksmith);
    const Look now = look();
    ASSERT_EQ(spriteCount("markE.png"), 2) << "the two weapons of a new game";
    for (const Look::Sprite& mark : now.sprites) {
        if (mark.frame != "markE.png") continue;
        EXPECT_GE(mark.rect.width, 18) << "big enough to read";
        // The mark must overlap a weapon icon, and its centre must have both a smaller x and a
        // smaller y than the icon's; overlap alone would also accept a mark in the middle.
        const auto onCorner = [&mark](const Look::Sprite& sprite) {
            return (sprite.frame.starts_with("tanken") || sprite.frame.starts_with("ken")) &&
                   !mark.rect.intersection(sprite.rect).empty() && mark.rect.centre().x < sprite.rect.centre().x &&
                   mark.rect.centre().y < sprite.rect.centre().y;
        };
        EXPECT_TRUE(std::ranges::any_of(now.sprites, onCorner));
    }
}

TEST_F(TownPageTest, TemperingRaisesAWeaponUpToLevelNineAndItsSlotShowsIt) {
    setInfo("GOLD = 200");
    // One level below the top with exactly the 200 gold the step costs, so a single trade reaches
    // both limits.
    sql("UPDATE MOTIMONO SET LEVEL = 8 WHERE ID = 1");
    visit(Shop::Blacksmith);
    tapRow("Knife Lv8");
    EXPECT_THAT(details(), IsSupersetOf({"200G", "Lv 8 -> Lv 9", "Trajectory:"}));

    tapButton(HomeTag::BtnInfoShop);
    EXPECT_THAT(liveTags(), ElementsAre(HomeTag::BtnClose));
    tapButton(HomeTag::BtnClose);
    tapButton(HomeTag::BtnOk);
    EXPECT_THAT(copies(1), ElementsAre(SqlRow{9}));
    EXPECT_EQ(stored("GOLD"), 0);

    tapRow("Knife Lv9");
    EXPECT_FALSE(hasButton(HomeTag::BtnOk));
    // The gold is now 0, so this attempt must leave the sword at level 1.
    trade("Iron Sword");
    EXPECT_THAT(copies(41), ElementsAre(SqlRow{1}));

    openTab(Tab::Equipment);
    EXPECT_TRUE(shows("Knife Lv9"));
    tapButton(HomeTag::BukiSlot);
    EXPECT_THAT(details(), Contains("Knife Lv9"));
}

TEST_F(TownPageTest, WhatGemsBuyLeavesTheExchange) {
    setInfo("JUEL = 201, KODO_P_MAX = 60");
    // The comparison yields 1 or 0, so this puts the four listed wares on sale and takes every
    // other gem-priced item off.
    sql("UPDATE ITEM SET MISE_FLG = ID IN (239, 252, 274, 322) WHERE JUEL != 0");
    visit(Shop::GemExchange);
    EXPECT_THAT(rowNames(), ElementsAre("White Bow", "Action Drop", "Lucky Rabbit", "Armor Frame +1"));
    // White Bow comes last on purpose: the other three cost 197 of the 201 gems, and the 4 left
    // don't pay for it.
    for (const char* ware : {"Action Drop", "Lucky Rabbit", "Armor Frame +1", "White Bow"}) trade(ware);

    EXPECT_TRUE(shows("You don't have\nenough Gems.") && shows("× 4"));
    EXPECT_THAT(sql("SELECT JUEL, KODO_P_MAX, BOUGU_SU FROM INFO"), ElementsAre(SqlRow{4, 75, 4}));
    // Of the three wares bought, just one becomes an owned item; the action points and the armour
    // count in INFO show the effect of others.
    EXPECT_THAT(sql("SELECT ITEM_ID FROM MOTIMONO WHERE ID > 5"), ElementsAre(SqlRow{322}));
    leave();
    enter(Shop::GemExchange);
    EXPECT_THAT(rowNames(), ElementsAre("White Bow"));

    openTab(Tab::Equipment);
    const auto buttons = look().buttons;
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                            [](const Look::Button& button) { return button.tag == toInt(HomeTag::BouguSlot); }),
              3);
}

TEST_F(TownPageTest, ATradeIsSavedWholeOrNotAtAll) {
    setInfo("GOLD = 1000, JUEL = 10");
    own(2);
    openPage();
    // Set after the gold, the gems and the Dagger are in place, so that what fails is the trade's
    // own write to INFO.
    refuse("UPDATE ON INFO");
    // Both tables are compared whole, because a purchase touches MOTIMONO as well as the GET_FLG
    // in ITEM.
    const auto holdings = [this] { return std::pair(sql("SELECT * FROM MOTIMONO"), sql("SELECT * FROM ITEM")); };
    const auto before = holdings();

    for (const auto& [shop, row] : {std::pair(Shop::Weapons, "Wooden Arrow"), std::pair(Shop::Pawn, "Dagger"),
                                    std::pair(Shop::Blacksmith, "Knife"), std::pair(Shop::GemExchange, "White Bow")}) {
        enter(shop);
        trade(row);
        EXPECT_TRUE(holdings() == before) << row;
        // The copy in memory must be rolled back too, or the screen would go on with gold and gems
        // that were never saved.
        EXPECT_TRUE(state().currentInfo->gold == 1000 && state().currentInfo->juel == 10) << row;
        EXPECT_TRUE(shows("Your progress could not be saved:")) << row;
        EXPECT_FALSE(shows(shopInfo(shop).thanks)) << row;
        // The error message is closed first, then the shop, so that the next round starts from the
        // street.
        tapButton(HomeTag::BtnClose);
        leave();
    }
}

TEST_F(TownPageTest, AnotherTabLeavesTheShopAtOnce) {
    openPage();
    // Taken before entering the shop, as the measure for the street that must be back when the tab
    // is reopened.
    const auto street = look().buttons;
    enter(Shop::Blacksmith);
    tapRow("Knife");
    openTab(Tab::Character);
    EXPECT_FALSE(hasButton(HomeTag::BtnOk) || hasButton(HomeTag::BtnCancel));
    openTab(Tab::Town);
    EXPECT_EQ(look().buttons, street);
    EXPECT_FALSE(shows("Hello there!"));
    EXPECT_FALSE(hasButton(Shop::Magic) || hasButton(HomeTag::BtnIdo1)) << "these come later in the story";
}

TEST_F(TownPageTest, EachTownHasItsOwnMusicDoorsAndWares) {
    reachStage(91);
    setInfo("GOLD = 200000");
    openPage();
    ASSERT_EQ(state().town(), Town::Town3);

    tapButton(HomeTag::BtnIdo1);
    // Checked before any waiting: the tap itself must already switch off all the buttons.
    EXPECT_THAT(liveTags(), ElementsAre());
    wait(2.1);
    EXPECT_EQ(look().music, "music/menu2.mp3");
    EXPECT_TRUE(look().sprite("btnMenu42.png"));
    EXPECT_FALSE(hasButton(Shop::Magic) || look().sprite("kumo11.png"));
    enter(Shop::Armour);
    EXPECT_THAT(rowNames(), IsSupersetOf({"Fluted Armour", "Golden Bangle"}));
    leave();

    travel(HomeTag::BtnIdo3);
    EXPECT_EQ(look().music, "music/menu3.mp3");
    EXPECT_FALSE(hasButton(Shop::GemExchange));
    enter(Shop::Armour);
    trade("Platinum Bangle");
    // The bangle takes all 200000 gold, although the GOLD column of item 214 reads 10, so that
    // column can't be taken as the shop price.
    EXPECT_EQ(stored("GOLD"), 0);
    EXPECT_EQ(itemFlag("GOLD", 214), 10);
    leave();

    travel(HomeTag::BtnIdo1);
    travel(HomeTag::BtnIdo2);
    EXPECT_TRUE(hasButton(Shop::Magic));
    openTab(Tab::Arena);
    EXPECT_EQ(home().currentTab, Tab::Arena);
}

}  // namespace
