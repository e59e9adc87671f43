#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Classes/toolkit/ButtonSprite.h"

/// A point of `rect` for which `reaches` holds: its middle if it will do, else one nearer an edge or a corner.
std::optional<engine::Vec2> pointReaching(const engine::Rect& rect, const std::function<bool(engine::Vec2)>& reaches);

/// A scene that routes taps to buttons, by its own rule of which ones may take them.
class ButtonRouter {
public:
    virtual ~ButtonRouter() = default;

    /// The buttons that would take a tap now, in hit-test order.
    virtual std::vector<ButtonSprite*> touchableButtons() const = 0;

    /// The button that takes a tap at `location`, or null.
    ButtonSprite* buttonAt(engine::Vec2 location) const {
        for (ButtonSprite* button : touchableButtons()) {
            if (button->isTouchPoint(location)) return button;
        }
        return nullptr;
    }

    /// A point at which a tap reaches the first button that `wanted` picks among those that would take one now;
    /// nothing if there is none, or it is covered.
    std::optional<engine::Vec2> pointOn(const std::function<bool(const ButtonSprite&)>& wanted) const;
    /// A point at which a tap reaches no button, such as one that moves text on.
    std::optional<engine::Vec2> pointOffButtons() const;
};
