/*
 * Describes the tile animations as plain data: a list of tile indexes, one delay shared by all of
 * them, and a loop flag. A tile stays longer by being repeated in the list, so a strip lasts its
 * number of entries times the delay. The indexes count within the figure's own sheet, and the same
 * index means something else on a side-on sheet than on an eight-direction one.
 */
#pragma once

#include <vector>

/// What a tile strip plays: which tiles, for how long each, and whether for ever.
struct AnimateData {
    std::vector<int> frames;
    int delayMs = 0;
    bool loop = false;
};

/// A throw takes three tiles in a row: a flash of the wind-up, the swing, and the follow-through, which is held.
inline std::vector<int> throwFrames(int windUpTile, int heldFrames) {
    const int swingTile = windUpTile + 1;
    // The wind-up shows for one frame and the swing for four. At 20 ms a frame the follow-through
    // thus begins after 100 ms.
    std::vector<int> frames{windUpTile, swingTile, swingTile, swingTile, swingTile};
    // With `heldFrames` at 0 the strip ends on the swing.
    for (int i = 0; i < heldFrames; ++i) frames.push_back(swingTile + 1);
    return frames;
}

// Side-on figures. Taiki is the idle pose, tenin a shop's clerk.
inline const AnimateData animHomeWalkIn{{9, 10, 11, 10}, 300, true};
// Four entries make a smooth swing to and fro: the middle tile is listed twice and the end tiles
// once, so the loop restarts without a stutter.
inline const AnimateData animGuideStep6{{6, 7, 8, 7}, 400, true};
// Tile 12 comes up once in 21 entries, so this pose appears after 7.2 seconds of each 8.4-second
// round.
inline const AnimateData animHomeTaiki{{0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 12, 2, 1}, 400, true};
inline const AnimateData animHomePose{{12, 12}, 400, true};
inline const AnimateData animGuide{{2, 27, 28, 29}, 400, true};
inline const AnimateData animTaiki{{0, 1, 2, 1}, 300, true};
inline const AnimateData animEventTaiki{{0, 1, 2, 1}, 450, true};
// The same cycle as `animEventTaiki` but one tile ahead, so two figures started together with one
// each stay 450 ms apart.
inline const AnimateData animEventTaiki2{{1, 2, 1, 0}, 450, true};
inline const AnimateData animDamage{{3, 4, 5}, 180, false};
inline const AnimateData animTaikiWeak{{6, 7, 8, 7}, 300, true};
inline const AnimateData animWalk{{9, 10, 11, 10}, 300, true};
// Plays once, for 4 times 262 ms, a little over a second, and ends on tile 12.
inline const AnimateData animJump{{15, 16, 17, 12}, 262, false};
inline const AnimateData animTownWalk{{18, 19, 20, 19}, 130, true};
inline const AnimateData animTitleTaiki{{18, 19, 20, 19}, 300, true};
inline const AnimateData animDown{{21, 22, 23}, 200, true};
inline const AnimateData animStance{{24, 25, 26, 25}, 700, true};
// Uneven timing by repetition: 400 ms on tile 31, 800 on 32, 400 on 33 and 600 on 30.
inline const AnimateData animTitleJump{{31, 31, 32, 32, 32, 32, 33, 33, 30, 30, 30}, 200, true};
// This and the next five differ only in delay. Their rounds last from 2.4 to 3 seconds, so figures
// given different ones drift out of step.
inline const AnimateData animTaiki600{{0, 1, 2, 1}, 600, true};
inline const AnimateData animTaiki630{{0, 1, 2, 1}, 630, true};
inline const AnimateData animTaiki660{{0, 1, 2, 1}, 660, true};
inline const AnimateData animTaiki690{{0, 1, 2, 1}, 690, true};
inline const AnimateData animTaiki720{{0, 1, 2, 1}, 720, true};
inline const AnimateData animTaiki750{{0, 1, 2, 1}, 750, true};
// Tile 27, four times 28, then 23 times 29: 28 frames, or 560 ms.
inline const AnimateData animThrow{throwFrames(27, 23), 20, false};
inline const AnimateData animThrowMahou{throwFrames(27, 23), 20, false};
inline const AnimateData animTownWalk2{{9, 10, 11, 10}, 140, true};
inline const AnimateData animTenin{{0, 1, 2, 1}, 350, true};
// Starts from tile 12 and holds for 18 frames, which makes 23 frames or 460 ms, shorter than the
// hero's throw.
inline const AnimateData animMonThrow{throwFrames(12, 18), 20, false};
inline const AnimateData animDamageLoop{{3, 4, 5, 4}, 100, true};
inline const AnimateData animTaiki100{{0, 1, 2, 1}, 100, true};

// Eight-direction strips, three tiles a direction: down, down-left, left, down-right, right, up-left, up, up-right.
inline const AnimateData animWalkUp{{18, 19, 20, 19}, 200, true};
// The first tile is three times the direction's place counted from 0: up-right is the last, at 7,
// hence 21.
inline const AnimateData animWalkUpRight{{21, 22, 23, 22}, 200, true};
inline const AnimateData animWalkRight{{12, 13, 14, 13}, 200, true};
inline const AnimateData animWalkDownRight{{9, 10, 11, 10}, 200, true};
inline const AnimateData animWalkDown{{0, 1, 2, 1}, 200, true};
inline const AnimateData animWalkDownLeft{{3, 4, 5, 4}, 200, true};
inline const AnimateData animWalkLeft{{6, 7, 8, 7}, 200, true};
inline const AnimateData animWalkUpLeft{{15, 16, 17, 16}, 200, true};
// The first tile of each direction in turn, clockwise on the screen from down back to down, in 720
// ms.
inline const AnimateData animSpin{{0, 3, 6, 15, 18, 21, 12, 9, 0}, 80, false};
// The same turn, but it ends facing down-left.
inline const AnimateData animSpin2{{0, 3, 6, 15, 18, 21, 12, 9, 3}, 80, false};
// From here on the walks use the same tiles as above; only the delay differs.
inline const AnimateData animEventWalkLeft{{6, 7, 8, 7}, 150, true};
inline const AnimateData animEventRunRight{{12, 13, 14, 13}, 70, true};
inline const AnimateData animEventWalkRight{{12, 13, 14, 13}, 150, true};
inline const AnimateData animEventWalkDownLeft{{3, 4, 5, 4}, 150, true};
