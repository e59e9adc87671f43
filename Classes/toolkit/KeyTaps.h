#pragma once

#include <functional>
#include <optional>

#include "engine/input/Input.h"

/// Lets keys stand in for the mouse. At each key that is pressed, `pointFor` names where a tap would do what the key
/// stands for at that moment, and the key taps there through the engine's input, so that every rule that gates a tap
/// gates the key too. Where no visible button would do it, `pointFor` names nothing, and the key does nothing.
class KeyTaps {
public:
    using PointFor = std::function<std::optional<engine::Vec2>(engine::Key)>;

    explicit KeyTaps(PointFor pointFor);

private:
    engine::KeyboardListener listener_;
};
