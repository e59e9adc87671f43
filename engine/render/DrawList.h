#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

enum class Blend : std::uint8_t { Normal, Additive };

struct Rgba {
    std::uint8_t r, g, b, a;

    static constexpr Rgba of(Color color, std::uint8_t opacity) { return {color.r, color.g, color.b, opacity}; }
};

/// A picture as a list of textured quads, ready for a renderer. Its y runs downwards.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };

    /// Neighbouring quads that can be drawn in one call.
    struct Batch {
        Ref<Texture> texture;
        Blend blend;
        std::optional<Rect> clip;
        std::size_t firstQuad;
        std::size_t quads;
        /// Whether every quad is at full opacity.
        bool opaque;
    };

    void clear();

    /// Adds what is visible of a tree, for a picture that is `height` points high.
    void addTree(Node& root, float height);

    /// Adds the rectangle `area` (y upwards) as `transform` places it. `uv` is the part of the texture to show, in
    /// fractions of its size from its top left; a negative extent flips. Without a texture the quad is plain.
    void addQuad(Texture* texture, Blend blend, const Transform& transform, const Rect& area, const Rect& uv,
                 Rgba color);

    /// Four for each quad, going round it.
    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// How far the list had come, to go back to.
    struct Mark {
        std::size_t vertexCount, batches, lastQuads;
        bool lastOpaque;
    };
    Mark mark() const;
    void rewind(const Mark& mark);
    void endTree();

    std::vector<Vertex> vertices_;
    std::size_t vertexCount_ = 0;
    std::vector<Batch> batches_;
    std::optional<Rect> clip_;
    /// Whether `clip_` may differ from the last batch's.
    bool clipChanged_ = true;
    DrawOrder order_;
    /// The roots of the trees that had a global z when last drawn. They are only compared, never followed.
    std::vector<const Node*> layeredRoots_;
};

}  // namespace engine
