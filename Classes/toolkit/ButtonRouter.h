#pragma once

#include <vector>

#include "Classes/toolkit/ButtonSprite.h"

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
};
