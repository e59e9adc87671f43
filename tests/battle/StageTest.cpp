/*
 * Plays whole stages and arena runs and compares what the screen shows with what the save holds
 * afterwards. Most tests bend the save with SQL first, enter a battle, fight, lose or retreat, and
 * then read the tables back. Changes to the tables therefore come before the battle that is to
 * feel them. Several tests make writes fail, through a trigger or a full disk, to show that a
 * result is stored whole or not at all and that the player is told. The last ones repeat a stage
 * over damaged saves and a champion's speech over several stages.
 */
#include <cmath>

#include "tests/battle/BattleTest.h"
#include "tests/support/DamagedSave.h"
#include "tools/soak/FaultyDisk.h"

namespace {

class Stages : public BattleTest {
protected:
    /// Makes the save refuse the writes of this kind.
    void refuse(const std::string& writes) {
        // The argument is spliced in as the trigger's event and table: "UPDATE ON PLAYER" gives
        // "BEFORE UPDATE ON PLAYER". The trigger's name is fixed, so a test can refuse one kind of
        // write at a time.
        sql("CREATE TRIGGER refusal BEFORE " + writes + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    /// With all draws at 0, the first monster brings a buddy and drops a gem and a rare chest, and a treasure box
    /// follows.
    void enterLuckyStage() {
        // This launches the game and enters the stage in one go, so a test that needs other
        // changes to the save makes them before the call. The draws are pinned between launch and
        // entry, so that they hold from the stage's first moment.
        sharpenKnife();
        disarmMonsters();
        launch();
        pinDraws(0);
        enter(12);
    }
    void fellMonster() {
        pressWhenReady(BattleTag::Buki1);
        // An empty text means that no monster is standing. A failed assertion leaves only this
        // helper, and the calling test runs on.
        ASSERT_TRUE(waitUntil([this] { return monsterHp().empty(); }));
    }
};

TEST_F(Stages, TheFirstMonsterArrivesWithFullBarsAndCostsStaminaUnlessAVideoPaid) {
    // The paid round goes first, while the stamina is still at 60, so that both rounds can be
    // measured against the same 60. The flag is set after entering and still counts, since the
    // cost falls due when the monster arrives.
    for (const bool paid : {true, false}) {
        enter(12);
        state().videoRewarded = paid;
        ASSERT_TRUE(waitUntil([this] { return !monsterHp().empty(); }, 4));
        EXPECT_EQ(60 - number("SELECT KODO_P FROM INFO"),
                  paid ? 0 : number("SELECT KODO_P FROM STAGE WHERE STAGE = 12"));
    }
    // Full is checked by comparison: the four bars must all be as wide as the first, and the first
    // must not be empty.
    std::vector<float> widths;
    for (const Look::Sprite& sprite : look().sprites) {
        if (sprite.frame.ends_with("pGeji.png")) widths.push_back(sprite.rect.width);
    }
    ASSERT_EQ(widths.size(), 4);
    EXPECT_GT(widths[0], 0);
    EXPECT_EQ(std::ranges::count(widths, widths[0]), 4);
}

TEST_F(Stages, AStaminaCostThatCannotBeStoredIsToldAndGoesWithTheResult) {
    // The WHEN clause lets through an update that writes KODO_P back unchanged. Only a real change
    // is refused, such as the one from 60 to 60 less the cost.
    sql("CREATE TRIGGER refusal BEFORE UPDATE OF KODO_P ON INFO WHEN NEW.KODO_P <> OLD.KODO_P BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    enter(12);
    ASSERT_TRUE(waitUntil([this] { return !monsterHp().empty(); }, 4));
    const std::int64_t cost = number("SELECT KODO_P FROM STAGE WHERE STAGE = 12");
    // The save and the game now disagree: the table still says 60, while the running game has
    // already taken the cost off and keeps the fault to tell it later.
    EXPECT_EQ(number("SELECT KODO_P FROM INFO"), 60);
    EXPECT_EQ(state().untoldSaveFault, SaveFault::Other);
    EXPECT_EQ(info().kodoP, 60 - cost);

    // The refusal ends before the retreat, so the result's own write can succeed and carry the
    // unpaid cost with it. The earlier fault must be told all the same.
    sql("DROP TRIGGER refusal");
    retreat();
    EXPECT_EQ(number("SELECT KODO_P FROM INFO"), 60 - cost) << "paid with the result";
    wait(0.2);
    EXPECT_TRUE(shows("Your progress could not be saved:"));
}

TEST_F(Stages, TheSkyRunsUnbrokenAcrossTheScreenWhileItScrollsAndWraps) {
    enter(12);
    bool wrapped = false;
    float lastLeft = 0;
    for (int sample = 0; sample < 60; ++sample) {
        const Look now = look();
        std::vector<engine::Rect> tiles;
        for (const Look::Sprite& sprite : now.sprites) {
            if (sprite.frame.starts_with("haikei")) tiles.push_back(sprite.rect);
        }
        // Sorting by the left edge makes neighbours in the list neighbours on the screen,
        // whichever tile has wrapped round last.
        std::ranges::sort(tiles, {}, &engine::Rect::x);
        ASSERT_FALSE(tiles.empty());
        EXPECT_LE(tiles.front().x, 0) << sample;
        // A wrap shows as the leftmost edge lying further left than in the sample before. The
        // first sample has nothing to be compared with.
        wrapped = wrapped || (sample > 0 && tiles.front().x < lastLeft);
        lastLeft = tiles.front().x;
        // The ship's deck hides the sky's right end.
        EXPECT_GE(tiles.back().maxX(), now.sprite("kanpan.png").value().rect.x) << sample;
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            // Neighbouring tiles overlap by one unit, so that no gap shows between them: after a
            // tile that ends at 500, the next must begin at 499.
            EXPECT_NEAR(tiles[i].x, tiles[i - 1].maxX() - 1, 0.01f) << sample;
            EXPECT_EQ(tiles[i].y, 0);
            EXPECT_EQ(tiles[i].height, screenHeight);
        }
        wait(0.5);
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(Stages, ARetreatKeepsWhatIsStillInTheAirButNoItems) {
    // With one potion left, a single use empties the stack. Its row then has to go, which takes
    // the count from 5 to 4, and the slot that held it must return to 0.
    sql("UPDATE MOTIMONO SET LEVEL = 1 WHERE ID = 3");
    enterLuckyStage();
    pressWhenReady(BattleTag::Buki3);
    fellMonster();
    retreat();

    EXPECT_EQ(number("SELECT JUEL FROM INFO"), 1);
    EXPECT_GT(number("SELECT GOLD FROM INFO"), 0);
    EXPECT_GT(number("SELECT EXP FROM INFO"), 0);
    EXPECT_EQ(number("SELECT EXP FROM MOTIMONO WHERE ID = 1"), 1) << "the knife's use counts";
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO"), 4) << "the last potion is gone, and nothing is new";
    EXPECT_EQ(number("SELECT BUKI3_MOTIMONO_ID FROM SOUBI"), 0);
    // One sum covers two tables: a total of 0 means that no stage was cleared and no PLAYER row
    // gained experience.
    EXPECT_EQ(number("SELECT SUM(CLEAR_FLG) FROM STAGE") + number("SELECT SUM(EXP) FROM PLAYER"), 0);
}

TEST_F(Stages, ALossEndsOnThePanelAndClearsNothing) {
    sql("UPDATE MON SET TIKARA = 999");
    enter(12);
    ASSERT_TRUE(waitUntil([] { return player().nowHp == 0; }));
    EXPECT_EQ(look().music, "music/lose.mp3");
    // During a fight, a trip to the background opens the pause menu. After the loss it must not,
    // so no button may appear.
    game().background();
    game().foreground();
    EXPECT_TRUE(look().buttons.empty());

    wait(5.1);
    EXPECT_TRUE(shows("You won't get the items or SP acquired."));
    leave();
    EXPECT_EQ(number("SELECT SUM(CLEAR_FLG) FROM STAGE"), 0);
}

TEST_F(Stages, ThePauseMenuHoldsAThrowInMidAir) {
    disarmMonsters();
    enter(12);
    pressWhenReady(BattleTag::Buki1);
    const std::string unhurt = monsterHp();
    // The throw flies for 0.5 seconds here and 0.5 after the last resume without hitting, then
    // hits within another 0.3. So it lands after roughly 1.0 to 1.3 seconds of running time, and
    // the two pauses of 10 seconds add nothing to its flight.
    wait(0.5);
    tapButton(BattleTag::BtnStop);
    const float bp = player().nowBp;
    wait(10);
    EXPECT_EQ(player().nowBp, bp);
    EXPECT_FALSE(offers(BattleTag::Buki2) || offers(BattleTag::BtnStop));
    tapButton(BattleTag::BtnResume);

    // Returning from the background brings up the menu without a tap on the stop button, which is
    // why the next tap can be on resume.
    game().background();
    game().foreground();
    wait(10);
    tapButton(BattleTag::BtnResume);
    wait(0.5);
    EXPECT_EQ(monsterHp(), unhurt);
    wait(0.3);
    EXPECT_NE(monsterHp(), unhurt);
}

TEST_F(Stages, ThePauseMenuStandsCentredOnItsPanel) {
    // The plate that names it reaches far in from the left.
    sql("UPDATE ITEM SET NAME = 'Spear of the Seven Winds of the Northern Hills' WHERE ID IN (SELECT BUKI1_ITEM_ID "
        "FROM MON WHERE STAGE = 12)");
    enter(12);
    ASSERT_TRUE(waitUntil([this] { return look().sprite("eNameBack.png").has_value(); }));
    wait(0.4);
    tapButton(BattleTag::BtnStop);
    const Look paused = look();
    ASSERT_TRUE(paused.sprite("pauseBack.png"));
    const engine::Rect panel = paused.sprite("pauseBack.png")->rect;
    const auto centredOnPanel = [&panel](const engine::Rect& rect) {
        // The intersection equals the rectangle only if the whole of it lies inside the panel.
        return panel.intersection(rect) == rect && std::abs(rect.centre().x - panel.centre().x) < 1;
    };
    EXPECT_LT(std::abs(panel.centre().x - 568), 1);
    for (const BattleTag tag : {BattleTag::BtnResume, BattleTag::BtnTettai}) {
        ASSERT_TRUE(paused.button(toInt(tag)));
        EXPECT_TRUE(centredOnPanel(paused.button(toInt(tag))->rect)) << toInt(tag);
    }
    ASSERT_TRUE(paused.text("You won't get the items or SP acquired."));
    EXPECT_TRUE(centredOnPanel(paused.text("You won't get the items or SP acquired.")->rect));
    EXPECT_GT(paused.button(toInt(BattleTag::BtnResume))->rect.y, paused.button(toInt(BattleTag::BtnTettai))->rect.y);
    // It lies between the panels round the screen, and covers none of them by half.
    for (const Look::Sprite& sprite : paused.sprites) {
        const std::string& frame = sprite.frame;
        const bool panelRound = frame == "pWaku.png" || frame.starts_with("btn1") || frame.starts_with("btn2") ||
                                frame == "btnStop.png" || frame == "load.png" || frame == "hune.png" ||
                                frame == "gold.png" || frame == "juel.png" || frame == "eNameBack.png";
        if (panelRound) {
            EXPECT_TRUE(panel.intersection(sprite.rect).empty()) << frame;
        }
    }
}

TEST_F(Stages, AUsedUpStackKeepsItsButtonWithTheIconGreyed) {
    sql("UPDATE MOTIMONO SET LEVEL = 1 WHERE ID = 3");
    enter(12);
    pressWhenReady(BattleTag::Buki3);
    wait(3);
    EXPECT_FALSE(offers(BattleTag::Buki3));
    const Look now = look();
    ASSERT_TRUE(now.sprite("item1.png")) << "the icon stays";
    // The button is told by its place: of the sprites with the disabled face, it is the one that
    // the potion's icon overlaps.
    const auto button = std::ranges::find_if(now.sprites, [&now](const Look::Sprite& sprite) {
        return sprite.frame == "btn2.png" && !sprite.rect.intersection(now.sprite("item1.png")->rect).empty();
    });
    EXPECT_NE(button, now.sprites.end()) << "on the disabled face";
}

TEST_F(Stages, AThrownWeaponPassesUnderTheFramesAndTheRoad) {
    disarmMonsters();
    enter(12);
    pressWhenReady(BattleTag::Buki1);
    // One knife is on its button, and the other in the air.
    const auto knives = [this] {
        const std::vector<Look::Sprite> sprites = look().sprites;
        return std::ranges::count(sprites, "tanken1.png", &Look::Sprite::frame);
    };
    ASSERT_TRUE(waitUntil([&knives] { return knives() == 2; }, 1));
    const std::vector<Look::Sprite> sprites = look().sprites;
    // Sprites are listed in the order in which they are drawn, so a smaller index lies beneath a
    // larger one.
    const auto first = [&sprites](std::string_view frame) {
        return std::ranges::find(sprites, frame, &Look::Sprite::frame) - sprites.begin();
    };
    const engine::Rect button = look().sprite("btn1.png").value().rect;
    const auto knifeInTheAir =
        std::ranges::find_if(sprites,
                             [&button](const Look::Sprite& sprite) {
                                 // Heights grow upwards, so the knife in flight is the one whose
                                 // lower edge is above the button's top. The other is the button's
                                 // icon.
                                 return sprite.frame == "tanken1.png" && sprite.rect.y > button.maxY();
                             }) -
        sprites.begin();
    for (const char* hud : {"pWaku.png", "load.png", "hune.png", "btn1.png"})
        EXPECT_LT(knifeInTheAir, first(hud)) << hud;
}

TEST_F(Stages, ANewBuddyLeavesThePoolOnlyWhenItIsStored) {
    enterLuckyStage();
    // The fight stops as soon as the buddy's row exists, which is before the result names it. The
    // row and the cleared shop flag must be there together at that moment.
    ASSERT_TRUE(fightUntil([this] { return number("SELECT COUNT(*) FROM MOTIMONO WHERE ITEM_ID = 302") != 0; }));
    EXPECT_EQ(number("SELECT MISE_FLG FROM ITEM WHERE ID = 302"), 0);
    EXPECT_EQ(number("SELECT LEVEL FROM MOTIMONO WHERE ITEM_ID = 302"), 1);
    EXPECT_FALSE(shows("Harpy")) << "stored before it is shown";
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_TRUE(shows("Harpy"));
    leave();
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO WHERE ITEM_ID = 302"), 1);
}

TEST_F(Stages, TheFirstClearBonusStaysInItsFieldOnceItsGemsHaveFlown) {
    enterLuckyStage();
    ASSERT_TRUE(fightToTheEnd());
    wait(2);
    const Look result = look();
    ASSERT_TRUE(result.sprite("clearShokai.png"));
    const engine::Rect field = result.sprite("clearShokai.png")->rect;
    EXPECT_EQ(std::ranges::count_if(result.sprites,
                                    [&field](const Look::Sprite& sprite) {
                                        return sprite.frame == "juel.png" &&
                                               field.intersection(sprite.rect) == sprite.rect;
                                    }),
              3);
    // The counter, which they have joined, shows what is stored.
    const auto counter = std::ranges::find_if(result.texts, [](const Look::Text& text) {
        // The gem counter is found by its place in the top bar, as its text is the very thing to
        // be checked.
        return text.rect.y > 580 && text.rect.x > 653 && text.rect.x < 760;
    });
    ASSERT_NE(counter, result.texts.end());
    EXPECT_EQ(counter->text, std::to_string(number("SELECT JUEL FROM INFO")));
}

TEST_F(Stages, MoreItemsThanThePanelHasLinesAreAllGranted) {
    // Every monster of the stage becomes a boss that can drop item 55, and draws pinned at 0 make
    // the drops certain. The eleven copies each get a row of their own, so 5 + 11 + 1 makes 17
    // rows in all.
    sql("UPDATE MON SET BOSS = 1, ITEM_ID2 = 55, ITEM_ENCOUNT2 = 50 WHERE STAGE = 12");
    sql("UPDATE STAGE SET KYORI = 12");
    sql("UPDATE ITEM SET GET_FLG = -1");  // which leaves the treasure box nothing to give
    enterLuckyStage();
    ASSERT_TRUE(fightToTheEnd());
    leave();
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO WHERE ITEM_ID = 55"), 11);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO"), 5 + 11 + 1) << "the rest is the new buddy";
    EXPECT_EQ(number("SELECT GET_FLG FROM ITEM WHERE ID = 55"), -1);
}

TEST_F(Stages, AFailedWriteLeavesNothingOfTheResultBehind) {
    // Only the write to PLAYER is refused, yet the stage must stay uncleared and the five items
    // unchanged: the result's writes stand or fall together.
    refuse("UPDATE ON PLAYER");
    enterLuckyStage();
    ASSERT_TRUE(fightToTheEnd());
    leave();
    EXPECT_EQ(number("SELECT SUM(CLEAR_FLG) FROM STAGE"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO"), 5);
    wait(0.2);
    EXPECT_TRUE(shows("Your progress could not be saved:")) << "told once home";
}

TEST_F(Stages, OnAFullDiskTheResultShowsNothingAsWon) {
    enterLuckyStage();
    ASSERT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }));
    {
        // The fault lasts as long as this block. It covers the end of the fight and the three
        // seconds in which the result unfolds, while the way home and the queries below run on a
        // working disk.
        const soak::FaultyDisk disk(soak::DiskFault::Breakdown, 0, ENOSPC);
        ASSERT_TRUE(fightToTheEnd());
        wait(3);
    }
    const Look result = look();
    EXPECT_TRUE(result.sprite("clearUnsaved.png"));
    EXPECT_TRUE(result.text("Nothing won here could be stored."));
    for (const char* won : {"clearItem.png", "clearOtomo.png", "clearShokai.png", "jukurenWaku.png"})
        EXPECT_FALSE(result.sprite(won)) << won;
    EXPECT_FALSE(result.text("Harpy"));

    leave();
    EXPECT_EQ(number("SELECT GOLD + JUEL + EXP FROM INFO"), 0);
    EXPECT_EQ(number("SELECT SUM(CLEAR_FLG) FROM STAGE"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MOTIMONO"), 5);
    EXPECT_EQ(number("SELECT MISE_FLG FROM ITEM WHERE ID = 302"), 1) << "the buddy stays in the shop";
    wait(0.2);
    EXPECT_TRUE(shows("the disk is full."));
}

TEST_F(Stages, AFailedWriteAfterAnArenaLeavesNoSlotWithoutItsItem) {
    sql("UPDATE MOTIMONO SET LEVEL = 1 WHERE ID = 3");
    refuse("UPDATE ON SOUBI");
    enter(TogijoMode::Togijo);
    pressWhenReady(BattleTag::Buki3);
    ASSERT_TRUE(waitUntil(isHome, 300));
    // The potion was used up in the arena, but its slot in SOUBI could not be emptied. Its row
    // must therefore survive at level 1, or the slot would point to an item that is gone.
    EXPECT_EQ(number("SELECT LEVEL FROM MOTIMONO WHERE ID = 3"), 1);
    wait(0.2);
    EXPECT_TRUE(shows("Your progress could not be saved:"));
}

TEST_F(Stages, TheLastClearOfTheFinalAreaBringsOutTheLastChampion) {
    sql("UPDATE INFO SET STAGE = 99, LEVEL = 999");
    sql("UPDATE STAGE SET CLEAR_FLG = 1, KYORI = 2 WHERE STAGE > 10");
    // This must follow the line above, which marks every one of these stages as cleared. Only rank
    // 4 of stage 99 is left open, so winning it completes the area.
    sql("UPDATE STAGE SET CLEAR_FLG = 0 WHERE STAGE = 99 AND RANK = 4");
    sharpenKnife();
    enter(99, StageRank::Rank4);
    ASSERT_TRUE(fightUntil([this] { return shows("You're quite good!"); }));
    EXPECT_EQ(look().music, "music/bosu8.mp3");
    ASSERT_TRUE(fightToTheEnd());
    leave();
    EXPECT_EQ(number("SELECT EVENT15_FLG FROM INFO"), 2);

    enter(TogijoMode::Togijo3);
    EXPECT_TRUE(fightUntil([this] { return shows("Thank you for playing"); }));
    EXPECT_TRUE(shows("Lv 700"));
}

TEST_F(Stages, AnArenaRunCountsWinsButNoWeaponUses) {
    sql("UPDATE INFO SET LEVEL = 500, LOW_FLG = 1");
    sharpenKnife();
    enter(TogijoMode::Togijo);
    ASSERT_TRUE(fightUntil([this] { return shows("You don't stand a chance!"); }));
    EXPECT_EQ(look().music, "music/bosu4.mp3");
    ASSERT_TRUE(fightUntil(isHome));
    EXPECT_EQ(number("SELECT TOGIJO_CLEAR_SU FROM INFO"), 10);
    // The sum stays at 1 only while the knife is at level 1 with no experience. In a stage, a
    // throw would have added to it.
    EXPECT_EQ(number("SELECT LEVEL + EXP FROM MOTIMONO WHERE ID = 1"), 1);
    EXPECT_EQ(number("SELECT GOLD + EXP FROM INFO"), 0);
}

TEST_F(Stages, TheWitchSpeaksBeforeSheFightsAndALossLeadsHome) {
    enter(TogijoMode::Majo1);
    wait(4);
    EXPECT_TRUE(shows("dazzling magic!"));
    EXPECT_FALSE(offers(BattleTag::Buki1));
    // No weapon is thrown in this test, so the witch wins by herself and the wait ends at home.
    EXPECT_TRUE(waitUntil(isHome, 120));
}

TEST_F(Stages, GoingToTheBackgroundInTheNextBattlesFirstFramesOpensNoMenu) {
    sql("UPDATE MON SET TIKARA = 999");
    enter(TogijoMode::Togijo);
    // The first run is lost on purpose, so that the second battle starts after one that has ended.
    // An opened menu would keep the weapon buttons away and let the last wait run out.
    ASSERT_TRUE(waitUntil(isHome));
    enter(TogijoMode::Togijo);
    game().background();
    game().foreground();
    EXPECT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }, 3));
}

struct Champion {
    int stage;
    StageRank rank;
};

// The parameter is the number that is written over the numbers of the save.
class DamagedSave : public BattleTest, public testing::WithParamInterface<std::int64_t> {};

TEST_P(DamagedSave, PlaysAStageWithTheNearestOfWhatTheGameCouldHaveStored) {
    damageEveryNumber([this](const std::string& statement) { sql(statement); }, GetParam());
    enter(12);
    // Damaged numbers may make the fight too long to finish, so both outcomes are accepted: a
    // result within 30 seconds is left in the usual way, and otherwise the player retreats. Either
    // way must lead home.
    if (fightUntil([] { return offers(BattleTag::BtnTettai); }, 30)) {
        leave();
    } else {
        retreat();
    }
    EXPECT_TRUE(isHome());
}

INSTANTIATE_TEST_SUITE_P(Stages, DamagedSave, wildNumbers);

class ChampionSpeaks : public Stages, public testing::WithParamInterface<Champion> {};

/// A champion of a person's size, a tall one and the last, with the weapons and panels around them.
TEST_P(ChampionSpeaks, FromABalloonThatHidesNoFigureAndNoPanel) {
    const auto [stage, rank] = GetParam();
    sql("UPDATE INFO SET STAGE = 99, LEVEL = 999");
    sql("UPDATE STAGE SET CLEAR_FLG = 1, KYORI = 2 WHERE STAGE > 10");
    // The stage is reopened in all its ranks after the general clearing above, so the order of the
    // two updates matters.
    sql("UPDATE STAGE SET CLEAR_FLG = 0 WHERE STAGE = " + std::to_string(stage));
    sharpenKnife();
    enter(stage, rank);
    ASSERT_TRUE(fightUntil([this] { return look().sprite("hukidashi.png").has_value(); }));
    wait(0.5);

    const Look screen = look();
    const engine::Rect balloon = screen.sprite("hukidashi.png")->rect;
    EXPECT_TRUE(balloon.x >= 0 && balloon.maxX() <= screenWidth && balloon.y >= 0 && balloon.maxY() <= screenHeight);
    // Only the tail may reach into the corner of a frame, which is clear around the figure.
    constexpr float tailRoom = 43;
    // The strip for the tail is cut from the bottom: a balloon at height 300 that is 200 tall
    // leaves a body from 343 to 500.
    const engine::Rect body{balloon.x, balloon.y + tailRoom, balloon.width, balloon.height - tailRoom};
    int kept = 0;
    for (const Look::Sprite& sprite : screen.sprites) {
        const std::string& frame = sprite.frame;
        const bool isFighter = std::isdigit(frame.front()) || frame.starts_with("p1_") || frame.starts_with("otomo");
        const bool isPanel =
            frame == "pWaku.png" || frame == "load.png" || frame == "btn2.png" || frame == "btnStop.png";
        if (!isFighter && !isPanel) continue;
        ++kept;
        EXPECT_TRUE(body.intersection(sprite.rect).empty()) << frame << " is hidden";
    }
    // Guards against an empty check: if too few fighters and panels were recognised by their
    // frames, the loop would have passed without comparing much.
    EXPECT_GE(kept, 8);
}

INSTANTIATE_TEST_SUITE_P(Stages, ChampionSpeaks,
                         testing::Values(Champion{13, StageRank::Rank1}, Champion{78, StageRank::Rank1},
                                         Champion{99, StageRank::Rank4}));

}  // namespace
