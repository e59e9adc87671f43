/*
 * Opens a window, or a hidden one for drawing off screen, and draws lists of quads with OpenGL.
 * The two make functions at the end start SDL's video, openRenderer creates the device and loads
 * the entry points, and GlRenderer draws. For a frame, a caller may borrow vertex memory, then
 * calls draw, which uploads textures, warms up one drawing state and paints the batches, and then
 * present. The renderer and its textures share the device, so the context outlives them. Many
 * steps rely on what an earlier one left bound in OpenGL.
 */
#include <algorithm>
#include <array>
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
#include "engine/sdl/Letterbox.h"

namespace engine {
namespace {

// Pixels are RGBA with one byte for each part, alpha last.
constexpr int bytesPerPixel = 4;

/// The OpenGL 2.1 entry points that drawing uses, looked up once the context exists.
struct Gl {
// One list serves twice: here it declares the members, and in load() it looks each one up under
// "gl" and its name. A new entry point takes one line.
#define VANDREL_GL_FUNCTIONS(F)                                  \
    F(ActiveTexture, PFNGLACTIVETEXTUREPROC)                     \
    F(AttachShader, PFNGLATTACHSHADERPROC)                       \
    F(BindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC)           \
    F(BindBuffer, PFNGLBINDBUFFERPROC)                           \
    F(BindTexture, decltype(&glBindTexture))                     \
    F(BlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)             \
    F(BufferData, PFNGLBUFFERDATAPROC)                           \
    F(BufferSubData, PFNGLBUFFERSUBDATAPROC)                     \
    F(Clear, decltype(&glClear))                                 \
    F(ClearColor, decltype(&glClearColor))                       \
    F(CompileShader, PFNGLCOMPILESHADERPROC)                     \
    F(CreateProgram, PFNGLCREATEPROGRAMPROC)                     \
    F(CreateShader, PFNGLCREATESHADERPROC)                       \
    F(DeleteBuffers, PFNGLDELETEBUFFERSPROC)                     \
    F(DeleteProgram, PFNGLDELETEPROGRAMPROC)                     \
    F(DeleteShader, PFNGLDELETESHADERPROC)                       \
    F(DeleteTextures, decltype(&glDeleteTextures))               \
    F(Disable, decltype(&glDisable))                             \
    F(DrawElements, decltype(&glDrawElements))                   \
    F(Enable, decltype(&glEnable))                               \
    F(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    F(Finish, decltype(&glFinish))                               \
    F(GenBuffers, PFNGLGENBUFFERSPROC)                           \
    F(GenTextures, decltype(&glGenTextures))                     \
    F(GetError, decltype(&glGetError))                           \
    F(GetIntegerv, decltype(&glGetIntegerv))                     \
    F(GetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
    F(GetShaderiv, PFNGLGETSHADERIVPROC)                         \
    F(GetString, decltype(&glGetString))                         \
    F(GetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)           \
    F(LinkProgram, PFNGLLINKPROGRAMPROC)                         \
    F(MapBuffer, PFNGLMAPBUFFERPROC)                             \
    F(PixelStorei, decltype(&glPixelStorei))                     \
    F(ReadPixels, decltype(&glReadPixels))                       \
    F(Scissor, decltype(&glScissor))                             \
    F(ShaderSource, PFNGLSHADERSOURCEPROC)                       \
    F(TexImage2D, decltype(&glTexImage2D))                       \
    F(TexParameteri, decltype(&glTexParameteri))                 \
    F(Uniform1i, PFNGLUNIFORM1IPROC)                             \
    F(Uniform4f, PFNGLUNIFORM4FPROC)                             \
    F(UnmapBuffer, PFNGLUNMAPBUFFERPROC)                         \
    F(UseProgram, PFNGLUSEPROGRAMPROC)                           \
    F(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
    F(Viewport, decltype(&glViewport))
#define VANDREL_GL_MEMBER(name, type) type name = nullptr;
    VANDREL_GL_FUNCTIONS(VANDREL_GL_MEMBER)
#undef VANDREL_GL_MEMBER

    // Drawing off screen needs these too, under their core or their extension's names.
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;

    /// False when an entry point is missing.
    bool load() {
        // The search goes on past a missing name, and the result tells of it at the end. The
        // functions for drawing off screen do not count: without them the window still works.
        bool complete = true;
        const auto find = [&complete]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
            complete &= function != nullptr;
        };
#define VANDREL_GL_LOAD(name, type) find(name, "gl" #name);
        VANDREL_GL_FUNCTIONS(VANDREL_GL_LOAD)
#undef VANDREL_GL_LOAD
        const auto findEither = [](auto& function, const char* core, const char* extension) {
            using Function = std::remove_reference_t<decltype(function)>;
            function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(core));
            if (!function) function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(extension));
            return function != nullptr;
        };
        // The chain stops at the first function found under neither name, so later pointers may
        // stay null. Check `offscreen` before calling any of these.
        offscreen = findEither(GenFramebuffers, "glGenFramebuffers", "glGenFramebuffersEXT") &&
                    findEither(DeleteFramebuffers, "glDeleteFramebuffers", "glDeleteFramebuffersEXT") &&
                    findEither(BindFramebuffer, "glBindFramebuffer", "glBindFramebufferEXT") &&
                    findEither(FramebufferTexture2D, "glFramebufferTexture2D", "glFramebufferTexture2DEXT") &&
                    findEither(CheckFramebufferStatus, "glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
        return complete;
    }

    bool offscreen = false;
#undef VANDREL_GL_FUNCTIONS
};

/// The window and its OpenGL context. Textures share it, because they must go first.
struct Device {
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    // The context goes before the window it was made for. Either may be null, as this also runs
    // when openRenderer throws half way. The last call gives back the video subsystem that was
    // started before the device was made.
    ~Device() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Makes the context the current one, for whatever comes next.
    void use() const {
        // OpenGL calls go to whichever context is current, and the names of textures and buffers
        // belong to the context that made them.
        if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Gl gl;
    // Zero until openRenderer asks the driver; while it is zero, every texture is refused as too
    // large.
    int maxTextureSize = 0;
};

class GlTexture final : public DeviceTexture {
public:
    // `pixels` holds width * height * 4 bytes. Null claims the storage but leaves its contents
    // undefined, which suits a target that is cleared before use. The new texture stays bound.
    GlTexture(std::shared_ptr<Device> device, int width, int height, const std::uint8_t* pixels)
        : device_(std::move(device)) {
        const Gl& gl = device_->gl;
        if (width <= 0 || height <= 0 || width > device_->maxTextureSize || height > device_->maxTextureSize) {
            log("cannot make a texture of %d x %d: the largest is %d", width, height, device_->maxTextureSize);
            return;
        }
        device_->use();
        gl.GenTextures(1, &name_);
        gl.BindTexture(GL_TEXTURE_2D, name_);
        // Without clamping, linear filtering at an edge would mix in texels from the opposite
        // side.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Needed even for the default filter_: OpenGL's own default for shrinking expects mipmaps,
        // and a texture without them would not be sampled properly.
        applyFilter();
        // Clears an error that earlier calls left, so that the check below speaks of TexImage2D
        // alone.
        gl.GetError();
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (const GLenum error = gl.GetError(); error != GL_NO_ERROR) {
            log("cannot make a texture of %d x %d: error 0x%x", width, height, error);
            // A name of 0 marks the failure for the callers, and keeps the destructor from
            // deleting the texture again.
            gl.DeleteTextures(1, &name_);
            name_ = 0;
        }
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override {
        if (!name_) return;
        // The owner may let go of a texture while another device's context is current.
        device_->use();
        device_->gl.DeleteTextures(1, &name_);
    }

    GLuint name() const { return name_; }

    /// For the texture that is bound.
    void setFilter(Filter filter) {
        // The parameters stay with the texture in the device, so they are set again only when the
        // filter changes.
        if (std::exchange(filter_, filter) != filter) applyFilter();
    }

    /// Whether no pixel lets anything through, so that it can be drawn without blending.
    bool opaque = false;

private:
    void applyFilter() const {
        const GLint mode = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        device_->gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        device_->gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    }

    std::shared_ptr<Device> device_;
    GLuint name_ = 0;
    Filter filter_ = Filter::Nearest;
};

// Looks at every fourth byte from the first alpha on, and stops at the first that is not 255. An
// image without pixels counts as opaque.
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
        // At alpha 0 there is no colour to recover, and the division would fail; at 255 nothing
        // would change.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            // A colour of 64 at alpha 128 gives 64 * 255 / 128 = 127. Rounding in the blending can
            // leave a colour above its alpha: 129 at 128 would give 256, which does not fit a
            // byte.
            image.rgba[c] = static_cast<std::uint8_t>(std::min(255, image.rgba[c] * 255 / alpha));
        }
    }
}

// placing.xy scales a point and placing.zw shifts it into OpenGL's range of -1 to 1. The depth is
// fixed, so the order of drawing alone decides which quad is on top.
constexpr const char* vertexShader = R"(#version 120
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec4 placing;
varying vec4 tint;
varying vec2 texel;
void main() {
    gl_Position = vec4(position * placing.xy + placing.zw, 0.0, 1.0);
    tint = color;
    texel = uv;
}
)";

// The product lets a white texel show the vertex colour as it is, and a white vertex the picture
// as it is.
constexpr const char* fragmentShader = R"(#version 120
uniform sampler2D picture;
varying vec4 tint;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(picture, texel) * tint;
}
)";

// These values are bound to the shader's names before linking, and used again to enable and point
// the vertex arrays, so all three places must agree.
enum Attribute : GLuint { position, color, uv };

/// A software driver builds code for each combination of drawing state the first time a draw needs it, which can
/// take longer than a frame. These lists ask, each once, for every combination that drawing can: no blending, mixing
/// and adding, each filter, and textures whose sides are powers of two or not. Their quads are flat, and cover no
/// pixel.
std::vector<DrawList> warmUpLists() {
    std::vector<DrawList> lists;
    const Transform flat{{0, 0}, {0, 0}, {}};
    const Rect whole{0, 0, 1, 1};
    // Blending is skipped only if both texture and quad are opaque. The textures here are, so the
    // alpha of 254 is what brings on mixing.
    constexpr std::pair<Blend, std::uint8_t> blendings[] = {
        {Blend::Normal, 255}, {Blend::Normal, 254}, {Blend::Additive, 255}};
    // Two filters, four shapes and three blendings make 24 lists. A side of 1 is a power of two,
    // and one of 3 is not.
    for (const Filter filter : {Filter::Nearest, Filter::Linear}) {
        for (const int width : {1, 3}) {
            for (const int height : {1, 3}) {
                const std::size_t bytes = static_cast<std::size_t>(width * height) * bytesPerPixel;
                const auto opaque = make<Texture>(Image{width, height, std::vector<std::uint8_t>(bytes, 255)}, filter);
                for (const auto& [blend, alpha] : blendings) {
                    lists.emplace_back().addQuad(opaque.get(), blend, flat, whole, whole, {255, 255, 255, alpha});
                }
            }
        }
    }
    return lists;
}

// The program, the index buffer, the texture unit and the enabled vertex arrays are set up once
// and stay in place. Whatever differs between framebuffers, frames or batches is set by the two
// `paint` methods.
class GlRenderer final : public Renderer {
    struct VertexBuffer {
        GLuint name = 0;
        // The storage claimed on the device, which may be more than a frame fills; 0 until the
        // first `reserve`.
        std::size_t bytes = 0;
    };

public:
    // Calls OpenGL without use(), so the device's context must be current already, as it is right
    // after openRenderer creates it. maxTextureSize must be known too, or the white texel would be
    // refused.
    GlRenderer(std::shared_ptr<Device> device, Size designSize) : device_(std::move(device)), designSize_(designSize) {
        const Gl& gl = device_->gl;
        program_ = gl.CreateProgram();
        for (const auto& [type, source] :
             {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
            const GLuint shader = gl.CreateShader(type);
            gl.ShaderSource(shader, 1, &source, nullptr);
            gl.CompileShader(shader);
            GLint compiled = GL_FALSE;
            gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
            if (!compiled)
                throw std::runtime_error("OpenGL cannot compile the game's shaders: update your graphics driver.");
            gl.AttachShader(program_, shader);
            // The program still holds the shader, so it is only marked here and goes with the
            // program.
            gl.DeleteShader(shader);
        }
        // A location counts from the next link on, so these calls cannot move below it.
        gl.BindAttribLocation(program_, Attribute::position, "position");
        gl.BindAttribLocation(program_, Attribute::color, "color");
        gl.BindAttribLocation(program_, Attribute::uv, "uv");
        gl.LinkProgram(program_);
        GLint linked = GL_FALSE;
        gl.GetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked) throw std::runtime_error("OpenGL cannot link the game's shaders: update your graphics driver.");
        gl.UseProgram(program_);
        // A sampler holds the number of a texture unit: 0 matches GL_TEXTURE0 below. Uniforms are
        // set on the program in use.
        gl.Uniform1i(gl.GetUniformLocation(program_, "picture"), 0);
        placing_ = gl.GetUniformLocation(program_, "placing");

        for (VertexBuffer& buffer : vertexBuffers_) gl.GenBuffers(1, &buffer.name);
        gl.GenBuffers(1, &indexBuffer_);
        // Stays bound from here on: reserveIndices and DrawElements use it without binding it
        // again.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        for (const GLuint attribute : {Attribute::position, Attribute::color, Attribute::uv})
            gl.EnableVertexAttribArray(attribute);
        gl.ActiveTexture(GL_TEXTURE0);
        // Rows follow each other without padding, both in images uploaded and in those read back.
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
        // Goes now, while the context is known to be current. The device itself lives on for as
        // long as a texture elsewhere shares it.
        white_.reset();
        for (const VertexBuffer& buffer : vertexBuffers_) gl.DeleteBuffers(1, &buffer.name);
        gl.DeleteBuffers(1, &indexBuffer_);
        gl.DeleteProgram(program_);
    }

    std::unique_ptr<DeviceTexture> createTexture(const Image& image) override {
        auto texture = std::make_unique<GlTexture>(device_, image.width, image.height, image.rgba.data());
        // Null means that the size was out of range or the driver refused; the reason is in the
        // log.
        if (!texture->name()) return nullptr;
        texture->opaque = isOpaque(image);
        return texture;
    }

    std::span<DrawList::Vertex> lendVertexMemory() override {
        device_->use();
        // From a frame that was never drawn.
        takeBackVertexMemory();
        lent_ = {};
        // Before a frame with vertices has been drawn there is no size to go by. Nothing is lent
        // then, and `draw` copies the vertices instead.
        if (largestFrame_ == 0) return {};
        const Gl& gl = device_->gl;
        VertexBuffer& buffer = nextBuffer();
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer.name);
        // Comes before mapping, because growing replaces the buffer's storage.
        reserve(buffer, largestFrame_);
        // Readable too, so that a frame that outgrows it can take its vertices back.
        void* memory = gl.MapBuffer(GL_ARRAY_BUFFER, GL_READ_WRITE);
        if (!memory) return {};
        lent_ = {&buffer, static_cast<DrawList::Vertex*>(memory), true};
        // Lends the whole buffer, which can be more than largestFrame_, as growing at least
        // doubles it.
        return {lent_.memory, buffer.bytes / sizeof(DrawList::Vertex)};
    }

    void draw(const DrawList& list) override {
        device_->use();
        // Once unmapped the memory is the device's, and holds the vertices if they stayed in it.
        const bool inLentMemory = lent_.buffer && list.vertices().data() == lent_.memory;
        // A buffer cannot be drawn from while it is mapped, so the loan ends here even if the
        // list's vertices lie elsewhere.
        const bool intact = takeBackVertexMemory();
        // Three cases follow. Vertices intact in the lent buffer are drawn from it without a copy;
        // lost ones are replaced by an empty list; and vertices elsewhere, as when nothing was
        // lent, leave this null, so that `paint` copies them.
        VertexBuffer* filled = inLentMemory && intact ? lent_.buffer : nullptr;
        // Vertices that the device lost are not there to be copied either: the frame shows only its background.
        const DrawList lost;
        const DrawList& drawn = inLentMemory && !intact ? lost : list;
        upload(drawn);
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(device_->window, &width, &height);
        // Framebuffer 0 is the window's. Without the entry points no other can have been bound
        // here, and this pointer may be null.
        if (device_->gl.offscreen) device_->gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        const Placing placing = fit(designSize_, width, height);
        // Comes before the real frame, which clears away whatever this leaves and sets drawCalls_
        // last.
        warmUp(width, height, placing);
        paint(drawn, 255, width, height, placing, false, filled);
        // Not earlier: until the frame is painted, the loan keeps nextBuffer from giving the
        // filled buffer to the warm-up, which would overwrite the frame's vertices.
        lent_ = {};
        // Measures `list`, not `drawn`, so that a frame whose vertices were lost still counts.
        // Only the size is read, as the memory may be unmapped by now.
        largestFrame_ = std::max(largestFrame_, list.vertices().size_bytes());
    }

    void present() override { SDL_GL_SwapWindow(device_->window); }

    Image drawToImage(const DrawList& list, int width, int height) override {
        // Textures go up first, which also makes the context current for the calls below.
        upload(list);
        // All zeros, so a caller gets a fully transparent picture if a step below cannot be done.
        Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * bytesPerPixel))};
        const Gl& gl = device_->gl;
        if (!gl.offscreen) return image;
        const GlTexture target(device_, width, height, nullptr);
        if (!target.name()) return image;
        GLuint framebuffer = 0;
        gl.GenFramebuffers(1, &framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
        // The list is painted at one pixel per point, over a background with alpha 0 in place of
        // the window's opaque black.
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            // Drawn upside down, so that the rows come back from the top.
            paint(list, 0, width, height, {0, 0, width, height, 1}, true, nullptr);
            gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        }
        // Binds the window's framebuffer again and deletes this one; the target texture follows
        // when the method returns.
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.DeleteFramebuffers(1, &framebuffer);
        // Red at alpha 128 over the clear background was stored as 128, 0, 0, 128. This makes it
        // 255, 0, 0, 128.
        unmultiply(image);
        return image;
    }

    float pixelScale() const override {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(device_->window, &width, &height);
        // The smaller ratio is the scale that `fit` arrives at: for a design of 800 x 600 in 1600
        // x 900 pixels, the lesser of 2 and 1.5.
        return std::min(static_cast<float>(width) / designSize_.width, static_cast<float>(height) / designSize_.height);
    }

    // Blocks until the device has carried out the commands given so far, which makes timings
    // meaningful.
    void finish() override { device_->gl.Finish(); }

    // The swap interval is read back from SDL, since the driver need not have taken the one asked
    // for. The draw calls are those of the last list painted, on screen or off.
    RendererReport report() const override {
        return {reinterpret_cast<const char*>(device_->gl.GetString(GL_RENDERER)), SDL_GL_GetSwapInterval() != 0,
                drawCalls_};
    }

private:
    /// Draws one of `warmUps_`, and lets it go, on the frame that is about to be cleared. Not in the first frame,
    /// which is slow enough. The quads are flat, and so would cover no pixel anyway.
    void warmUp(int width, int height, const Placing& placing) {
        // The exchange is true just once, so the first frame returns here. The 24 lists then go
        // one by one in the second to the twenty-fifth frame.
        if (std::exchange(firstFrame_, false) || warmUps_.empty()) return;
        upload(warmUps_.back());
        paint(warmUps_.back(), 255, width, height, placing, false, nullptr);
        warmUps_.pop_back();
    }

    void upload(const DrawList& list) {
        // Has to be done before `paint` starts: making a texture binds it, which would upset the
        // record of what is bound. The context is made current afterwards, for the drawing that
        // follows.
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.texture) batch.texture->upload(*this);
        }
        device_->use();
    }

    /// Draws the list on the framebuffer that is bound, of `width` x `height` pixels. Unless the vertices are in
    /// `filled` already, they are copied into the next buffer.
    void paint(const DrawList& list, std::uint8_t backgroundAlpha, int width, int height, const Placing& placing,
               bool flipped, VertexBuffer* filled) {
        const Gl& gl = device_->gl;
        // Clearing keeps to the scissor rectangle, so one left on would leave old pixels outside
        // it. The viewport does not limit clearing, so the bars are wiped too.
        gl.Disable(GL_SCISSOR_TEST);
        gl.Viewport(0, 0, width, height);
        gl.ClearColor(0, 0, 0, static_cast<float>(backgroundAlpha) / 255);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Viewport(placing.x, placing.y, placing.width, placing.height);
        const float across = 2 * placing.scale / static_cast<float>(placing.width);
        const float down = 2 * placing.scale / static_cast<float>(placing.height);
        // Points become -1 to 1 within the viewport. For 800 x 600 points at a scale of 1.5 in
        // 1200 x 900 pixels, `across` is 3 / 1200 = 0.0025, so x = 800 lands at 800 * 0.0025 - 1 =
        // 1. Unflipped, y = 0 lands at 1, the top; flipped, it lands at -1, the row that
        // ReadPixels returns first.
        gl.Uniform4f(placing_, across, flipped ? down : -down, -1, flipped ? -1 : 1);

        const std::span<const DrawList::Vertex> vertices = list.vertices();
        drawCalls_ = static_cast<int>(list.batches().size());
        if (vertices.empty()) return;
        if (filled) {
            gl.BindBuffer(GL_ARRAY_BUFFER, filled->name);
        } else {
            VertexBuffer& buffer = nextBuffer();
            gl.BindBuffer(GL_ARRAY_BUFFER, buffer.name);
            // Works on the buffer just bound, and comes before the copy because growing drops the
            // contents.
            reserve(buffer, vertices.size_bytes());
            gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
        }
        constexpr GLsizei stride = sizeof(DrawList::Vertex);
        // Each of these calls ties an attribute to the vertex buffer bound at that moment, so they
        // are repeated for every list, as the buffers change. The last argument is an offset into
        // that buffer, not an address.
        gl.VertexAttribPointer(Attribute::position, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, position)));
        // Normalized, so that bytes from 0 to 255 reach the shader as 0.0 to 1.0.
        gl.VertexAttribPointer(Attribute::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, color)));
        gl.VertexAttribPointer(Attribute::uv, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawList::Vertex, uv)));
        reserveIndices(vertices.size() / 4);

        // Forgets the state recorded for the last list, since uploads may have bound other
        // textures meanwhile. The first batch drawn then binds its texture and sets its blending;
        // 0 is the name of no texture made here.
        bound_ = 0;
        blending_.reset();
        clipping_.reset();
        for (const DrawList::Batch& batch : list.batches()) paint(batch, placing, flipped);
        gl.Disable(GL_SCISSOR_TEST);
    }

    void paint(const DrawList::Batch& batch, const Placing& placing, bool flipped) {
        const Gl& gl = device_->gl;
        auto* texture = batch.texture ? static_cast<GlTexture*>(batch.texture->device()) : white_.get();
        // A texture that has nothing on the device leaves its batch out, and the others are still
        // drawn.
        if (!texture) return;
        if (std::exchange(bound_, texture->name()) != texture->name()) gl.BindTexture(GL_TEXTURE_2D, texture->name());
        if (batch.texture) texture->setFilter(batch.texture->filter());

        // Additive is tested first, because an opaque quad must still add to what lies below it.
        // Otherwise one translucent part, in the texture or in the batch, is enough to need
        // mixing.
        const Blending blending = batch.blend == Blend::Additive    ? Blending::Add
                                  : texture->opaque && batch.opaque ? Blending::None
                                                                    : Blending::Mix;
        if (blending_ != blending) {
            if (blending == Blending::None) {
                gl.Disable(GL_BLEND);
            } else {
                // Between Mix and Add blending is on already, and only the factors change.
                if (!blending_ || blending_ == Blending::None) gl.Enable(GL_BLEND);
                if (blending == Blending::Add) {
                    // Adds the colour weighted by its alpha, and leaves the alpha below alone: a
                    // glow off screen does not make the background more opaque.
                    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                } else {
                    // Alpha has factors of its own, so that coverage adds up: 0.5 over 0.5 gives
                    // 0.5 + 0.5 * 0.5 = 0.75. With the colour's factors it would be 0.25 + 0.25 =
                    // 0.5, and pictures drawn off screen would come out too thin.
                    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                }
            }
            blending_ = blending;
        }
        if (clipping_ != batch.clip) {
            if (batch.clip) {
                const SDL_Rect clip = pixelsOf(*batch.clip, placing, flipped);
                // From one clip to the next the test is on already, and only the rectangle moves.
                if (!clipping_ || !*clipping_) gl.Enable(GL_SCISSOR_TEST);
                gl.Scissor(clip.x, clip.y, clip.w, clip.h);
            } else {
                gl.Disable(GL_SCISSOR_TEST);
            }
            clipping_ = batch.clip;
        }
        // Six indices to a quad, and the start is given in bytes: a batch of 2 quads from quad 10
        // on draws 12 indices from byte 6 * 4 * 10 = 240.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quads), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(6 * sizeof(GLuint) * batch.firstQuad));
    }

    /// The pixels of a clip rectangle, which is rounded to whole points first. GL counts rows from the bottom.
    static SDL_Rect pixelsOf(const Rect& clip, const Placing& placing, bool flipped) {
        const auto pixels = [&placing](float points) {
            return static_cast<int>(std::floor(static_cast<float>(std::lround(points)) * placing.scale));
        };
        // At a scale of 1.5, a clip at 10.4, 20 of 100 x 50 points becomes 150 x 75 pixels. In a
        // placing at 200, 0 that is 900 high, it starts at x = 200 + 15 = 215 and y = 900 - 30 -
        // 75 = 795.
        const int width = pixels(clip.width);
        const int height = pixels(clip.height);
        const int below = flipped ? pixels(clip.y) : placing.height - pixels(clip.y) - height;
        return {placing.x + pixels(clip.x), placing.y + below, width, height};
    }

    /// The buffers take turns, so that a frame neither waits for the device to let go of the last one nor makes a new
    /// one. The one lent for the frame being drawn sits out.
    VertexBuffer& nextBuffer() {
        VertexBuffer* buffer = nullptr;
        // At most one of the three buffers is lent, so the second try succeeds at the latest. With
        // no loan the pointer compared is null, and the first one serves.
        do {
            buffer = &vertexBuffers_[nextBuffer_];
            nextBuffer_ = (nextBuffer_ + 1) % vertexBuffers_.size();
        } while (buffer == lent_.buffer);
        return *buffer;
    }

    /// Makes the buffer that is bound hold at least `bytes`. Each keeps its largest size.
    void reserve(VertexBuffer& buffer, std::size_t bytes) {
        // The caller must have bound this very buffer to GL_ARRAY_BUFFER. Growing discards what it
        // held.
        if (bytes <= buffer.bytes) return;
        // At least doubling keeps slowly growing frames from claiming storage each time: with 1000
        // bytes held, a need of 1200 makes it 2000, and a need of 5000 makes it 5000.
        buffer.bytes = std::max(bytes, 2 * buffer.bytes);
        device_->gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.bytes), nullptr, GL_STREAM_DRAW);
    }

    /// Unmaps the lent memory, if it is still mapped. False when the device lost what was written in it.
    bool takeBackVertexMemory() {
        // Without a loan the answer is false, which `draw` reads only for vertices that lie in
        // lent memory.
        if (!lent_.mapped) return lent_.buffer != nullptr;
        lent_.mapped = false;
        device_->gl.BindBuffer(GL_ARRAY_BUFFER, lent_.buffer->name);
        // The driver answers false if the contents were lost while mapped, as a change of screen
        // mode can cause.
        if (device_->gl.UnmapBuffer(GL_ARRAY_BUFFER)) return true;
        log("the vertices of a frame were lost");
        return false;
    }

    void reserveIndices(std::size_t quads) {
        // A quad's indices depend only on its number, so those made once serve every later frame,
        // and only a larger frame needs more.
        if (quads <= indexedQuads_) return;
        indexedQuads_ = std::max(quads, 2 * indexedQuads_);
        std::vector<GLuint> indices;
        indices.reserve(6 * indexedQuads_);
        // Each quad is two triangles that share the diagonal from corner 0 to corner 2. The first
        // gets 0 1 2 0 2 3, and the second 4 5 6 4 6 7.
        for (GLuint corner = 0; corner < 4 * indexedQuads_; corner += 4) {
            for (const GLuint turn : {0, 1, 2, 0, 2, 3}) indices.push_back(corner + turn);
        }
        device_->gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                               indices.data(), GL_STATIC_DRAW);
    }

    // None writes colours as they are, Mix lays them over the picture by their alpha, and Add
    // brightens what is there.
    enum class Blending : std::uint8_t { None, Mix, Add };

    std::shared_ptr<Device> device_;
    Size designSize_;
    GLuint program_ = 0;
    GLint placing_ = -1;
    // The loan points into this array, so the buffers must stay where they are; the renderer
    // cannot be copied.
    std::array<VertexBuffer, 3> vertexBuffers_;
    std::size_t nextBuffer_ = 0;
    /// The buffer whose memory the next frame's vertices are written into.
    struct Lent {
        VertexBuffer* buffer = nullptr;
        // Valid only while `mapped` is true; after that `draw` uses it just to recognise the
        // vertices by their address.
        DrawList::Vertex* memory = nullptr;
        bool mapped = false;
    } lent_;
    /// The bytes of vertices in the largest frame so far, which the memory lent is made room for.
    std::size_t largestFrame_ = 0;
    GLuint indexBuffer_ = 0;
    // How many quads the index buffer covers, not how many the last frame had.
    std::size_t indexedQuads_ = 0;
    std::unique_ptr<GlTexture> white_;
    /// The state that `paint` set last; making a texture binds it.
    GLuint bound_ = 0;
    // Empty when a list begins, as the blending left over is not relied on.
    std::optional<Blending> blending_;
    // Empty on the outside while no batch has set the clipping, and empty on the inside once a
    // batch without a clip has.
    std::optional<std::optional<Rect>> clipping_;
    int drawCalls_ = 0;
    std::vector<DrawList> warmUps_ = warmUpLists();
    bool firstFrame_ = true;
};

// SDL applies these when it creates the window and its context, so they must be set before that,
// and with SDL's video already started.
void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<Renderer> openRenderer(const View& view, const std::string& title, Uint32 windowFlags, bool vsync) {
    requestSurface(view.surface);
    // Made before anything can fail: a throw below destroys it, and so closes whatever was opened
    // and gives back the video subsystem.
    auto device = std::make_shared<Device>();
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(view.designSize.width), static_cast<int>(view.designSize.height),
                                      SDL_WINDOW_OPENGL | windowFlags);
    if (device->window) device->context = SDL_GL_CreateContext(device->window);
    // Creating the context also made it current, which the lookup and the calls below depend on.
    if (!device->context || !device->gl.load()) {
        throw std::runtime_error(std::string("OpenGL is not available (") + SDL_GetError() +
                                 "): install your graphics driver, or the packages libgl1-mesa-dri and libegl1.");
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    // Must come after `load`, which finds GetIntegerv, and before the renderer, whose white texel
    // is checked against this size.
    device->gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &device->maxTextureSize);
    return std::make_unique<GlRenderer>(std::move(device), view.designSize);
}

/// Without a runtime directory, the Wayland library could find no display, and would say so on standard error.
bool mayHaveWayland() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative name such as wayland-0 is looked for in the runtime directory, so it needs one;
    // an absolute path does without. Unset and empty count the same.
    return display && *display && (*display == '/' || (runtime && *runtime));
}

}  // namespace

void connectToDisplay(const std::string& applicationName) {
    // Leaves a running connection as it is, with no further count to give back. After a device has
    // closed its video, a later call connects anew.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland() ? "x11,wayland" : "x11");
    // Hints for the video driver are read while it starts, so they come before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks the window manager not to switch off compositing for this window.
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
        // Gives up quietly: without a display there is nowhere to show the text.
        return;
    }
    // Not null here, because connectToDisplay returned, and so a driver is running.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver such as the offscreen one has no screen on which a person could answer the box.
    if (driver != "x11" && driver != "wayland") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<Renderer> makeWindowRenderer(const View& view, const std::string& title, bool vsync) {
    // Comes first, as SDL takes OpenGL attributes and makes windows only once its video runs.
    connectToDisplay(title);
    // With high DPI allowed, the window may have more pixels than its size says, so drawing goes
    // by the drawable size.
    return openRenderer(view, title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, vsync);
}

std::unique_ptr<Renderer> makeOffscreenRenderer(const View& view) {
    // The override priority wins over SDL_VIDEODRIVER in the environment, which a plain hint would
    // give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then leaves the signals for interrupting and ending the process alone, instead of
    // turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
    // OpenGL needs a window for its context even here, so it is a hidden one. There is no screen
    // to keep pace with, hence no vsync.
    return openRenderer(view, view.name, SDL_WINDOW_HIDDEN, false);
}

}  // namespace engine
