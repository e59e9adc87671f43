#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Desktop.h"

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;
/// Larger batches are cut, so that indices fit 16 bits and SDL's copy of the vertices stays in the cache.
constexpr std::size_t quadsPerCall = 2048;

/// The window and its SDL renderer. Textures share it, because they must go first.
struct Device {
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(std::shared_ptr<Device> device, int width, int height, SDL_TextureAccess access)
        : device_(std::move(device)),
          texture_(SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_RGBA32, access, width, height)) {
        if (!texture_) log("cannot make a texture of %d x %d: %s", width, height, SDL_GetError());
    }
    ~SdlTexture() override {
        if (texture_) SDL_DestroyTexture(texture_);
    }

    SDL_Texture* get() const { return texture_; }

    void setFilter(Filter filter) {
        if (std::exchange(filter_, filter) == filter) return;
        SDL_RenderFlush(device_->renderer);  // Queued quads would get the new mode too.
        SDL_SetTextureScaleMode(texture_, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }

    /// Whether no pixel lets anything through, so that it can be drawn without blending.
    bool opaque = false;

private:
    std::shared_ptr<Device> device_;
    SDL_Texture* texture_;
    Filter filter_ = Filter::Nearest;
};

bool isOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += bytesPerPixel) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

/// Blending onto nothing leaves colours multiplied by their alpha.
void unmultiply(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += bytesPerPixel) {
        const int alpha = image.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            image.rgba[c] = static_cast<std::uint8_t>(std::min(255, image.rgba[c] * 255 / alpha));
        }
    }
}

SDL_Rect rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.width), round(rect.height)};
}

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(std::shared_ptr<Device> device, Size designSize) : device_(std::move(device)), designSize_(designSize) {
        SDL_RenderSetLogicalSize(sdl(), static_cast<int>(designSize.width), static_cast<int>(designSize.height));
        for (std::size_t quad = 0; quad < quadsPerCall; ++quad) {
            for (std::size_t corner : {0, 1, 2, 0, 2, 3})
                indices_.push_back(static_cast<std::uint16_t>(4 * quad + corner));
        }
    }

    std::unique_ptr<DeviceTexture> createTexture(const Image& image) override {
        auto texture = std::make_unique<SdlTexture>(device_, image.width, image.height, SDL_TEXTUREACCESS_STATIC);
        if (!texture->get()) return nullptr;
        SDL_UpdateTexture(texture->get(), nullptr, image.rgba.data(), image.width * bytesPerPixel);
        texture->opaque = isOpaque(image);
        return texture;
    }

    void draw(const DrawList& list) override {
        upload(list);
        paint(list, 255);
    }

    void present() override { SDL_RenderPresent(sdl()); }

    Image drawToImage(const DrawList& list, int width, int height) override {
        upload(list);
        Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * bytesPerPixel))};
        const SdlTexture target(device_, width, height, SDL_TEXTUREACCESS_TARGET);
        if (!target.get() || SDL_SetRenderTarget(sdl(), target.get()) != 0) return image;
        paint(list, 0);
        SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * bytesPerPixel);
        SDL_SetRenderTarget(sdl(), nullptr);
        unmultiply(image);
        return image;
    }

    float pixelScale() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdl(), &width, &height);
        return std::min(static_cast<float>(width) / designSize_.width, static_cast<float>(height) / designSize_.height);
    }

    void finish() override { reinterpret_cast<decltype(&glFinish)>(SDL_GL_GetProcAddress("glFinish"))(); }

    RendererReport report() const override {
        const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
        return {reinterpret_cast<const char*>(getString(GL_RENDERER)), SDL_GL_GetSwapInterval() != 0, drawCalls_};
    }

private:
    SDL_Renderer* sdl() const { return device_->renderer; }

    void upload(const DrawList& list) {
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.texture) batch.texture->upload(*this);
        }
    }

    void paint(const DrawList& list, std::uint8_t backgroundAlpha) {
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, backgroundAlpha);
        SDL_RenderClear(sdl());
        drawCalls_ = static_cast<int>(list.batches().size());
        for (const DrawList::Batch& batch : list.batches()) {
            paint(batch, list.vertices().subspan(4 * batch.firstQuad, 4 * batch.quads));
        }
        SDL_RenderSetClipRect(sdl(), nullptr);
        SDL_RenderFlush(sdl());
    }

    void paint(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
        auto* texture = batch.texture ? static_cast<SdlTexture*>(batch.texture->device()) : nullptr;
        if (batch.texture && !texture) return;

        SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (blend == SDL_BLENDMODE_BLEND && (!texture || texture->opaque) &&
            std::ranges::all_of(vertices, [](const DrawList::Vertex& vertex) { return vertex.color.a == 255; })) {
            blend = SDL_BLENDMODE_NONE;
        }
        if (texture) {
            texture->setFilter(batch.texture->filter());
            SDL_SetTextureBlendMode(texture->get(), blend);
        } else {
            SDL_SetRenderDrawBlendMode(sdl(), blend);
        }
        const SDL_Rect clip = rounded(batch.clip.value_or(Rect{}));
        SDL_RenderSetClipRect(sdl(), batch.clip ? &clip : nullptr);

        while (!vertices.empty()) {
            const std::size_t count = std::min(vertices.size(), 4 * quadsPerCall);
            submit(texture ? texture->get() : nullptr, vertices.first(count));
            vertices = vertices.subspan(count);
        }
    }

    void submit(SDL_Texture* texture, std::span<const DrawList::Vertex> vertices) {
        static_assert(sizeof(Rgba) == sizeof(SDL_Color));
        constexpr int stride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = vertices.front();
        const auto count = static_cast<int>(vertices.size());
        SDL_RenderGeometryRaw(sdl(), texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride, count,
                              indices_.data(), count / 4 * 6, sizeof(indices_[0]));
    }

    std::shared_ptr<Device> device_;
    Size designSize_;
    std::vector<std::uint16_t> indices_;
    int drawCalls_ = 0;
};

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

std::unique_ptr<Renderer> openRenderer(const View& view, const std::string& title, Uint32 windowFlags,
                                       Uint32 rendererFlags) {
    // SDL's software renderer leaves seams between quads, so it is never a fallback.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    requestSurface(view.surface);

    auto device = std::make_shared<Device>();
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(view.designSize.width), static_cast<int>(view.designSize.height),
                                      SDL_WINDOW_OPENGL | windowFlags);
    if (device->window)
        device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_ACCELERATED | rendererFlags);
    if (!device->renderer) {
        throw std::runtime_error(std::string("OpenGL is not available (") + SDL_GetError() +
                                 "): install your graphics driver, or the packages libgl1-mesa-dri and libegl1.");
    }
    return std::make_unique<SdlRenderer>(std::move(device), view.designSize);
}

/// Without a runtime directory, the Wayland library could find no display, and would say so on standard error.
bool mayHaveWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return display && *display && (*display == '/' || (runtime && *runtime));
}

}  // namespace

void connectToDisplay(const std::string& applicationName) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland() ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on: start the game from a graphical desktop.");
    }
}

void showErrorBox(const std::string& title, const std::string& text) {
    // The game's window may have closed already, and taken the connection with it.
    try {
        connectToDisplay(title);
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "x11" && driver != "wayland") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<Renderer> makeWindowRenderer(const View& view, const std::string& title, bool vsync) {
    connectToDisplay(title);
    return openRenderer(view, title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                        vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
}

std::unique_ptr<Renderer> makeOffscreenRenderer(const View& view) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
    return openRenderer(view, view.name, SDL_WINDOW_HIDDEN, 0);
}

}  // namespace engine
