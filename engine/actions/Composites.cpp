/*
 * Builds the actions that hold others, in a row, side by side or in rounds, and those that are
 * over in an instant. Each `advance` takes the frame's seconds and gives back what it did not
 * need, or nothing while it goes on, and that leftover is what the next step or round gets. `Step`
 * keeps whether an inner action has started or ended, so that the same object can run again in a
 * repetition.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// An action inside another, started when its turn first comes.
class Step {
public:
    explicit Step(ActionPtr action) : action_(std::move(action)) {}

    // Clearing the flags is enough: the next `advance` calls the action's `start`, which in turn
    // rewinds a group or repeat inside it.
    void rewind() { started_ = over_ = false; }
    bool over() const { return over_; }
    Tween* tweenUnderWay() const { return started_ && !over_ ? action_->tweenUnderWay() : nullptr; }

    /// `checked` tells that nothing has run since the job was found free to go on.
    Action::Leftover advance(Job& job, float seconds, bool checked) {
        // An action that ran just before may have ended the job. Answering "still going on" then
        // keeps a sequence or repeat from running anything further.
        if (!checked && !job.mayGoOn()) return std::nullopt;
        if (!std::exchange(started_, true)) action_->start(*job.target);
        const Action::Leftover leftover = action_->advance(job, seconds);
        over_ = static_cast<bool>(leftover);
        return leftover;
    }

private:
    ActionPtr action_;
    bool started_ = false;
    bool over_ = false;
};

class Group : public Action {
public:
    explicit Group(std::vector<ActionPtr> actions) {
        steps_.reserve(actions.size());
        for (ActionPtr& action : actions) steps_.emplace_back(std::move(action));
    }

    void start(Node&) override {
        for (Step& step : steps_) step.rewind();
    }

protected:
    std::vector<Step> steps_;
};

class Sequence final : public Group {
public:
    using Group::Group;

    // The step under way gets the whole frame, unless it ends.
    Tween* tweenUnderWay() override {
        const Step* step = current();
        return step ? step->tweenUnderWay() : nullptr;
    }

    Leftover advance(Job& job, float seconds) override {
        Leftover leftover = seconds;
        bool checked = true;
        // A leftover of 0 still counts as over, so an instant step runs in the same frame. If a
        // step needs 0.02 s of a 0.05 s frame, the next gets 0.03 s.
        for (auto step = steps_.begin(); leftover && step != steps_.end(); ++step) {
            if (step->over()) continue;
            leftover = step->advance(job, *leftover, std::exchange(checked, false));
        }
        return leftover;
    }

private:
    const Step* current() const {
        const auto step = std::ranges::find_if(steps_, [](const Step& step) { return !step.over(); });
        return step != steps_.end() ? &*step : nullptr;
    }
};

class Spawn final : public Group {
public:
    using Group::Group;

    Leftover advance(Job& job, float seconds) override {
        // Strands that leave 0.03 s and 0.01 s give 0.01 s, the leftover of the longer. Those that
        // ended in earlier frames are left out.
        Leftover least = seconds;
        bool checked = true;
        for (Step& step : steps_) {
            // A step that is still going on gives no value, which counts as less than any.
            if (!step.over()) least = std::min(least, step.advance(job, seconds, std::exchange(checked, false)));
        }
        return least;
    }
};

class Repeat final : public Action {
public:
    /// Without `times` it never ends.
    Repeat(std::optional<int> times, ActionPtr action) : times_(times), step_(std::move(action)) {}

    void start(Node&) override {
        done_ = 0;
        step_.rewind();
    }

    // A round under way gets the whole frame, unless it ends.
    Tween* tweenUnderWay() override { return step_.tweenUnderWay(); }

    Leftover advance(Job& job, float seconds) override {
        // With a frame of 0.05 s and rounds of 0.02 s, two rounds end and a third begins with 0.01
        // s. `wholeRound` is false at first, as that round may have begun in an earlier frame.
        for (bool wholeRound = false; !times_ || done_ < *times_; wholeRound = true) {
            const Leftover leftover = step_.advance(job, seconds, !wholeRound);
            if (!leftover) return std::nullopt;
            step_.rewind();
            // A counted repeat ends by its count even if its rounds take no time. An endless one
            // gives up the frame after a whole round without time, so a lone `call` runs twice a
            // frame.
            if (times_) {
                ++done_;
            } else if (wholeRound && *leftover >= seconds) {
                return std::nullopt;  // A round that takes no time would never let the frame end.
            }
            seconds = *leftover;
        }
        return seconds;
    }

private:
    std::optional<int> times_;
    int done_ = 0;
    Step step_;
};

template <class Deed>
class Instant final : public Action {
public:
    explicit Instant(Deed deed) : deed_(std::move(deed)) {}

    Leftover advance(Job& job, float seconds) override {
        deed_(*job.target);
        return seconds;
    }

private:
    Deed deed_;
};

template <class Deed>
ActionPtr instant(Deed deed) {
    return std::make_unique<Instant<Deed>>(std::move(deed));
}

}  // namespace

// An empty callback throws `std::bad_function_call` when its turn comes, not here.
ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr removeSelf() {
    return instant([](Node& target) { target.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> strands) {
    return std::make_unique<Spawn>(std::move(strands));
}

// With `times` at 0 or below the action never starts, and the whole frame is left over.
ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine::act
