#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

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

    /// The rectangle outside which the node is not drawn, if it has one.
    std::optional<Rect> clipOf(const Placement& placement) const;

private:
    void visit(Node& node, const Transform& parent, int clip);
    void place(Node& node, const Transform& transform, int clip);

    std::vector<Placement> placements_;
    std::vector<Rect> clips_;
    bool layered_ = false;
};

}  // namespace engine
