#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Listener.h"

namespace engine {

/// The one finger, in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

inline constexpr int overlayTouchPriority = -100;
inline constexpr int widgetTouchPriority = 0;
inline constexpr int sceneTouchPriority = 100;

/// The first listener whose `began` returns true claims the touch, and alone hears the rest of it.
struct TouchListener : Listener<TouchListener> {
    explicit TouchListener(int priority = sceneTouchPriority) : Listener(priority) {}

    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// The wheel turned by `notches` (positive: away from the user) over `location`. Returns whether it was used.
    std::function<bool(Vec2 location, float notches)> scrolled;
};

enum class Key { Other, Escape, Enter, Backspace, Delete, Left, Right, Home, End, Space };

struct KeyboardListener : Listener<KeyboardListener> {
    KeyboardListener() {}

    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
    std::function<void(std::string_view utf8)> typed;
};

/// Where the window, or a driver in its place, delivers what the player does.
class Input {
public:
    /// `afterEvent` runs each time the listeners have had their say.
    explicit Input(std::function<void()> afterEvent) : afterEvent_(std::move(afterEvent)) {}

    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void cancelTouch();
    /// A finger down and up at one place, in one go: what a key does in place of a mouse. Any touch under way is
    /// cancelled first, as a new touch cancels it.
    void tap(Vec2 location);
    void scroll(Vec2 location, float notches);
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view utf8);

private:
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    void tellClaimant(std::int64_t claimant, TouchHandler handler, Vec2 location);
    template <class Event>
    void tellKeyboards(std::function<void(Event)> KeyboardListener::*handler, Event event);

    std::function<void()> afterEvent_;
    Touch touch_;
    std::int64_t claimant_ = 0;
};

}  // namespace engine
