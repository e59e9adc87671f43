/*
 * Paints the commands of a drawing onto a grid of cells, back to front. A stroke becomes a mask
 * and a strength for each pixel, which the fill for its kind of paint turns into cells; stamps and
 * layers bring cells that are already made. New paint goes through put, which keeps the record of
 * what was touched and how far the drawing reached, while retoning, erasing and separating change
 * cells in place. The tones of painted parts are remembered so that later commands can be confined
 * to them. Outlines come last, since they follow the cells as they then stand.
 */
#include "tools/bake/paint/Canvas.h"

#include <stdexcept>

#include "tools/bake/paint/Random.h"

namespace bake {
namespace {

/// An ordered-dither threshold between 0 and 1.
double pattern(int x, int y) {
    // Each value from 0 to 15 occurs once, so a share of 0.5 keeps exactly 8 pixels of every 4 by
    // 4 block. The bit mask also works for negative coordinates.
    static constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (order[y & 3][x & 3] + 0.5) / 16;
}

// Seeded by place and share, so the same pixel gets the same grain in every run.
double speckle(int x, int y, double share) {
    return Random(static_cast<std::uint64_t>(x) * 7919 + static_cast<std::uint64_t>(y) * 1299709 + pixelOf(share * 997))
        .next();
}

// Measures from pixel centres. In a box 10 high with the direction straight down, the top row gets
// 0.05 and the bottom row 0.95. A radial gradient reaches 1 at the middle of each side and passes
// it in the corners, where `along` clamps it.
double gradientPosition(const Gradient& gradient, const Box& box, int x, int y) {
    const Point offset{x + 0.5 - (box.left + box.right) / 2.0, y + 0.5 - (box.top + box.bottom) / 2.0};
    if (gradient.radial) return 2 * std::hypot(offset.x / box.width(), offset.y / box.height());
    const Point way = gradient.direction;
    return 0.5 +
           (offset.x * way.x + offset.y * way.y) / (std::abs(way.x) * box.width() + std::abs(way.y) * box.height());
}

Rgba gradientColour(const Gradient& gradient, const Box& box, int x, int y) {
    const double position = gradientPosition(gradient, box, x, y);
    if (gradient.bands < 2) return along(gradient.stops, position);
    // Dithering shifts the position by up to half a band either way. With 4 bands and dither 1,
    // position 0.6 gives 2.4, which falls in band 1 or 2 depending on the pixel. Bands just
    // outside the range are clamped by `along`.
    const double band = std::floor(position * gradient.bands + (pattern(x, y) - 0.5) * gradient.dither);
    return along(gradient.stops, band / (gradient.bands - 1));
}

// The cell must have a ramp, and the tone must be an index into it.
void setTone(Cell& cell, int tone) {
    cell.tone = static_cast<std::int8_t>(tone);
    cell.colour = (*cell.ramp)[tone];
}

/// Changes a colour's hue but not how solid it is.
Rgba tinted(Rgba colour, Rgba tint, double amount) {
    tint.alpha = colour.alpha;
    return mix(colour, tint, amount);
}

}  // namespace

Canvas::Canvas(int width, int height, bool wraps) : cells_(width, height), wraps_(wraps) {}

void Canvas::draw(const Drawing& drawing) {
    for (const Command& command : drawing) std::visit([this](const auto& each) { paint(each); }, command);
}

void Canvas::drawOutline(const Outline& outline) {
    if (outline.kind == Outline::Kind::None) return;
    // A copy, because put widens touched_ while the loop runs.
    const Box area = touched_;
    area.forEach([&](int x, int y) {
        const Cell inner = cells_.at(x, y);
        // The line itself is put down as not outlined, so it does not grow a line of its own.
        if (!inner || !inner.outlined) return;
        const bool ownRamp = outline.kind == Outline::Kind::OwnRamp && inner.ramp;
        for (Step step : neighbours) {
            const Cell* outer = find(x + step.x, y + step.y);
            // A neighbour off the canvas is null and still goes to put, so that the line counts
            // towards reach_.
            if (outer && (outer->colour.opaque() || (*outer && outer->outlined))) continue;
            put(x + step.x, y + step.y,
                {.colour = ownRamp ? (*inner.ramp)[LineTone] : outline.colour, .outlined = false}, 1);
        }
    });
}

void Canvas::paint(const Stroke& stroke) {
    Coverage strength = cover(stroke.regions, limit());
    if (stroke.softness) strength = blur(strength, *stroke.softness);
    // A hard stroke is cut to whole pixels here. A soft one starts with an empty mask, which the
    // loop below fills wherever the blur left any strength.
    Mask mask = stroke.softness ? Mask(strength.box()) : cut(strength);
    strength.forEachSet([&](int x, int y) {
        // hostTone is tested for having a value, not for the value itself: LineTone is 0 and still
        // counts as covered.
        const bool kept = (stroke.softness || mask.get(x, y)) && pattern(x, y) < stroke.dots &&
                          (stroke.grain >= 1 || speckle(x, y, stroke.grain) < stroke.grain) &&
                          hostTone(stroke.host, stroke.hostName, x, y);
        mask.at(x, y) = kept;
        strength.at(x, y) = static_cast<float>(stroke.opacity) * (stroke.softness ? strength.at(x, y) : 1);
    });
    std::visit([&](const auto& with) { fill(stroke, mask, strength, with); }, stroke.paint);
}

void Canvas::fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, const Ramp* ramp) {
    Tones tones(mask.box());
    // A part on its own is shaded from its shape. One painted on a host takes over the host's
    // tones, so that a marking follows the light beneath it: ShadowTone shifted by -2 is held at
    // LineTone.
    if (stroke.host == Host::Anything || stroke.surface.fixedTone) {
        tones = shade(mask, stroke.surface);
    } else {
        mask.forEachSet([&](int x, int y) {
            // The mask holds only pixels where the host has a tone, so there is always a value to
            // read.
            const int tone = *hostTone(stroke.host, stroke.hostName, x, y);
            tones.at(x, y) = std::clamp<int>(tone + stroke.surface.toneShift, LineTone, GlintTone);
        });
    }
    if (stroke.separated) separate(mask);
    mask.forEachSet([&](int x, int y) {
        Cell cell = Cell::of(*ramp, *tones.get(x, y));
        cell.outlined = stroke.outlined;
        put(x, y, cell, strength.get(x, y));
    });
    remember(stroke, std::move(tones));
}

void Canvas::fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, const Gradient& gradient) {
    if (stroke.separated) separate(mask);
    // The gradient spans the pixels that were kept, not the whole region of the stroke.
    const Box box = mask.setBounds();
    mask.forEachSet([&](int x, int y) {
        put(x, y, {.colour = gradientColour(gradient, box, x, y), .outlined = stroke.outlined}, strength.get(x, y));
    });
    // The cells have no ramp, but the part is remembered in BaseTone so that later strokes can use
    // it as a host.
    remember(stroke, shade(mask, {.fixedTone = BaseTone}));
}

void Canvas::fill(const Stroke&, const Mask& mask, const Coverage& strength, Retone retone) {
    // What has no ramp to move along is tinted by about as much as one tone.
    constexpr double tintPerStep = 0.22;
    mask.forEachSet([&](int x, int y) {
        Cell* cell = find(x, y);
        if (!cell || !*cell) return;
        // Only full strength moves the tone itself. Otherwise the colour is tinted: 2 steps at
        // strength 0.5 mix in 0.22.
        if (cell->ramp && strength.get(x, y) >= 1) {
            setTone(*cell, std::clamp<int>(cell->tone + retone.steps, LineTone, GlintTone));
            return;
        }
        const double amount = tintPerStep * std::abs(retone.steps) * strength.get(x, y);
        cell->colour = tinted(cell->colour, retone.steps < 0 ? inkColour : sunColour, amount);
        // The colour no longer matches any tone, so later parts must not line or shadow this cell
        // through its ramp.
        cell->ramp = nullptr;
    });
}

void Canvas::fill(const Stroke&, const Mask& mask, const Coverage& strength, Erase) {
    mask.forEachSet([&](int x, int y) {
        // What remains of a partly erased cell loses its ramp and gets no outline. The reach does
        // not shrink.
        if (Cell* cell = find(x, y)) *cell = {.colour = cell->colour.faded(1 - strength.get(x, y)), .outlined = false};
    });
}

void Canvas::paint(const Stamp& stamp) {
    // A flattened stamp has no inverse to look its pixels up with.
    if (stamp.placement.determinant() == 0) return;
    const Box source = stamp.cells.box();
    Box target;
    for (double x : {source.left, source.right}) {
        for (double y : {source.top, source.bottom}) target.include(Box::around(stamp.placement({x, y})));
    }
    // Goes from each target pixel back to the stamp, so that an enlarged stamp leaves no holes.
    const Transform back = stamp.placement.inverse();
    (target & limit()).forEach([&](int x, int y) {
        // Just off the centre, so that a stamp at half a pixel always falls the same way.
        const Point from = back({x + 0.499, y + 0.499});
        const Cell cell = stamp.cells.get(pixelOf(from.x), pixelOf(from.y));
        if (cell && hostTone(stamp.host, "", x, y)) put(x, y, cell, 1);
    });
}

void Canvas::paint(const Layer& layer) {
    // The sheet has its own parts, so names painted outside the layer are unknown inside it, and
    // the other way round.
    Canvas sheet(cells_.width(), cells_.height(), wraps_);
    sheet.draw(layer.drawing);
    sheet.drawOutline(layer.outline);
    const Mask clip = cut(cover({layer.clip}, limit()));
    const auto shows = [&](int x, int y) {
        return (layer.clip.empty() || clip.get(x, y)) && hostTone(layer.host, layer.hostName, x, y);
    };
    // The sheet has already wrapped its pixels, while clips and parts run on past the sides. On a
    // canvas 64 wide, a clip from 60 to 70 shows column 2 by way of 66.
    const int turn = wraps_ ? cells_.width() : 0;
    // What fell off the sheet is in none of its cells, so its reach is passed on here, unless a
    // clip or host limits the layer.
    if (layer.clip.empty() && layer.host == Host::Anything) reach_.include(sheet.reach_);
    sheet.touched_.forEach([&](int x, int y) {
        Cell cell = sheet.cells_.at(x, y);
        if (!cell || !(shows(x, y) || shows(x - turn, y) || shows(x + turn, y))) return;
        if (layer.haze > 0) {
            cell.colour = tinted(cell.colour, layer.hazeColour, layer.haze);
            cell.ramp = nullptr;
        }
        put(x, y, cell, layer.opacity);
    });
}

// Changes only ramped cells outside the mask. If the part ends at row 10, row 11 becomes the line
// and row 12 drops by one tone, but never below ShadowTone.
void Canvas::separate(const Mask& mask) {
    mask.box().grown(2).forEach([&](int x, int y) {
        Cell* behind = mask.get(x, y) ? nullptr : find(x, y);
        if (!behind || !behind->ramp) return;
        const auto inPart = [&](Step step) { return mask.get(x + step.x, y + step.y) != 0; };
        if (std::any_of(neighbours.begin(), neighbours.end(), inPart)) {
            setTone(*behind, LineTone);
        } else if (inPart({0, -2}) && behind->tone > ShadowTone) {
            setTone(*behind, behind->tone - 1);
        }
    });
}

void Canvas::remember(const Stroke& stroke, Tones tones) {
    if (!stroke.name.empty()) parts_[stroke.name] = tones;
    // A part confined to a host does not become the latest one, so several details in a row can
    // share the same host.
    if (stroke.host == Host::Anything) parts_[""] = std::move(tones);
}

std::optional<int> Canvas::hostTone(Host host, const std::string& name, int x, int y) {
    if (host == Host::Anything) return BaseTone;
    if (host == Host::AllDrawn) {
        const Cell* cell = find(x, y);
        return cell && *cell ? std::optional<int>(cell->tone) : std::nullopt;
    }
    const auto part = parts_.find(name);
    if (part != parts_.end()) return part->second.get(x, y);
    // Having no part before is no error and covers nothing; a name that was never painted is one.
    if (name.empty()) return std::nullopt;
    throw std::runtime_error("nothing was painted with as=" + name + " in this layer");
}

Box Canvas::limit() const {
    // Parts run on past the edge, or the edge would be shaded as if it were theirs.
    constexpr int overrun = 48;
    // On a wrapping canvas a shape may lie up to a full width beyond either side and still come
    // in.
    const int sides = wraps_ ? cells_.width() : overrun;
    return {-sides, -overrun, cells_.width() + sides, cells_.height() + overrun};
}

Cell* Canvas::find(int x, int y) {
    // The remainder of a negative number is negative, hence the added width: -1 on a width of 64
    // becomes 63. Rows never wrap.
    if (wraps_) x = (x % cells_.width() + cells_.width()) % cells_.width();
    return cells_.box().contains(x, y) ? &cells_.at(x, y) : nullptr;
}

void Canvas::put(int x, int y, Cell cell, double opacity) {
    if (opacity < 1) cell.colour = cell.colour.faded(opacity);
    if (!cell) return;
    // Comes before the lookup so that pixels off the canvas count. Translucent ones do not, so a
    // soft glow cannot make a tile seem cut off.
    if (cell.colour.opaque()) reach_.include({x, y, x + 1, y + 1});
    Cell* target = find(x, y);
    if (!target) return;
    // With wrapping, x may not be the column that was written, so the whole row is marked.
    touched_.include(wraps_ ? Box{0, y, cells_.width(), y + 1} : Box{x, y, x + 1, y + 1});
    const bool wasOutlined = *target && target->outlined;
    if (cell.colour.opaque()) {
        *target = cell;
        // Stays set once it was, so that an unlined detail does not break the outline of the part
        // beneath it.
        target->outlined = cell.outlined || wasOutlined;
    } else {
        *target = {.colour = over(cell.colour, target->colour), .tone = target->tone, .outlined = wasOutlined};
    }
}

}  // namespace bake
