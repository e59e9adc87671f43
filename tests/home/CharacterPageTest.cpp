/*
 * Plays the character page: switching characters, their mastery view, renaming, and the list of
 * buddies. Each test prepares the database, opens the page and taps its buttons, then compares
 * what is shown with what was stored. The page writes a choice at once or on OK, depending on the
 * button.
 */
#include "tests/home/ListTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class CharacterPageTest : public ListTest {
protected:
    void openPage() {
        startHome();
        openTab(Tab::Character);
    }
};

// From character 1 the left arrow wraps round to 3, and the right arrow comes back to 1.
TEST_F(CharacterPageTest, TheArrowsGoRoundTheCharactersThatHaveJoined) {
    setInfo("LEVEL = 10");
    openPage();
    EXPECT_TRUE(shows("Lord") && shows("59"));

    tapButton(HomeTag::BtnLeft);
    EXPECT_EQ(stored("PLAYER_ID"), 3);
    EXPECT_TRUE(shows("Swordsman") && shows("66"));
    EXPECT_EQ(state().currentPlayer->hp, 66) << "the battle takes the derived stats from here";

    tapButton(HomeTag::BtnRight);
    EXPECT_EQ(stored("PLAYER_ID"), 1);
    // The stored HP stays at its base of 8 while 66 is shown, so derived values must not be
    // written back.
    EXPECT_EQ(number("SELECT HP FROM PLAYER WHERE ID = 3"), 8);
}

TEST_F(CharacterPageTest, TheMasteryViewFollowsTheCharacter) {
    sql("UPDATE PLAYER SET LEVEL = 5 WHERE ID = 1");
    sql("UPDATE PLAYER SET LEVEL = 2, EXP = 7 WHERE ID = 2");
    openPage();
    EXPECT_FALSE(shows("Master"));

    tapButton(HomeTag::BtnJukuren);
    EXPECT_TRUE(shows("    Master") && shows("Defense up"));
    tapButton(HomeTag::BtnRight);
    EXPECT_TRUE(shows("SP 7 / 30") && shows("Luck up"));
}

// The quotes and the comment sign would break a statement that had the name pasted into it. The
// second row proves that nobody else was renamed.
TEST_F(CharacterPageTest, ANameIsStoredAsTyped) {
    const std::string name = "O'Neil \"x\";--";
    openPage();
    tapButton(HomeTag::BtnName);
    game().type(name);
    tapButton(HomeTag::BtnOk);

    EXPECT_TRUE(shows(name));
    EXPECT_THAT(sql("SELECT NAME FROM PLAYER WHERE ID <= 2"), ElementsAre(SqlRow{name}, SqlRow{"Maiden"}));
}

TEST_F(CharacterPageTest, ABuddyIsChangedByOkAndNotByCancel) {
    const auto harpy = own(302, 3);
    openPage();
    tapButton(HomeTag::BtnOtomo);
    // The buddy added above and the one already there make two.
    EXPECT_TRUE(shows("You got   2 / 26"));
    EXPECT_THAT(details(), Contains("Petra"));
    EXPECT_FALSE(hasButton(HomeTag::BtnOk) || hasButton(HomeTag::BtnName));
    EXPECT_FALSE(look().sprite("btnRight2.png") || look().sprite("btnLeft2.png")) << "the panel would half cover one";

    tapRow("Harpy");
    tapButton(HomeTag::BtnCancel);
    // The equipment record refers to a row of the possessions, not to an item, and still holds the
    // first buddy's.
    EXPECT_EQ(number("SELECT OTOMO_MOTIMONO_ID FROM SOUBI"), 5);
    EXPECT_FALSE(hasButton(HomeTag::BtnInfo2));
    EXPECT_TRUE(hasButton(HomeTag::BtnLeft) && hasButton(HomeTag::BtnRight));

    tapButton(HomeTag::BtnOtomo);
    tapRow("Harpy");
    tapButton(HomeTag::BtnOk);
    EXPECT_EQ(number("SELECT OTOMO_MOTIMONO_ID FROM SOUBI"), harpy);
    EXPECT_TRUE(shows("Harpy"));
    // At a heart for every two levels, level 3 gives one heart.png and then heart1.png, 30 to its
    // right.
    EXPECT_EQ(look().sprite("heart1.png").value().rect.x - look().sprite("heart.png").value().rect.x, 30);
}

TEST_F(CharacterPageTest, AnotherTabClosesTheBuddyList) {
    openPage();
    // Kept to show that a page left with its list open comes back with the same buttons as before.
    const auto pageButtons = liveTags();
    tapButton(HomeTag::BtnOtomo);
    openTab(Tab::Stage);
    EXPECT_FALSE(shows("You got") || hasButton(HomeTag::BtnInfo2));
    openTab(Tab::Character);
    EXPECT_EQ(liveTags(), pageButtons);
}

}  // namespace
