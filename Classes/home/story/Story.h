#pragma once

#include <cstdint>

#include "Classes/home/HomePart.h"
#include "Classes/home/story/EventPlayer.h"
#include "Classes/home/story/OpeningSlides.h"
#include "Classes/home/story/PrizeReveal.h"

/// Starts the story events and the reveal of the arena's prizes, and hands out the taps that move them on.
class Story : public HomePart {
public:
    using HomePart::HomePart;

    /// Hides a new scene until its event is staged, lest the town and the tabs flash up for those few frames.
    void drawCurtain();
    /// Called every frame. On the third with an event or prizes waiting, it stages them.
    void countToStaging();
    /// Starts that count afresh, for an event that has just become pending.
    void restage() { stagingTick = 0; }

    /// A tap that no button took.
    void onSceneTouchEvent(engine::Vec2 location);
    /// Whether text is on screen that a tap moves on.
    bool awaitsTap() const;

    EventPlayer events{scene_};
    OpeningSlides opening{scene_};

private:
    void stage();
    EventId takeFollowUp();

    PrizeReveal prizeReveal_{scene_};
    engine::Node* curtain_ = nullptr;
    std::int64_t stagingTick = 0;
};
