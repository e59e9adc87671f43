#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

/// Each particle draws its own value, up to `variance` either side of `value`.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// A colour with channels from 0 to 1.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// One emitter, in points, seconds and degrees. art/particles/README.md explains every field.
struct ParticleConfig {
    static constexpr float forever = -1;
    static constexpr float sameAsStart = -1;

    /// The most particles that live at one time.
    int capacity = 500;
    std::string texture{};
    Blend blend = Blend::Additive;

    // What sparks and fountains need.
    float duration = forever;
    /// Particles a second.
    float rate = 0;
    Varied life{1};
    Varied startSize{16};
    Varied endSize{sameAsStart};
    Vec2 gravity{};
    Varied speed{};
    /// The direction of `speed` and `radius`, anticlockwise from the right.
    Varied angle{};
    Varied startSpin{};
    Varied endSpin{};
    Tint startColor{};
    Tint endColor{};

    // Timing.
    float delay = 0;
    int burst = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    float ease = 1;

    // Paths.
    Vec2 offset{};
    Vec2 spread{};
    Vec2 drift{};
    float drag = 0;
    Varied radius{};
    Varied endRadius{sameAsStart};
    Varied orbit{};
    float flatten = 1;
    int spokes = 0;

    // The picture.
    float stretch = 1;
    float squash = 1;
    bool align = false;
    float colorVariance = 0;
};

}  // namespace engine
