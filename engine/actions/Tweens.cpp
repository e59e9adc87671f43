/*
 * Changes a node's position, rotation, scale, opacity, colour or sprite tile over time. Each
 * factory hands `change` a function that is run when the tween starts, not when it is built, so
 * the start values are those the node has at that moment; that function returns another, which
 * applies a progress to the node. Moves go through `travel`, which also keeps what others do to
 * the position. The order is `start`, then steps through `goOn` or `advance`, until `advance`
 * applies the end and reports the time left over.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Clearing the time and reading the start values anew lets one tween run again from wherever the
// node is by then.
void Tween::start(Node& target) {
    elapsed_ = 0;
    startWithTarget(target);
}

// Empty while the tween goes on. A `goOn` that returns false must leave `elapsed_` alone, since
// the step is added here.
Action::Leftover Tween::advance(Job& job, float seconds) {
    Node& target = *job.target;
    if (goOn(target, seconds)) return std::nullopt;
    elapsed_ += seconds;
    // Exactly 1, whatever the ease: the end value does not hang on a curve's rounding.
    update(target, 1);
    stop(target);
    // With a duration of 1 and 1.1 elapsed, 0.1 is left over. Ending a hair early gives 0, not a
    // negative time.
    return std::max(0.f, static_cast<float>(elapsed_) - duration_);
}

}  // namespace engine

namespace engine::act {
namespace {

/// A tween whose `begin(node)` reads the start values and returns the function `(node, progress)` that applies it.
template <class Begin>
class Change final : public Tween {
public:
    Change(float duration, Begin begin) : Tween(duration), begin_(std::move(begin)) {}

    // `emplace` because a lambda with captures cannot be assigned. `update` dereferences the
    // result unchecked, so this must have run first.
    void startWithTarget(Node& target) override { apply_.emplace(begin_(target)); }
    void update(Node& target, float progress) override { (*apply_)(target, progress); }

private:
    // Stays in place and outlives `apply_`, which may refer to what it captured, as in `animate`.
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
TweenPtr change(float duration, Begin begin) {
    return std::make_unique<Change<Begin>>(duration, std::move(begin));
}

/// A move along the path that `plan(start)` returns as a function of progress. What others did to the position
/// since the last step is carried along.
template <class Plan>
TweenPtr travel(float duration, Plan plan) {
    return change(duration, [plan](const Node& node) {
        const Vec2 start = node.getPosition();
        return [path = plan(start), placed = start, drift = Vec2{}](Node& target, float t) mutable {
            // On a move from x 0 to 100, if others shift the node from 50 to 60, drift becomes 10
            // and the move ends at 110. Two moves at once on one node thus add up.
            drift += target.getPosition() - placed;
            placed = path(t) + drift;
            target.setPosition(placed.x, placed.y);
        };
    });
}

// The end is returned as it is, since `from + (to - from)` can miss it by a rounding error.
float mix(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Clamped before the cast, which is undefined for a float out of range. Fractions are cut off:
// halfway from 0 to 255 is 127.
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(mix(from, to, t), 0.f, 255.f));
}

auto line(Vec2 from, Vec2 to) {
    return [=](float t) { return mix(from, to, t); };
}

// Each hop is a parabola that peaks at `height` when its phase is 0.5. With 2 jumps the peaks are
// at t 0.25 and 0.75, and at t 1 the phase is back to 0, so the node lands on `to`.
auto hops(Vec2 from, Vec2 to, float height, int jumps) {
    return [=](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        return mix(from, to, t) + Vec2{0, 4 * height * phase * (1 - phase)};
    };
}

float bounce(float t, float) {
    // The fall, then three ever lower hops; time runs in units of the fall.
    constexpr float length = 2.75f;
    const float time = t * length;
    // A parabola that is 1 at both ends. The dips reach 0.75, 0.9375 and about 0.984, as each hop
    // lasts half as long as the one before.
    const auto hop = [time](float from, float to) { return 1 + (time - from) * (time - to); };
    if (time < 1) return time * time;
    if (time < 2) return hop(1, 2);
    return time < 2.5f ? hop(2, 2.5f) : hop(2.5f, length);
}

}  // namespace

Ease ease::in(float rate) {
    return {[](float t, float power) { return std::pow(t, power); }, rate};
}

// The inverse of `in` at the same rate: for 2, a t of 0.25 gives 0.5, and `in` takes 0.5 back to
// 0.25.
Ease ease::out(float rate) {
    return in(1 / rate);
}

// Two mirrored halves that meet at 0.5: for a rate of 2, t 0.25 gives 0.125 and t 0.75 gives
// 0.875.
Ease ease::inOut(float rate) {
    const auto curve = [](float t, float power) {
        return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
    };
    return {curve, rate};
}

Ease ease::quadraticOut() {
    return {[](float t, float) { return t * (2 - t); }};
}

Ease ease::sineIn() {
    return {[](float t, float) { return 1 - std::cos(t * pi / 2); }};
}

Ease ease::sineInOut() {
    return {[](float t, float) { return (1 - std::cos(t * pi)) / 2; }};
}

Ease ease::bounceOut() {
    return {bounce};
}

TweenPtr eased(Ease ease, TweenPtr tween) {
    tween->setEase(ease);
    return tween;
}

TweenPtr wait(float duration) {
    class Wait final : public Tween {
    public:
        using Tween::Tween;
        void update(Node&, float /*progress*/) override {}
    };
    return std::make_unique<Wait>(duration);
}

TweenPtr moveTo(float duration, Vec2 position) {
    return travel(duration, [=](Vec2 start) { return line(start, position); });
}

// The end is worked out at the start of the move, from where the node then stands.
TweenPtr moveBy(float duration, Vec2 offset) {
    return travel(duration, [=](Vec2 start) { return line(start, start + offset); });
}

TweenPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travel(duration, [=](Vec2 start) { return hops(start, position, height, jumps); });
}

TweenPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 start) { return hops(start, start + offset, height, jumps); });
}

// The control points are positions, not offsets from the start. Repeated mixing narrows four
// points down to one; at t 0.5 that is (start + 3 control1 + 3 control2 + end) / 8.
TweenPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](Vec2 start) {
        return [=](float t) {
            const Vec2 middle = mix(control1, control2, t);
            return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
        };
    });
}

// Each step sets the angle from the one at the start, so unlike a move it overwrites what others
// did to it meanwhile.
TweenPtr rotateBy(float duration, float degrees) {
    return change(duration, [=](const Node& node) {
        return [=, from = node.getRotation()](Node& target, float t) { target.setRotation(from + degrees * t); };
    });
}

TweenPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

TweenPtr scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](const Node& node) {
        return [=, x = node.getScaleX(), y = node.getScaleY()](Node& target, float t) {
            target.setScale(mix(x, scaleX, t), mix(y, scaleY, t));
        };
    });
}

TweenPtr fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, [=](const Node& node) {
        return
            [=, from = node.getOpacity()](Node& target, float t) { target.setOpacity(mixChannel(from, opacity, t)); };
    });
}

TweenPtr fadeIn(float duration) {
    return fadeTo(duration, 255);
}

TweenPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

TweenPtr tintTo(float duration, Color color) {
    return change(duration, [=](const Node& node) {
        return [=, from = node.getColor()](Node& target, float t) {
            target.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

TweenPtr animate(std::vector<Rect> tiles, float delay) {
    const auto count = static_cast<float>(tiles.size());
    return change(count * delay, [count, tiles = std::move(tiles)](Node& node) {
        // The tiles are referred to, not copied, for they live in the tween's `begin_`. On a node
        // that is no sprite, the tween just takes its time.
        return [count, &tiles, sprite = dynamic_cast<Sprite*>(&node)](Node&, float t) {
            if (!sprite || tiles.empty()) return;
            // The tolerance keeps a progress rounded just below a tile's turn from showing the
            // tile before. With 4 tiles, t 0.5 gives index 2; t 1 gives 4, which the `min` brings
            // back to 3.
            const auto index = static_cast<std::size_t>(t * count + timeTolerance * count);
            sprite->setTextureRect(tiles[std::min(index, tiles.size() - 1)]);
        };
    });
}

}  // namespace engine::act
