#pragma once

#include <vector>

#include "Classes/battle/Canvas.h"
#include "Classes/rules/Venue.h"

namespace battle {

/// What lies behind the fighters: an arena's wall, or the passing sky with the monster's cliff and the ship's deck.
class Scenery {
public:
    Scenery(Canvas canvas, const rules::Venue& venue, bool lowIntensity);

    /// Moves the sky by so many sixtieths of a second.
    void scroll(float frames);

    /// One step of speeding up between fights, or of slowing down for one. The opening approach is faster.
    void rampSpeed(bool walking, bool openingApproach);
    void setBraking(bool braking) { braking_ = braking; }

    ExSprite* cliff() const { return gakeSprite_; }
    void slideCliffIn(float seconds);
    /// Null in an arena.
    ExSprite* deck() const { return kanpanSprite_; }

private:
    void addTile(const std::string& frame, engine::Color tint);
    void buildSky(const rules::Venue& venue, bool lowIntensity);

    Canvas canvas_;
    std::vector<ExSprite*> haikei_;
    std::vector<ExSprite*> kumo_;
    ExSprite* gakeSprite_ = nullptr;
    ExSprite* kanpanSprite_ = nullptr;
    /// Points per frame.
    float scrollSpeed_ = 0;
    bool braking_ = false;
};

}  // namespace battle
