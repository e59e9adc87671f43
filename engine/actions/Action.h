#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;
struct Job;
class Tween;

/// Sums of frame times fall a hair short of the round durations that they stand for.
inline constexpr float timeTolerance = 1e-5f;

/// Something that a node does over time. See Actions.h for the ready-made ones.
class Action {
public:
    /// Once the action is over: the seconds that it did not need, which the next one in a sequence gets. While it
    /// goes on, none, which counts as less than any. A plain float, as this is returned for every action every frame.
    class Leftover {
    public:
        constexpr Leftover(float seconds) : seconds_(seconds) {}   // NOLINT(google-explicit-constructor)
        constexpr Leftover(std::nullopt_t) : seconds_(goingOn) {}  // NOLINT(google-explicit-constructor)

        constexpr explicit operator bool() const { return seconds_ >= 0; }
        constexpr float operator*() const { return seconds_; }
        constexpr bool operator<(const Leftover& other) const { return seconds_ < other.seconds_; }

    private:
        static constexpr float goingOn = -1;
        float seconds_;
    };

    virtual ~Action() = default;

    /// Comes right before the first `advance`, and again before each repetition.
    virtual void start(Node&) {}
    virtual Leftover advance(Job& job, float seconds) = 0;
    /// The tween that, until it ends, is all that an `advance` of this action does, if there is one. Asked after each
    /// frame in which the scheduler could not step that tween by itself.
    virtual Tween* tweenUnderWay() { return nullptr; }
};

using ActionPtr = std::unique_ptr<Action>;

/// Bends the progress of a tween. See namespace `ease`.
struct Ease {
    float (*curve)(float progress, float rate) = nullptr;
    float rate = 1;

    float operator()(float progress) const { return curve ? curve(progress, rate) : progress; }
};

/// An action that changes something steadily over a fixed time.
class Tween : public Action {
public:
    explicit Tween(float duration) : duration_(duration), lastStepEnd_(duration - timeTolerance) {}

    float duration() const { return duration_; }
    void setEase(Ease ease) { ease_ = ease; }

    void start(Node& target) final;
    Leftover advance(Job& job, float seconds) final;
    Tween* tweenUnderWay() final { return this; }
    /// Steps the tween by `seconds` unless that would end it, and says whether it did. A double, so that a caller
    /// stepping many tweens by the same time widens it once.
    bool goOn(Node& target, double seconds) {
        const double elapsed = elapsed_ + seconds;
        const auto progress = static_cast<float>(elapsed);
        if (progress >= lastStepEnd_) return false;
        elapsed_ = elapsed;
        update(target, ease_(progress / duration_));
        return true;
    }

    /// Reads the values that the change starts from.
    virtual void startWithTarget(Node&) {}
    /// Applies the eased progress, from 0 to exactly 1. Taking the node out of its tree is safe: the node lives to the
    /// end of the frame.
    virtual void update(Node&, float progress) = 0;
    /// Follows the last `update`. A tween that is discarded before its end does not get this call.
    virtual void stop(Node&) {}

private:
    float duration_;
    /// A step that reaches this ends the tween.
    float lastStepEnd_;
    double elapsed_ = 0;
    Ease ease_;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace engine
