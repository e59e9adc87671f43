/*
 * Checks how actions, timers and callbacks spend time on the nodes of a scene. The fixture tests
 * put nodes on a stage, start actions on them, let time pass, and then look at the nodes or at the
 * trace. Callbacks made by mark add one letter each to that string, so it shows both which of them
 * ran and in what order. Where a node or scene must go away, a witness with a flag shows when it
 * was destroyed.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineStage.h"

using namespace engine;
using namespace engine::act;

namespace {

struct Actions : testing::Test, EngineStage {
    /// A callback that writes its mark in `trace`.
    std::function<void()> mark(char name) {
        // The callback points back into the fixture, and the trace is destroyed before the
        // EngineStage base, so no mark may run while the stage is taken down.
        return [this, name] { trace += name; };
    }

    std::string trace;
};

// Sets the caller's flag when it is destroyed, which shows when the last owner let go. The flag is
// held by reference and must outlive the scene.
struct Witness : Scene {
    explicit Witness(bool& gone) : gone_(gone) {}
    ~Witness() override { gone_ = true; }
    bool& gone_;
};

TEST_F(Actions, MovesAddUpAndReadTheirStartWhenTheyStart) {
    Node* node = add();
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 0}, 40));
    // When the wait ends at 1.5 s the node stands at x 100, and from there the move must start.
    // Half a second later it is halfway to 0, at 50. A start read on creation would have been 0.
    node->runAction(sequence(wait(1.5f), moveTo(1, {0, 50})));
    play(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
    EXPECT_NEAR(node->getPositionY(), 40, 0.01);
    play(1.5f);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
    play(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 50}));
}

TEST_F(Actions, TweensEndExactlyOnTheirTargets) {
    Node* node = add();
    node->setRotation(350);
    node->runAction(spawn(eased(ease::bounceOut(), scaleTo(0.3f, 2, 3)), fadeTo(0.2f, 51), tintTo(0.1f, {1, 2, 3}),
                          rotateBy(0.4f, 20), bezierTo(0.25f, {5, 90}, {70, 90}, {33, 7})));
    play(0.2f);
    // Halfway through its 0.4 s the rotation has added 10 to 350. The remainder treats 360 as 0,
    // but the last check wants 370, so the angle is not wrapped.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), 0, 0.01);
    play(0.2f);
    EXPECT_EQ(std::tuple(node->getScaleX(), node->getScaleY(), node->getOpacity(), node->getRotation()),
              std::tuple(2.f, 3.f, 51, 370.f));
    EXPECT_EQ(node->getColor(), (Color{1, 2, 3}));
    EXPECT_EQ(node->getPosition(), (Vec2{33, 7}));
}

TEST(Eases, RunFromZeroToOneThroughTheirMidpoints) {
    // Each curve comes with its value at one half: squaring gives 0.25, the square root 0.7071.
    const std::pair<Ease, float> cases[] = {
        {ease::in(2), 0.25f},          {ease::out(2), 0.7071f},   {ease::inOut(2), 0.5f},
        {ease::quadraticOut(), 0.75f}, {ease::sineIn(), 0.2929f}, {ease::sineInOut(), 0.5f},
        {ease::bounceOut(), 0.7656f},
    };
    for (const auto& [curve, middle] : cases) {
        EXPECT_NEAR(curve(0), 0, 1e-4);
        EXPECT_NEAR(curve(0.5f), middle, 1e-4);
        EXPECT_NEAR(curve(1), 1, 1e-4);
    }
}

TEST_F(Actions, StepsDueTogetherFireInTheOrderMadeAcrossNodes) {
    Node* other = add();
    scene->after(0.5f, mark('a'));
    other->after(0.5f, mark('b'));
    scene->after(0.5f, mark('c'));
    // Made last but due first, so the due time counts before the order of making. After 29 frames
    // the 0.5 s steps still wait; the thirtieth frame brings all three.
    other->after(0, mark('0'));
    play(29 / 60.f);
    EXPECT_EQ(trace, "0");
    play(1 / 60.f);
    EXPECT_EQ(trace, "0abc");
}

TEST_F(Actions, RepeatsKeepTimeAndNeverHangAFrame) {
    int frames = 0;
    int ticks = 0;
    scene->every(1 / 60.f, [&] { ++frames; });
    scene->every(1.1f, [&] { ++ticks; });
    scene->runAction(repeat(3, sequence(wait(0.01f), call(mark('r')))));
    // A round of this takes no time at all, so running rounds until the frame is used up would
    // never return.
    scene->runAction(repeatForever(call([] {})));
    play(110);
    EXPECT_EQ(frames, 6600);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(trace, "rrr");
}

// Most frames step the tween under way by itself, past the composites around it.
TEST_F(Actions, TweensUnderWayKeepTheTimeOfTheirComposites) {
    Node* node = add();
    node->runAction(repeatForever(
        sequence(moveBy(0.3f, {30, 0}), call(mark('a')), spawn(moveBy(0.1f, {0, 20}), wait(0.2f)), call(mark('b')))));
    Node* held = add();
    held->runAction(sequence(moveBy(0.5f, {50, 0}), call(mark('h'))));
    // Steps of 0.07 s make each tween end inside a frame, and the time left over must pass to what
    // follows. The marks fall due at 0.3, 0.5, 0.8 and 1 s, and the held tween ends at 0.64 s, so
    // h comes between b and the second a.
    for (int frame = 0; frame < 15; ++frame) {
        if (frame == 2) held->pause();
        if (frame == 4) held->resume();
        director.step(0.07f);
    }
    // Two rounds of 0.5 s, and 0.05 s into a third; the held node lost 0.14 s.
    EXPECT_EQ(trace, "abhab");
    EXPECT_NEAR(node->getPositionX(), 65, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3);
    EXPECT_EQ(held->getPosition(), (Vec2{50, 0}));
}

TEST_F(Actions, AnimationShowsEachTileForItsDelayAndStaysOnTheLast) {
    auto* sprite = add<Sprite>();
    sprite->runAction(animate({{0, 0, 8, 8}, {8, 0, 8, 8}, {16, 0, 8, 8}}, 0.2f));
    // The looks fall at 0.1, 0.3, 0.5 and 0.7 s, the last one after the animation's 0.6 s are
    // over.
    for (const float left : {0, 8, 16, 16}) {
        play(0.1f);
        EXPECT_EQ(sprite->getTextureRect().x, left);
        play(0.1f);
    }
}

TEST_F(Actions, ACallbackMayStopItselfAndReleaseItsNode) {
    bool gone = false;
    Node* node = add<Witness>(gone);
    const auto leave = [&] {
        node->removeFromParent();
        EXPECT_FALSE(gone);
        scene->after(0, mark('n'));
    };
    node->runAction(sequence(call(leave), call(mark('x'))));
    // Due in the same frame as the callback that removes the node, yet it must not fire, and
    // neither may the rest of the sequence.
    node->after(0, mark('y'));
    play(1 / 60.f);
    EXPECT_TRUE(gone);
    play(1 / 60.f);
    EXPECT_EQ(trace, "n");
}

/// Moves its node across, takes it out of the tree halfway, and goes on moving it in that step.
class Leave final : public Tween {
public:
    Leave(float duration, const bool& gone) : Tween(duration), gone_(gone) {}
    void update(Node& target, float progress) override {
        target.setPositionX(progress);
        if (progress < 0.5f) return;
        target.removeFromParent();
        EXPECT_FALSE(gone_);
        target.setPositionY(progress);
    }

private:
    const bool& gone_;
};

TEST_F(Actions, ATweenMayTakeItsNodeOutOfTheTreeInItsStep) {
    bool gone = false;
    Node* node = add<Witness>(gone);
    node->runAction(std::make_unique<Leave>(1, gone));
    node->runAction(moveBy(1, {0, 10}));
    Node* bystander = add();
    bystander->runAction(moveBy(2, {0, 10}));
    play(0.25f);
    EXPECT_FALSE(gone);
    EXPECT_NEAR(node->getPositionX(), 0.25, 0.02);
    play(0.5f);
    EXPECT_TRUE(gone);
    play(0.5f);
    // The node's other tween went with it, and the jobs after it in the queue went on.
    EXPECT_THAT(director.scheduler().pauseAllActions(), testing::ElementsAre(bystander));
    EXPECT_NEAR(bystander->getPositionY(), 6.25, 0.1);
}

// A tween that a paused node kept from starting starts on the resume, and takes its whole time from there.
TEST_F(Actions, ATweenHeldBackByItsNodesPauseStartsOnlyOnceTheNodeGoesOn) {
    Node* node = add();
    node->runAction(sequence(call([&] { node->pause(); }), moveBy(1, {10, 0}), call(mark('m'))));
    play(0.5f);
    node->setPositionX(100);
    node->resume();
    play(0.5f);
    EXPECT_NEAR(node->getPositionX(), 105, 0.2);
    EXPECT_EQ(trace, "");
    play(0.5f);
    EXPECT_EQ(node->getPositionX(), 110);
    EXPECT_EQ(trace, "m");
}

TEST_F(Actions, PausingAllSparesNewNodesAndTimers) {
    Node* held = add();
    held->after(0.1f, mark('h'));
    held->scheduleOnce(0.1f, mark('t'));
    const auto paused = director.scheduler().pauseAllActions();
    EXPECT_THAT(paused, testing::ElementsAre(held));
    EXPECT_TRUE(director.scheduler().pauseAllActions().empty());
    add()->after(0.2f, mark('n'));
    play(1);
    EXPECT_EQ(trace, "tn");
    director.scheduler().resumeActions(paused);
    play(0.1f);
    EXPECT_EQ(trace, "tnh");
}

TEST_F(Actions, IntervalTimersGetRealTimeWithoutPausesOrBackground) {
    std::vector<float> elapsed;
    // One frame is shorter than 0.02 s, so the call comes with the second and is given the 2/60 s
    // that really passed, not the interval. The two seconds paused and in the background must not
    // count.
    scene->schedule(0.02f, [&](float seconds) { elapsed.push_back(seconds); });
    play(1 / 60.f);
    scene->pause();
    play(1);
    scene->resume();
    director.enterBackground();
    play(1);
    director.enterForeground();
    play(1 / 60.f);
    EXPECT_THAT(elapsed, testing::ElementsAre(testing::FloatEq(2 / 60.f)));
}

TEST_F(Actions, OnlyTheOverlayRunsWhileTheDirectorIsPaused) {
    scene->after(0.1f, mark('s'));
    director.overlay().after(0.2f, mark('o'));
    director.pause();
    play(1);
    director.resume();
    play(1);
    EXPECT_EQ(trace, "os");
}

TEST_F(Actions, ASceneChangeEndsTheOldSceneRightAfterTheCallback) {
    bool gone = false;
    Ref<Scene> old = make<Witness>(gone);
    const auto next = make<Scene>();
    next->after(0.1f, mark('n'));
    old->runAction(sequence(wait(1), call([&] { director.replaceScene(next); }), call(mark('x'))));
    old->after(1, mark('y'));
    // Moving the reference leaves the test without a share in the old scene, so the flag can turn
    // true once the director lets go.
    director.replaceScene(std::move(old));
    play(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(trace, "");
    play(0.1f);
    EXPECT_EQ(trace, "n");
}

}  // namespace
