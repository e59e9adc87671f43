#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Where a speech balloon goes so that it hides nobody: above the speaker if there is room, else beside them, with its
// tail reaching down to the speaker's head.

/// What a balloon must keep clear of: a figure's frame, and the part of it where the head is, which must never be
/// covered.
struct Obstacle {
    engine::Rect body;
    engine::Rect face;
};

/// A figure as it stands on the screen. Its frame is a little wider than the figure, and the face fills the top.
Obstacle obstacleOf(const engine::Node& figure);
/// A sign or panel that a balloon had better leave in view, and has no face.
Obstacle obstacleOf(const engine::Rect& panel);

/// What of a figure's frame the figure fills: its tile leaves a little room at the sides and over the head.
engine::Rect figureIn(const engine::Rect& frame);
/// The top middle of the head of a figure in `frame`, where a tail points.
engine::Vec2 headIn(const engine::Rect& frame);

/// A balloon whose tail hangs in a clear strip along its foot.
struct BalloonShape {
    engine::Size size;
    float tailRoom = 50;   ///< the clear strip at the foot
    float tailWidth = 60;  ///< the tail's own picture, which reaches a little into the body
    float tailHeight = 56;
    float tipInset = 53;  ///< from the tail's left edge to its tip, which is at its foot
    /// Where the tail leaves the body, from its left edge. It narrows from there to the tip.
    float rootLeft = 16;
    float rootRight = 52;
    /// How far right of the speaker's head the balloon's middle would rather be.
    float lean = -20;
    /// Where the tail's left edge is when it is part of the balloon's picture, and neither moves nor stretches.
    std::optional<float> fixedTailX{};
};

/// The strips across a tail drawn in `frame`, from its root down to its tip: it narrows all the way.
inline constexpr int tailStripCount = 4;
using TailStrips = std::array<engine::Rect, tailStripCount>;
TailStrips tailStrips(const BalloonShape& shape, const engine::Rect& frame, bool mirrored);
/// Where a tail's tip is in its picture, from the picture's lower left corner.
engine::Vec2 tailTipOf(const BalloonShape& shape, bool mirrored);

struct BalloonPlace {
    engine::Vec2 foot;  ///< the middle of the balloon's lowest edge, in the space of the rectangles given
    float tailX = 0;    ///< the tail's left edge, from the balloon's
    bool tailMirrored = false;
    /// How much taller than its picture the tail is drawn, so that it reaches the head from a balloon set higher.
    float tailStretch = 1;
};

/// The place that covers no face, as little of any figure as it can, and keeps nearest to `head`, the top middle of the
/// speaker. A place that must cover something still keeps within `room`.
BalloonPlace placeBalloon(const BalloonShape& shape, engine::Vec2 head, std::span<const Obstacle> obstacles,
                          const engine::Rect& room);
