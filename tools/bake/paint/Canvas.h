#pragma once

#include <map>

#include "tools/bake/paint/Drawing.h"

namespace bake {

/// Turns a drawing into pixels.
class Canvas {
public:
    /// On a canvas that wraps, what leaves by one side comes in by the other.
    Canvas(int width, int height, bool wraps);

    void draw(const Drawing& drawing);
    void drawOutline(const Outline& outline);

    const Cells& cells() const { return cells_; }
    /// The box around all that was drawn, including what fell off the canvas.
    const Box& reach() const { return reach_; }

private:
    void paint(const Stroke& stroke);
    void paint(const Stamp& stamp);
    void paint(const Layer& layer);

    void fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, const Ramp* ramp);
    void fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, const Gradient& gradient);
    void fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, Retone retone);
    void fill(const Stroke& stroke, const Mask& mask, const Coverage& strength, Erase);

    void separate(const Mask& mask);
    void remember(const Stroke& stroke, Tones tones);
    /// The tone that a host has at a pixel, or nothing where it does not reach.
    std::optional<int> hostTone(Host host, const std::string& name, int x, int y);
    Box limit() const;
    Cell* find(int x, int y);
    void put(int x, int y, Cell cell, double opacity);

    Cells cells_;
    bool wraps_;
    Box reach_;
    Box touched_;
    std::map<std::string, Tones> parts_;  ///< The latest part is also kept under the empty name.
};

}  // namespace bake
