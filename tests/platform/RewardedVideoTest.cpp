/*
 * Plays the rewarded video on a test stage and checks which events its delegate hears, and in
 * which order. The fixture is the delegate: its callbacks append to one list, which heard returns
 * and empties, so each check covers just the events since the last one. Time moves on through
 * stage.play, and the delegate halts the director at the start, so the video has to keep running
 * while the game stands still.
 */
#include <gmock/gmock.h>

#include "platform/ADFMovieReward.h"
#include "tests/support/EngineStage.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::ADFMovieReward;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char appId[] = "app";
constexpr engine::Vec2 closeButton{1050, 590};
constexpr engine::Vec2 middle{568, 320};

/// A delegate that halts the game while the video plays, as the home scene does.
class RewardedVideo : public testing::Test, public platform::ADFMovieRewardDelegate {
protected:
    using Text = const std::string&;

    RewardedVideo() {
        sceneListener.began = [this](const engine::Touch&) {
            note("scene touched");
            return true;
        };
        ADFMovieReward::initialize(appId);
        ADFMovieReward::setDelegate(appId, this);
    }
    // ADFMovieReward is reached through static calls and outlives the fixture, so the pointer to
    // it must be withdrawn while the event list still exists.
    ~RewardedVideo() override { ADFMovieReward::detachDelegate(appId); }

    void prepareSuccess(Text, bool) override { note("prepared"); }
    void prepareFailure(Text, int) override { note("not prepared"); }
    void startPlaying(Text, Text) override {
        note("started");
        stage.director.pause();
        stage.director.stopFrameLoop();
    }
    void finishedPlaying(Text, Text) override { note("finished"); }
    void failedPlaying(Text, Text) override { note("failed"); }
    void adClose(Text, Text) override { note("closed"); }

    void note(const char* event) { events.emplace_back(event); }
    std::vector<std::string> heard() { return std::exchange(events, {}); }

    void tap(engine::Vec2 place) {
        stage.director.input().touchDown(place);
        stage.director.input().touchUp(place);
    }

    LogCapture log;
    EngineStage stage;
    engine::TouchListener sceneListener;
    std::vector<std::string> events;
};

TEST_F(RewardedVideo, WatchedToTheEndItFinishesAndClosesWhileKeepingTouchesFromTheScene) {
    EXPECT_THAT(heard(), ElementsAre("prepared"));
    ADFMovieReward::play(appId);
    // A second call before the start must not queue another showing; a single "started" is
    // expected below.
    ADFMovieReward::play(appId);
    EXPECT_THAT(heard(), IsEmpty());

    // The video ends between 4.9 and 5.1 seconds. The tap before that is swallowed, the one after
    // it reaches the scene.
    stage.play(4.9f);
    tap(middle);
    EXPECT_FALSE(ADFMovieReward::isPrepared(appId));
    EXPECT_THAT(heard(), ElementsAre("started"));

    stage.play(0.2f);
    tap(middle);
    EXPECT_TRUE(ADFMovieReward::isPrepared(appId));
    EXPECT_THAT(heard(), ElementsAre("finished", "closed", "scene touched"));
}

TEST_F(RewardedVideo, ClosedEarlyItNeverFinishesAndCanBePlayedAgain) {
    const std::function<void()> waysToClose[] = {[this] { tap(closeButton); },
                                                 [this] { stage.director.input().keyUp(engine::Key::Escape); }};
    heard();
    for (const auto& close : waysToClose) {
        ADFMovieReward::play(appId);
        close();  // Too early: it must not close before it has started.
        stage.play(1);
        close();
        // Runs past the point where the video would have ended, so a late "finished" would be
        // caught.
        stage.play(6);
        EXPECT_THAT(heard(), ElementsAre("started", "closed"));
    }
}

TEST_F(RewardedVideo, ADetachedDelegateHearsNothingMore) {
    heard();
    ADFMovieReward::load(appId);
    ADFMovieReward::play(appId);
    stage.play(1);
    // Neither this load, made during playback, nor the end of the video may reach the delegate
    // once it is detached.
    ADFMovieReward::load(appId);
    ADFMovieReward::detachDelegate(appId);
    stage.play(6);
    EXPECT_EQ(ADFMovieReward::getDelegate(appId), nullptr);
    EXPECT_THAT(heard(), ElementsAre("prepared", "started"));
}

}  // namespace
