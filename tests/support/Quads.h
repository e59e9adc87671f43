#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

/// What a node draws, without a renderer.
struct Quad {
    /// The upright box around it on the screen, with y upwards.
    engine::Rect box;
    engine::Rgba color;
};

inline std::vector<Quad> quadsOf(engine::Node& node) {
    engine::DrawList list;
    node.draw(list, node.worldTransform());
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
        const auto corners = list.vertices().subspan(i, 4);
        const engine::Vec2 first = corners[0].position;
        const engine::Transform fromUnitSquare{corners[1].position - first, corners[3].position - first, first};
        quads.push_back({fromUnitSquare.bounds({0, 0, 1, 1}), corners[0].color});
    }
    return quads;
}
