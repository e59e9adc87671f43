#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Asks for the part of a node that drawing reads, ahead of its turn.
inline void prefetchForDrawing(const Node* node) {
    const auto* start = reinterpret_cast<const char*>(node);
#pragma GCC unroll 6
    for (std::size_t line = 0; line < 6; ++line) __builtin_prefetch(start + 64 * line);
}

/// A visible node and where it is drawn.
struct Placement {
    Node* node;
    Transform transform;
    float globalZ;
    std::uint32_t treeOrder;
    /// Index into `DrawOrder::clips`, or -1.
    int clip;
};

/// The visible nodes of a tree, back to front. Keep one from frame to frame and it allocates nothing.
class DrawOrder {
public:
    /// `base` leads from the coordinates of the root's parent to those wanted.
    const std::vector<Placement>& arrange(Node& root, const Transform& base = {});

    /// Hands each visible node, its transform and its clip to `draw(node, transform, clip)`, in tree order, which is
    /// the drawing order as long as no node has a global z. Stops at the first node that has one, and gives false.
    template <class Draw>
    bool walk(Node& root, const Transform& base, Draw draw) {
        clips_.clear();
        return visit(root, base, -1, [&draw](Node& node, const Transform& transform, int clip) {
            if (node.getGlobalZOrder() != 0) return false;
            draw(node, transform, clip);
            return true;
        });
    }

    /// The rectangle outside which the node is not drawn, if it has one.
    std::optional<Rect> clipOf(const Placement& placement) const { return clip(placement.clip); }
    std::optional<Rect> clip(int index) const {
        if (index < 0) return std::nullopt;
        return clips_[static_cast<std::size_t>(index)];
    }

private:
    /// `place(node, transform, clip)` takes each node in tree order, and stops the walk by giving false.
    template <class Place>
    bool visit(Node& node, const Transform& parent, int clip, const Place& place);
    int clipChildren(const Node& node, const Transform& transform, int clip);

    std::vector<Placement> placements_;
    std::vector<Rect> clips_;
};

template <class Place>
bool DrawOrder::visit(Node& node, const Transform& parent, int clip, const Place& place) {
    if (!node.isVisible()) return true;
    const Transform transform = parent * node.localTransform();
    if (node.getChildren().empty()) return place(node, transform, clip);

    const int childClip = node.clipsChildren() ? clipChildren(node, transform, clip) : clip;
    const std::vector<Node*>& children = node.childrenBackToFront();
    // Siblings lie all over the heap: ask for those a little ahead before they are needed. Without this, building a
    // frame of 10,000 sprites takes 19 % longer (median of 90 runs, 0.626 against 0.528 ms); with 1,000 it neither
    // gains nor costs. The call is inlined by force: else a frame of 10,000 takes 6 % longer and one of 1,000 10 %
    // (medians of 25 runs).
    constexpr std::size_t lookAhead = 6;
    const std::size_t count = children.size();
    const auto visitChild = [&](std::size_t i) __attribute__((always_inline)) {
        if (i + lookAhead < count) prefetchForDrawing(children[i + lookAhead]);
        Node& child = *children[i];
        // Most nodes are leaves: place them here, without a call of their own.
        if (!child.getChildren().empty()) return visit(child, transform, childClip, place);
        return !child.isVisible() || place(child, transform * child.localTransform(), childClip);
    };
    std::size_t i = 0;
    for (; i < count && children[i]->getLocalZOrder() < 0; ++i) {
        if (!visitChild(i)) return false;
    }
    if (!place(node, transform, clip)) return false;
    for (; i < count; ++i) {
        if (!visitChild(i)) return false;
    }
    return true;
}

}  // namespace engine
