/*
 * Drives the home scene with taps and drags and judges it mostly by the set of button tags that
 * would take a tap. Tests that need a special save write it before `startHome`; once the scene is
 * up, they reach into it directly to raise a box or make an event due.
 */
#include "Classes/home/dialogs/ModalBoxes.h"
#include "tests/home/HomeTest.h"

namespace {

using enum HomeTag;

class HubTest : public HomeTest {
protected:
    std::set<HomeTag> pageTags() {
        std::set<HomeTag> tags = liveTags();
        // Relies on the order of the enum: each tag up to BtnMenu6 is dropped, so that only the
        // page's own buttons are compared.
        std::erase_if(tags, [](HomeTag tag) { return tag <= BtnMenu6; });
        return tags;
    }
};

TEST_F(HubTest, OnlyTheShownPageTakesTaps) {
    startHome();
    // Tags are gathered in a set, so the two icons of stages 11 and 12 count as one StageIcon.
    const std::pair<Tab, std::set<HomeTag>> pages[] = {
        {Tab::Equipment, {BukiSlot, BouguSlot1, BouguSlot}},
        {Tab::Character, {BtnLeft, BtnRight, BtnInfo, BtnName, BtnOtomo, BtnStatus, BtnJukuren}},
        {Tab::Town, {BtnShoten1, BtnShoten2, BtnShoten3, BtnShoten4, BtnShoten5, BtnShoten6}},
        {Tab::Arena, {BtnTogijo}},
        {Tab::Stage, {StageIcon}},
    };
    for (const auto& [tab, tags] : pages) {
        openTab(tab);
        EXPECT_EQ(pageTags(), tags) << "tab " << toInt(tab);
    }
}

TEST_F(HubTest, AClickNeedsItsPressAndReleaseOnTheSameKindOfButton) {
    startHome();
    game().drag(*look().pointOn(toInt(BtnMenu5)), *look().pointOn(toInt(BtnMenu6)));
    game().drag(*look().pointOn(toInt(BtnMenu5)), {568, 480});
    EXPECT_EQ(home().currentTab, Tab::Stage);

    // Two icons are the same kind of button, so this drag is a click, and the icon under the
    // release decides: the second one, stage 12.
    game().drag(*look().pointOn(toInt(StageIcon), 1), *look().pointOn(toInt(StageIcon), 2));
    EXPECT_EQ(state().selectedStage, 12);
    wait(0.5);
    EXPECT_TRUE(hasButton(BtnLevel1));
}

TEST_F(HubTest, UnderABoxNothingAnswersAndAfterwardsAllIsAsItWas) {
    setInfo("GOLD = 5000");
    startHome();
    openTab(Tab::Town);
    tapButton(BtnShoten3);
    wait(1);
    tapText("Potion");
    const std::set<HomeTag> before = liveTags();
    // The point is kept because the button can no longer be found by its tag once the box covers
    // it.
    const engine::Vec2 buy = look().pointOn(toInt(BtnOk)).value();

    home().juelSet(1);
    wait(1.2);
    EXPECT_EQ(liveTags(), std::set{BtnClose});
    game().tap(buy);
    EXPECT_EQ(stored("GOLD"), 5000);

    tapButton(BtnClose);
    EXPECT_EQ(liveTags(), before);
}

TEST_F(HubTest, TheNameDialogStoresWhatWasTypedUnlessCancelled) {
    startHome();
    openTab(Tab::Character);
    tapButton(BtnName);
    EXPECT_EQ(liveTags(), (std::set{BtnOk, BtnClose}));
    game().type("Nobody");
    home().juelSet(1);
    wait(2);
    EXPECT_FALSE(shows("Gems!")) << "a credit waits for the dialog";
    tapButton(BtnClose);
    EXPECT_TRUE(shows("Lord"));

    tapButton(BtnName);
    game().type("O'Neil \"Red\"; the Long");
    tapButton(BtnOk);
    // The name is cut to 14 characters, the trailing space included, and its quotes and semicolon
    // are stored as plain text.
    EXPECT_EQ(std::get<std::string>(sql("SELECT NAME FROM PLAYER WHERE ID = 1").at(0).at(0)), "O'Neil \"Red\"; ");
    EXPECT_TRUE(shows("O'Neil \"Red\";"));
}

TEST_F(HubTest, OpensInTheTownOfADueEventWhichIsStoredAsSeenAtOnce) {
    reachStage(57);
    // `reachStage(57)` has marked events 1 to 5 as seen, since 57 is not past the sixth threshold
    // of 57. Setting 4 and 6 to 1 makes two events due together, and the lower one must win.
    setInfo("STAGE = 61, EVENT4_FLG = 1, EVENT6_FLG = 1");
    startHome();
    EXPECT_EQ(home().pendingEventId, EventId::Event4);
    EXPECT_EQ(home().currentTab, Tab::Town);
    EXPECT_EQ(look().music, "music/event.mp3");
    EXPECT_TRUE(liveTags().empty());
    EXPECT_EQ(stored("EVENT4_FLG"), 2);
    EXPECT_EQ(stored("HELP11_FLG"), 1);
    EXPECT_EQ(stored("EVENT6_FLG"), 1);
}

TEST_F(HubTest, AnEventThatBecomesDueWaitsUntilTheBoxIsClosed) {
    startHome();
    openTab(Tab::Town);
    // Changed in the loaded record, not in the save, so that the event falls due while the scene
    // is running. Closing the box does not start it; the next change of tab does, and leads to the
    // town instead of the options.
    home().info->event2Flg = EventState::Pending;
    home().boxes->showMessage("Hello");
    tapButton(BtnClose);
    EXPECT_EQ(home().pendingEventId, EventId::None);
    EXPECT_FALSE(shows("Hello"));

    openTab(Tab::Options);
    EXPECT_EQ(home().pendingEventId, EventId::Event2);
    EXPECT_EQ(home().currentTab, Tab::Town);
}

}  // namespace
