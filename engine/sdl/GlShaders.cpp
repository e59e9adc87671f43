/*
 * Builds the OpenGL program from the two shaders below, and lists of invisible quads that make a
 * driver prepare its drawing states early. makeProgram compiles both shaders, fixes the attribute
 * locations, links, and leaves the program in use; it needs a current context. warmUpLists calls
 * no OpenGL itself: its lists take effect once they are drawn.
 */
#include "engine/sdl/GlShaders.h"

#include <stdexcept>
#include <utility>

#include "engine/sdl/GlTexture.h"

namespace engine::sdl {
namespace {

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

constexpr const char* fragmentShader = R"(#version 120
uniform sampler2D picture;
varying vec4 tint;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(picture, texel) * tint;
}
)";

}  // namespace

GLuint makeProgram(const Gl& gl) {
    const GLuint program = gl.CreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = gl.CreateShader(type);
        gl.ShaderSource(shader, 1, &source, nullptr);
        gl.CompileShader(shader);
        GLint compiled = GL_FALSE;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled)
            throw std::runtime_error("OpenGL cannot compile the game's shaders: update your graphics driver.");
        gl.AttachShader(program, shader);
        // An attached shader is only marked for deletion here, and goes when the program does.
        gl.DeleteShader(shader);
    }
    // Locations take effect when the program is linked, so they are bound before that.
    gl.BindAttribLocation(program, Attribute::position, "position");
    gl.BindAttribLocation(program, Attribute::color, "color");
    gl.BindAttribLocation(program, Attribute::uv, "uv");
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("OpenGL cannot link the game's shaders: update your graphics driver.");
    gl.UseProgram(program);
    // Sets the sampler to texture unit 0. This works on the program in use, hence after
    // UseProgram.
    gl.Uniform1i(gl.GetUniformLocation(program, "picture"), 0);
    return program;
}

std::vector<DrawList> warmUpLists() {
    std::vector<DrawList> lists;
    const Transform flat{{0, 0}, {0, 0}, {}};
    const Rect whole{0, 0, 1, 1};
    // The textures below are opaque, so a quad alpha just under 255 is what asks for mixing.
    constexpr std::pair<Blend, std::uint8_t> blendings[] = {
        {Blend::Normal, 255}, {Blend::Normal, 254}, {Blend::Additive, 255}};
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

}  // namespace engine::sdl
