/*
 * Plays the arena page of the home scene: starting a run, coming back from one, and handing over
 * the prizes. A test first writes the stored progress, then calls startHome(), and lets
 * returnFromRun() bring the scene back with a town and a number of wins. The results are read in
 * three places that must agree: the screen, the game state in memory, and the database. Many
 * checks depend on time, because prizes are revealed one after another.
 */
#include <gmock/gmock.h>

#include "Classes/home/arena/ArenaPage.h"
#include "tests/home/HomeTest.h"

namespace {

class ArenaPageTest : public HomeTest {
protected:
    // Reads the prizes that the page holds, in their order, whether or not their cards have been
    // shown yet.
    static std::vector<std::string> prizeNames() {
        std::vector<std::string> names;
        for (const auto& prize : home().arenaPage->prizes()) names.push_back(prize->name);
        return names;
    }
    std::int64_t ownedCount() { return number("SELECT count(*) FROM MOTIMONO"); }
    int starCount() { return spriteCount("hosi.png"); }
};

TEST_F(ArenaPageTest, StartsTheArenaOfTheCurrentTownForNoStamina) {
    reachStage(61);
    startHome();
    openTab(Tab::Arena);
    tapButton(HomeTag::BtnTogijo);
    ASSERT_TRUE(waitUntil(isBattle, 1.2));
    EXPECT_TRUE(state().togijoBattle);
    EXPECT_EQ(state().selectedStage, toInt(TogijoMode::Togijo2));
    wait(5);
    // Checked some seconds into the battle, so that a late deduction would show as well.
    EXPECT_EQ(stored("KODO_P"), 60);
}

// With 5 wins on record and 7 now, only the prizes for the sixth and seventh win are due. The
// stars count all 7.
TEST_F(ArenaPageTest, ANewRecordWinsThePrizesBeyondTheOldOne) {
    setInfo("TOGIJO_CLEAR_SU = 5");
    startHome();
    const std::int64_t owned = ownedCount();
    returnFromRun(Town::Town1, 7);

    EXPECT_TRUE(shows("You beat 7 people.\nThat's a new record!"));
    EXPECT_EQ(starCount(), 7);
    EXPECT_THAT(prizeNames(), testing::ElementsAre("Weapon Frame +1", "Red Bow"));
    EXPECT_EQ(stored("TOGIJO_CLEAR_SU"), 7);
    EXPECT_EQ(stored("BUKI_SU"), 4);
    EXPECT_EQ(ownedCount(), owned + 1) << "a frame is a slot, not an item";
    EXPECT_EQ(number("SELECT GET_FLG FROM ITEM JOIN MOTIMONO ON ITEM.ID = ITEM_ID WHERE NAME = 'Red Bow'"), 1);

    EXPECT_TRUE(liveTags().empty()) << "until the prizes have been revealed";
    // The buttons come back only when both cards have had their turn, hence the long limit.
    EXPECT_TRUE(waitUntil([this] { return hasButton(HomeTag::BtnTogijo); }, 7));
    EXPECT_FALSE(state().togijoBattle);
}

TEST_F(ArenaPageTest, EachPrizeIsHandedOverOnOneCardThatHidesTheClerksWords) {
    startHome();
    returnFromRun(Town::Town1, 2);
    wait(1);
    // One snapshot serves all the checks of the first card, so the rectangles compared belong to
    // the same frame.
    const Look first = look();
    ASSERT_TRUE(first.sprite("prizeCard.png"));
    const engine::Rect card = first.sprite("prizeCard.png")->rect;
    ASSERT_TRUE(first.sprite("ya16.png")) << "the prize's own icon";
    // A rectangle lies inside the card exactly when cutting it to the card leaves it unchanged.
    const auto inside = [&card](const engine::Rect& rect) { return card.intersection(rect) == rect; };
    EXPECT_TRUE(inside(first.sprite("ya16.png")->rect));
    EXPECT_FALSE(first.sprite("hukidashiDai.png")) << "the clerk's balloon stands down while its words are covered";
    for (const char* words : {"Light Arrow", "Get!"}) {
        ASSERT_TRUE(first.text(words)) << words;
        EXPECT_TRUE(inside(first.text(words)->rect)) << words;
    }
    // Third from the end, with the two texts of the card on the screen as well. With the first
    // prize the clerk has counted one person, not yet two.
    EXPECT_EQ(first.texts.at(first.texts.size() - 3).text, "You beat 1 person.");

    wait(3);
    EXPECT_TRUE(shows("You beat 2 people."));
    EXPECT_TRUE(shows("Heavy Lance"));
    EXPECT_FALSE(shows("Light Arrow"));
    // The second card takes the place of the first and does not pile up on it.
    EXPECT_EQ(spriteCount("prizeCard.png"), 1);
    wait(3);
    EXPECT_FALSE(look().sprite("prizeCard.png"));
    EXPECT_TRUE(look().sprite("hukidashiDai.png"));
    EXPECT_TRUE(shows("You beat 2 people.\nThat's a new record!"));
}

// Neither 0 wins nor 3 against a record of 3 is a new record: equalling it brings nothing.
TEST_F(ArenaPageTest, ARunWithoutARecordIsOnlyAnnounced) {
    setInfo("TOGIJO_CLEAR_SU = 3");
    startHome();
    for (const auto& [wins, message] : {std::pair{0, "Try again sometime, okay?"}, {3, "You beat 3 people."}}) {
        returnFromRun(Town::Town1, wins);
        ASSERT_TRUE(shows(message));
        // shows() is also content with part of a longer text, so the whole is compared here to
        // rule out a line about a record.
        EXPECT_EQ(look().text(message)->text, message);
        EXPECT_TRUE(hasButton(HomeTag::BtnTogijo));
        EXPECT_FALSE(state().togijoBattle);
        EXPECT_EQ(stored("TOGIJO_CLEAR_SU"), 3);
    }
}

// The records start at nothing, so each run wins as many prizes as people beaten. One run per town
// reaches the last prize there.
TEST_F(ArenaPageTest, EveryPrizeIsAnItemAndThePortalOpensTheOtherWorld) {
    reachStage(88);
    startHome();
    const struct {
        Town town;
        int wins;
        const char* lastPrize;
    } runs[] = {{Town::Town1, 10, "Armor Frame +1"},
                {Town::Town2, 11, "Conqueror’s Ring"},
                {Town::Town3, 11, "Master’s Crest"}};
    for (const auto& run : runs) {
        returnFromRun(run.town, run.wins);
        ASSERT_EQ(std::ssize(prizeNames()), run.wins);
        // An empty name would mean a prize without an item behind it.
        EXPECT_THAT(prizeNames(), testing::Not(testing::Contains("")));
        EXPECT_EQ(prizeNames().back(), run.lastPrize);
    }
    EXPECT_TRUE(shows("You've just mastered the\nArena! Congratulations!"));
    // The last run had 11 wins, yet the row of stars ends at 10.
    EXPECT_EQ(starCount(), 10);
    EXPECT_EQ(stored("BUKI_SU"), 5);
    EXPECT_EQ(stored("HELP10_FLG"), 11);
    EXPECT_EQ(stored("EVENT12_FLG"), 1);
    // The stage moves on from 88, where the test began, without a stage being played.
    EXPECT_EQ(stored("STAGE"), 91);
}

TEST_F(ArenaPageTest, ARunInOneTownCountsForNothingInAnother) {
    reachStage(88);
    startHome();
    returnFromRun(Town::Town1, 6);
    // Cleared by hand, since this test does not wait for the prizes to be revealed, after which
    // the flag is down.
    state().togijoBattle = false;
    state().setTown(Town::Town3);
    reloadHome();
    openTab(Tab::Arena);
    EXPECT_EQ(starCount(), 0);
    EXPECT_EQ(state().currentInfo->stage, 88);
}

TEST_F(ArenaPageTest, PrizesAreNotStoredWithoutTheirRecord) {
    startHome();
    const std::int64_t owned = ownedCount();
    // Makes the write of the record fail while the items could still be stored. Both must be
    // undone together, or the same prizes could be won again and again.
    refuse("UPDATE ON INFO");
    returnFromRun(Town::Town1, 3);
    EXPECT_EQ(ownedCount(), owned);
    EXPECT_EQ(home().info->togijoClearSu, 0) << "so that they can still be won";
}

TEST_F(ArenaPageTest, KeepsItsBalloonThroughAShopVisitAndFollowsATownMove) {
    reachStage(61);
    // The records differ so that the stars can tell the towns apart. The single win below stays
    // under both and changes neither.
    setInfo("TOGIJO_CLEAR_SU = 2, TOGIJO_CLEAR_SU2 = 4");
    startHome();
    returnFromRun(Town::Town2, 1);
    openTab(Tab::Town);
    tapButton(HomeTag::BtnShoten1);
    wait(1);
    openTab(Tab::Arena);
    EXPECT_TRUE(shows("You beat 1 person."));

    openTab(Tab::Town);
    // Out and back again, with time for each journey to end before the next button is tapped.
    for (const HomeTag way : {HomeTag::BtnIdo2, HomeTag::BtnIdo1}) {
        tapButton(way);
        wait(2.5);
    }
    openTab(Tab::Arena);
    EXPECT_TRUE(shows("Welcome to the Arena!")) << "a journey there and back ends the talk of the run";

    openTab(Tab::Town);
    tapButton(HomeTag::BtnIdo2);
    wait(2.5);
    openTab(Tab::Arena);
    EXPECT_TRUE(shows("Welcome to the Arena!"));
    EXPECT_TRUE(look().sprite("togijo.png"));
    // Two stars are TOGIJO_CLEAR_SU; the record of the town left behind would show four.
    EXPECT_EQ(starCount(), 2);
}

}  // namespace
