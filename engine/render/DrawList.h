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

    /// Empties the list, which then keeps its vertices in its own memory.
    void clear();

    /// Puts the vertices, those there already and those to come, into `memory` until `clear`. Should they outgrow it
    /// they move to the list's own memory. A copy of the list has them in its own.
    void writeInto(std::span<Vertex> memory) { vertices_.writeInto(memory); }

    /// Adds what is visible of a tree, for a picture that is `height` points high.
    void addTree(Node& root, float height);

    /// Adds the rectangle `area` (y upwards) as `transform` places it. `uv` is the part of the texture to show, in
    /// fractions of its size from its top left; a negative extent flips. Without a texture the quad is plain.
    void addQuad(Texture* texture, Blend blend, const Transform& transform, const Rect& area, const Rect& uv,
                 Rgba color) {
        if (color.a == 0 || area.empty()) return;
        Batch& batch = batchFor(texture, blend);
        ++batch.quads;
        batch.opaque &= color.a == 255;

        Vertex* quad = vertices_.addQuad();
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

    /// Four for each quad, going round it.
    std::span<const Vertex> vertices() const { return vertices_.used(); }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// How far the list had come, to go back to.
    struct Mark {
        std::size_t vertexCount, batches, lastQuads;
        bool lastOpaque;
    };
    /// The batch that a quad of this texture and blend joins: the last one, or a new one.
    Batch& batchFor(Texture* texture, Blend blend) {
        if (!batches_.empty() && !clipChanged_) {
            Batch& last = batches_.back();
            if (last.texture.get() == texture && last.blend == blend) return last;
        }
        return startBatch(texture, blend);
    }
    Batch& startBatch(Texture* texture, Blend blend);
    Mark mark() const;
    void rewind(const Mark& mark);
    void endTree();

    /// Vertices in the list's own memory, or in memory lent to it.
    class Vertices {
    public:
        Vertices() = default;
        Vertices(const Vertices& other);
        Vertices(Vertices&& other) noexcept { swap(other); }
        Vertices& operator=(Vertices other) noexcept {
            swap(other);
            return *this;
        }
        ~Vertices() = default;

        std::span<const Vertex> used() const { return memory_.first(count_); }
        std::size_t count() const { return count_; }
        /// Room for a quad at the end.
        Vertex* addQuad() {
            if (count_ + 4 > memory_.size()) moveToOwn(2 * count_ + 4);
            Vertex* quad = memory_.data() + count_;
            count_ += 4;
            return quad;
        }
        void keepFirst(std::size_t count) { count_ = count; }
        void clear();
        void writeInto(std::span<Vertex> memory);

    private:
        void swap(Vertices& other) noexcept;
        /// Makes the list's own memory hold at least `capacity` vertices, and puts them there.
        void moveToOwn(std::size_t capacity);

        std::vector<Vertex> own_;
        std::span<Vertex> memory_;
        std::size_t count_ = 0;
    };

    Vertices vertices_;
    std::vector<Batch> batches_;
    std::optional<Rect> clip_;
    /// Whether `clip_` may differ from the last batch's.
    bool clipChanged_ = true;
    DrawOrder order_;
    /// The roots of the trees that had a global z when last drawn. They are only compared, never followed.
    std::vector<const Node*> layeredRoots_;
};

}  // namespace engine
