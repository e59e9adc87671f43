#pragma once

#include <memory>

#include "engine/actions/Action.h"

/// An action that takes the music's volume steadily from what it is at the start to a target.
class MusicFade : public engine::Tween {
public:
    static std::unique_ptr<MusicFade> create(float duration, float targetVolume, bool pauseOnStop);

    MusicFade(float duration, float targetVolume, bool pauseOnStop)
        : Tween(duration), targetVolume(targetVolume), pauseOnStop(pauseOnStop) {}

    std::unique_ptr<MusicFade> clone() const { return create(duration(), targetVolume, pauseOnStop); }
    /// A fade to the same target that leaves the music playing.
    std::unique_ptr<MusicFade> reverse() const { return create(duration(), targetVolume, false); }

    void startWithTarget(engine::Node& target) override;
    void update(engine::Node& target, float progress) override;
    void stop(engine::Node& target) override;

private:
    float targetVolume;
    float startVolume = 0;
    bool pauseOnStop;
};
