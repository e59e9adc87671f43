/*
 * Keeps a tree of nodes together with the actions and timers that the scheduler runs for them as
 * jobs. A parent owns its children through counted references, while a child points back with a
 * plain pointer that attach, detach and the destructor keep in step. Entering or leaving a plane
 * passes down the tree through setPlane; removal leaves the plane, ends the jobs and unlinks, in
 * that order. Sibling order is sorted lazily, when childrenBackToFront next finds it marked stale.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/Actions.h"

namespace engine {
namespace {

// Time past the interval is not carried over: with an interval of 0.5 and frames of 0.2, the third
// frame calls with 0.6 and counting restarts from 0. An interval of 0 calls on each advance.
class IntervalTimer final : public Action {
public:
    IntervalTimer(float interval, std::function<void(float)> callback)
        : interval_(interval), callback_(std::move(callback)) {}

    Leftover advance(Job&, float seconds) override {
        elapsed_ += seconds;
        if (elapsed_ >= interval_ - timeTolerance) callback_(std::exchange(elapsed_, 0.f));
        return std::nullopt;
    }

private:
    float interval_;
    float elapsed_ = 0;
    std::function<void(float)> callback_;
};

ActionPtr waitThenCall(float seconds, std::function<void()> callback) {
    return act::sequence(act::wait(seconds), act::call(std::move(callback)));
}

}  // namespace

Node::Node() = default;

// Children can outlive this node through other references, so their back pointers are cleared.
Node::~Node() {
    for (Job* job : jobs_) job->stop();
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Node::worldBounds() const {
    return worldTransform().bounds({0, 0, size_.width, size_.height});
}

bool Node::isShown() const {
    return visible_ && (parent_ ? parent_->isShown() : isRunning());
}

void Node::setLocalZOrder(int z) {
    // A changed value also counts as a new arrival, so the node lands above siblings that already
    // have it.
    if (std::exchange(localZ_, z) != z) moveOnTop();
}

const std::vector<Node*>& Node::childrenBackToFront() {
    if (std::exchange(orderStale_, false)) {
        backToFront_.assign(children_.begin(), children_.end());
        // No two siblings share an arrival number, so an unstable sort still gives one fixed
        // order.
        std::ranges::sort(backToFront_, {},
                          [](const Node* child) { return std::pair(child->localZ_, child->arrival_); });
    }
    return backToFront_;
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    if (child) attach(child);
}

void Node::addChild(Node* child, int localZ) {
    if (!child) return;
    child->localZ_ = localZ;
    attach(child);
}

void Node::attach(Node* child) {
    // Held here because detach may drop the last other reference to the child.
    Ref<Node> held = child;
    child->detach();
    children_.push_back(std::move(held));
    child->parent_ = this;
    child->moveOnTop();
    child->setPlane(plane_);
}

void Node::detach() {
    Node* parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    parent->orderStale_ = true;
    std::erase_if(parent->children_, [this](const Node* child) { return child == this; });
}

void Node::moveOnTop() {
    static std::uint64_t arrivals = 0;
    arrival_ = ++arrivals;
    if (parent_) parent_->orderStale_ = true;
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = this;
    if (Director::exists()) director().keepUntilFrameEnd(self);
    setPlane(Plane::None);
    cleanup();
    detach();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanup();
}

void Node::setPlane(Plane plane) {
    if (plane == plane_) return;
    if (isRunning()) onExit();
    plane_ = plane;
    // This node's onExit runs before the children change plane and its onEnter after. The loop
    // goes by index because the children's hooks may add siblings and so move the vector's
    // storage.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->setPlane(plane);
    if (isRunning()) onEnter();
}

void Node::runAction(ActionPtr action) {
    jobs_.push_back(director().scheduler().add(*this, Job::Kind::Action, std::move(action)));
}

void Node::after(float seconds, std::function<void()> callback) {
    runAction(waitThenCall(seconds, std::move(callback)));
}

void Node::every(float seconds, std::function<void()> callback) {
    runAction(act::repeatForever(waitThenCall(seconds, std::move(callback))));
}

void Node::stopAllActions() {
    endJobs(false);
    actionsHeld_ = false;
}

void Node::scheduleUpdate() {
    // Only unscheduleAll clears the flag, so repeated calls keep one timer.
    if (!std::exchange(updating_, true)) schedule(0, [this](float seconds) { update(seconds); });
}

void Node::schedule(float interval, std::function<void(float)> callback) {
    startTimer(std::make_unique<IntervalTimer>(interval, std::move(callback)));
}

void Node::scheduleOnce(float delay, std::function<void()> callback) {
    startTimer(waitThenCall(delay, std::move(callback)));
}

void Node::unscheduleAll() {
    endJobs(true);
    updating_ = false;
}

void Node::startTimer(ActionPtr timer) {
    jobs_.push_back(director().scheduler().add(*this, Job::Kind::Timer, std::move(timer)));
}

void Node::endJob(Job& job) {
    job.stop();
    std::erase(jobs_, &job);
}

void Node::endJobs(bool timers) {
    for (Job* job : jobs_) {
        if ((job->kind == Job::Kind::Timer) == timers) job->stop();
    }
    // Stopped jobs are recognised by their empty target and erased after the loop, which must not
    // change the list it walks.
    std::erase_if(jobs_, [](const Job* job) { return !job->target; });
}

}  // namespace engine
