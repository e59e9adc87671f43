#include "Classes/toolkit/KeyTaps.h"

#include "engine/Director.h"
#include "engine/base/Log.h"

KeyTaps::KeyTaps(PointFor pointFor) {
    listener_.pressed = [pointFor = std::move(pointFor)](engine::Key key) {
        // The tap may end the scene, and this listener with it: nothing is touched after it.
        const std::optional<engine::Vec2> point = pointFor(key);
        if (!point) return;
        engine::debugLog("----- a key taps at %.0f, %.0f", point->x, point->y);
        engine::director().input().tap(*point);
    };
}
