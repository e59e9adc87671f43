#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// What a frame would change in the picture that the last frame drawn left.
struct PictureChange {
    enum class Extent : std::uint8_t { None, Part, Whole };
    Extent extent = Extent::Whole;
    /// For a change of part of the picture: rectangles that cover it, in points with y downwards.
    std::vector<Rect> parts;
};

/// What the last frame drawn showed, so that a frame that would show exactly the same need not be drawn again, and
/// one that changes only a small part of it need draw only that part.
class LastFrame {
public:
    /// What drawing `list`, a picture of `size` points, would change in the picture remembered.
    PictureChange changeFrom(const DrawList& list, Size size);
    /// Remembers the list that is drawn next, while its vertices are still there to be read. `change` is what
    /// `changeFrom` said of it; a whole change when it was not asked.
    void drawing(const DrawList& list, const PictureChange& change);
    /// Until the next frame drawn, no list gives the picture remembered: the window may have lost it.
    void forget();

private:
    /// A batch's state, with its texture known by serial: a texture made in a freed one's place is another.
    struct Batch {
        std::uint64_t texture;
        Filter filter;
        Blend blend;
        std::optional<Rect> clip;
        std::size_t firstQuad, quads;
        bool opaque;

        bool operator==(const Batch&) const = default;
    };
    static Batch stateOf(const DrawList::Batch& batch);

    std::vector<DrawList::Vertex> vertices_;
    std::vector<Batch> batches_;
    bool known_ = false;
    /// Whether the next frame drawn is remembered whatever `framesUnremembered_` says.
    bool rememberNext_ = true;
    int framesUnremembered_ = 0;
    /// What the last `changeFrom` found changed, for parts that are then drawn.
    std::vector<std::size_t> changedQuads_, changedBatches_;
};

}  // namespace engine
