/*
 * Lists a tree's visible nodes in drawing order, sorting only when some node has a global z, and
 * collects the clips that placements index.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace engine {

const std::vector<Placement>& DrawOrder::arrange(Node& root, const Transform& base) {
    placements_.clear();
    clips_.clear();
    bool layered = false;
    visit(root, base, -1, [this, &layered](Node& node, const Transform& transform, int clip) {
        const float globalZ = node.getGlobalZOrder();
        layered |= globalZ != 0;
        placements_.push_back({&node, transform, globalZ, static_cast<std::uint32_t>(placements_.size()), clip});
        return true;
    });
    if (layered) {
        // This sort is not stable, so `treeOrder` keeps nodes of equal z in tree order.
        std::ranges::sort(placements_, {}, [](const Placement& p) { return std::pair(p.globalZ, p.treeOrder); });
    }
    return placements_;
}

int DrawOrder::clipChildren(const Node& node, const Transform& transform, int clip) {
    const Rect own = transform.bounds({0, 0, node.getContentSize().width, node.getContentSize().height});
    // Cut down by the enclosing clip, so nested clips only shrink, possibly to nothing.
    clips_.push_back(clip < 0 ? own : own.intersection(clips_[static_cast<std::size_t>(clip)]));
    return static_cast<int>(clips_.size()) - 1;
}

}  // namespace engine
