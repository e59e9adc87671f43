#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
};

/// A window, of the node's content size, on a taller container that the finger or the wheel moves up and down.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize);

    /// Not owned; may be null.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// The parent of all that scrolls.
    Node& getContainer() const { return *container_; }
    Size getScrolledSize() const { return container_->getContentSize(); }
    /// Also scrolls to the top.
    void setScrolledHeight(float height);

    /// The container's position. Its y runs from the view's height less the container's, when the top shows, to 0.
    /// A container that is shorter than the view stays at the top.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// Goes at once to the nearest offset within that range, and tells the delegate.
    void setContentOffset(Vec2 offset);

    /// A view that is disabled or hidden passes touches on.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }

    /// The offset was set; the delegate hears of it next.
    virtual void onScroll() {}
    /// The finger came down at `point` of the container, while it was at rest.
    virtual void onPress(Vec2 /*point*/) {}
    /// That press is over: as a tap, or because it became a drag or was cancelled.
    virtual void onRelease(bool /*tapped*/) {}

private:
    enum class Finger { Up, Pressing, Dragging };

    bool takesTouchAt(Vec2 location) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(bool lifted);
    bool wheelTurned(Vec2 location, float notches);

    float withinRange(float offset) const;
    void moveTo(float offset);
    void glideTo(float target, float seconds);
    void coast(float seconds);

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    TouchListener listener_{widgetTouchPriority};
    bool touchEnabled_ = true;

    Finger finger_ = Finger::Up;
    /// Where the container would be if it followed the finger past the ends without resistance.
    float pulledOffset_ = 0;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    std::optional<float> wheelTarget_;
};

}  // namespace engine
