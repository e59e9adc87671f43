/*
 * Checks the keyboard against the same buttons that taps reach: Escape closes what is in front,
 * Enter takes its default, and Space or Enter turns pages. Most tests note the live tags of a
 * page, open something over it, press a key and expect those tags back. The last two run through
 * whole help and story sequences, with a limit on the number of presses.
 */
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/story/help/HelpPages.h"
#include "tests/home/StoryTest.h"

namespace {

using enum HomeTag;
using engine::Key;

class KeysTest : public StoryTest {
protected:
    void press(Key key) { game().press(key); }
    std::string playerName() { return std::get<std::string>(sql("SELECT NAME FROM PLAYER WHERE ID = 1").at(0).at(0)); }
};

TEST_F(KeysTest, EscapePressesTheButtonThatClosesWhatIsInFront) {
    struct Case {
        const char* what;
        Tab tab;
        std::function<void()> open;
    };
    // The inner lambda copies `tag`, because it runs in the loop below, long after the call that
    // made it has returned.
    const auto tapping = [this](HomeTag tag) {
        return [this, tag] {
            tapButton(tag);
            wait(1);
        };
    };
    // The shop comes last on purpose of the checks after the loop, which expect to be left on the
    // town page.
    const Case cases[] = {
        {"the name dialog", Tab::Character, tapping(BtnName)},
        {"a message", Tab::Stage, [] { home().boxes->showMessage("Hello"); }},
        {"the buddy list", Tab::Character, tapping(BtnOtomo)},
        {"a catalogue", Tab::Options, tapping(BtnZukanBuki)},
        {"a shop", Tab::Town, tapping(BtnShoten3)},
    };
    startHome();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        openTab(each.tab);
        const std::set<HomeTag> page = liveTags();
        each.open();
        // Without this, a case that opened nothing would pass, as the tags would equal `page` all
        // along.
        ASSERT_NE(liveTags(), page);
        press(Key::Escape);
        wait(1);
        EXPECT_EQ(liveTags(), page);
        // Matters for the name dialog, where Escape must cancel and not store.
        EXPECT_EQ(playerName(), "Lord");
    }

    // With nothing to close, it does nothing at all.
    const std::set<HomeTag> page = liveTags();
    press(Key::Escape);
    press(Key::Enter);
    press(Key::Space);
    EXPECT_EQ(liveTags(), page);
    EXPECT_EQ(home().currentTab, Tab::Town);
}

TEST_F(KeysTest, TheTopmostGoesFirstAndWhatIsBehindItIsNotReached) {
    startHome();
    openTab(Tab::Town);
    tapButton(BtnShoten3);
    wait(1);
    const std::set<HomeTag> shop = liveTags();
    // The message now lies over the shop, so the first Escape may close only the message and the
    // second only the shop.
    home().boxes->showMessage("Hello");
    press(Key::Escape);
    EXPECT_FALSE(shows("Hello"));
    EXPECT_EQ(liveTags(), shop);
    press(Key::Escape);
    wait(1);
    EXPECT_TRUE(hasButton(BtnShoten3));
}

TEST_F(KeysTest, EnterPressesTheDefaultOfTheBoxInFront) {
    startHome();
    openTab(Tab::Character);
    const std::set<HomeTag> page = liveTags();
    tapButton(BtnName);
    game().type("Nobody");
    press(Key::Enter);
    EXPECT_EQ(playerName(), "Nobody");
    EXPECT_EQ(liveTags(), page);

    home().boxes->showMessage("Hello");
    press(Key::Enter);
    EXPECT_FALSE(shows("Hello"));

    // The gem menu has no one default, and its box stays.
    home().boxes->showMessageDai("Gems");
    const std::set<HomeTag> menu = liveTags();
    press(Key::Enter);
    EXPECT_EQ(liveTags(), menu);
    press(Key::Escape);
    EXPECT_EQ(liveTags(), page);
}

TEST_F(KeysTest, SpaceAndEnterMoveTheHelpPagesOnAsATapDoes) {
    // Makes the first help unseen again, so that opening the character tab starts it.
    setInfo("HELP1_FLG = 0");
    startHome();
    openTab(Tab::Character);
    std::vector<std::string> pages;
    // Space and Enter take turns, so both keys are proven on the same run. The limit of ten pages
    // ends the loop if the help never does; the comparison with the expected pages then fails.
    for (Key key = Key::Space; home().sceneTouchOnly && pages.size() < 10;
         key = key == Key::Space ? Key::Enter : Key::Space) {
        ASSERT_TRUE(waitUntil([this] { return awaitsTap(); }));
        pages.push_back(readBalloon(helpBalloon(look()).value_or(Look::Sprite{}).frame, 26));
        // Escape stands for no button here: the page stays.
        press(Key::Escape);
        EXPECT_TRUE(awaitsTap());
        press(key);
    }
    EXPECT_EQ(pages, helpPagesOf(HelpMode::CharaHelp));
    EXPECT_EQ(stored("HELP1_FLG"), 1);
    EXPECT_TRUE(hasButton(BtnName));
}

TEST_F(KeysTest, SpaceReadsAStoryEventToItsEnd) {
    reachStage(57);
    setInfo("STAGE = 61, EVENT4_FLG = 1, EVENT6_FLG = 1");
    startHome();
    // If no event had started, the loop would be skipped and the checks after it would pass for
    // nothing.
    ASSERT_EQ(home().pendingEventId, EventId::Event4);
    // At a tenth of a second per press, 600 presses allow the story at least a minute of game
    // time.
    for (int press = 0; home().inputBusy && press < 600; ++press) {
        wait(0.1);
        game().press(Key::Space);
    }
    EXPECT_FALSE(home().inputBusy);
    EXPECT_EQ(home().pendingEventId, EventId::None);
}

}  // namespace
