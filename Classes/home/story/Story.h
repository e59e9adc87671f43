#pragma once

#include "Classes/home/HomePart.h"

/// Stages and plays the story events, and reveals the arena's prizes.
class Story : public HomePart {
public:
    using HomePart::HomePart;

    /// Called every frame. On the third with an event or prizes waiting, it stages them.
    void countToStaging();
    /// Starts that count afresh, for an event that has just become pending.
    void restage();

    /// A tap that no button took.
    void onSceneTouchEvent(engine::Vec2 location);
};
