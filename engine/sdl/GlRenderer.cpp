#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/GlShaders.h"
#include "engine/sdl/GlTexture.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {
namespace {

class GlRenderer final : public Renderer {
    struct VertexBuffer {
        GLuint name = 0;
        std::size_t bytes = 0;
    };

public:
    GlRenderer(std::shared_ptr<Device> device, Size designSize) : device_(std::move(device)), designSize_(designSize) {
        const Gl& gl = device_->gl;
        program_ = makeProgram(gl);
        placing_ = gl.GetUniformLocation(program_, "placing");

        for (VertexBuffer& buffer : vertexBuffers_) gl.GenBuffers(1, &buffer.name);
        gl.GenBuffers(1, &indexBuffer_);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        for (const GLuint attribute : {Attribute::position, Attribute::color, Attribute::uv})
            gl.EnableVertexAttribArray(attribute);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);

        // Plain quads are drawn with a white texel, so that one program serves all.
        constexpr std::uint8_t whitePixel[] = {255, 255, 255, 255};
        white_ = std::make_unique<GlTexture>(device_, 1, 1, whitePixel);
        white_->opaque = true;
    }

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override {
        device_->use();
        const Gl& gl = device_->gl;
        white_.reset();
        for (const VertexBuffer& buffer : vertexBuffers_) gl.DeleteBuffers(1, &buffer.name);
        gl.DeleteBuffers(1, &indexBuffer_);
        gl.DeleteProgram(program_);
    }

    std::unique_ptr<DeviceTexture> createTexture(const Image& image) override {
        auto texture = std::make_unique<GlTexture>(device_, image.width, image.height, image.rgba.data());
        if (!texture->name()) return nullptr;
        texture->opaque = isOpaque(image);
        return texture;
    }

    std::span<DrawList::Vertex> lendVertexMemory() override {
        device_->use();
        // From a frame that was never drawn.
        takeBackVertexMemory();
        lent_ = {};
        if (largestFrame_ == 0) return {};
        const Gl& gl = device_->gl;
        VertexBuffer& buffer = nextBuffer();
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer.name);
        reserve(buffer, largestFrame_);
        // Readable too, so that a frame that outgrows it can take its vertices back.
        void* memory = gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_WRITE);
        if (!memory) return {};
        lent_ = {&buffer, static_cast<DrawList::Vertex*>(memory), true};
        return {lent_.memory, buffer.bytes / sizeof(DrawList::Vertex)};
    }

    void draw(const DrawList& list, std::span<const Rect> changed) override {
        device_->use();
        // Once unmapped the memory is the device's, and holds the vertices if they stayed in it.
        const bool inLentMemory = lent_.buffer && list.vertices().data() == lent_.memory;
        const bool intact = takeBackVertexMemory();
        lostFrame_ = inLentMemory && !intact;
        VertexBuffer* filled = inLentMemory && intact ? lent_.buffer : nullptr;
        // Vertices that the device lost are not there to be copied either: the frame shows only its background.
        const DrawList lost;
        const DrawList& drawn = inLentMemory && !intact ? lost : list;
        upload(drawn);
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(device_->window, &width, &height);
        drawnSize_ = {width, height};
        if (device_->gl.offscreen) device_->gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        const Placing placing = fit(designSize_, width, height);
        warmUp(placing);
        // Where the window can be shown part of a frame, a frame that changes only parts of the last is drawn over
        // it, in those parts. Once a frame has been swapped out it is gone, and the next is drawn whole.
        shownParts_.clear();
        if (!changed.empty() && device_->showPart) {
            if (keptFrame_) {
                for (const Rect& part : changed) shownParts_.push_back(pixelsAround(part, placing, width, height));
            } else {
                shownParts_.push_back({0, 0, width, height});
            }
        }
        paint(drawn, 255, placing, false, filled, shownParts_);
        keptFrame_ = true;
        drawnPixels_ = shownParts_.empty() ? width * height : 0;
        for (const SDL_Rect& part : shownParts_) drawnPixels_ += part.w * part.h;
        lent_ = {};
        largestFrame_ = std::max(largestFrame_, list.vertices().size_bytes());
    }

    void present() override {
        if (!shownParts_.empty()) {
            for (const SDL_Rect& part : shownParts_) device_->showPart(part);
        } else {
            SDL_GL_SwapWindow(device_->window);
            keptFrame_ = false;
        }
    }

    bool needsRedraw() const override {
        std::pair<int, int> size;
        SDL_GL_GetDrawableSize(device_->window, &size.first, &size.second);
        return lostFrame_ || size != drawnSize_ || !warmUps_.empty();
    }

    Image drawToImage(const DrawList& list, int width, int height) override {
        upload(list);
        Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * bytesPerPixel))};
        const Gl& gl = device_->gl;
        if (!gl.offscreen) return image;
        const GlTexture target(device_, width, height, nullptr);
        if (!target.name()) return image;
        GLuint framebuffer = 0;
        gl.GenFramebuffers(1, &framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            // Drawn upside down, so that the rows come back from the top.
            paint(list, 0, {0, 0, width, height, 1}, true, nullptr, {});
            gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.DeleteFramebuffers(1, &framebuffer);
        unmultiply(image);
        return image;
    }

    float pixelScale() const override {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(device_->window, &width, &height);
        return std::min(static_cast<float>(width) / designSize_.width, static_cast<float>(height) / designSize_.height);
    }

    void finish() override { device_->gl.Finish(); }

    RendererReport report() const override {
        return {reinterpret_cast<const char*>(device_->gl.GetString(GL_RENDERER)), SDL_GL_GetSwapInterval() != 0,
                drawCalls_, drawnPixels_};
    }

private:
    /// Draws one of `warmUps_`, and lets it go, on the frame that is about to be cleared. Not in the first frame,
    /// which is slow enough. The quads are flat, and so would cover no pixel anyway.
    void warmUp(const Placing& placing) {
        if (std::exchange(firstFrame_, false) || warmUps_.empty()) return;
        upload(warmUps_.back());
        paint(warmUps_.back(), 255, placing, false, nullptr, {});
        warmUps_.pop_back();
    }

    void upload(const DrawList& list) {
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.texture) batch.texture->upload(*this);
        }
        device_->use();
    }

    /// Draws the list on the framebuffer that is bound: all of it, or each of the rectangles of its pixels `within`.
    /// Unless the vertices are in `filled` already, they are copied into the next buffer.
    void paint(const DrawList& list, std::uint8_t backgroundAlpha, const Placing& placing, bool flipped,
               VertexBuffer* filled, std::span<const SDL_Rect> within) {
        const Gl& gl = device_->gl;
        gl.ClearColor(0, 0, 0, static_cast<float>(backgroundAlpha) / 255);
        gl.Viewport(placing.x, placing.y, placing.width, placing.height);
        const float across = 2 * placing.scale / static_cast<float>(placing.width);
        const float down = 2 * placing.scale / static_cast<float>(placing.height);
        gl.Uniform4f(placing_, across, flipped ? down : -down, -1, flipped ? -1 : 1);
        drawCalls_ = static_cast<int>(list.batches().size());
        if (!list.vertices().empty()) bindVertices(list, filled);
        // Each part is drawn in a pass of its own; the whole frame in one that clips only where a batch does.
        for (std::size_t pass = 0; pass < std::max<std::size_t>(within.size(), 1); ++pass) {
            within_ = within.empty() ? std::nullopt : std::optional(within[pass]);
            scissor(std::nullopt);
            gl.Clear(GL_COLOR_BUFFER_BIT);
            if (list.vertices().empty()) continue;
            bound_ = 0;
            blending_.reset();
            clipping_.reset();
            for (const DrawList::Batch& batch : list.batches()) paint(batch, placing, flipped);
        }
        within_.reset();
        scissor(std::nullopt);
    }

    void bindVertices(const DrawList& list, VertexBuffer* filled) {
        const Gl& gl = device_->gl;
        const std::span<const DrawList::Vertex> vertices = list.vertices();
        if (filled) {
            gl.BindBuffer(GL_ARRAY_BUFFER, filled->name);
        } else {
            VertexBuffer& buffer = nextBuffer();
            gl.BindBuffer(GL_ARRAY_BUFFER, buffer.name);
            reserve(buffer, vertices.size_bytes());
            gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
        }
        constexpr GLsizei stride = sizeof(DrawList::Vertex);
        gl.VertexAttribPointer(Attribute::position, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, position)));
        gl.VertexAttribPointer(Attribute::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, color)));
        gl.VertexAttribPointer(Attribute::uv, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, uv)));
        reserveIndices(vertices.size() / 4);
    }

    void paint(const DrawList::Batch& batch, const Placing& placing, bool flipped) {
        const Gl& gl = device_->gl;
        auto* texture = batch.texture ? static_cast<GlTexture*>(batch.texture->device()) : white_.get();
        if (!texture) return;
        if (std::exchange(bound_, texture->name()) != texture->name()) gl.BindTexture(GL_TEXTURE_2D, texture->name());
        if (batch.texture) texture->setFilter(batch.texture->filter());

        const Blending blending = batch.blend == Blend::Additive    ? Blending::Add
                                  : texture->opaque && batch.opaque ? Blending::None
                                                                    : Blending::Mix;
        if (blending_ != blending) {
            if (blending == Blending::None) {
                gl.Disable(GL_BLEND);
            } else {
                if (!blending_ || blending_ == Blending::None) gl.Enable(GL_BLEND);
                if (blending == Blending::Add) {
                    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                } else {
                    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                }
            }
            blending_ = blending;
        }
        if (clipping_ != batch.clip) {
            scissor(batch.clip ? std::optional(pixelsOf(*batch.clip, placing, flipped)) : std::nullopt);
            clipping_ = batch.clip;
        }
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quads), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(6 * sizeof(GLuint) * batch.firstQuad));
    }

    /// Keeps what is drawn to the pixels of `clip`, if any, and of the part being drawn, if any.
    void scissor(std::optional<SDL_Rect> clip) {
        const Gl& gl = device_->gl;
        if (within_) {
            SDL_Rect both = *within_;
            if (clip && !SDL_IntersectRect(&*clip, &*within_, &both)) both = {};
            clip = both;
        }
        if (!clip) {
            gl.Disable(GL_SCISSOR_TEST);
            return;
        }
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(clip->x, clip->y, clip->w, clip->h);
    }

    /// The pixels that the points of `area` (y downwards) touch, and one more all round, within the window's.
    static SDL_Rect pixelsAround(const Rect& area, const Placing& placing, int width, int height) {
        // Held to the window before they become whole numbers, which they then cannot overflow.
        const float scale = placing.scale;
        const auto designTop = static_cast<float>(placing.y + placing.height);
        const float left = std::max(static_cast<float>(placing.x) + std::floor(area.x * scale) - 1, 0.f);
        const float right =
            std::min(static_cast<float>(placing.x) + std::ceil(area.maxX() * scale) + 1, static_cast<float>(width));
        const float top = std::min(designTop - std::floor(area.y * scale) + 1, static_cast<float>(height));
        const float bottom = std::max(designTop - std::ceil(area.maxY() * scale) - 1, 0.f);
        if (!(right > left && top > bottom)) return {0, 0, 0, 0};
        return {static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
                static_cast<int>(top - bottom)};
    }

    /// The pixels of a clip rectangle, which is rounded to whole points first. GL counts rows from the bottom.
    static SDL_Rect pixelsOf(const Rect& clip, const Placing& placing, bool flipped) {
        const auto pixels = [&placing](float points) {
            return static_cast<int>(std::floor(static_cast<float>(std::lround(points)) * placing.scale));
        };
        const int width = pixels(clip.width);
        const int height = pixels(clip.height);
        const int below = flipped ? pixels(clip.y) : placing.height - pixels(clip.y) - height;
        return {placing.x + pixels(clip.x), placing.y + below, width, height};
    }

    /// The buffers take turns, so that a frame neither waits for the device to let go of the last one nor makes a new
    /// one. The one lent for the frame being drawn sits out.
    VertexBuffer& nextBuffer() {
        VertexBuffer* buffer = nullptr;
        do {
            buffer = &vertexBuffers_[nextBuffer_];
            nextBuffer_ = (nextBuffer_ + 1) % vertexBuffers_.size();
        } while (buffer == lent_.buffer);
        return *buffer;
    }

    /// Makes the buffer that is bound hold at least `bytes`. Each keeps its largest size.
    void reserve(VertexBuffer& buffer, std::size_t bytes) {
        if (bytes <= buffer.bytes) return;
        buffer.bytes = std::max(bytes, 2 * buffer.bytes);
        device_->gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.bytes), nullptr, GL_STREAM_DRAW);
    }

    /// Unmaps the lent memory, if it is still mapped. False when the device lost what was written in it.
    bool takeBackVertexMemory() {
        if (!lent_.mapped) return lent_.buffer != nullptr;
        lent_.mapped = false;
        device_->gl.BindBuffer(GL_ARRAY_BUFFER, lent_.buffer->name);
        if (device_->gl.UnmapBuffer(GL_ARRAY_BUFFER)) return true;
        log("the vertices of a frame were lost");
        return false;
    }

    void reserveIndices(std::size_t quads) {
        if (quads <= indexedQuads_) return;
        indexedQuads_ = std::max(quads, 2 * indexedQuads_);
        std::vector<GLuint> indices;
        indices.reserve(6 * indexedQuads_);
        for (GLuint corner = 0; corner < 4 * indexedQuads_; corner += 4) {
            for (const GLuint turn : {0, 1, 2, 0, 2, 3}) indices.push_back(corner + turn);
        }
        device_->gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                               indices.data(), GL_STATIC_DRAW);
    }

    enum class Blending : std::uint8_t { None, Mix, Add };

    std::shared_ptr<Device> device_;
    Size designSize_;
    GLuint program_ = 0;
    GLint placing_ = -1;
    std::array<VertexBuffer, 3> vertexBuffers_;
    std::size_t nextBuffer_ = 0;
    /// The buffer whose memory the next frame's vertices are written into.
    struct Lent {
        VertexBuffer* buffer = nullptr;
        DrawList::Vertex* memory = nullptr;
        bool mapped = false;
    } lent_;
    /// The bytes of vertices in the largest frame so far, which the memory lent is made room for.
    std::size_t largestFrame_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
    std::unique_ptr<GlTexture> white_;
    /// The state that `paint` set last; making a texture binds it.
    GLuint bound_ = 0;
    std::optional<Blending> blending_;
    std::optional<std::optional<Rect>> clipping_;
    /// The part of the framebuffer that `paint` is drawing, where not all of it.
    std::optional<SDL_Rect> within_;
    int drawCalls_ = 0;
    int drawnPixels_ = 0;
    std::vector<DrawList> warmUps_ = warmUpLists();
    bool firstFrame_ = true;
    /// The pixels of the window when a frame was last drawn on it, and whether that frame lost its vertices.
    std::pair<int, int> drawnSize_;
    bool lostFrame_ = false;
    /// The parts of the window that the frame drawn changes, where only they are to be shown; and whether the
    /// frame to be drawn on still holds the last one drawn, which it does until it is swapped out.
    std::vector<SDL_Rect> shownParts_;
    bool keptFrame_ = false;
};

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer(std::shared_ptr<Device> device, Size designSize) {
    return std::make_unique<GlRenderer>(std::move(device), designSize);
}

}  // namespace engine::sdl
