#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Director;
}

/// What a player would see and hear. Rectangles are in design coordinates.
struct Look {
    struct Button {
        int tag;
        int tag2;
        bool enabled;
        engine::Rect rect;

        bool operator==(const Button&) const = default;
    };
    struct Text {
        std::string text;
        engine::Rect rect;
    };
    struct Sprite {
        std::string frame;
        engine::Rect rect;
    };

    /// The first button with those tags, text that contains `words`, or sprite of that frame.
    std::optional<Button> button(int tag, std::optional<int> tag2 = {}) const;
    std::optional<Text> text(std::string_view words) const;
    std::optional<Sprite> sprite(std::string_view frame) const;

    /// A point at which a tap reaches that button and not one before it; nothing if it is absent or covered.
    std::optional<engine::Vec2> pointOn(int tag, std::optional<int> tag2 = {}) const;

    /// The frame given to a plain box that hides what is under it.
    static constexpr std::string_view box = "(box)";

    std::string scene;  ///< "title", "battle" or "home"
    std::string music;
    std::vector<Button> buttons;  ///< those that would take a tap, in hit-test order
    std::vector<Text> texts;      ///< in drawing order, without the transparent and those out of view
    std::vector<Sprite> sprites;  ///< likewise, with each plain box that hides what is under it as a `box`
};

/// The buttons that would take a tap now. Much cheaper than a whole look.
std::vector<Look::Button> lookAtButtons(engine::Director& director);

/// All but the music.
Look lookAtScreen(engine::Director& director);
