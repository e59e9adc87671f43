#include "Classes/toolkit/BalloonPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

using engine::Rect;
using engine::Vec2;

namespace {

/// The places are tried on a coarse grid, and then on a fine one round the best of them.
constexpr float coarseStep = 8;
constexpr float fineStep = 2;
/// The tail keeps off the balloon's rounded corners.
constexpr float cornerMargin = 24;
constexpr float tipGap = 2;
/// Beyond these the tail would look squashed or drawn out, and ends short of the head or past it.
constexpr float shortestStretch = 0.5f;
constexpr float longestStretch = 4.5f;

// What each square pixel covered, and each pixel away from the best place, costs a place.
constexpr float faceCost = 1000;
constexpr float figureCost = 20;
constexpr float liftCost = 1.5f;
/// A balloon lower than the head leaves its tail pointing past it.
constexpr float dropCost = 6;
constexpr float leanCost = 0.5f;
/// What each pixel of the tail's end to one side of the head costs, and each pixel that it ends away from its aim.
constexpr float asideCost = 3;
constexpr float missCost = 500;
constexpr float tailAsides[] = {0, -15, 15, -30, 30};
/// What each pixel between a fixed tail and the speaker's head costs, across and up.
constexpr float fixedMissCost = 3;
constexpr float fixedGapCost = 1;

/// What a figure's tile leaves clear of it, as shares of its width at either side and of its height over the head.
constexpr float sideRoom = 0.12f;
constexpr float headRoom = 0.12f;
/// The head keeps further in from the sides, and ends at this share of the frame's height.
constexpr float headSideRoom = 0.2f;
constexpr float chin = 0.55f;

Rect bodyIn(const Rect& frame) {
    const float inset = frame.width * sideRoom;
    return {frame.x + inset, frame.y, frame.width - 2 * inset, frame.height};
}

float overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.width * common.height;
}

struct Candidate {
    BalloonPlace place;
    float cost = std::numeric_limits<float>::infinity();
};

}  // namespace

Obstacle obstacleOf(const engine::Node& figure) {
    const Rect frame = figure.worldBounds();
    const float inset = frame.width * headSideRoom;
    // From the top of the head to below the chin.
    const float top = figureIn(frame).maxY();
    const float bottom = frame.y + frame.height * chin;
    return {bodyIn(frame), {frame.x + inset, bottom, frame.width - 2 * inset, top - bottom}};
}

Obstacle obstacleOf(const Rect& panel) {
    return {panel, {}};
}

Rect figureIn(const Rect& frame) {
    Rect figure = bodyIn(frame);
    figure.height *= 1 - headRoom;
    return figure;
}

Vec2 headIn(const Rect& frame) {
    const Rect figure = figureIn(frame);
    return {figure.centre().x, figure.maxY()};
}

TailStrips tailStrips(const BalloonShape& shape, const Rect& frame, bool mirrored) {
    TailStrips strips;
    const float strip = frame.height / tailStripCount;
    for (int i = 0; i < tailStripCount; ++i) {
        // At `share` of the way down, the tail spans from `left` to `right` of its picture.
        const auto left = [&](float share) { return std::lerp(shape.rootLeft, shape.tipInset, share); };
        const auto right = [&](float share) { return std::lerp(shape.rootRight, shape.tipInset, share); };
        const float upper = static_cast<float>(i) / tailStripCount;
        const float lower = static_cast<float>(i + 1) / tailStripCount;
        const float from = std::min(left(upper), left(lower));
        const float to = std::max(right(upper), right(lower));
        const float x = mirrored ? shape.tailWidth - to : from;
        strips[static_cast<std::size_t>(i)] = {frame.x + x, frame.maxY() - strip * static_cast<float>(i + 1), to - from,
                                               strip};
    }
    return strips;
}

Vec2 tailTipOf(const BalloonShape& shape, bool mirrored) {
    return {mirrored ? shape.tailWidth - shape.tipInset : shape.tipInset, 0};
}

BalloonPlace placeBalloon(const BalloonShape& shape, Vec2 head, std::span<const Obstacle> obstacles, const Rect& room) {
    const Vec2 tip = head + Vec2{0, tipGap};
    const float width = shape.size.width;
    const float height = shape.size.height;
    const float lowestTailX = cornerMargin;
    const float highestTailX = std::max(lowestTailX, width - cornerMargin - shape.tailWidth);

    const auto costOf = [&](const Rect& area, bool isTail) {
        float cost = 0;
        for (const Obstacle& obstacle : obstacles) {
            cost += faceCost * overlap(obstacle.face, area);
            // A tail has to reach into the frame of the figure that it points at.
            if (!isTail || !obstacle.body.contains(tip)) cost += figureCost * overlap(obstacle.body, area);
        }
        return cost;
    };

    Candidate best;
    const auto consider = [&](const BalloonPlace& place, float cost) {
        if (cost < best.cost) best = {place, cost};
    };
    /// A tail that is part of the picture hangs where it is drawn, and the balloon moves to bring it near the head.
    const auto tryFixedTail = [&](float left, float footY, float bodyCost) {
        const float tailX = *shape.fixedTailX;
        const Rect tail{left + tailX, footY, shape.tailWidth, shape.tailHeight};
        const float miss = std::abs(left + tailX + tailTipOf(shape, false).x - tip.x);
        const float gap = std::max(0.f, footY - tip.y);
        consider({{left + width / 2, footY}, tailX},
                 bodyCost + miss * fixedMissCost + gap * fixedGapCost + costOf(tail, true));
    };
    /// A tail of its own is stretched to end on the speaker, and may come down a little to one side of the head to
    /// pass between the heads of others.
    const auto tryOwnTail = [&](float left, float footY, float bodyCost) {
        for (const float aside : tailAsides) {
            const Vec2 aim = tip + Vec2{aside, 0};
            // A balloon reaching out right of its speaker has its tail near its left end, slanting back.
            const bool mirrored = aim.x < left + width / 2;
            const float tipX = tailTipOf(shape, mirrored).x;
            const float tailX = std::clamp(aim.x - left - tipX, lowestTailX, highestTailX);
            const float top = footY + shape.tailHeight;
            const float length =
                std::clamp(top - aim.y, shape.tailHeight * shortestStretch, shape.tailHeight * longestStretch);
            const Vec2 end{left + tailX + tipX, top - length};
            float cost = bodyCost + std::abs(aside) * asideCost + std::hypot(end.x - aim.x, end.y - aim.y) * missCost;
            if (cost >= best.cost) continue;
            for (const Rect& strip : tailStrips(shape, {left + tailX, end.y, shape.tailWidth, length}, mirrored)) {
                cost += costOf(strip, true);
            }
            consider({{left + width / 2, footY}, tailX, mirrored, length / shape.tailHeight}, cost);
        }
    };

    /// Tries the lower left corners in `corners`.
    const auto search = [&](const Rect& corners, float step) {
        for (float left = corners.x; left <= corners.maxX(); left += step) {
            const float lean = std::abs(left + width / 2 - (tip.x + shape.lean));
            for (float footY = corners.y; footY <= corners.maxY(); footY += step) {
                const float lift = footY - tip.y;
                const Rect body{left, footY + shape.tailRoom, width, height - shape.tailRoom};
                const float bodyCost =
                    lean * leanCost + (lift >= 0 ? lift * liftCost : -lift * dropCost) + costOf(body, false);
                if (bodyCost >= best.cost) continue;
                if (shape.fixedTailX) {
                    tryFixedTail(left, footY, bodyCost);
                } else {
                    tryOwnTail(left, footY, bodyCost);
                }
            }
        }
    };
    const Rect places{room.x, room.y, std::max(0.f, room.maxX() - width - room.x),
                      std::max(0.f, room.maxY() - height - room.y)};
    search(places, coarseStep);
    const Vec2 corner = best.place.foot - Vec2{width / 2, 0};
    const Rect around{corner.x - coarseStep, corner.y - coarseStep, 2 * coarseStep, 2 * coarseStep};
    search(around.intersection(places), fineStep);
    return best.place;
}
