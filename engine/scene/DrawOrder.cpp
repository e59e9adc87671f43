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

void DrawOrder::visit(Node& node, const Transform& parent, int clip) {
    if (!node.isVisible()) return;
    const Transform transform = parent * node.localTransform();
    const auto place = [&] {
        layered_ |= node.getGlobalZOrder() != 0;
        placements_.push_back(
            {&node, transform, node.getGlobalZOrder(), static_cast<std::uint32_t>(placements_.size()), clip});
    };
    if (node.getChildren().empty()) return place();

    int childClip = clip;
    if (node.clipsChildren()) {
        const Rect own = transform.bounds({0, 0, node.getContentSize().width, node.getContentSize().height});
        childClip = static_cast<int>(clips_.size());
        clips_.push_back(clip < 0 ? own : own.intersection(clips_[static_cast<std::size_t>(clip)]));
    }
    const std::vector<Node*>& children = node.childrenBackToFront();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) visit(**child, transform, childClip);
    place();
    for (; child != children.end(); ++child) visit(**child, transform, childClip);
}

}  // namespace engine
