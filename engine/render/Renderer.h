#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/files/Image.h"
#include "engine/render/DrawList.h"

namespace engine {

class DeviceTexture;

/// Bits per channel and buffer of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// The application's window on the world. All of the design area is shown, scaled uniformly, between bars.
struct View {
    std::string name;
    Size designSize;
    SurfaceAttributes surface;
};

struct RendererReport {
    std::string device;
    bool vsync = false;
    /// In the last picture drawn.
    int drawCalls = 0;
    /// The window's pixels that the last picture drawn drew: fewer than all where it drew only what changed.
    int drawnPixels = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Null when the device cannot hold the image.
    virtual std::unique_ptr<DeviceTexture> createTexture(const Image& image) = 0;

    /// Memory for the vertices of the next frame, which `draw` then hands to the device without copying them. It is
    /// lent until that `draw`. Empty when there is none to lend.
    virtual std::span<DrawList::Vertex> lendVertexMemory() = 0;
    /// Draws the next frame of the view, which `present` then shows. Where `changed` holds rectangles, the frame
    /// differs from the last one drawn only within them (points of the design area, y downwards), and the renderer
    /// may draw and show only those parts; where it holds none, it may differ anywhere.
    virtual void draw(const DrawList& list, std::span<const Rect> changed) = 0;
    virtual void present() = 0;
    /// Whether the window may not be showing the last frame drawn, so that the next must be drawn even if it is the
    /// same: its size has changed, or the device lost that frame's vertices. Also while the renderer is warming up.
    virtual bool needsRedraw() const = 0;

    /// Draws off screen, a pixel to a point, over nothing.
    virtual Image drawToImage(const DrawList& list, int width, int height) = 0;

    /// Pixels of the window per point of the design area.
    virtual float pixelScale() const = 0;

    // For measurements.

    /// Waits until the device has done all that it was given.
    virtual void finish() = 0;
    virtual RendererReport report() const = 0;
};

using RendererFactory = std::function<std::unique_ptr<Renderer>(const View&)>;

}  // namespace engine
