#pragma once

#include <optional>
#include <vector>

#include "Classes/home/HomePart.h"

/// The end of the main story: the party parades in, and the word CLEAR goes up among fireworks.
class EndingShow : public HomePart {
public:
    static constexpr float seconds = 12.5f;
    /// The maiden steps back into a gap in the parade, where the tail of her balloon comes down above the others.
    static constexpr engine::Vec2 maidensPlace{787, 121};

    using HomePart::HomePart;

    /// Hides the signs of the town and the tabs under a picture of the town's streets alone, on `layer`.
    void setStage(engine::Node& layer);
    /// Plays on `layer`, where the party stays until the layer goes. The maiden is on screen already.
    void start(engine::Node& layer, AnimatedSprite& maiden);
    /// The top of the highest head in the lined-up parade but the maiden's, or nothing before it has marched in.
    std::optional<float> paradeTop() const;
    /// Forgets the party, whose layer has gone.
    void end() {
        paraders_.clear();
        staged_ = false;
    }

private:
    void parade(engine::Node& layer, AnimatedSprite& maiden);
    void fireworks(engine::Node& layer);

    std::vector<AnimatedSprite*> paraders_;
    bool staged_ = false;
};
