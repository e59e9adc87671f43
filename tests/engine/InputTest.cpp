/*
 * Checks who gets a touch by letting named listeners write to one shared trace: the bare name when
 * asked, with ^ when the touch ended and with ! when it was cancelled.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineStage.h"

using namespace engine;

namespace {

struct Touches : testing::Test, EngineStage {
    std::unique_ptr<TouchListener> listen(char name, int priority, bool claims) {
        auto listener = std::make_unique<TouchListener>(priority);
        listener->began = [=, this](const Touch&) {
            trace += name;
            return claims;
        };
        listener->ended = [=, this](const Touch&) { trace += {name, '^'}; };
        listener->cancelled = [=, this](const Touch&) { trace += {name, '!'}; };
        return listener;
    }

    Input& input = director.input();
    std::string trace;
};

// The widget is asked first and declines, then the newer of two equals claims, so the older is not
// asked.
TEST_F(Touches, GoByPriorityToTheFirstListenerThatClaimsThem) {
    const auto older = listen('o', sceneTouchPriority, true);
    const auto widget = listen('w', widgetTouchPriority, false);
    const auto newer = listen('n', sceneTouchPriority, true);
    input.touchDown({});
    input.touchUp({});
    EXPECT_EQ(trace, "wnn^");
}

TEST_F(Touches, AreNotHandedOnWhenTheirListenerGoesAndAreCancelledByTheBackground) {
    auto first = listen('a', sceneTouchPriority, true);
    input.touchDown({});
    first.reset();
    const auto second = listen('b', sceneTouchPriority, true);
    // The touch that a claimed ends unheard, although b is listening by now.
    input.touchUp({});
    input.touchDown({});
    director.enterBackground();
    input.touchUp({});
    EXPECT_EQ(trace, "abb!");
}

}  // namespace
