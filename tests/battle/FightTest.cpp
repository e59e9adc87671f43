/*
 * Plays short battles by touch and checks them by what is shown, heard or left in the player's
 * state. A test first edits the game's database, then calls `begin`, which enters the battle and
 * returns once the first weapon is on offer. After that `wait` and `waitUntil` let the battle run.
 * Edits to weapons and monsters belong before `begin`, so that the battle starts with them.
 */
#include "engine/base/Log.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/PlatformFakes.h"

namespace {

/// A duel with a monster of 1100 HP that throws nothing unless a test arms it.
class Fight : public BattleTest {
protected:
    Fight() {
        disarmMonsters();
        leaveBuddyAtHome();
        // With the stage at level 1, these 1000 HP show as 1100 in battle.
        sql("UPDATE MON SET HP = 1000, SHUBI = 4");
        sql("UPDATE STAGE SET LEVEL = 1");
        sql("UPDATE ITEM SET MISE_FLG = 0");
    }

    void begin() {
        // The draws are pinned once the game has started but before the battle is made. The call
        // of `launch` inside `enter` then does nothing.
        launch();
        pinDraws(0);
        enter(12);
        ASSERT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }));
    }
    bool isPoisoned() { return look().sprite("ijo1.png").has_value(); }
};

TEST_F(Fight, TheThrowThatUnlocksASkillFiresIt) {
    // One throw short of the skill, so the first tap both earns and uses it.
    sql("UPDATE MOTIMONO SET LEVEL = 4, EXP = 27 WHERE ID = 1");
    begin();
    pinDraws(99);
    tapButton(BattleTag::Buki1);
    wait(0.5);
    EXPECT_TRUE(shows("Double-Throw"));
    wait(1.3);
    EXPECT_EQ(monsterHp(), "HP 1090 / 1100") << "two hits of attack 5, at equal power and defence";
}

TEST_F(Fight, IsHeardOnTheAlternativeAudioPathAndShownAtLowIntensity) {
    FakeHost host;
    host.android7 = "true";
    sql("UPDATE INFO SET LOW_FLG = 1");
    sql("UPDATE MOTIMONO SET LEVEL = 5 WHERE ID = 1");
    begin();
    ASSERT_TRUE(state().android7Audio);
    tapButton(BattleTag::Buki1);
    wait(0.3);
    // The order counts: the skill is heard before the swing.
    EXPECT_EQ(game().audio().effects(), (std::vector<std::string>{"sound/waza.mp3", "sound/swing1.mp3"}));
    EXPECT_FALSE(look().sprite("kumo1.png"));
    EXPECT_TRUE(engine::takeMissing().empty());

    game().background();
    game().foreground();
    EXPECT_EQ(look().music, "music/1.mp3");
    leave();
    EXPECT_FALSE(game().audio().isLoaded("sound/waza.mp3"));
}

TEST_F(Fight, ANamePlateGivesWayToTheNext) {
    sql("UPDATE MON SET BUKI1_ITEM_ID = 21");
    // A free and harmless arrow lets the monster throw again and again without hurting the player.
    sql("UPDATE ITEM SET KOUGEKI = 0, BP = 0, GEJI_SPEED = 999 WHERE ID = 21");
    begin();
    wait(2.5);
    EXPECT_EQ(std::ranges::count(look().texts, "Wooden Arrow  0 BP", &Look::Text::text), 1);
}

TEST_F(Fight, AWeaponWaitsForItsChargeAndItsCost) {
    begin();
    tapButton(BattleTag::Buki2);
    // The throw is paid for at once; the tolerance covers what has already grown back.
    EXPECT_NEAR(player().nowBp, 15 - 8, 0.1);
    wait(3);
    EXPECT_FALSE(offers(BattleTag::Buki2));
    // With BP at 0 the cost is what holds the second weapon back: its 8 points are still missing
    // after five seconds and there after eight.
    player().nowBp = 0;
    wait(5);
    EXPECT_TRUE(offers(BattleTag::Buki1) && !offers(BattleTag::Buki2));
    wait(3);
    EXPECT_TRUE(offers(BattleTag::Buki2));
}

TEST_F(Fight, TheSturdierWeaponSurvivesAClash) {
    // A wooden arrow of durability 1 against the knife's 2, and a single one.
    sql("UPDATE MON SET BUKI1_ITEM_ID = 21, BP = 10");
    sql("UPDATE ITEM SET TAIKYU = 1, BP = 10 WHERE ID = 21");
    begin();
    ASSERT_TRUE(waitUntil([this] { return shows("Wooden Arrow  10 BP"); }));
    tapButton(BattleTag::Buki1);
    wait(2);
    EXPECT_EQ(player().nowHp, player().hp);
    // The knife still lands after the clash but takes 4, against 5 a hit in the first test.
    EXPECT_EQ(monsterHp(), "HP 1096 / 1100");
}

TEST_F(Fight, AnAntidoteCuresPoisonAndItsCountRunsOutBeforeTheNext) {
    sql("UPDATE MON SET BUKI1_ITEM_ID = 21");
    sql("UPDATE ITEM SET KOUGEKI = 0, BP = 0, GEJI_SPEED = 999, ZOKUSEI = 11 WHERE ID = 21");
    sql("UPDATE MOTIMONO SET ITEM_ID = (SELECT ID FROM ITEM WHERE KIND = 8 AND NUM = 9) WHERE ID = 3");
    begin();
    ASSERT_TRUE(waitUntil([this] { return isPoisoned(); }, 4));
    // Enough to outlast a minute of scratches.
    player().hp = player().nowHp = 99999;
    tapButton(BattleTag::Buki3);
    wait(0.1);
    EXPECT_FALSE(isPoisoned());
    const std::optional<Look::Sprite> glow = look().sprite("effect27_8_2.png");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->rect.width, 64) << "a common remedy's glow is drawn at its own size";
    // The poison's count, at most a tick or two in, runs on to 106 ticks of 0.51 s.
    EXPECT_FALSE(waitUntil([this] { return isPoisoned(); }, 50));
    // 106 ticks of 0.51 s are about 54 s. Less the tick or two already gone, the poison returns
    // near 53 s, between the 50 s just waited and the 56 s where this wait ends. The cure removes
    // the poison but does not restart its count.
    EXPECT_TRUE(waitUntil([this] { return isPoisoned(); }, 6));
}

TEST_F(Fight, TheMaidenSurvivesOneLethalHit) {
    sql("UPDATE MON SET BUKI1_ITEM_ID = 21, TIKARA = 999");
    sql("UPDATE INFO SET PLAYER_ID = 2");
    sql("UPDATE PLAYER SET LEVEL = 3 WHERE ID = 2");
    begin();
    // The first hit leaves 1 HP and the next one kills. The two waits must stay in this order to
    // see both.
    EXPECT_TRUE(waitUntil([] { return player().nowHp == 1; }));
    EXPECT_TRUE(waitUntil([] { return player().nowHp == 0; }));
}

TEST_F(Fight, ALateDrainDoesNotRaiseTheFallen) {
    sql("UPDATE MOTIMONO SET ITEM_ID = 67, LEVEL = 8, EXP = 9999 WHERE ID = 1");
    sql("UPDATE ITEM SET BP = 0 WHERE ID = 67");
    begin();
    tapButton(BattleTag::Buki1);
    ASSERT_TRUE(waitUntil([this] { return shows("Bloody Spear"); }, 1));
    ASSERT_TRUE(waitUntil([this] { return monsterHp() != "HP 1100 / 1100"; }));
    // The drain comes after the hit that lowers the monster's HP. Setting the player's HP to 0 in
    // between has the healing arrive at one who has already fallen.
    player().nowHp = 0;
    wait(0.5);
    EXPECT_EQ(player().nowHp, 0);
}

TEST_F(Fight, AnAttackingBuddyThrowsWithItsOwnStrength) {
    sql("UPDATE SOUBI SET OTOMO_MOTIMONO_ID = 5");
    sql("UPDATE MOTIMONO SET ITEM_ID = 303, LEVEL = 4 WHERE ID = 5");
    begin();
    pinDraws(99);
    ASSERT_TRUE(waitUntil([this] { return monsterHp() != "HP 1100 / 1100"; }));
    // 6 * 18 / 7 is 15.4, taken as 15. The player throws nothing here, so the loss is the buddy's
    // doing alone.
    EXPECT_EQ(monsterHp(), "HP 1085 / 1100") << "attack 6, times power 18, over defence 7";
}

}  // namespace
