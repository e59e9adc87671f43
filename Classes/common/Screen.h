#pragma once

#include "engine/base/Geometry.h"

// The design resolution, in points from the lower left.
inline constexpr float screenWidth = 1136;
inline constexpr float screenHeight = 640;
inline constexpr engine::Vec2 screenCentre{screenWidth / 2, screenHeight / 2};
