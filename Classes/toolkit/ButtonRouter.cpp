/*
 * Finds points at which a simulated tap would have a wanted effect, by testing sample points
 * against the same hit test that real routing uses.
 */
#include "Classes/toolkit/ButtonRouter.h"

#include <algorithm>

#include "Classes/common/Screen.h"

std::optional<engine::Vec2> pointReaching(const engine::Rect& rect, const std::function<bool(engine::Vec2)>& reaches) {
    // Nine points at most, the middle column first: in a 100 by 50 rectangle at the origin, (50,
    // 25), (50, 5), (50, 45), then (10, 25). A free spot between the samples goes unnoticed.
    for (const float across : {0.5f, 0.1f, 0.9f}) {
        for (const float up : {0.5f, 0.1f, 0.9f}) {
            const engine::Vec2 point{rect.x + rect.width * across, rect.y + rect.height * up};
            if (reaches(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> ButtonRouter::pointOn(const std::function<bool(const ButtonSprite&)>& wanted) const {
    const std::vector<ButtonSprite*> buttons = touchableButtons();
    const auto found = std::ranges::find_if(buttons, [&wanted](const ButtonSprite* button) { return wanted(*button); });
    if (found == buttons.end()) return std::nullopt;
    return pointReaching((*found)->getRect(), [this, found](engine::Vec2 point) { return buttonAt(point) == *found; });
}

std::optional<engine::Vec2> ButtonRouter::pointOffButtons() const {
    return pointReaching({0, 0, screenWidth, screenHeight},
                         [this](engine::Vec2 point) { return buttonAt(point) == nullptr; });
}
