/*
 * Checks the options page against both the screen and the stored progress record: sound switches
 * and volumes, catalogues, the help sheet, and sharing for gems. Fakes stand in for the host and
 * the share poster, so a test decides itself how a share ends by calling the post's `onResult`, or
 * by sending the game to the background and back.
 */
#include "tests/home/HomeTest.h"
#include "tests/support/PlatformFakes.h"

namespace {

using enum HomeTag;

class OptionsPageTest : public HomeTest {
protected:
    void openOptions() {
        startHome();
        openTab(Tab::Options);
    }
    void share(HomeTag button) {
        tapButton(button);
        // Gives the request a moment to reach the poster before a test looks at `posts`.
        wait(0.1);
    }

    FakeHost host;
    FakeSharePoster poster;
};

TEST_F(OptionsPageTest, SwitchesAreSavedAtOnceAndTakeTheirVolumesWithThem) {
    reachStage(61);
    openOptions();
    tapButton(BtnMusic);
    tapButton(BtnLow);
    EXPECT_EQ(look().music, "");
    EXPECT_EQ(stored("MUSIC_FLG"), 0);
    EXPECT_EQ(stored("LOW_FLG"), 1);
    EXPECT_FALSE(hasButton(BtnMusicPlus));
    EXPECT_TRUE(hasButton(BtnSoundPlus));

    tapButton(BtnMusic);
    tapButton(BtnSound);
    EXPECT_EQ(look().music, "music/menu2.mp3");
    EXPECT_EQ(stored("SOUND_FLG"), 0);
    EXPECT_TRUE(hasButton(BtnMusicPlus));
    EXPECT_FALSE(hasButton(BtnSoundPlus));
}

TEST_F(OptionsPageTest, VolumesStayBetweenNoughtAndTen) {
    openOptions();
    // Seven presses each way run into both limits. The single press back afterwards must count at
    // once, giving 9 and 1, which shows that the surplus presses were not saved up.
    for (int press = 0; press < 7; ++press) {
        tapButton(BtnMusicPlus);
        tapButton(BtnSoundMinus);
    }
    EXPECT_EQ(stored("MUSIC_VOL"), 10);
    EXPECT_EQ(stored("SOUND_VOL"), 0);
    tapButton(BtnMusicMinus);
    tapButton(BtnSoundPlus);
    EXPECT_EQ(stored("MUSIC_VOL"), 9);
    EXPECT_EQ(stored("SOUND_VOL"), 1);
}

TEST_F(OptionsPageTest, CataloguesAndTheHelpSheetTakeThePagesPlaceUntilClosed) {
    // With the music off, its volume buttons are missing from `plain`, so a close that wrongly
    // brought them back would be noticed.
    setInfo("MUSIC_FLG = 0");
    openOptions();
    const std::set<HomeTag> plain = liveTags();
    // The total is counted by query, so it follows the item table. Entries with a negative GET_FLG
    // or of stage 60 and later are left out.
    const auto listed = number("SELECT count(*) FROM ITEM WHERE KIND <= 8 AND GET_FLG >= 0 AND STAGE < 60");

    tapButton(BtnZukanBuki);
    EXPECT_TRUE(shows("You got   2 / " + std::to_string(listed)));
    EXPECT_TRUE(shows("No.001        Knife"));
    EXPECT_TRUE(shows("No.002        ????"));
    EXPECT_FALSE(hasButton(BtnHelp) || hasButton(BtnTweet));
    // Goes straight from one catalogue to the other, without closing the first.
    tapButton(BtnZukanBougu);
    EXPECT_TRUE(shows("No.001        Leather Armor"));
    tapButton(BtnBatsu);
    EXPECT_EQ(liveTags(), plain);

    tapButton(BtnHelp);
    EXPECT_TRUE(shows("[Status ailments]"));
    EXPECT_FALSE(shows("No.001") || shows("You got") || hasButton(BtnZukanBuki));
    // Leaving by a tab has to close the sheet as well, or it would still be there on the return to
    // the options.
    openTab(Tab::Stage);
    EXPECT_FALSE(shows("[Status ailments]"));
    openTab(Tab::Options);
    EXPECT_EQ(liveTags(), plain);
}

TEST_F(OptionsPageTest, EachServiceRewardsOneShare) {
    setInfo("LEVEL = 37");
    openOptions();
    share(BtnTweet);
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_TRUE(poster.posts[0].message.starts_with("Vandrel 2  Lv37 \nAndroid "));
    EXPECT_TRUE(std::filesystem::exists(poster.posts[0].imagePath));
    // A failed share must also cancel the rule that coming back counts as shared. The trip to the
    // background below would otherwise pay; two seconds are more than a credit needs to appear.
    poster.posts[0].onResult(platform::ShareResult::Failed);
    EXPECT_TRUE(shows("No browser could be opened."));
    tapButton(BtnClose);
    game().background();
    game().foreground();
    wait(2);
    EXPECT_EQ(stored("JUEL"), 0);

    share(BtnTweet);
    poster.posts.at(1).onResult(platform::ShareResult::Success);
    wait(1.2);
    EXPECT_TRUE(shows("You got 10 Gems!"));
    tapButton(BtnClose);
    wait(2);
    EXPECT_EQ(stored("JUEL"), 10);
    EXPECT_EQ(stored("TWITTER_FLG"), 2);

    // Coming back from the other application counts as having shared.
    share(BtnLine);
    game().background();
    game().foreground();
    wait(1.2);
    EXPECT_EQ(stored("JUEL"), 20);
    // The second service has now paid its own 10, taking the gems from 10 to 20, and no reward is
    // offered any more.
    EXPECT_FALSE(shows("× 10"));
}

TEST_F(OptionsPageTest, SaysWhenAServiceCannotBeReachedAndWhenNothingIsHeard) {
    openOptions();
    // The driver has no sound device.
    EXPECT_TRUE(shows("No sound device was found, so the game is silent."));

    // The two services are refused by different means: the first by the host's answer, the second
    // by the poster being unavailable. Neither may leave a post behind.
    host.twitterAnswer = "no";
    share(BtnTweet);
    EXPECT_TRUE(shows("Unable to connect to Twitter."));
    tapButton(BtnClose);

    poster.available = false;
    share(BtnLine);
    EXPECT_TRUE(shows("Unable to connect to Facebook."));
    EXPECT_TRUE(poster.posts.empty());
}

}  // namespace
