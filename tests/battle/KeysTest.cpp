/*
 * Plays battles with the keyboard and checks each key by the buttons on offer, the battle points
 * and the text on screen. Escape pauses and resumes a running battle but does nothing to a decided
 * one or to a lesson, while Enter and Space turn a lesson's pages.
 */
#include "tests/battle/BattleTest.h"

namespace {

using engine::Key;

class Keys : public BattleTest {
protected:
    void press(Key key) { game().press(key); }
};

TEST_F(Keys, EscapePausesAndResumesAndEnterTakesTheWayHome) {
    sharpenKnife();
    enter(12);
    ASSERT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }));
    press(Key::Escape);
    const float bp = player().nowBp;
    press(Key::Enter);
    press(Key::Space);
    wait(3);
    EXPECT_TRUE(offers(BattleTag::BtnResume));
    EXPECT_EQ(player().nowBp, bp);

    press(Key::Escape);
    EXPECT_FALSE(offers(BattleTag::BtnResume));
    EXPECT_TRUE(offers(BattleTag::BtnStop));

    ASSERT_TRUE(fightToTheEnd());
    press(Key::Escape);
    EXPECT_FALSE(offers(BattleTag::BtnResume)) << "a decided battle has no pause";
    press(Key::Enter);
    EXPECT_TRUE(waitUntil(isHome, 1));
}

TEST_F(Keys, ALessonIsReadOnBySpaceAndHoldsOffThePause) {
    const auto typedOut = [this] { return look().sprite("kaiwa.png").has_value(); };
    startPastTitle();
    ASSERT_TRUE(waitUntil([this] { return shows("Let's get started!"); }, 10));
    ASSERT_TRUE(waitUntil(typedOut, 10));
    press(Key::Escape);
    wait(2);
    EXPECT_FALSE(offers(BattleTag::BtnResume));
    EXPECT_TRUE(shows("Let's get started!")) << "the lesson waits";

    press(Key::Space);
    EXPECT_FALSE(shows("Let's get started!"));
    // Each page must be typed out before Enter is pressed. The cap of ten pages ends the loop even
    // if the input lock is never lifted.
    for (int page = 0; state().inputLock && page < 10; ++page) {
        ASSERT_TRUE(waitUntil(typedOut, 10));
        press(Key::Enter);
    }
    EXPECT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }, 5));
}

}  // namespace
