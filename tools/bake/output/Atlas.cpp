/*
 * Packs pictures into one texture by trying many widths and keeping the layout of the smallest
 * area. Pictures are sorted and stripped of duplicates first, then laid out with room for a ring,
 * and finally copied. Boxes in a layout include the ring, while the places handed out do not.
 */
#include "tools/bake/output/Atlas.h"

#include <numeric>
#include <optional>
#include <stdexcept>

#include "engine/files/TextureArchive.h"

namespace bake {
namespace {

constexpr int ring = 1;

struct Layout {
    std::vector<Box> boxes;
    Box bounds;

    int area() const { return bounds.width() * bounds.height(); }
};

/// Drops each size in turn where it comes to rest nearest the top.
Layout layOut(const std::vector<Step>& sizes, int width) {
    Layout layout;
    // For each column this holds the first row that is still free below everything placed so far.
    std::vector<int> skyline(width);
    for (Step size : sizes) {
        std::optional<Step> best;
        for (int x = 0; x + size.x <= width; ++x) {
            // Neither kind of column can do better. Beside an equal column, the position one to
            // the left rests at least as high, and a column already as low as the best cannot rest
            // above it. With a skyline of 5, 5, 3, 3 and a width of 2, x = 0 gives 5, x = 1 is
            // skipped and x = 2 wins with 3.
            if ((x > 0 && skyline[x] == skyline[x - 1]) || (best && skyline[x] >= best->y)) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + size.x);
            if (!best || y < best->y) best = {x, y};
        }
        layout.boxes.push_back({best->x, best->y, best->x + size.x, best->y + size.y});
        layout.bounds.include(layout.boxes.back());
        std::fill_n(skyline.begin() + best->x, size.x, best->y + size.y);
    }
    return layout;
}

Layout tightestLayout(const std::vector<Step>& sizes) {
    constexpr int widthStep = 24;
    int widest = 1;
    // No width may be narrower than the widest picture, or `layOut` would find no position for it.
    for (Step size : sizes) widest = std::max(widest, size.x);
    std::optional<Layout> best;
    for (int width = widest; width <= engine::maxTextureSide; width += widthStep) {
        Layout layout = layOut(sizes, width);
        if (layout.bounds.height() > engine::maxTextureSide) continue;
        if (!best || layout.area() < best->area()) best = std::move(layout);
    }
    if (!best) throw std::runtime_error("the pictures do not fit one texture");
    return *best;
}

void copyWithRing(Bitmap& atlas, const Bitmap& picture, Box place) {
    // An empty picture has no edge to repeat, and clamping to a range that ends at -1 would be
    // undefined.
    if (place.empty()) return;
    place.grown(ring).forEach([&](int x, int y) {
        // Clamping repeats the edge: for a picture 10 wide, the column left of it copies column 0
        // and the one right of it copies column 9.
        atlas.at(x, y) = picture.get(std::clamp(x - place.left, 0, picture.width() - 1),
                                     std::clamp(y - place.top, 0, picture.height() - 1));
    });
}

}  // namespace

Atlas packAtlas(const std::vector<Bitmap>& pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // The tallest come first, and the widest among equally tall ones.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(pictures[a].height(), pictures[a].width()) >
               std::pair(pictures[b].height(), pictures[b].width());
    });

    std::vector<const Bitmap*> distinct;
    std::vector<Step> sizes;
    std::vector<std::size_t> slots(pictures.size());
    for (std::size_t index : order) {
        const Bitmap& picture = pictures[index];
        const auto same = [&](const Bitmap* other) {
            // The width matters too, since pictures of 2 by 6 and 3 by 4 have equally many pixels.
            return other->width() == picture.width() && other->values() == picture.values();
        };
        // For a new picture this is the index that the `push_back` below is about to fill.
        slots[index] = std::find_if(distinct.begin(), distinct.end(), same) - distinct.begin();
        if (slots[index] < distinct.size()) continue;
        distinct.push_back(&picture);
        sizes.push_back({picture.width() + 2 * ring, picture.height() + 2 * ring});
    }

    const Layout layout = tightestLayout(sizes);
    Atlas atlas{Bitmap(layout.bounds)};
    for (std::size_t i = 0; i < distinct.size(); ++i)
        copyWithRing(atlas.bitmap, *distinct[i], layout.boxes[i].grown(-ring));
    // Going through the slots restores the callers' order and gives equal pictures the same box.
    for (std::size_t slot : slots) atlas.places.push_back(layout.boxes[slot].grown(-ring));
    return atlas;
}

}  // namespace bake
