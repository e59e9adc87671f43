#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    vertexCount_ = 0;
    batches_.clear();
}

void DrawList::addTree(Node& root, float height) {
    const Transform yDownwards{{1, 0}, {0, -1}, {0, height}};
    for (const Placement& placement : order_.arrange(root, yDownwards)) {
        clip_ = order_.clipOf(placement);
        if (!clip_ || !clip_->empty()) placement.node->draw(*this, placement.transform);
    }
    clip_.reset();
}

void DrawList::addQuad(Texture* texture, Blend blend, const Transform& transform, const Rect& area, const Rect& uv,
                       Rgba color) {
    if (color.a == 0 || area.empty()) return;
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture.get() != texture || last->blend != blend || last->clip != clip_) {
        batches_.push_back({texture, blend, clip_, vertexCount_ / 4, 0, true});
    }
    Batch& batch = batches_.back();
    ++batch.quads;
    batch.opaque &= color.a == 255;

    if (vertices_.size() < vertexCount_ + 4) vertices_.resize(2 * vertexCount_ + 4);
    Vertex* quad = &vertices_[vertexCount_];
    vertexCount_ += 4;
    const Vec2 corner = transform.apply({area.x, area.y});
    const Vec2 across = transform.xAxis * area.width;
    const Vec2 up = transform.yAxis * area.height;
    quad[0] = {corner, color, {uv.x, uv.maxY()}};
    quad[1] = {corner + across, color, {uv.maxX(), uv.maxY()}};
    quad[2] = {corner + across + up, color, {uv.maxX(), uv.y}};
    quad[3] = {corner + up, color, {uv.x, uv.y}};
}

}  // namespace engine
