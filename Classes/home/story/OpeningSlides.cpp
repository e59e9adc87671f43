/*
 * The caller's steps drive the show: each counts a tick against the current hold or, once that is
 * used up, brings in the next slide or fades out to the town page. A tap only moves the tick
 * count, so the change itself waits for the next step.
 */
#include "Classes/home/story/OpeningSlides.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/TabBar.h"
#include "engine/actions/Actions.h"

using namespace engine::act;

namespace {

constexpr int slideLayer = 102;
constexpr int ticksBeforeSkip = 2;

}  // namespace

void OpeningSlides::start(std::vector<ExSprite*> slides) {
    openingSlides = std::move(slides);
    openingIndex = 0;
    openingTicks = 0;
    openingRunning = true;
}

void OpeningSlides::showOpening() {
    if (!openingRunning) return;
    // Before the first slide a single tick is enough; after it the hold is 15.
    if (openingTicks < (openingIndex == 0 ? 1 : openingHold)) {
        ++openingTicks;
    } else if (openingIndex == lastIndex) {
        finish();
    } else {
        showSlide();
    }
}

void OpeningSlides::onTap() {
    // The count stops at 1 before the first slide, so a tap that early does nothing.
    if (openingRunning && openingTicks > ticksBeforeSkip) openingTicks = openingHold;
}

void OpeningSlides::showSlide() {
    if (openingSlide) openingSlide->removeFromParent();
    openingSlide = openingSlides.at(openingIndex++);
    openingSlide->setAnchorPoint(anchor::centre);
    openingSlide->setPosition(568, 340);
    openingSlide->setOpacity(0);
    openingSlide->runAction(fadeIn(0.7f));
    scene_.addChild(openingSlide, slideLayer);
    openingTicks = 0;
}

void OpeningSlides::finish() {
    constexpr float fadeSeconds = 1.5f;
    // Cleared first, so that steps and taps during the fade have no effect.
    openingRunning = false;
    openingSlide->runAction(fadeOut(fadeSeconds));
    after(fadeSeconds, [this] {
        openingSlide->setVisible(false);
        scene_.setTownVisible(true);
        scene_.tabBar->setVisible(true);
    });
}
