#include "Classes/toolkit/BalloonPlacement.h"

#include <algorithm>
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
/// Beyond this the tail would look drawn out, and stops short of the head instead.
constexpr float longestStretch = 2.2f;

// What each square pixel covered, and each pixel away from the best place, costs a place.
constexpr float faceCost = 1000;
constexpr float figureCost = 20;
constexpr float liftCost = 1.5f;
/// A balloon lower than the head leaves its tail pointing past it.
constexpr float dropCost = 6;
constexpr float leanCost = 0.5f;
constexpr float missCost = 3;
/// What each pixel between the tail's end and the speaker's head costs.
constexpr float gapCost = 1;
constexpr float tailAsides[] = {0, -30, 30, -60, 60, -90, 90};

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
    const float bodyInset = frame.width * 0.12f;
    const float faceInset = frame.width * 0.2f;
    const float faceHeight = frame.height * 0.45f;
    return {{frame.x + bodyInset, frame.y, frame.width - 2 * bodyInset, frame.height},
            {frame.x + faceInset, frame.maxY() - faceHeight, frame.width - 2 * faceInset, faceHeight}};
}

Obstacle obstacleOf(const Rect& panel) {
    return {panel, {}};
}

BalloonPlace placeBalloon(const BalloonShape& shape, Vec2 head, std::span<const Obstacle> obstacles, const Rect& room) {
    const Vec2 tip = head + Vec2{0, tipGap};
    const float width = shape.size.width;
    const float height = shape.size.height;
    const float lowestTailX = cornerMargin;
    const float highestTailX = std::max(lowestTailX, width - cornerMargin - shape.tailWidth);

    const auto costOf = [&](const Rect& area) {
        float cost = 0;
        for (const Obstacle& obstacle : obstacles) {
            cost += faceCost * overlap(obstacle.face, area) + figureCost * overlap(obstacle.body, area);
        }
        return cost;
    };
    /// Where a tail hanging from `top` in the column from `x` has to stop short of the faces below it.
    const auto lowestEnd = [&](float x, float top) {
        float end = std::max(tip.y, top - shape.tailHeight * longestStretch);
        for (const Obstacle& obstacle : obstacles) {
            const Rect& face = obstacle.face;
            const bool inColumn = face.maxX() > x && face.x < x + shape.tailWidth;
            if (inColumn && face.maxY() <= top && !face.empty()) end = std::max(end, face.maxY() + 1);
        }
        return end;
    };

    Candidate best;
    /// Tries the lower left corners in `corners`.
    const auto search = [&](const Rect& corners, float step) {
        for (float left = corners.x; left <= corners.maxX(); left += step) {
            const float lean = std::abs(left + width / 2 - (tip.x + shape.lean));
            for (float footY = corners.y; footY <= corners.maxY(); footY += step) {
                const float lift = footY - tip.y;
                const Rect body{left, footY + shape.tailRoom, width, height - shape.tailRoom};
                const float bodyCost =
                    lean * leanCost + (lift >= 0 ? lift * liftCost : -lift * dropCost) + costOf(body);
                if (bodyCost >= best.cost) continue;

                // A tail may come down a little to one side of the speaker, to pass between the heads of others.
                for (const float aside : tailAsides) {
                    if (shape.fixedTailX && aside != 0) break;
                    const float aim = tip.x + aside;
                    // A balloon reaching out right of its speaker has its tail near its left end, slanting back.
                    const bool mirrored = !shape.fixedTailX && aim < left + width / 2;
                    const float tipX = mirrored ? shape.tailWidth - shape.tipInset : shape.tipInset;
                    const float tailX =
                        shape.fixedTailX.value_or(std::clamp(aim - left - tipX, lowestTailX, highestTailX));
                    const float tailTop = footY + shape.tailHeight;
                    const float end =
                        shape.fixedTailX || lift <= 0 ? footY : std::min(footY, lowestEnd(left + tailX, tailTop));
                    const Rect tail{left + tailX, end, shape.tailWidth, tailTop - end};
                    const float miss = std::abs(left + tailX + tipX - tip.x);
                    const float cost = bodyCost + miss * missCost + std::max(0.f, end - tip.y) * gapCost + costOf(tail);
                    if (cost >= best.cost) continue;
                    best = {{{left + width / 2, footY}, tailX, mirrored, (tailTop - end) / shape.tailHeight}, cost};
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
