#pragma once

#include <vector>

#include "Classes/toolkit/ResourceUtil.h"

/// Glowing specks that fly apart in all directions, fall and fade. The defaults are the sparkle of a tap.
struct Burst {
    const char* image = "kira.png";
    int capacity = 30;
    float duration = 0.05f;  ///< of the emission
    float emissionRate = 170;
    float life = 1;
    float startSize = 25;
    float endSize = startSize;
    float gravity = -90;
    float speed = 60;  ///< give or take as much again
    float endSpin = 180;
    float red = 1;
    float green = 1;
    float blue = 1;
    int zOrder = 50;
    float removeAfter = 1;
};

/// Sets a burst off at a position in `parent`. It removes itself.
void showBurst(engine::Node& parent, engine::Vec2 position, const Burst& burst = {});

struct ClearLetters {
    int zOrder;
    /// How much of a letter's height hangs below the middle of the screen: 0 stands it there, 0.5 centres it.
    float sink;
    float firstDelay;  ///< each further letter comes 0.1 s later
    float hold;        ///< from a letter's landing until it fades
};

/// Has the letters of CLEAR hop in one after another, stay a while and fade. Returns the five.
std::vector<ExSprite*> showClearLetters(ResourceUtil& util, engine::Node& scene, const ClearLetters& style);
