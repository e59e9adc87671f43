/*
 * Drives a running game through the text commands and through the same touch and key paths that a
 * player uses. A small panel replaces the title, so that positions, overlaps and texts are known;
 * commands then act on it and answer in JSON. The later cases cover what decides who gets a touch:
 * the order of the buttons, the overlay and the priority of listeners. The last one checks that
 * nothing carries over from one launch to the next.
 */
#include <gmock/gmock.h>

#include "Classes/toolkit/ButtonRouter.h"
#include "Classes/toolkit/KeyTaps.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/Director.h"
#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "engine/files/Url.h"
#include "engine/widgets/EditBox.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Stands in for a scene: two texts, and two buttons of which the first hides the middle of the second.
struct Panel : engine::Scene, ButtonRouter {
    Panel() {
        for (const float width : {60.f, 100.f}) {
            ButtonSprite* button = util.getButtonSprite("plain");
            // The picture is reported as missing, so the size is set by hand. The width doubles as
            // the tag that the tests look for. The middle of the wide button, x = 50, lies under
            // the narrow one, which covers 0 to 60.
            button->setContentSize({width, 50});
            button->setTag(static_cast<int>(width));
        }
        addChild(util.getText(10, 20, 24, "say \"hi\"", false, FontType::RobotoSlab));
        // Lies beyond the right edge of the 1136 wide screen, so that look has something to leave
        // out.
        addChild(util.getText(2000, 20, 24, "out of view", false, FontType::RobotoSlab));
    }
    std::vector<ButtonSprite*> touchableButtons() const override { return util.getButtonList(); }

    ResourceUtil util;
};

class Driving : public GameTest {
protected:
    std::string run(const std::string& line) { return runCommand(game(), line); }

    // Starts the game first, as the commands that look at the screen are refused before that, and
    // steps once so that the panel has had a frame before it is used.
    Panel* showPanel() {
        start();
        const auto panel = engine::make<Panel>();
        engine::director().replaceScene(engine::Scene::holding(panel));
        game().step();
        return panel;
    }
};

TEST_F(Driving, CommandsAreAnsweredInJson) {
    // The save can be queried before the start. These two lines have to stay ahead of showPanel,
    // which starts the game.
    EXPECT_EQ(run("sql SELECT STAGE, 'Lord', 0.5, NULL FROM INFO"), R"({"ok":true,"rows":[[11,"Lord",0.5,null]]})");
    EXPECT_EQ(run("look"), R"({"ok":false,"error":"the game has not been started"})");
    showPanel();
    // The trailing carriage return must not spoil the number, for lines may end in CR LF.
    EXPECT_THAT(run("wait 0.5\r"), testing::AllOf(StartsWith(R"({"ok":true,"missing":[)"), HasSubstr("plain.png")));
    EXPECT_EQ(run("drag 1 2 3.5 4"), R"({"ok":true})");

    // Scene and music are still the title's, because the panel was put in place without the game's
    // own change of scene.
    EXPECT_THAT(run("look"),
                testing::AllOf(StartsWith(R"({"ok":true,"scene":"title","music":"music/top.mp3","buttons":[)"
                                          R"({"tag":60,"tag2":0,"enabled":true,"rect":[0,0,60,50]},)"),
                               HasSubstr(R"("texts":[{"text":"say \"hi\"","rect":[10,20,)"),
                               testing::Not(HasSubstr("out of view"))));

    // Wrong words, counts, numbers and paths are answered like refusals that depend on the state:
    // start fails because the game runs already, and type because no box has the focus.
    for (const char* line : {"", "dance", "start", "wait", "wait -1", "wait 1e30", "tap 1", "tap 1 2 3", "tap a b",
                             "type x", "key", "key f13", "sql", "sql SELECT FROM", "shot /no/such/place.png"}) {
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

TEST_F(Driving, ATapFindsTheUncoveredPartOfAButtonUnlessTheOverlayTakesIt) {
    const Panel* panel = showPanel();
    EXPECT_EQ(panel->buttonAt({50, 25})->getTag(), 60);
    EXPECT_EQ(panel->buttonAt(look().pointOn(100).value())->getTag(), 100);
    // A bare node without any listener is enough: while the overlay has a child, no button counts
    // as touchable.
    engine::director().overlay().addChild(engine::make<engine::Node>());
    EXPECT_TRUE(look().buttons.empty());
}

TEST_F(Driving, TypingReachesTheFocusedBox) {
    Panel* panel = showPanel();
    const auto box =
        engine::make<engine::EditBox>(engine::Size{300, 50}, nullptr, fontFileOf(FontType::RobotoSlab), 24.f);
    box->setPosition(500, 300);
    panel->addChild(box);
    run("tap 600 320");
    EXPECT_EQ(run("type Sir Kay"), R"({"ok":true})");
    EXPECT_EQ(run("key backspace"), R"({"ok":true})");
    // The second check is needed because the shorter text is also part of the longer one.
    EXPECT_TRUE(shows("Sir Ka") && !shows("Sir Kay"));
}

TEST_F(Driving, AKeyTapsItsButtonAndIsStoppedWhereATapWouldBe) {
    const Panel* panel = showPanel();
    std::vector<engine::Vec2> taps;
    engine::TouchListener scene;
    // Records the touches that reach the scene's level; returning true claims them.
    scene.began = [&taps](const engine::Touch& touch) {
        taps.push_back(touch.location);
        return true;
    };
    // Maps a key to the point to be tapped. An empty result means no tap, as for Enter below.
    const KeyTaps keys([panel](engine::Key key) {
        if (key != engine::Key::Escape) return std::optional<engine::Vec2>();
        return panel->pointOn([](const ButtonSprite& button) { return button.getTag() == 100; });
    });

    run("key escape");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(panel->buttonAt(taps[0])->getTag(), 100) << "the part of it that the other button leaves";
    run("key enter");
    EXPECT_EQ(taps.size(), 1u);

    // Created after the first tap, since it claims touches ahead of the scene's listener from then
    // on. The key's tap is stopped by it just as a finger's would be.
    engine::TouchListener cover(engine::overlayTouchPriority);
    cover.began = [](const engine::Touch&) { return true; };
    run("key escape");
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Driving, EachGameStartsAfreshWithItsOwnClockAndChance) {
    std::vector<std::uint32_t> draws;
    for (int round = 0; round < 2; ++round) {
        // The same start time and seed in both rounds, so the clocks and draws must agree.
        relaunch(5000, 7);
        EXPECT_EQ(state().currentMusic, "");
        EXPECT_TRUE(game().openedUrls().empty());
        start();
        wait(2);
        game().background();
        wait(60);
        // 5000 + 2 + 60: the time spent in the background counts as well.
        EXPECT_EQ(engine::calendarTime(), 5062);
        draws.push_back(engine::randomBits());
        engine::openUrl("https://store.example");
        EXPECT_EQ(game().openedUrls().size(), 1U);

        const auto file = saveDirectory() / "shot.png";
        shot(file);
        EXPECT_EQ(engine::decodePng(engine::files::read(file).value()).value().width, 1136);
    }
    EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
