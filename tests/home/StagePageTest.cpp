/*
 * Follows the stage page from choosing a stage to the start of its battle, with stamina as the
 * price. The usual path is a tap on a stage icon, a short wait while the rank panel slides in, and
 * a tap on a rank; then either the battle starts or a box offers a refill for gems or a video.
 * Stamina is kept as points plus a timestamp, so tests set both together and move game time on.
 * The video tests steer a fake source by hand.
 */
#include "Classes/rules/Stamina.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/home/HomeTest.h"
#include "tests/support/PlatformFakes.h"

namespace {

using enum HomeTag;

class StagePageTest : public HomeTest {
protected:
    // `place` counts the icons in view from 1, so on the first area place 2 is stage 12. The wait
    // covers the slide of the panel, whose buttons take no taps until it ends.
    void pickStage(int place) {
        tapButton(StageIcon, place);
        wait(0.5);
    }
    void setStamina(int points) {
        // The points are dated to the start of the test's clock, so recovery counts from there.
        setInfo("KODO_P = " + std::to_string(points) + ", TIMESTAMP = '" + rules::staminaTimestamp(startOfTime) + "'");
    }
    int costOf(int stage) {
        return static_cast<int>(number("SELECT KODO_P FROM STAGE WHERE RANK = 1 AND STAGE = " + std::to_string(stage)));
    }
    // One point short of the price of stage 12. Ends with the refill box open, which the tests
    // that call it build on.
    void runShortOfStamina() {
        setStamina(costOf(12) - 1);
        startHome();
        pickStage(2);
        tapButton(BtnLevel1);
        ASSERT_TRUE(shows("You don't have enough Stamina."));
    }
};

TEST_F(StagePageTest, ShowsOnlyWhatHasBeenReached) {
    // Stage 24 is the fourth of the second area, so four icons show there, while the finished
    // first area has all five and no badge.
    reachStage(24);
    startHome();
    EXPECT_TRUE(shows("Thunderclap Sky"));
    EXPECT_TRUE(hasButton(StageIcon, 4) && !hasButton(StageIcon, 5));
    EXPECT_TRUE(look().sprite("new.png"));
    EXPECT_FALSE(hasButton(BtnRight));

    tapButton(BtnLeft);
    EXPECT_TRUE(shows("Southwestern Sky"));
    EXPECT_TRUE(hasButton(StageIcon, 5) && !hasButton(StageIcon, 6));
    EXPECT_FALSE(look().sprite("new.png"));
    EXPECT_FALSE(hasButton(BtnLeft));
    EXPECT_TRUE(hasButton(BtnRight));
}

TEST_F(StagePageTest, TheNewBadgeNeverPeeksOutFromUnderTheRankPanel) {
    // The badge of the fourth stage stays clear of the panel; that of the first stage of the next area would reach
    // under it.
    for (const auto& [stage, place, keptInView] : {std::tuple{14, 4, true}, {21, 1, false}}) {
        reachStage(stage);
        startHome();
        ASSERT_TRUE(look().sprite("new.png")) << stage;
        pickStage(place);
        const Look open = look();
        ASSERT_TRUE(open.sprite("levelBack.png"));
        const std::optional<Look::Sprite> badge = open.sprite("new.png");
        EXPECT_EQ(badge.has_value(), keptInView) << stage;
        if (badge) {
            EXPECT_TRUE(badge->rect.intersection(open.sprite("levelBack.png")->rect).empty());
        }

        // Starts afresh, so that the next pass does not inherit the open panel. The save stays, so
        // after the loop the game is still at stage 21.
        relaunch();
    }
    startHome();
    pickStage(1);
    // Leaving the area and returning closes the panel, which lets the hidden badge show again.
    tapButton(BtnLeft);
    tapButton(BtnRight);
    EXPECT_FALSE(look().sprite("levelBack.png"));
    EXPECT_TRUE(look().sprite("new.png")) << "back once the panel has gone";
}

TEST_F(StagePageTest, TheLastStageHasAMapOfItsOwn) {
    reachStage(99);
    startHome();
    EXPECT_TRUE(look().sprite("stage99.png"));
    pickStage(5);
    EXPECT_TRUE(look().sprite("stage9.png"));
    EXPECT_TRUE(shows("EX - 5"));
    tapButton(BtnLeft);
    EXPECT_TRUE(look().sprite("stage8.png"));
    EXPECT_FALSE(hasButton(BtnLevel1));
}

TEST_F(StagePageTest, EachClearedRankOpensTheNext) {
    // Stage 11 is cleared at rank 1 and therefore offers rank 2 but not 3; stage 12 is not cleared
    // and offers rank 1 only.
    reachStage(12);
    startHome();
    tapButton(StageIcon, 1);
    EXPECT_FALSE(hasButton(BtnLevel1)) << "while the panel slides in";
    wait(0.5);
    EXPECT_TRUE(hasButton(BtnLevel2));
    EXPECT_FALSE(hasButton(BtnLevel3));

    pickStage(2);
    openTab(Tab::Options);
    EXPECT_FALSE(hasButton(BtnLevel1));
    // The panel is hidden with its page and comes back still open for stage 12.
    openTab(Tab::Stage);
    EXPECT_TRUE(hasButton(BtnLevel1));
    EXPECT_FALSE(hasButton(BtnLevel2));
}

TEST_F(StagePageTest, StartingFromFullStaminaStartsTheClock) {
    reachStage(12);
    // An old stamp is harmless while stamina is full, but must be replaced when points are spent,
    // or the years since then would count as recovery.
    setInfo("TIMESTAMP = '2001/01/01 00:00:00'");
    startHome();
    pickStage(1);
    // Read before the tap, because the clock moves on while the battle is being opened.
    const std::string stamp = rules::staminaTimestamp(state().netTime);
    tapButton(BtnLevel2);
    EXPECT_TRUE(liveTags().empty());

    ASSERT_TRUE(waitUntil(isBattle, 1));
    EXPECT_EQ(state().selectedStage, 11);
    EXPECT_EQ(state().selectedRank, StageRank::Rank2);
    EXPECT_EQ(number("SELECT TIMESTAMP = '" + stamp + "' FROM INFO"), 1);
    // The price is given up to five seconds to reach the save: a full 60 less the cost of stage
    // 11.
    EXPECT_TRUE(waitUntil([this] { return stored("KODO_P") == 60 - costOf(11); }, 5));
}

TEST_F(StagePageTest, TheMusicIsHeardFadingOutBeforeTheBattleReplacesThePage) {
    reachStage(12);
    startHome();
    pickStage(1);
    const float volume = engine::soundPlayer().musicVolume();
    ASSERT_GT(volume, 0);
    tapButton(BtnLevel1);
    // The fade has not begun after 0.65 s. At 0.78 s the volume must be within 30 to 50 percent of
    // its start, and by 0.88 s the battle is there.
    wait(0.65);
    EXPECT_FLOAT_EQ(engine::soundPlayer().musicVolume(), volume);
    wait(0.13);
    EXPECT_NEAR(engine::soundPlayer().musicVolume(), volume * 0.4f, volume * 0.1f);
    EXPECT_TRUE(isHome());
    wait(0.1);
    EXPECT_TRUE(isBattle());
}

TEST_F(StagePageTest, TheExactCostIsEnoughAndKeepsTheClockRunning) {
    setStamina(costOf(12));
    startHome();
    pickStage(2);
    tapButton(BtnLevel1);
    ASSERT_TRUE(waitUntil(isBattle, 1));
    // Stamina was not full, so the running stamp has to survive; a new one would throw away the
    // time already waited.
    EXPECT_EQ(state().currentInfo->timestamp, rules::staminaTimestamp(startOfTime));
}

TEST_F(StagePageTest, StaminaComesBackWithTimeEvenInTheBackground) {
    setStamina(50);
    setInfo("LEVEL = 3");
    sql("UPDATE MOTIMONO SET LEVEL = 4 WHERE ITEM_ID = 301");
    startHome();
    EXPECT_TRUE(shows("Stamina 50 / 65"));
    // 15 points are missing at a minute each, so just under 15 minutes remain. Only the tens of
    // the seconds are matched, to leave room for the time spent starting.
    EXPECT_TRUE(shows("Time left: 14:5"));
    wait(60);
    EXPECT_TRUE(shows("Stamina 51 / 65"));

    game().background();
    // An hour is worth 60 points, but only 14 are missing, so the count must stop at 65.
    wait(3600);
    game().foreground();
    EXPECT_TRUE(shows("Stamina 65 / 65"));
    EXPECT_TRUE(shows("Full"));
}

TEST_F(StagePageTest, ARefillCostsFifteenGemsAndClosesTheBoxForGood) {
    setInfo("JUEL = 15");
    runShortOfStamina();
    EXPECT_EQ(liveTags(), (std::set{BtnUse, BtnClose, BtnPlay})) << "the rank buttons lie under the box";
    tapButton(BtnUse);
    EXPECT_EQ(stored("JUEL"), 0);
    EXPECT_EQ(stored("KODO_P"), 60);
    EXPECT_TRUE(shows("Full"));

    // Opening another box shows whether the refill box has really gone, with its text and its
    // button art.
    openTab(Tab::Character);
    tapButton(BtnName);
    EXPECT_FALSE(shows("You don't have enough Stamina."));
    EXPECT_FALSE(look().sprite("btnClose.png"));
}

TEST_F(StagePageTest, ARefillWithTooFewGemsChangesNothing) {
    setInfo("JUEL = 14");
    runShortOfStamina();
    tapButton(BtnUse);
    EXPECT_TRUE(shows("You don't have enough Gems."));
    EXPECT_EQ(liveTags(), std::set{BtnClose});
    EXPECT_EQ(stored("JUEL"), 14);
    EXPECT_EQ(state().currentInfo->kodoP, costOf(12) - 1);
}

TEST_F(StagePageTest, TheExperienceGaugeStaysInItsFrameAtTheHighestLevel) {
    // The experience is far beyond any gauge's scale, yet still fits a signed 32-bit number.
    setInfo("LEVEL = 999, EXP = 2000000000");
    startHome();
    const Look now = look();
    ASSERT_TRUE(now.sprite("gejiExp.png") && now.sprite("gejiBack.png"));
    EXPECT_LE(now.sprite("gejiExp.png")->rect.maxX(), now.sprite("gejiBack.png")->rect.maxX());
}

TEST_F(StagePageTest, NoTextOfTheStatusBarTouchesAnotherOrAGauge) {
    // Three digits of level and stamina, a wait of three digits of minutes, and a long purse.
    setStamina(139);
    setInfo("LEVEL = 123, KODO_P_MAX = 126, GOLD = 123456789012, JUEL = 9999");
    startHome();
    ASSERT_TRUE(shows("Stamina 139 / 248"));
    ASSERT_TRUE(shows("Time left: 108:"));

    const Look now = look();
    const engine::Rect bar = now.sprite("backTop.png")->rect;
    constexpr float rule = 6;  // the gold rule along the bar's foot
    std::vector<engine::Rect> texts;
    for (const Look::Text& text : now.texts) {
        if (bar.contains(text.rect.centre())) texts.push_back(text.rect);
    }
    std::vector<engine::Rect> gauges;
    for (const Look::Sprite& sprite : now.sprites) {
        if (sprite.frame == "gejiBack.png") gauges.push_back(sprite.rect);
    }
    // Exact counts, so that a text or gauge that was not found cannot make the loops below pass.
    ASSERT_EQ(texts.size(), 6);
    ASSERT_EQ(gauges.size(), 2);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_GE(texts[i].y, bar.y + rule) << "text " << i;
        EXPECT_LE(texts[i].maxY(), bar.maxY()) << "text " << i;
        // Starts after `i`, so each pair is compared once and no text with itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_TRUE(texts[i].intersection(texts[j]).empty()) << "texts " << i << " and " << j;
        }
        for (const engine::Rect& gauge : gauges) EXPECT_TRUE(texts[i].intersection(gauge).empty()) << "text " << i;
    }
}

class VideoTest : public StagePageTest {
protected:
    static constexpr char apology[] = "No playable videos are";

    FakeVideoSource video;
};

TEST_F(VideoTest, AVideoWatchedToTheEndPaysForTheStage) {
    runShortOfStamina();
    // The video is already requested when the box opens, before play is tapped.
    EXPECT_EQ(video.loads, 1);
    tapButton(BtnPlay);
    video.start();
    // Coming back to the game must not start the music again while the video runs.
    game().background();
    game().foreground();
    wait(5);
    EXPECT_EQ(look().music, "");
    // Only finishing before closing earns the stage; the next test closes without finishing and
    // stays at home.
    video.finish();
    video.close();

    ASSERT_TRUE(waitUntil(isBattle, 1));
    wait(5);
    EXPECT_EQ(state().selectedStage, 12);
    // Nothing was taken: the points are still one short of the price.
    EXPECT_EQ(stored("KODO_P"), costOf(12) - 1);
    video.close();  // finds no scene to tell
}

TEST_F(VideoTest, AVideoThatIsClosedEarlyOrFailsStartsNothing) {
    runShortOfStamina();
    tapButton(BtnPlay);
    video.start();
    video.close();
    wait(2);
    ASSERT_TRUE(isHome());
    EXPECT_EQ(look().music, "music/menu.mp3");

    tapButton(BtnPlay);
    video.start();
    video.fail();
    EXPECT_TRUE(shows(apology));
    EXPECT_EQ(look().music, "music/menu.mp3");
    tapButton(BtnClose);
    EXPECT_TRUE(hasButton(BtnLevel1));
}

TEST_F(VideoTest, WaitsSomeSecondsForAVideoThatIsNotReady) {
    video.prepared = false;
    runShortOfStamina();
    tapButton(BtnPlay);
    // The limit lies between 10 and 11.1 seconds: until then the page shows that it is loading and
    // takes no taps.
    wait(10);
    EXPECT_TRUE(shows("Loading."));
    EXPECT_TRUE(liveTags().empty());
    wait(1.1);
    EXPECT_TRUE(shows(apology));
    EXPECT_FALSE(shows("Loading."));

    tapButton(BtnClose);
    tapButton(BtnLevel1);
    tapButton(BtnPlay);
    wait(3);
    // Ready after three seconds, within the limit, so the waiting request must play by itself, and
    // just once.
    video.prepared = true;
    wait(3);
    EXPECT_EQ(video.plays, 1);
}

TEST_F(VideoTest, AReloadedSceneStillHearsOfItsVideo) {
    runShortOfStamina();
    // The new scene replaces the one that first asked for the video, so the failure has to be
    // reported to the new one.
    reloadHome();
    pickStage(2);
    tapButton(BtnLevel1);
    tapButton(BtnPlay);
    video.fail();
    EXPECT_TRUE(shows(apology));
}

}  // namespace
