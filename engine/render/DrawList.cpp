/*
 * Turns node trees into textured quads grouped into batches. `addTree` has `order_` visit the
 * tree, and each node's `draw` adds quads under the clip set just before. `startBatch` opens a
 * batch where texture, blend or clip differs from the last. The vertices stand in `own_` or in
 * lent memory, and `memory_` spans whichever is in use.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::addTree(Node& root, float height) {
    // Maps y to `height` - y: in a picture 320 high, a point at 20 lands at 300.
    const Transform yDownwards{{1, 0}, {0, -1}, {0, height}};
    int clip = -1;
    const auto draw = [this, &clip](Node& node, const Transform& transform, int nodeClip) {
        if (nodeClip != clip) {
            clip = nodeClip;
            clip_ = order_.clip(clip);
            clipChanged_ = true;
        }
        if (!clip_ || !clip_->empty()) node.draw(*this, transform);
    };

    // Most trees have no global z, and can be drawn as they are walked. Those that had one last time are sorted.
    const auto layered = std::ranges::find(layeredRoots_, &root);
    if (layered == layeredRoots_.end()) {
        // The walk may have drawn several nodes before it meets a global z, so their quads are
        // taken back before the sorted pass draws everything.
        const Mark mark = this->mark();
        if (order_.walk(root, yDownwards, draw)) return endTree();
        rewind(mark);
        layeredRoots_.push_back(&root);
    }
    const std::vector<Placement>& placements = order_.arrange(root, yDownwards);
    clip = -1;
    bool anyLayered = false;
    for (const Placement& placement : placements) {
        anyLayered |= placement.globalZ != 0;
        draw(*placement.node, placement.transform, placement.clip);
    }
    // Once its global z values are gone, the tree is walked directly again next time.
    if (!anyLayered) std::erase(layeredRoots_, &root);
    endTree();
}

DrawList::Mark DrawList::mark() const {
    if (batches_.empty()) return {vertices_.count(), 0, 0, true};
    return {vertices_.count(), batches_.size(), batches_.back().quads, batches_.back().opaque};
}

void DrawList::rewind(const Mark& mark) {
    vertices_.keepFirst(mark.vertexCount);
    batches_.resize(mark.batches);
    if (!batches_.empty()) {
        // The last batch kept may have gained quads since the mark, which the resize alone would
        // leave counted.
        batches_.back().quads = mark.lastQuads;
        batches_.back().opaque = mark.lastOpaque;
    }
    endTree();
}

void DrawList::endTree() {
    clip_.reset();
    clipChanged_ = true;
}

DrawList::Batch& DrawList::startBatch(Texture* texture, Blend blend) {
    if (batches_.empty() || batches_.back().texture.get() != texture || batches_.back().blend != blend ||
        (clipChanged_ && batches_.back().clip != clip_)) {
        // Relies on being called before the quad's vertices are added: with 12 there, the new
        // batch starts at quad 3.
        batches_.push_back({texture, blend, clip_, vertices_.count() / 4, 0, true});
    }
    clipChanged_ = false;
    return batches_.back();
}

DrawList::Vertices::Vertices(const Vertices& other)
    : own_(other.used().begin(), other.used().end()), memory_(own_), count_(other.count_) {}

void DrawList::Vertices::swap(Vertices& other) noexcept {
    // Swapping the vectors swaps their memory, and the spans go with it.
    std::swap(own_, other.own_);
    std::swap(memory_, other.memory_);
    std::swap(count_, other.count_);
}

void DrawList::Vertices::clear() {
    count_ = 0;
    memory_ = own_;
}

void DrawList::Vertices::writeInto(std::span<Vertex> memory) {
    // Memory too small for the present vertices is not taken up, and they stay where they are.
    if (memory.size() < count_) return;
    std::ranges::copy(used(), memory.begin());
    memory_ = memory;
}

void DrawList::Vertices::moveToOwn(std::size_t capacity) {
    if (memory_.data() == own_.data()) {
        // Already in place, so resizing keeps them. Asked for 2 * count + 4, a full list grows
        // from 4 to 12 to 28.
        own_.resize(capacity);
    } else {
        if (own_.size() < capacity) own_ = std::vector<Vertex>(capacity);
        std::ranges::copy(used(), own_.begin());
    }
    memory_ = own_;
}

}  // namespace engine
