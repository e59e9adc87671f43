#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/drive/Look.h"

// How the people of the strips sit in their tiles. The tile is the frame that the screen shows, and the figure in it
// is narrower: its face lies in the middle, its head and hat above it are narrower than its body and what it holds.

/// The eyes, nose and mouth of a figure in `frame`.
inline engine::Rect faceIn(const engine::Rect& frame) {
    return {frame.x + frame.width * 0.33f, frame.y + frame.height * 0.38f, frame.width * 0.34f, frame.height * 0.26f};
}

/// Where a figure in `frame` may be opaque: its head and hat, and below them its body, arms and what it holds.
inline std::array<engine::Rect, 2> silhouetteIn(const engine::Rect& frame) {
    constexpr float shoulders = 0.45f;
    return {engine::Rect{frame.x + frame.width * 0.25f, frame.y + frame.height * shoulders, frame.width * 0.5f,
                         frame.height * (1 - shoulders)},
            engine::Rect{frame.x + frame.width * 0.12f, frame.y, frame.width * 0.76f, frame.height * shoulders}};
}

/// The figures on the screen whose faces something drawn after them covers: another figure, or a plain box. Each is
/// named with what covers it.
inline std::vector<std::string> hiddenFaces(const Look& look) {
    // The people's strips have twelve tiles in three rows; the buddies', and the cat's, hold smaller figures.
    const auto isFigure = [](const Look::Sprite& sprite) { return sprite.frame.find("_3_12") != std::string::npos; };
    std::vector<std::string> hidden;
    for (auto figure = look.sprites.begin(); figure != look.sprites.end(); ++figure) {
        if (!isFigure(*figure)) continue;
        const engine::Rect face = faceIn(figure->rect);
        for (auto above = figure + 1; above != look.sprites.end(); ++above) {
            const auto covers = [&face](const engine::Rect& area) { return !area.intersection(face).empty(); };
            const bool hides = above->frame == Look::box ? covers(above->rect)
                               : isFigure(*above)        ? std::ranges::any_of(silhouetteIn(above->rect), covers)
                                                         : false;
            if (hides) hidden.push_back(figure->frame + " under " + above->frame);
        }
    }
    return hidden;
}
