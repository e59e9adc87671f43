/*
 * Plays what lies over the home pages: help at a first visit, the request for a review, and the
 * ending of the story. Flags in the progress record decide what is due, so each test writes them
 * before startHome(). turnPage() and readOverlay() then lead through the pages. The last tests
 * close an overlay on a full disk and expect it to come again, since its flag could not be stored.
 */
#include "BuildSettings.h"
#include "Classes/home/story/help/HelpPages.h"
#include "tests/home/StoryTest.h"
#include "tools/soak/FaultyDisk.h"

namespace {

using enum HomeTag;

class HelpOverlayTest : public StoryTest {
protected:
    // The flag is written after the stage, so that it has the last word.
    void makeReviewDue() {
        reachStage(41);
        setInfo("HELP11_FLG = 1");
    }
};

TEST_F(HelpOverlayTest, EachTopicIsExplainedAtTheFirstVisitAndLeavesThePageUsable) {
    // What opens a topic, what it should show, and which button must work once it is closed.
    struct Visit {
        HomeTag button;
        HelpMode mode;
        std::size_t pages;
        const char* flag;
        HomeTag usableAfterwards;
    };
    // The order matters: the button for the buddies is on the character page, which the first
    // visit opens.
    const Visit visits[] = {
        {BtnMenu2, HelpMode::CharaHelp, 7, "HELP1_FLG", BtnName},
        {BtnOtomo, HelpMode::ListHelp, 4, "HELP2_FLG", BtnCancel},
        {BtnMenu3, HelpMode::EquipHelp, 4, "HELP3_FLG", BukiSlot},
        {BtnMenu5, HelpMode::ArenaHelp, 3, "HELP4_FLG", BtnTogijo},
        {BtnShoten7, HelpMode::MagicHelp, 7, "HELP8_FLG", BtnCancel},
    };
    reachStage(41);
    for (const Visit& visit : visits) setInfo(std::string(visit.flag) + " = 0");
    startHome();

    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.flag);
        // The magic shop can be tapped only in the town, which no earlier visit has opened.
        if (visit.button == BtnShoten7) openTab(Tab::Town);
        tapButton(visit.button);
        // While the help is up no button may react, or a tap meant to turn the page could press
        // one.
        EXPECT_TRUE(liveTags().empty());
        // The number is checked besides the text, so that a page missing from the help itself is
        // noticed.
        EXPECT_THAT(readOverlay(), testing::AllOf(testing::SizeIs(visit.pages), helpPagesOf(visit.mode)));
        EXPECT_EQ(stored(visit.flag), 1);
        EXPECT_THAT(liveTags(), testing::IsSupersetOf({BtnMenu1, visit.usableAfterwards}));
        EXPECT_FALSE(state().inputLock);
    }

    // The last visit left the magic shop open, and its own button shows the help again although
    // the flag is set.
    tapButton(BtnInfoShop);
    EXPECT_EQ(readOverlay(), helpPagesOf(HelpMode::MagicHelp));
    // A second visit brings no help by itself; the button below has to ask for it.
    openTab(Tab::Character);
    EXPECT_FALSE(home().isCovered());
    tapButton(BtnInfo);
    EXPECT_EQ(readOverlay(), helpPagesOf(HelpMode::CharaHelp));
}

TEST_F(HelpOverlayTest, OnTheCharacterPageTheGuideCoversNoWordAndHerBalloonNoneByHalf) {
    setInfo("HELP1_FLG = 0, LEVEL = 40");
    startHome();
    tapButton(BtnMenu2);
    int pages = 0;
    // Waits for the next page or for the end of the help, and the second condition tells which of
    // them came.
    while (waitUntil([this] { return awaitsTap() || !home().sceneTouchOnly; }) && home().sceneTouchOnly) {
        ++pages;
        const Look screen = look();
        ASSERT_TRUE(screen.sprite("p2_3_12.png") && helpBalloon(screen));
        const engine::Rect guide = screen.sprite("p2_3_12.png")->rect;
        engine::Rect balloon = helpBalloon(screen)->rect;
        // Leaves the tail out of the balloon: the lower edge rises by as much as the height
        // shrinks, so the upper edge stays.
        balloon.y += balloonTailHeight;
        balloon.height -= balloonTailHeight;
        for (const Look::Text& text : screen.texts) {
            EXPECT_TRUE(guide.intersection(text.rect).empty())
                << "page " << pages << ": the guide covers " << text.text;
            const engine::Rect covered = balloon.intersection(text.rect);
            // A text may be wholly hidden or wholly free, but one cut by the edge would be left
            // partly readable.
            EXPECT_TRUE(covered.empty() || covered == text.rect) << "page " << pages << ": half covered: " << text.text;
        }
        tapSky();
    }
    // Also fails if the loop never ran and so checked nothing.
    EXPECT_EQ(pages, 7);
}

TEST_F(HelpOverlayTest, AFirstVisitLateInTheStoryStillOpensWhatIsExplained) {
    reachStage(81);
    setInfo("HELP4_FLG = 0");
    startHome();
    openTab(Tab::Arena);
    EXPECT_TRUE(home().isCovered());
    EXPECT_EQ(home().currentTab, Tab::Arena);
}

TEST_F(HelpOverlayTest, TheCharacterHelpPointsAndOpensTheSkillLevels) {
    setInfo("HELP1_FLG = 0");
    startHome();
    openTab(Tab::Character);
    const auto pointer = [this] { return look().sprite("effectP_12.png").has_value(); };
    // The pointer is up after the first turn, gone after the second, and back after the third
    // together with the skill levels.
    turnPage();
    EXPECT_TRUE(pointer());
    turnPage();
    EXPECT_FALSE(pointer() || shows("Gold × 1.2"));
    turnPage();
    EXPECT_TRUE(pointer() && shows("Gold × 1.2"));
    readOverlay();
    EXPECT_FALSE(pointer());
}

TEST_F(HelpOverlayTest, TheReviewRequestComesOnceAndWaitsForAnAnswer) {
    makeReviewDue();
    startHome();
    openTab(Tab::Options);
    turnPage();
    turnPage();
    // Three seconds of taps beside the buttons must not close the request.
    for (int frame = 0; frame < 3 * Driver::framesPerSecond; ++frame) tapSky();
    // The menu is missing from the set, so an answer is the only way on.
    EXPECT_EQ(liveTags(), (std::set{BtnReview, BtnReviewClose}));

    tapButton(BtnReview);
    EXPECT_THAT(game().openedUrls(), testing::ElementsAre(settings::reviewUrl));
    // Cleared by the answer, which is why the second visit below reaches the options.
    EXPECT_EQ(stored("HELP11_FLG"), 0);
    EXPECT_FALSE(hasButton(BtnReview));
    EXPECT_EQ(home().currentTab, Tab::Stage);
    openTab(Tab::Options);
    EXPECT_EQ(home().currentTab, Tab::Options);
}

TEST_F(HelpOverlayTest, TheReviewButtonsWaitForHelpPagesThatComeFirst) {
    makeReviewDue();
    setInfo("HELP1_FLG = 0");
    startHome();
    openTab(Tab::Character);
    // Seven pages of character help, then the two of the request.
    EXPECT_EQ(readOverlay().size(), 7 + 2);
    EXPECT_TRUE(shows("rating"));
    // Declining closes the request without opening a page on the web.
    tapButton(BtnReviewClose);
    EXPECT_TRUE(game().openedUrls().empty());
    EXPECT_TRUE(hasButton(BtnMenu1));
}

TEST_F(HelpOverlayTest, TheEndingWaitsForHelpPagesThatComeFirst) {
    reachStage(88);
    // Both the equipment help and the ending are due at the same tap.
    setInfo("EVENT9_FLG = 2, EVENT10_FLG = 1, HELP3_FLG = 0");
    startHome();
    openTab(Tab::Equipment);
    for (const std::string& page : helpPagesOf(HelpMode::EquipHelp)) EXPECT_EQ(turnPage(), page);
    EXPECT_THAT(turnPage(), testing::HasSubstr("Congratulations"));
    // The picture comes some time after the text, and only then is the page turned.
    wait(7);
    EXPECT_TRUE(look().sprite("c.png"));
    EXPECT_THAT(turnPage(), testing::HasSubstr("sequel"));
}

struct UnsavedOverlay {
    const char* name;
    int stage;
    const char* assignments;
    HomeTag button;
    const char* flag;  ///< what closing the overlay stores
};

void PrintTo(const UnsavedOverlay& overlay, std::ostream* out) {
    *out << overlay.name;
}

// Its own class, because tests with parameters cannot share a suite with the plain ones.
class UnsavedOverlayTest : public HelpOverlayTest, public testing::WithParamInterface<UnsavedOverlay> {};

TEST_P(UnsavedOverlayTest, IsToldOnceItClosesAndComesAgain) {
    const UnsavedOverlay& overlay = GetParam();
    reachStage(overlay.stage);
    setInfo(overlay.assignments);
    startHome();
    // The two flags start from different values, so the tests look for a change and not for a
    // number.
    const std::int64_t before = stored(overlay.flag);
    std::vector<std::string> pages;
    {
        const soak::FaultyDisk disk(soak::DiskFault::Breakdown, 0, ENOSPC);
        tapButton(overlay.button);
        EXPECT_TRUE(waitUntil([this] { return awaitsTap(); }));
        EXPECT_FALSE(shows("Your progress could not be saved:")) << "the box would cover the help";
        // Reads to the end inside the block, because closing the overlay is what tries to store
        // the flag.
        pages = readOverlay();
    }
    EXPECT_TRUE(shows("the disk is full."));
    // Unchanged on the disk, so the overlay is still due.
    EXPECT_EQ(stored(overlay.flag), before);
    tapButton(BtnClose);

    // A tap on the stage tab would bring the notice again by itself.
    if (home().currentTab != Tab::Stage) openTab(Tab::Stage);
    tapButton(overlay.button);
    // The same pages come again, and with the disk working the flag is now stored.
    EXPECT_EQ(readOverlay(), pages);
    EXPECT_NE(stored(overlay.flag), before);
    EXPECT_FALSE(shows("Your progress could not be saved:"));
}

// The second case has HELP3_FLG set, so that the ending comes alone, without the equipment help
// before it.
const UnsavedOverlay unsavedOverlays[] = {
    {"FirstVisit", 41, "HELP4_FLG = 0", BtnMenu5, "HELP4_FLG"},
    {"StoryEnd", 88, "EVENT9_FLG = 2, EVENT10_FLG = 1, HELP3_FLG = 1", BtnMenu3, "EVENT10_FLG"},
};

INSTANTIATE_TEST_SUITE_P(OnAFullDisk, UnsavedOverlayTest, testing::ValuesIn(unsavedOverlays),
                         testing::PrintToStringParamName());

}  // namespace
