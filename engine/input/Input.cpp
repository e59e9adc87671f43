/*
 * Passes touches, wheel turns and keys on to listeners, then runs `afterEvent_`. A touch moves
 * through `claimant_`: `touchDown` offers it until a `began` accepts, and moves, the end and a
 * cancel then go to that id through `tellClaimant`. An id of 0 means that nobody holds the touch,
 * and those events then stop at once, without `afterEvent_`. Keys go through `tellKeyboards`,
 * which claims nothing.
 */
#include "engine/input/Input.h"

namespace engine {

// Handlers are copied before they are called, because one may end the listener that holds it.

void Input::touchDown(Vec2 location) {
    cancelTouch();
    touch_ = {location, location, location};
    TouchListener::offer([this](const TouchListener& listener) {
        const auto began = listener.began;
        // Read before `began` runs, since that call may end the listener.
        const std::int64_t id = listener.id();
        if (began && began(touch_)) claimant_ = id;
        return claimant_ != 0;
    });
    afterEvent_();
}

void Input::touchMove(Vec2 location) {
    tellClaimant(claimant_, &TouchListener::moved, location);
}

void Input::touchUp(Vec2 location) {
    // The claim is given up before the handler runs, so a handler that starts or cancels a touch
    // can't end this one twice.
    tellClaimant(std::exchange(claimant_, 0), &TouchListener::ended, location);
}

void Input::cancelTouch() {
    tellClaimant(std::exchange(claimant_, 0), &TouchListener::cancelled, touch_.location);
}

void Input::tap(Vec2 location) {
    touchDown(location);
    touchUp(location);
}

void Input::scroll(Vec2 location, float notches) {
    TouchListener::offer([&](const TouchListener& listener) {
        const auto scrolled = listener.scrolled;
        return scrolled && scrolled(location, notches);
    });
    afterEvent_();
}

void Input::keyDown(Key key) {
    tellKeyboards(&KeyboardListener::pressed, key);
}

void Input::keyUp(Key key) {
    tellKeyboards(&KeyboardListener::released, key);
}

void Input::type(std::string_view utf8) {
    tellKeyboards(&KeyboardListener::typed, utf8);
}

void Input::tellClaimant(std::int64_t claimant, TouchHandler handler, Vec2 location) {
    if (claimant == 0) return;
    // Down at x 10, then a move to 14: `previous` is 10, `location` 14, and `start` stays 10.
    touch_.previous = std::exchange(touch_.location, location);
    TouchListener::offer([&](const TouchListener& listener) {
        if (listener.id() != claimant) return false;
        if (const auto tell = listener.*handler) tell(touch_);
        return true;
    });
    afterEvent_();
}

template <class Event>
void Input::tellKeyboards(std::function<void(Event)> KeyboardListener::*handler, Event event) {
    KeyboardListener::offer([&](const KeyboardListener& listener) {
        if (const auto tell = listener.*handler) tell(event);
        return false;
    });
    afterEvent_();
}

}  // namespace engine
