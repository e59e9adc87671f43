#include "engine/render/LastFrame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// A picture that keeps changing is remembered once in this many frames.
constexpr int rememberedFrameInterval = 16;
/// A change that covers more than this share of the picture is drawn whole: drawing parts saves little then.
constexpr float largestPart = 0.5f;
/// Changes far apart are drawn as separate parts, up to this many.
constexpr std::size_t mostParts = 4;

/// The smallest rectangle around the corners of quads.
struct Bounds {
    float left = std::numeric_limits<float>::infinity();
    float top = left;
    float right = -left;
    float bottom = -left;

    void add(const DrawList::Vertex* quad) {
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 p = quad[corner].position;
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    }
    void add(const Bounds& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    Bounds with(const Bounds& other) const {
        Bounds both = *this;
        both.add(other);
        return both;
    }
    bool overlaps(const Bounds& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    float area() const { return (right - left) * (bottom - top); }
    Rect rect() const { return {left, top, right - left, bottom - top}; }
};

/// Rectangles that cover the changes so far, apart where they lie apart.
class Parts {
public:
    /// Covers `bounds` too, in as few and as small parts as it takes.
    void add(Bounds bounds) {
        // Whatever it overlaps becomes one with it, which may then overlap others.
        for (std::size_t i = 0; i < count_;) {
            if (!parts_[i].overlaps(bounds)) {
                ++i;
                continue;
            }
            bounds.add(parts_[i]);
            parts_[i] = parts_[--count_];
            i = 0;
        }
        if (count_ == mostParts) mergeCheapest();
        parts_[count_++] = bounds;
    }

    float area() const {
        float area = 0;
        for (std::size_t i = 0; i < count_; ++i) area += parts_[i].area();
        return area;
    }

    std::vector<Rect> rects() const {
        std::vector<Rect> rects;
        for (std::size_t i = 0; i < count_; ++i) rects.push_back(parts_[i].rect());
        return rects;
    }

private:
    /// Makes room by joining the two parts whose join adds the least area.
    void mergeCheapest() {
        std::size_t first = 0;
        std::size_t second = 1;
        float cheapest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < count_; ++i) {
            for (std::size_t j = i + 1; j < count_; ++j) {
                const float cost = parts_[i].with(parts_[j]).area() - parts_[i].area() - parts_[j].area();
                if (cost < cheapest) {
                    cheapest = cost;
                    first = i;
                    second = j;
                }
            }
        }
        parts_[first].add(parts_[second]);
        parts_[second] = parts_[--count_];
    }

    std::array<Bounds, mostParts> parts_;
    std::size_t count_ = 0;
};

bool sameQuad(const DrawList::Vertex* a, const DrawList::Vertex* b) {
    // Compared as bits: a vertex that differs only in the sign of a zero is drawn again, which does no harm.
    return std::memcmp(a, b, 4 * sizeof(DrawList::Vertex)) == 0;
}

}  // namespace

static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + sizeof(Rgba), "vertices compared as bits have no padding");

PictureChange LastFrame::changeFrom(const DrawList& list, Size size) {
    using enum PictureChange::Extent;
    changedQuads_.clear();
    changedBatches_.clear();
    if (!known_ || list.batches().size() != batches_.size() || list.vertices().size() != vertices_.size()) {
        return {Whole};
    }
    const float largest = largestPart * size.width * size.height;
    const DrawList::Vertex* now = list.vertices().data();
    const DrawList::Vertex* then = vertices_.data();
    Parts parts;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        const Batch state = stateOf(batch);
        if (state.firstQuad != batches_[i].firstQuad || state.quads != batches_[i].quads) return {Whole};
        // Pixels that are still to reach the renderer change the picture even where the quads stay.
        const bool restated = state != batches_[i] || (batch.texture && batch.texture->stale());
        if (restated) changedBatches_.push_back(i);
        for (std::size_t quad = state.firstQuad; quad < state.firstQuad + state.quads; ++quad) {
            if (!restated && sameQuad(now + 4 * quad, then + 4 * quad)) continue;
            // The quad leaves where it was and covers where it is.
            Bounds bounds;
            bounds.add(then + 4 * quad);
            bounds.add(now + 4 * quad);
            parts.add(bounds);
            if (!(parts.area() <= largest)) return {Whole};  // Also where a corner is not a number.
            changedQuads_.push_back(quad);
        }
    }
    // A change that follows a still picture is most likely a single one, after which it stands still again.
    rememberNext_ = true;
    if (changedQuads_.empty()) return {None};
    return {Part, parts.rects()};
}

void LastFrame::drawing(const DrawList& list, const PictureChange& change) {
    if (change.extent == PictureChange::Extent::Part) {
        // What the part changes is brought up to date where it stands, so the picture stays known however long it
        // keeps changing in small parts.
        for (const std::size_t quad : changedQuads_) {
            std::copy_n(list.vertices().data() + 4 * quad, 4, vertices_.data() + 4 * quad);
        }
        for (const std::size_t batch : changedBatches_) batches_[batch] = stateOf(list.batches()[batch]);
        framesUnremembered_ = 0;
        return;
    }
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
