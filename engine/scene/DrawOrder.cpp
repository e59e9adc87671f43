#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace engine {

const std::vector<Placement>& DrawOrder::arrange(Node& root, const Transform& base) {
    placements_.clear();
    clips_.clear();
    layered_ = false;
    visit(root, base, -1);
    if (layered_) {
        std::ranges::sort(placements_, {}, [](const Placement& p) { return std::pair(p.globalZ, p.treeOrder); });
    }
    return placements_;
}

std::optional<Rect> DrawOrder::clipOf(const Placement& placement) const {
    if (placement.clip < 0) return std::nullopt;
    return clips_[static_cast<std::size_t>(placement.clip)];
}

void DrawOrder::place(Node& node, const Transform& transform, int clip) {
    const float globalZ = node.getGlobalZOrder();
    layered_ |= globalZ != 0;
    placements_.push_back({&node, transform, globalZ, static_cast<std::uint32_t>(placements_.size()), clip});
}

void DrawOrder::visit(Node& node, const Transform& parent, int clip) {
    if (!node.isVisible()) return;
    const Transform transform = parent * node.localTransform();
    if (node.getChildren().empty()) return place(node, transform, clip);

    int childClip = clip;
    if (node.clipsChildren()) {
        const Rect own = transform.bounds({0, 0, node.getContentSize().width, node.getContentSize().height});
        childClip = static_cast<int>(clips_.size());
        clips_.push_back(clip < 0 ? own : own.intersection(clips_[static_cast<std::size_t>(clip)]));
    }
    const std::vector<Node*>& children = node.childrenBackToFront();
    // Siblings lie all over the heap: ask for those a little ahead before they are needed.
    constexpr std::size_t lookAhead = 6;
    constexpr std::size_t linesAsked = 2;
    const std::size_t count = children.size();
    const auto visitChild = [&](std::size_t i) {
        if (i + lookAhead < count) {
            const auto* ahead = reinterpret_cast<const char*>(children[i + lookAhead]);
            for (std::size_t line = 0; line < linesAsked; ++line) __builtin_prefetch(ahead + 64 * line);
        }
        visit(*children[i], transform, childClip);
    };
    std::size_t i = 0;
    for (; i < count && children[i]->getLocalZOrder() < 0; ++i) visitChild(i);
    place(node, transform, clip);
    for (; i < count; ++i) visitChild(i);
}

}  // namespace engine
