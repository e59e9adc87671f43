#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

std::vector<Ref<Node>> Scheduler::pauseAllActions() {
    std::vector<Ref<Node>> paused;
    for (const auto& job : actions_) {
        Node* target = job->target;
        if (!target || target->plane_ != Plane::Scene || target->paused_ || target->actionsHeld_) continue;
        target->actionsHeld_ = true;
        paused.emplace_back(target);
    }
    return paused;
}

void Scheduler::resumeActions(const std::vector<Ref<Node>>& targets) {
    for (Node* target : targets) target->resumeActions();
}

Job* Scheduler::add(Node& target, Job::Kind kind, ActionPtr action) {
    Queue& queue = kind == Job::Kind::Action ? actions_ : timers_;
    Job job{.target = &target, .scheduler = *this, .action = std::move(action), .kind = kind};
    return queue.emplace_back(std::make_unique<Job>(std::move(job))).get();
}

void Scheduler::step(float seconds) {
    // What is started during this frame begins with the next one.
    const std::size_t timerCount = timers_.size();
    advance<Job::Kind::Action>(actions_, actions_.size(), seconds);
    advance<Job::Kind::Timer>(timers_, timerCount, seconds);
    FrameListener::offer([&](const FrameListener& listener) {
        if (!sceneHalted_) listener.stepped(seconds);
        return false;
    });
}

template <Job::Kind kind>
void Scheduler::advance(Queue& queue, std::size_t count, float seconds) {
    // The jobs, their nodes and their actions lie all over the heap, and the frame's drawing has pushed them out of
    // the nearest caches: ask for them a few jobs before they are needed. Of a job with a tween under way, only the
    // tween is read on most frames. A node or an action can start anywhere in a cache line: ask for both lines that
    // its first 64 bytes may cover. Without this, stepping 10,000 tweens takes 14 % longer (median of 90 runs, 0.158
    // against 0.138 ms a frame); with 1,000, or in a fight, it neither gains nor costs.
    constexpr std::size_t lookAhead = 8;
    const auto fetchHead = [](const void* object) {
        __builtin_prefetch(object);
        __builtin_prefetch(static_cast<const char*>(object) + 63);
    };
    const double step = seconds;
    std::size_t i = 0;
    for (; i + 2 * lookAhead < count; ++i) {
        __builtin_prefetch(queue[i + 2 * lookAhead].get());
        const Job& ahead = *queue[i + lookAhead];
        fetchHead(ahead.target);
        fetchHead(ahead.tween ? static_cast<const void*>(ahead.tween) : ahead.action.get());
        advanceJob<kind>(*queue[i], step, seconds);
    }
    for (; i < count; ++i) advanceJob<kind>(*queue[i], step, seconds);
}

template <Job::Kind kind>
inline void Scheduler::advanceJob(Job& job, double step, float seconds) {
    if (!job.mayGoOnAs(kind)) return;
    // A tween's step holds no count on the node: a node taken out of its tree lives to the end of the frame.
    if (job.tween && job.tween->goOn(*job.target, step)) return;
    const Ref<Node> target = job.target;  // A callback may let go of its own node.
    if (!std::exchange(job.started, true)) job.action->start(*target);
    if (job.action->advance(job, seconds) && job.target) {
        target->endJob(job);
    } else if (job.target) {
        job.tween = job.action->tweenUnderWay();
    }
}

void Scheduler::sweep() {
    if (!std::exchange(stopped_, false)) return;
    for (Queue* queue : {&actions_, &timers_}) {
        // Freeing an action can free nodes, which stop further jobs: do that apart from closing up the queue.
        for (std::size_t i = 0; i < queue->size(); ++i) {
            if (Job& job = *(*queue)[i]; !job.target) job.action.reset();
        }
        std::erase_if(*queue, [](const auto& job) { return !job->action; });
    }
}

void Scheduler::clear() {
    while (!actions_.empty() || !timers_.empty()) {
        for (const Queue* queue : {&actions_, &timers_}) {
            for (const auto& job : *queue) {
                if (job->target) job->target->endJob(*job);
            }
        }
        sweep();
    }
}

}  // namespace engine
