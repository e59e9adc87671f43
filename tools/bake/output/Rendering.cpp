/*
 * Turns pictures into bitmaps, one per tile, on several threads. Each distinct picture is drawn by
 * an Interpreter, checked for clipping and then brought to its final texel size with its labels on
 * top. The results land in a map that is filled with empty entries beforehand, so the threads
 * never change its structure. joinTiles and tileInPoints derive other layouts from a finished
 * rendering.
 */
#include "tools/bake/output/Rendering.h"

#include "tools/bake/language/Interpreter.h"
#include "tools/bake/output/Parallel.h"

namespace bake {
namespace {

/// Names the edges that a tile crosses, or is empty.
std::string cutEdges(const Tile& tile) {
    // A positive number is how many pixels the drawing runs past that edge: a reach that starts at
    // -3 gives " left 3".
    const std::pair<const char*, int> overhangs[] = {{" left", -tile.reach.left},
                                                     {" top", -tile.reach.top},
                                                     {" right", tile.reach.right - tile.cells.width()},
                                                     {" bottom", tile.reach.bottom - tile.cells.height()}};
    std::string edges;
    for (const auto& [edge, pixels] : overhangs) {
        if (pixels > 0) edges += edge + (" " + std::to_string(pixels));
    }
    return edges;
}

void reportClipping(const Picture& picture, const std::vector<Tile>& tiles, Report& report) {
    std::string faults;
    for (std::size_t i = 0; i < tiles.size() && !picture.bleeds(); ++i) {
        const std::string edges = cutEdges(tiles[i]);
        // The tile number is given only when there are several to tell apart.
        if (!edges.empty()) faults += tiles.size() > 1 ? " [tile " + std::to_string(i) + edges + "]" : edges;
    }
    if (!faults.empty()) report.warnings.insert(picture.at.text() + ": " + picture.name + " is cut off:" + faults);
}

Bitmap finish(const Picture& picture, const Tile& tile, int scale) {
    Bitmap pixels(tile.cells.box());
    pixels.box().forEach([&](int x, int y) { pixels.at(x, y) = tile.cells.get(x, y).colour; });
    // Without labels the factor is 1 and texels stay as coarse as the cells. With labels `scale`
    // is 1, so the cells are enlarged first and the letters drawn at the finer size.
    const int factor = picture.scale / scale;
    // Rounds the size up so that a partial texel still counts: 33 points at scale 2 need 17
    // texels.
    Bitmap texels =
        enlarge(pixels, factor, (picture.points.x + scale - 1) / scale, (picture.points.y + scale - 1) / scale);
    for (const Label& label : tile.labels) drawLabel(texels, label, factor);
    return texels;
}

Rendering renderOne(const Library& library, const Picture& picture, PlacedTiles& placed, Report& report) {
    Rendering rendering;
    std::vector<Tile> tiles;
    for (int i = 0; i < picture.tileCount(); ++i)
        tiles.push_back(Interpreter(library, picture, rendering.files, &placed).draw(i));
    reportClipping(picture, tiles, report);
    // One label in any tile sets the scale for them all, which keeps the tiles equal in size, as
    // joinTiles expects.
    const bool lettered =
        std::any_of(tiles.begin(), tiles.end(), [](const Tile& tile) { return !tile.labels.empty(); });
    rendering.scale = lettered ? 1 : picture.scale;
    for (const Tile& tile : tiles) rendering.tiles.push_back(finish(picture, tile, rendering.scale));
    return rendering;
}

}  // namespace

Renderings render(const Library& library, const std::vector<const Picture*>& pictures, Report& report) {
    Renderings renderings;
    std::vector<const Picture*> distinct;
    for (const Picture* picture : pictures) {
        // A picture asked for twice is drawn once, so no two threads write to the same entry.
        if (renderings.try_emplace(picture).second) distinct.push_back(picture);
    }
    PlacedTiles placed;
    forEachInParallel(distinct, report, [&](const Picture* picture, Report& own) {
        try {
            renderings.at(picture) = renderOne(library, *picture, placed, own);
        } catch (const std::runtime_error& error) {
            // Adds which picture was being drawn. Its rendering keeps an empty list of tiles.
            own.errors.insert(error.what() + (" (drawing " + picture->name + ", " + picture->at.text() + ")"));
        }
    });
    return renderings;
}

// Needs at least one tile. Tiles go row by row: with 3 columns, tile 4 lands in column 1 of row 1,
// counting from 0.
Bitmap joinTiles(const Picture& picture, const Rendering& rendering) {
    const int width = rendering.tiles.front().width(), height = rendering.tiles.front().height();
    Bitmap joined(width * picture.columns, height * picture.rows);
    for (int i = 0; i < picture.tileCount(); ++i) {
        overlay(joined, rendering.tiles[i], {i % picture.columns * width, i / picture.columns * height});
    }
    return joined;
}

Bitmap tileInPoints(const Picture& picture, const Rendering& rendering, int tile, int zoom) {
    // A texel covers `scale` points of `zoom` pixels each, so scale 2 at zoom 3 makes blocks of 6
    // pixels.
    return enlarge(rendering.tiles[tile], rendering.scale * zoom, picture.points.x * zoom, picture.points.y * zoom);
}

}  // namespace bake
