#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Listener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Scheduler;

/// An action or timer that a node was given.
struct Job {
    /// Timers are the per-frame updates and interval callbacks. They go on while all actions are paused.
    enum class Kind { Action, Timer };

    // What each frame reads comes first. With the tween last, stepping 10,000 tweens takes 7 % longer (median of 90
    // runs).

    /// Null once the job is over or was stopped.
    Node* target;
    /// The action's tween under way, which most frames step without going through the action.
    Tween* tween = nullptr;
    Scheduler& scheduler;
    ActionPtr action;
    Kind kind;
    bool started = false;

    /// False once a callback has stopped the job, paused its node or asked for another scene.
    bool mayGoOn() const { return mayGoOnAs(kind); }
    /// The same, for a job that is known to be of that kind.
    bool mayGoOnAs(Kind known) const;
    /// Lets go of the target, for good.
    void stop();
};

/// Hears every frame of the running scene's time, for what is not a node.
struct FrameListener : Listener<FrameListener> {
    explicit FrameListener(std::function<void(float seconds)> onFrame) : stepped(std::move(onFrame)) {}

    std::function<void(float seconds)> stepped;
};

/// Advances the actions and then the timers of all nodes, each in the order in which they were started.
class Scheduler {
public:
    /// Pauses the actions of every node that has some running, and returns just those nodes. Actions that other
    /// nodes get later still run.
    std::vector<Ref<Node>> pauseAllActions();
    void resumeActions(const std::vector<Ref<Node>>& targets);

    /// While the scene is halted only the overlay's jobs advance.
    void setSceneHalted(bool halted) { sceneHalted_ = halted; }
    bool sceneHalted() const { return sceneHalted_; }

    Job* add(Node& target, Job::Kind kind, ActionPtr action);
    void step(float seconds);
    /// Frees the jobs that are over, and all that their callbacks hold.
    void sweep();
    /// Stops and frees every job.
    void clear();

private:
    using Queue = std::vector<std::unique_ptr<Job>>;

    friend struct Job;

    template <Job::Kind kind>
    static void advance(Queue& queue, std::size_t count, float seconds);
    /// `step` is `seconds`, widened once for all tweens. Inlined by force: else stepping 1,000 tweens takes 18 % longer
    /// and 10,000 12 % (medians of 25 runs), with a quarter more instructions.
    template <Job::Kind kind>
    [[gnu::always_inline]] static inline void advanceJob(Job& job, double step, float seconds);

    Queue actions_;
    Queue timers_;
    bool sceneHalted_ = false;
    /// Whether a job has stopped since the last sweep.
    bool stopped_ = false;
};

inline bool Job::mayGoOnAs(Kind known) const {
    if (!target || target->paused_ || (known == Kind::Action && target->actionsHeld_)) return false;
    if (target->plane_ == Plane::Scene) [[likely]] {
        return !scheduler.sceneHalted_;
    }
    return target->plane_ == Plane::Overlay;
}

inline void Job::stop() {
    target = nullptr;
    scheduler.stopped_ = true;
}

}  // namespace engine
