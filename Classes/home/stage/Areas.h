#pragma once

#include <span>

#include "engine/base/Geometry.h"

/// A stage's number is ten times its area plus its place within the area, both counted from 1.
constexpr int stageNumber(int area, int place) {
    return 10 * area + place;
}
constexpr int areaOf(int stage) {
    return stage / 10;
}
constexpr int placeOf(int stage) {
    return stage % 10;
}

inline constexpr int lastArea = 9;
inline constexpr int maxStagesInArea = 9;
inline constexpr int lastStage = stageNumber(lastArea, maxStagesInArea);

struct Area {
    const char* name;
    engine::Color iconTint;
    std::span<const engine::Vec2> icons;  ///< one position for each stage
};

const Area& areaInfo(int area);

/// The last area's map changes its light from stage to stage; the others are white.
engine::Color mapTint(int stage);
