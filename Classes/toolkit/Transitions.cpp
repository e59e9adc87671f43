/*
 * Runs the animations that cover a change of scene, and makes the change itself. Strips start with
 * no width, side by side, and widen one after another; a loading plate and a clerk can fade in
 * with them. `showWipe` leaves the strips closed and locks input, while `showPassingWipe` opens
 * them again and takes them away.
 */
#include "Classes/toolkit/Transitions.h"

#include "Classes/common/Random.h"
#include "Classes/common/Scenes.h"
#include "Classes/data/BaseData.h"
#include "Classes/toolkit/MusicFade.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"

using namespace engine::act;

namespace {

constexpr int wipeZ = 100;
constexpr float stripPitch = 39;

// The clerks are numbered from 0: seven from the start, an eighth later, and the first seven again in the Empire's
// town.
constexpr int firstClerks = 7;
constexpr int eighthClerkAfterStage = 40;
constexpr int empireClerksAfterStage = 60;
constexpr int firstEmpireClerk = 10;
constexpr int clerkBowTile = 3;

ExSprite* addStrip(ResourceUtil& util, engine::Node& scene, int index) {
    ExSprite* strip = util.getSprite("kuro");
    // Strip 3 starts at 39 * 3 = 117.
    strip->setX(stripPitch * static_cast<float>(index));
    strip->setScaleX(0);
    scene.addChild(strip, wipeZ);
    return strip;
}

engine::ActionPtr closeStrip(int index, float stagger) {
    // With a stagger of 0.05, strip 2 waits 0.1 + 0.05 * 2 = 0.2 seconds and is closed after 0.4.
    return sequence(wait(0.1f + stagger * static_cast<float>(index)), scaleTo(0.2f, 1.01f, 1));
}

void fadeInOverWipe(engine::Node& node, engine::Vec2 position, float delay) {
    node.setPosition(position);
    node.setOpacity(0);
    node.runAction(sequence(wait(delay), fadeIn(0.65f)));
}

}  // namespace

void showWipe(ResourceUtil& util, engine::Node& scene, float stagger) {
    for (int i = 0; i < wipeStripCount; ++i) addStrip(util, scene, i)->runAction(closeStrip(i, stagger));
    // The lock outlasts the wipe: none of the functions here release it.
    BaseData::shared()->inputLock = true;
}

void showPassingWipe(ResourceUtil& util, engine::Node& scene) {
    for (int i = 0; i < wipeStripCount; ++i) {
        // Removal takes the strip out of the scene only; the manager still holds it until its
        // reset.
        addStrip(util, scene, i)
            ->runAction(sequence(closeStrip(i, wipeStagger), wait(0.8f), scaleTo(0.6f, 0, 1), removeSelf()));
    }
}

int randomClerk() {
    return randomBelow(firstClerks);
}

// Up to stage 40 the clerk is 0 to 6, and from 41 on 0 to 7. From 61 on, about half of the picks
// below 7 move up by 10, so 3 may become 13, while 7 stays as it is.
int randomClerk(int stage) {
    int clerk = randomClerk();
    if (stage > eighthClerkAfterStage) clerk = randomBelow(firstClerks + 1);
    if (stage > empireClerksAfterStage && clerk < firstClerks && randomHundredths() < 0.5f) clerk += firstEmpireClerk;
    return clerk;
}

void showLoading(ResourceUtil& util, engine::Node& scene, int clerk) {
    ExSprite* plate = util.getSprite("nowLoading");
    scene.addChild(plate, wipeZ);
    fadeInOverWipe(*plate, {40, 53}, 0.2f);

    AnimatedSprite* figure = util.getFigure("tenin" + std::to_string(clerk));
    figure->setScale(2.6f);
    figure->stopAnimation(clerkBowTile);
    scene.addChild(figure, wipeZ + 1);
    fadeInOverWipe(*figure, {535, 60}, 0.3f);
}

void fadeMusicOutOverWipe(engine::Node& scene) {
    constexpr float fadeSeconds = 0.2f;
    // The fade starts 0.2 seconds before the wipe's end, so that both finish together.
    scene.runAction(sequence(wait(wipeSeconds - fadeSeconds), MusicFade::create(fadeSeconds, 0, true)));
}

void switchToBattle(ResourceUtil& util) {
    // The reset clears the director's shared frames, so it must come before the next scene is
    // created, or it would sweep away sheets which that scene had loaded.
    util.resetAllTexture();
    engine::director().replaceScene(createBattleScene());
}

void switchToHome(ResourceUtil& util) {
    util.resetAllTexture();
    engine::director().replaceScene(createHomeScene());
}
