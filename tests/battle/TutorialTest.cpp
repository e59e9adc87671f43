/*
 * Drives the lessons of stage 11 in a running battle: wait for a lesson's words, tap it away,
 * press a weapon button, then look at the screen, the battle state or the save. Tests that need a
 * special fight change its rows with SQL before they enter the stage, and set the player's health
 * only once the third step is reached.
 */
#include "Classes/battle/MainScene.h"
#include "tests/battle/BattleTest.h"

namespace {

class Tutorial : public BattleTest {
protected:
    /// Waits for the lesson that has these words, and taps it away.
    void read(std::string_view words) {
        // An ASSERT in a helper returns from the helper alone: a lesson that never shows marks the
        // test as failed, but the caller goes on.
        ASSERT_TRUE(waitUntil([&] { return shows(words); }, 10)) << "no lesson says " << words;
        // Holds the caller back until the input lock is off, so that the next press is not made
        // while it is still on.
        ASSERT_TRUE(fightUntil([] { return !state().inputLock; }, 30));
    }

    /// Goes through the first two lessons, up to where only the sword may be thrown.
    void reachThirdStep() {
        leaveBuddyAtHome();
        enter(11);
        read("Let's get started!");
        pressWhenReady(BattleTag::Buki1);
        read("You can attack the enemy");
    }

    /// The monster then throws daggers that no knife stops, two in a row and then none for some seconds.
    void armMonsterWithDaggers() {
        disarmMonsters();
        sql("UPDATE MON SET BUKI1_ITEM_ID = 2, HP = 1000, BP = 14");
        sql("UPDATE ITEM SET KOUGEKI = 1, TAIKYU = 99, GEJI_SPEED = 999 WHERE ID = 2");
    }
};

TEST_F(Tutorial, ANewPlayerWinsItByTouchAlone) {
    startPastTitle();
    ASSERT_EQ(look().scene, "battle");
    read("Let's get started!");
    ASSERT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }));
    EXPECT_FALSE(offers(BattleTag::Buki2) || offers(BattleTag::Buki3));
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_EQ(look().music, "music/clear.mp3");
    leave();

    EXPECT_EQ(number("SELECT CLEAR_FLG FROM STAGE WHERE STAGE = 11 AND RANK = 1"), 1);
    EXPECT_EQ(number("SELECT STAGE FROM INFO"), 12);
    EXPECT_GE(number("SELECT EVENT1_FLG FROM INFO"), 1);
    EXPECT_GE(number("SELECT JUEL FROM INFO"), 3);
    EXPECT_GT(number("SELECT GOLD FROM INFO"), 0);
    // The sum counts progress whether it is held as experience or has already turned into a level.
    EXPECT_GT(number("SELECT LEVEL + EXP FROM MOTIMONO WHERE ID = 2"), 1) << "the sword has been used";
    const auto defeats = number("SELECT EXP FROM PLAYER WHERE ID = 1");
    EXPECT_GT(defeats, 1);
    EXPECT_EQ(number("SELECT EXP FROM MOTIMONO WHERE ID = 5"), defeats);
}

TEST_F(Tutorial, ALessonWaitsForTheOneBeforeAndNoFightResumesWithoutAMonster) {
    // The sword levels up as it is thrown, and fells the monster before that lesson has opened.
    disarmMonsters();
    sql("UPDATE MOTIMONO SET EXP = 5 WHERE ID = 2");
    sql("UPDATE ITEM SET KOUGEKI = 999, SPEED = 500 WHERE ID = 41");
    reachThirdStep();
    pressWhenReady(BattleTag::Buki2);
    // The lesson stays untouched for five seconds, in which the one about the fallen monster could
    // push it away.
    wait(5);
    EXPECT_TRUE(shows("they will level up."));
    read("they will level up.");
    // Right after the tap no weapon may be offered, as no monster stands there. The button has
    // five seconds to come back, and by then a monster must have health to show.
    wait(0.2);
    EXPECT_FALSE(offers(BattleTag::Buki1));
    EXPECT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }, 5));
    EXPECT_FALSE(monsterHp().empty());
}

TEST_F(Tutorial, QuittingDuringALessonThatFreezesTheBattleFreesIt) {
    sql("UPDATE MOTIMONO SET EXP = 5 WHERE ID = 2");
    reachThirdStep();
    pressWhenReady(BattleTag::Buki2);
    ASSERT_TRUE(waitUntil([this] { return shows("they will level up."); }, 2));
    relaunch();
    EXPECT_EQ(MainScene::sharedScene(), nullptr);
}

TEST_F(Tutorial, AShotThatArrivesDuringALessonDoesNotLinger) {
    armMonsterWithDaggers();
    reachThirdStep();
    pinDraws(0);
    // Nine points survive the hit that brings on the lesson about low health; the single point in
    // the next test does not.
    player().nowHp = 9;
    pressWhenReady(BattleTag::Buki2);
    read("are low.");
    const std::string before = monsterHp();
    pressWhenReady(BattleTag::Buki1);
    // A dagger left hanging would stop the knife, so the monster's health changes in this time
    // only if the dagger is gone.
    wait(1.4);
    EXPECT_NE(monsterHp(), before);
}

TEST_F(Tutorial, ALethalHitOpensNoLesson) {
    armMonsterWithDaggers();
    reachThirdStep();
    player().nowHp = 1;
    pressWhenReady(BattleTag::Buki2);
    // The wait has to run out: eight seconds leave room for the fatal hit, and the words must not
    // show in any of them.
    EXPECT_FALSE(waitUntil([this] { return shows("are low."); }, 8));
    leave();
}

TEST_F(Tutorial, NeedsWeaponsOnTheFirstTwoButtons) {
    launch();
    for (const auto& [first, second] : {std::pair(3, 1), {1, 3}, {1, 0}}) {
        *state().currentSoubi = {.buki1MotimonoId = first, .buki2MotimonoId = second};
        enter(11);
        wait(4);
        // In the tutorial the first lesson has to be tapped away before this button is offered.
        // Here nobody taps, so an offer means that no lesson holds up the fight.
        EXPECT_TRUE(offers(BattleTag::Buki1)) << first << " and " << second;
    }
}

}  // namespace
