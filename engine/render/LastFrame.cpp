#include "engine/render/LastFrame.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// A picture that keeps changing is remembered once in this many frames.
constexpr int rememberedFrameInterval = 16;

}  // namespace

static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + sizeof(Rgba), "vertices compared as bits have no padding");

bool LastFrame::sameAs(const DrawList& list) {
    if (!known_ || list.batches().size() != batches_.size() || list.vertices().size() != vertices_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        // Pixels that are still to reach the renderer change the picture even where the quads stay.
        if ((batch.texture && batch.texture->stale()) || stateOf(batch) != batches_[i]) return false;
    }
    // Compared as bits: a vertex that differs only in the sign of a zero is drawn again, which does no harm.
    const bool same = vertices_.empty() || std::memcmp(list.vertices().data(), vertices_.data(),
                                                       vertices_.size() * sizeof(DrawList::Vertex)) == 0;
    // A change that follows is most likely a single one, after which the picture stands still again.
    rememberNext_ |= same;
    return same;
}

void LastFrame::drawing(const DrawList& list) {
    // Copying every frame's vertices would cost a moving picture more than the comparison with the next. So it is
    // remembered only now and then, and a picture that stops moving is found still within as many frames.
    known_ = std::exchange(rememberNext_, false) || ++framesUnremembered_ == rememberedFrameInterval;
    if (!known_) return;
    framesUnremembered_ = 0;
    vertices_.assign(list.vertices().begin(), list.vertices().end());
    batches_.clear();
    std::ranges::transform(list.batches(), std::back_inserter(batches_), stateOf);
}

void LastFrame::forget() {
    known_ = false;
    rememberNext_ = true;
}

LastFrame::Batch LastFrame::stateOf(const DrawList::Batch& batch) {
    return {batch.texture ? batch.texture->serial() : 0,
            batch.texture ? batch.texture->filter() : Filter::Nearest,
            batch.blend,
            batch.clip,
            batch.firstQuad,
            batch.quads,
            batch.opaque};
}

}  // namespace engine
