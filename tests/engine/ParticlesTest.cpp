/*
 * Plays particle effects for set times and checks them by the number of living particles or by the
 * quads drawn for them. Effects are configured in code or loaded from text that a test writes into
 * the fixture's temporary directory. That directory and its textures folder are the search paths,
 * so the files have to be written before a system is made from them.
 */
#include <gmock/gmock.h>

#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Quads.h"
#include "tests/support/TempDirectory.h"

using namespace engine;

namespace {

// Lets the centre stray by less than 0.1, as places are worked out in floats.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.box.centre().x << ", " << arg.box.centre().y;
    return std::hypot(arg.box.centre().x - x, arg.box.centre().y - y) < 0.1f;
}

struct Particles : testing::Test, EngineStage {
    Particles() {
        files::setSearchPaths({directory.path()});
        files::addSearchPath("textures");
        directory.write("textures/dot.png", encodePng({1, 1, {255, 255, 255, 255}}));
        // Scripts name the material dot, and this row leads them to dot.png.
        directory.write("all.material", "# name, texture\ndot dot.png normal\n");
    }

    Ref<ParticleSystem> load(const std::string& file, const std::string& text) {
        directory.write(file, text);
        // The suffix picks the reader, and only scripts are given the material list.
        auto system = file.ends_with(".pu") ? ParticleSystem::fromScript(file, "all.material")
                                            : ParticleSystem::fromPropertyList(file);
        scene->addChild(system);
        return system;
    }

    TempDirectory directory;
};

TEST_F(Particles, FlyFadeAndGrowAsConfigured) {
    // After one of its two seconds the particle has flown 100 * 1 along x and fallen 40 * 1 * 1 /
    // 2 = 20. Its size is halfway from 10 to 30, and its alpha halfway from 255 to 0.
    auto* system = add<ParticleSystem>(ParticleConfig{.texture = "dot.png",
                                                      .life = {2},
                                                      .startSize = {10},
                                                      .endSize = {30},
                                                      .gravity = {0, -40},
                                                      .speed = {100},
                                                      .endColor = {1, 1, 1, 0},
                                                      .burst = 1});
    // The node's opacity leaves the particles' own alpha alone: the quad still shows 127.
    system->setOpacity(0);
    play(1);
    const Quad quad = quadsOf(*system).at(0);
    EXPECT_THAT(quad, IsAt(100, -20));
    EXPECT_NEAR(quad.box.width, 20, 0.1);
    EXPECT_NEAR(quad.color.a, 127, 1);
}

TEST_F(Particles, AreBornAtTheirRateUpToTheCapacityWithoutTheGamesChances) {
    // A draw from the game's random source fails the test, so effects must take their chances from
    // elsewhere.
    setRandomSource([] { return ADD_FAILURE(), 0u; });
    auto* sparkle = add<ParticleSystem>(ParticleConfig{.duration = 0.05f, .rate = 170, .life = {1, 0.1f}});
    auto* crowded = add<ParticleSystem>(ParticleConfig{.capacity = 30, .rate = 10000});
    play(0.5f);
    // 170 a second for 0.05 seconds makes 8.5, and only whole particles are born. The other system
    // would have 5000 by now, but stops at its capacity.
    EXPECT_EQ(sparkle->getParticleCount(), 8);
    EXPECT_EQ(crowded->getParticleCount(), 30);
    // Takes the failing source away again, or it would still be set for later tests in this
    // process.
    setRandomSource(nullptr);
}

TEST_F(Particles, FinishAfterAStopAndStartAgainUnderAnotherParent) {
    const Ref<ParticleSystem> system = add<ParticleSystem>(ParticleConfig{.rate = 10});
    play(0.55f);
    system->stop();
    play(0.3f);
    // 5.5 births were due by the stop, so five are out, and they live on until their time is up.
    EXPECT_EQ(system->getParticleCount(), 5);
    play(1);
    EXPECT_EQ(system->getParticleCount(), 0);

    // The Ref keeps the system alive while it has no parent. Births are counted afresh: 0.35
    // seconds at 10 a second make three.
    system->start();
    system->removeFromParent();
    add()->addChild(system);
    play(0.35f);
    EXPECT_EQ(system->getParticleCount(), 3);
}

TEST_F(Particles, StayBehindWhenFreeAndFollowWhenRelative) {
    auto* system = add<ParticleSystem>(ParticleConfig{.texture = "dot.png", .burst = 1});
    system->setScale(0.5f);
    system->setPosition(10, 20);
    play(0.1f);
    system->setPosition(200, 300);
    EXPECT_THAT(quadsOf(*system), testing::ElementsAre(IsAt(10, 20)));
    // The type counts when particles are drawn, not when they are born: the same particle moves
    // with no frame played in between.
    system->setPositionType(ParticleSystem::PositionType::Relative);
    EXPECT_THAT(quadsOf(*system), testing::ElementsAre(IsAt(200, 300)));
}

TEST_F(Particles, APropertyListTakesNumbersAndStrings) {
    const auto system = load("one.plist",
                             "<plist><dict><key>texture</key><string>dot.png</string><key>burst</key><real>1</real>"
                             "<key>offset</key><string>5 -7</string></dict></plist>");
    play(0.1f);
    EXPECT_THAT(quadsOf(*system), testing::ElementsAre(IsAt(5, -7)));
}

TEST_F(Particles, AScriptWaitsForItsStartAndPlaysEachEmitterInItsTime) {
    const auto system = load("ring.pu",
                             "emitter dot\n burst 2\n spokes 2\n life 2\n radius 100\n endRadius 0\n orbit 90\n"
                             " flatten 0.5\nend\n"
                             "emitter dot # later\r\n delay 1.5\r\n burst 3\r\nend\r\n");
    play(1);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->start();
    play(1);
    // Halfway through life the radius is down from 100 to 50, and 90 degrees of orbit have turned
    // the two spokes from the x axis onto the y axis. Flattening halves y, which gives 25 and -25.
    EXPECT_THAT(quadsOf(*system), testing::ElementsAre(IsAt(0, 25), IsAt(0, -25)));
    play(0.6f);
    // At 1.6 seconds the second emitter, due at 1.5, has added its three, while the first two
    // particles have 0.4 seconds left.
    EXPECT_EQ(system->getParticleCount(), 5);
}

TEST_F(Particles, ADamagedFileIsNamedAndShowsNothing) {
    const std::pair<std::string, std::string> damaged[] = {
        {"empty.pu", ""},
        {"cut.pu", "emitter dot\n burst 1\n"},
        {"material.pu", "emitter smoke\n burst 1\nend"},
        {"key.pu", "emitter dot\n burst 1\n colour 1\nend"},
        {"nan.pu", "emitter dot\n rate nan\nend"},
        {"huge.pu", "emitter dot\n burst 1e30\nend"},
        {"negative.pu", "emitter dot\n rate -5\nend"},
        {"values.pu", "emitter dot\n burst 1\n life 1 2 3\nend"},
        {"cut.plist", "<plist><dict><key>rate"},
        {"array.plist", "<plist><array/></plist>"},
        {"nested.plist", "<plist><dict><key>rate</key><dict/></dict></plist>"},
    };
    for (const auto& [file, text] : damaged) {
        // One capture for each file, so that the message about one cannot pass for the next one's.
        const LogCapture log;
        const auto system = load(file, text);
        system->start();
        play(0.1f);
        EXPECT_TRUE(log.contains(file)) << file;
        EXPECT_EQ(system->getParticleCount(), 0) << file;
    }
}

}  // namespace
