#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    vertexCount_ = 0;
    batches_.clear();
}

void DrawList::addTree(Node& root, float height) {
    const Transform yDownwards{{1, 0}, {0, -1}, {0, height}};
    int clip = -1;
    const std::vector<Placement>& placements = order_.arrange(root, yDownwards);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // The walk may have pushed a node's own fields out of the cache again: ask for them a little ahead.
        constexpr std::size_t lookAhead = 6;
        constexpr std::size_t linesAsked = 6;
        if (i + lookAhead < placements.size()) {
            const auto* ahead = reinterpret_cast<const char*>(placements[i + lookAhead].node);
            for (std::size_t line = 0; line < linesAsked; ++line) __builtin_prefetch(ahead + 64 * line);
        }
        const Placement& placement = placements[i];
        if (placement.clip != clip) {
            clip = placement.clip;
            clip_ = order_.clipOf(placement);
            clipChanged_ = true;
        }
        if (!clip_ || !clip_->empty()) placement.node->draw(*this, placement.transform);
    }
    clip_.reset();
    clipChanged_ = true;
}

void DrawList::addQuad(Texture* texture, Blend blend, const Transform& transform, const Rect& area, const Rect& uv,
                       Rgba color) {
    if (color.a == 0 || area.empty()) return;
    if (batches_.empty() || batches_.back().texture.get() != texture || batches_.back().blend != blend ||
        (clipChanged_ && batches_.back().clip != clip_)) {
        batches_.push_back({texture, blend, clip_, vertexCount_ / 4, 0, true});
    }
    clipChanged_ = false;
    Batch& batch = batches_.back();
    ++batch.quads;
    batch.opaque &= color.a == 255;

    if (vertices_.size() < vertexCount_ + 4) vertices_.resize(2 * vertexCount_ + 4);
    Vertex* quad = vertices_.data() + vertexCount_;
    vertexCount_ += 4;
    const Vec2 corner = transform.apply({area.x, area.y});
    const Vec2 across = corner + transform.xAxis * area.width;
    const Vec2 up = transform.yAxis * area.height;
    const float right = uv.maxX();
    const float bottom = uv.maxY();
    quad[0] = {corner, color, {uv.x, bottom}};
    quad[1] = {across, color, {right, bottom}};
    quad[2] = {across + up, color, {right, uv.y}};
    quad[3] = {corner + up, color, {uv.x, uv.y}};
}

}  // namespace engine
