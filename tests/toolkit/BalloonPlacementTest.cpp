/*
 * Checks where a speech balloon is put among figures on the screen. Helpers build figures from the
 * corner of their frame and turn a placement back into rectangles: the body, the strips of the
 * tail and its tip. The tests then compare these with the room, the faces and bodies, and the
 * speaker's head. Coordinates have y upwards.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/toolkit/BalloonPlacement.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr BalloonShape shape{.size = {406, 210}};
// Leaves 4 units free on every side of a screen of 1136 by 640.
constexpr Rect room{4, 4, 1128, 632};

/// A hero's frame standing at `feet`, its lower left corner.
Obstacle heroAt(Vec2 feet) {
    // With feet at {500, 100} the body is {510, 100, 66, 86} and the face {517, 147, 52, 39}. Both
    // end at the same top, y = 186.
    constexpr float side = 86;
    return {{feet.x + 10, feet.y, side - 20, side}, {feet.x + 17, feet.y + 47, side - 34, 39}};
}

// The point that the tail should reach: {543, 186} for a hero at {500, 100}.
Vec2 headOf(const Obstacle& figure) {
    return {figure.body.centre().x, figure.body.maxY()};
}

struct Drawn {
    Rect body;
    TailStrips tail;
    Vec2 tip;
};

Drawn drawn(const BalloonPlace& place) {
    const float left = place.foot.x - shape.size.width / 2;
    const float tailHeight = shape.tailHeight * place.tailStretch;
    // The top of the tail stays at foot.y + tailHeight and a stretch lengthens it downwards: at 2
    // its lower end lies one tailHeight below the foot.
    const Rect tail{left + place.tailX, place.foot.y + shape.tailHeight - tailHeight, shape.tailWidth, tailHeight};
    return {{left, place.foot.y + shape.tailRoom, shape.size.width, shape.size.height - shape.tailRoom},
            tailStrips(shape, tail, place.tailMirrored),
            Vec2{tail.x, tail.y} + tailTipOf(shape, place.tailMirrored)};
}

bool tailCovers(const Drawn& balloon, const Rect& area) {
    // Tests the strips one by one, since a box around a slanted tail would also count the empty
    // corners beside it.
    return std::ranges::any_of(balloon.tail, [&](const Rect& strip) { return !strip.intersection(area).empty(); });
}

TEST(BalloonPlacement, KeepsEveryFaceInViewAndReachesTheSpeaker) {
    const struct {
        const char* stage;
        std::vector<Obstacle> figures;  ///< the speaker first
        bool coversNoFigure;            ///< with the balloon's body; the tail may cross the others' to reach its own
        float
            aside;  ///< how far from the head's middle the tail may end, to pass between others; -1 with no room above
    } cases[]{
        {"alone", {heroAt({500, 100})}, true, 1},
        {"at the right edge", {heroAt({1040, 100})}, true, 1},
        {"one close behind, to the left", {heroAt({500, 100}), heroAt({420, 200})}, true, 30},
        {"a row behind", {heroAt({500, 100}), heroAt({330, 200}), heroAt({430, 200}), heroAt({560, 200})}, true, 30},
        {"one standing high up behind", {heroAt({500, 60}), heroAt({480, 420})}, true, 30},
        {"under the ceiling", {heroAt({500, 520}), heroAt({380, 300}), heroAt({620, 300})}, false, -1},
    };
    for (const auto& c : cases) {
        const Vec2 head = headOf(c.figures.front());
        const Drawn balloon = drawn(placeBalloon(shape, head, c.figures, room));
        EXPECT_GE(balloon.body.x, room.x) << c.stage;
        EXPECT_LE(balloon.body.maxX(), room.maxX()) << c.stage;
        EXPECT_GE(balloon.tip.y, room.y) << c.stage;
        EXPECT_LE(balloon.body.maxY(), room.maxY()) << c.stage;
        for (const Obstacle& figure : c.figures) {
            EXPECT_TRUE(balloon.body.intersection(figure.face).empty() && !tailCovers(balloon, figure.face)) << c.stage;
            // Faces must stay clear in all cases, but bodies only where the case says so.
            EXPECT_FALSE(c.coversNoFigure && !balloon.body.intersection(figure.body).empty()) << c.stage;
        }
        // Under the ceiling the head is at y = 606 and the room ends at 636, too little for a
        // balloon 210 high, so the end of the tail is left unchecked.
        if (c.aside < 0) continue;
        EXPECT_NEAR(balloon.tip.x, head.x, c.aside) << c.stage;
        EXPECT_NEAR(balloon.tip.y, head.y, 3) << c.stage;
    }
}

TEST(BalloonPlacement, LeansTheWayItIsAskedAndSlantsItsTailBackToTheSpeaker) {
    const Obstacle speaker = heroAt({500, 100});
    const Vec2 head = headOf(speaker);
    // The head is at x = 543, so the foot should come near 393, 543 and 693. The balloon then
    // spans 190 to 896 at the most, well within the room, and no edge pushes it aside.
    for (const float lean : {-150.f, 0.f, 150.f}) {
        BalloonShape leaning = shape;
        leaning.lean = lean;
        const BalloonPlace place = placeBalloon(leaning, head, std::vector{speaker}, room);
        EXPECT_NEAR(place.foot.x, head.x + lean, 4) << lean;
        EXPECT_EQ(place.tailMirrored, lean > 0) << lean;
        EXPECT_EQ(place.tailStretch, 1);
    }
}

TEST(BalloonPlacement, AFixedTailStaysWhereThePictureHasItAndTheBalloonMovesInstead) {
    BalloonShape drawnIn = shape;
    drawnIn.fixedTailX = 0;
    drawnIn.tipInset = 0;
    // The foot is the balloon's middle, so a lean of half the width, 203, brings its left edge,
    // where the tail is, over the head.
    drawnIn.lean = shape.size.width / 2;
    // A panel hangs over the speaker's head, and the balloon finds room beside the speaker instead.
    const std::vector figures{heroAt({100, 100}), obstacleOf(Rect{150, 330, 280, 180})};
    const Vec2 head = headOf(figures.front());
    // The head is at {143, 186} and the panel starts at y = 330. That leaves 144 between them for
    // a balloon of 210, so the spot straight above the head is taken.
    const BalloonPlace place = placeBalloon(drawnIn, head, figures, room);
    EXPECT_EQ(place.tailX, 0);
    EXPECT_FALSE(place.tailMirrored);
    EXPECT_EQ(place.tailStretch, 1);
    // Takes in the whole picture with its tail, which must clear the speaker's body too.
    const Rect balloon{place.foot.x - shape.size.width / 2, place.foot.y, shape.size.width, shape.size.height};
    for (const Obstacle& figure : figures) EXPECT_TRUE(balloon.intersection(figure.body).empty());
    EXPECT_LT(balloon.x - head.x, 60) << "it keeps near the speaker";
}

}  // namespace
