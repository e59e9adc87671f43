#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// What the last frame drawn showed, so that a frame that would show exactly the same need not be drawn again.
class LastFrame {
public:
    /// Whether drawing `list` would give the picture remembered, to the bit.
    bool sameAs(const DrawList& list);
    /// Remembers the list that is drawn next, while its vertices are still there to be read.
    void drawing(const DrawList& list);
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
};

}  // namespace engine
