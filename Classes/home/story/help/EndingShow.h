#pragma once

#include "Classes/home/HomePart.h"

/// The end of the main story: the party parades in, and the word CLEAR goes up among fireworks.
class EndingShow : public HomePart {
public:
    static constexpr float seconds = 12.5f;

    using HomePart::HomePart;

    /// Plays on `layer`, where the party stays until the layer goes. The maiden is on screen already.
    void start(engine::Node& layer, AnimatedSprite& maiden);

private:
    void parade(engine::Node& layer, AnimatedSprite& maiden);
    void fireworks(engine::Node& layer);
};
