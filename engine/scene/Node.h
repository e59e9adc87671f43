#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class DrawList;

/// Which of the director's two trees a node is in.
enum class Plane : std::uint8_t { None, Scene, Overlay };

/// An element of the scene graph. Coordinates are points, with y upwards; a child is placed from its parent's
/// lower-left corner. Visibility, scale and rotation reach the children; opacity, colour and global z do not.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    // Place and shape.

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(float x, float y) { position_ = {x, y}; }
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// The point of the node, as a fraction of its size, that stands at its position and that it turns about.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// From the node's own coordinates to its parent's, and to the screen's.
    Transform localTransform() const {
        Transform transform{{scale_.x, 0}, {0, scale_.y}};
        if (rotation_ != 0) {
            const float sine = std::sin(radians(rotation_));
            const float cosine = std::cos(radians(rotation_));
            transform.xAxis = Vec2{cosine, -sine} * scale_.x;
            transform.yAxis = Vec2{sine, cosine} * scale_.y;
        }
        transform.origin = position_ - transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
        return transform;
    }
    Transform worldTransform() const;
    /// The upright box around the node on the screen.
    Rect worldBounds() const;

    // Look.

    /// The node's own flag.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node is in the running scene or the overlay, with neither it nor an ancestor hidden.
    bool isShown() const;

    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// Orders siblings; a negative value puts the node behind its parent. Among equals the latest is on top.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    /// Orders the whole screen, ahead of the tree's own order.
    float getGlobalZOrder() const { return globalZ_; }
    virtual void setGlobalZOrder(float z) { globalZ_ = z; }

    /// Whether the children are drawn only inside the node's own rectangle.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    /// Adds the node's own quads; `transform` leads from its coordinates to those of the list.
    virtual void draw(DrawList& /*list*/, const Transform& /*transform*/) {}

    // Marks that are free for the game's use.

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag2() const { return tag2_; }
    void setTag2(int tag) { tag2_ = tag; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    /// The text that `setType` stored.
    const std::string& isType() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Node* getParent() const { return parent_; }
    /// In the order in which they were added. Copy the list before adding or removing while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    const std::vector<Node*>& childrenBackToFront();
    Node* getChildByTag(int tag) const;

    /// A child that has a parent already moves here, and keeps its actions. A null child is ignored.
    virtual void addChild(Node* child);
    void addChild(Node* child, int localZ);
    /// Does `cleanup` too. The node lives at least to the end of the frame. Does nothing without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// Stops the actions and timers of the node and of all below it.
    void cleanup();

    /// Whether the node is in the running scene or the overlay. Only then do its actions and timers advance.
    bool isRunning() const { return plane_ != Plane::None; }

    // Time. Actions and timers die with their node.

    void runAction(ActionPtr action);
    /// An action that waits and then calls.
    void after(float seconds, std::function<void()> callback);
    /// An action that waits and then calls, for ever.
    void every(float seconds, std::function<void()> callback);
    void stopAllActions();

    /// Starts a timer that calls `update` every frame, unless the node has that timer.
    void scheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// Starts a timer that calls, at most once a frame, with the time that has really passed since its last call.
    void schedule(float interval, std::function<void(float seconds)> callback);
    void scheduleOnce(float delay, std::function<void()> callback);
    void unscheduleAll();

    /// Halts this node's own actions and timers until `resume`.
    void pause() { paused_ = true; }
    void resume() { paused_ = actionsHeld_ = false; }
    /// Takes this node out of a `Scheduler::pauseAllActions`.
    void resumeActions() { actionsHeld_ = false; }

protected:
    /// The node has come into, or is leaving, the running scene or the overlay.
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Director;
    friend class Scheduler;
    friend struct Job;

    void attach(Node* child);
    void detach();
    void moveOnTop();
    void setPlane(Plane plane);
    void startTimer(ActionPtr timer);
    void endJob(Job& job);
    void endJobs(bool timers);

    // What drawing and stepping read comes first, to share cache lines. The first four fit beside the count; the
    // place and the turn, which most tweens change, follow. With the flags after the opacity and the turn after the
    // scale, stepping 10,000 tweens takes 9 % longer (median of 90 runs).
    bool visible_ = true;
    bool paused_ = false;
    bool actionsHeld_ = false;
    Plane plane_ = Plane::None;
    Vec2 position_;
    float rotation_ = 0;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float globalZ_ = 0;
    int localZ_ = 0;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool clipsChildren_ = false;
    bool orderStale_ = false;
    bool updating_ = false;
    std::vector<Ref<Node>> children_;

    std::vector<Node*> backToFront_;
    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;
    std::vector<Job*> jobs_;
    int tag_ = -1;
    int tag2_ = 0;
    int index_ = -1;
    std::string type_;
    std::string name_;
};

}  // namespace engine
