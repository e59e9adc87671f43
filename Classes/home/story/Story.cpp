/*
 * Once something has been due for a few frames, the curtain goes and either an event or the prize
 * reveal starts. Flags in baseData tell which follow-up to a warp is due; staging uses some of
 * them up, so drawCurtain has to read them for its colour before that. Taps are shared out among
 * the slides, the help and the events.
 */
#include "Classes/home/story/Story.h"

#include <utility>

#include "Classes/home/MenuScene.h"
#include "Classes/home/arena/ArenaPage.h"
#include "Classes/home/story/help/HelpOverlay.h"
#include "Classes/toolkit/Celebration.h"

namespace {

constexpr int stagingFrame = 3;

}  // namespace

void Story::drawCurtain() {
    // A warp ends in a white-out, and every other way here in a black wipe.
    const bool warped = baseData.mahojinEvent92 || baseData.mahojinEvent93;
    curtain_ = resourceUtil.getScreenCover();
    curtain_->setColor(warped ? engine::white : engine::black);
    scene_.addChild(curtain_, home_layer::veil + 1);
}

void Story::countToStaging() {
    // The count moves only in frames where something is due, and the equality lets it fire once:
    // from 4 on nothing happens until restage sets it back to 0.
    const bool isDue = baseData.togijoBattle || scene_.pendingEventId != EventId::None || baseData.mahojinEvent;
    if (isDue && ++stagingTick == stagingFrame) stage();
}

void Story::stage() {
    // Emptied as it is removed, because restage can lead here again when no curtain is left.
    if (curtain_) std::exchange(curtain_, nullptr)->removeFromParent();
    scene_.eventStaged = true;
    // Left set, it would make the scene after a warp look like a return from the arena.
    baseData.togijoBattle = false;
    if (std::exchange(baseData.mahojinEvent, false)) scene_.pendingEventId = takeFollowUp();

    // An event goes before prizes, which this staging then leaves unrevealed.
    if (scene_.pendingEventId != EventId::None) {
        events.start();
    } else if (!scene_.arenaPage->prizes().empty()) {
        prizeReveal_.start(scene_.arenaPage->prizes());
    }
}

// The later check wins: with the flags for 92 and 93 both set, the result is Event93 and both are
// cleared. The flag for 91 is only read, and stays set.
EventId Story::takeFollowUp() {
    EventId event = baseData.mahojinEvent91 ? EventId::Event91 : EventId::Event90;
    if (std::exchange(baseData.mahojinEvent92, false)) event = EventId::Event92;
    if (std::exchange(baseData.mahojinEvent93, false)) event = EventId::Event93;
    return event;
}

bool Story::awaitsTap() const {
    return opening.isRunning() || scene_.help->awaitsTap() || events.awaitsTap();
}

void Story::onSceneTouchEvent(engine::Vec2 location) {
    opening.onTap();
    // An open question keeps the tap from the help and the events alike, and no burst shows.
    if (scene_.help->awaitsAnswer()) return;
    scene_.help->onTap();
    showBurst(scene_, location, {.capacity = 50, .startSize = 45});
    events.onTap();
}
