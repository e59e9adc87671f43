/*
 * Holds the OpenGL functions as pointers that are looked up at run time through SDL, so that
 * drawing code calls them through a Gl object. One macro list serves twice: it declares a member
 * for each function, and in load() it becomes the lookup of that same member, so the two cannot
 * drift apart. The framebuffer functions stand outside the list because they may go by either of
 * two names and may be absent. All pointers are null until load() runs, which needs the context to
 * be current. Its result speaks for the list alone, and offscreen for the framebuffer functions.
 */
#pragma once

#include <type_traits>

#include <SDL.h>
#include <SDL_opengl.h>

namespace engine::sdl {

/// The OpenGL 2.1 entry points that drawing uses, looked up once the context exists.
struct Gl {
// Each row gives a name without its gl prefix and the type of its pointer. Where the type is taken
// with decltype, the function is only named, not called or linked against. A new function needs
// just its row here, and every row but the last must end in a backslash.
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
// The row for Clear, for one, becomes a member of type decltype(&glClear) named Clear, set to
// null.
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
        bool complete = true;
        // The type of pointer is deduced from the member passed in, so the cast always matches its
        // declaration.
        const auto find = [&complete]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
            // A miss is noted without stopping the search, so the functions after it are still
            // looked up.
            complete &= function != nullptr;
        };
// The name is made a string and joined to the prefix: Clear is looked up as "glClear".
#define VANDREL_GL_LOAD(name, type) find(name, "gl" #name);
        VANDREL_GL_FUNCTIONS(VANDREL_GL_LOAD)
#undef VANDREL_GL_LOAD
        const auto findEither = [](auto& function, const char* core, const char* extension) {
            using Function = std::remove_reference_t<decltype(function)>;
            function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(core));
            // Framebuffer objects joined the core in OpenGL 3.0, so a 2.1 context may offer them
            // only as an extension.
            if (!function) function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(extension));
            return function != nullptr;
        };
        // The search ends at the first function found under neither name, and those after it are
        // not looked up. If BindFramebuffer is missing, GenFramebuffers and DeleteFramebuffers are
        // set all the same, so callers must test offscreen and not a single pointer.
        offscreen = findEither(GenFramebuffers, "glGenFramebuffers", "glGenFramebuffersEXT") &&
                    findEither(DeleteFramebuffers, "glDeleteFramebuffers", "glDeleteFramebuffersEXT") &&
                    findEither(BindFramebuffer, "glBindFramebuffer", "glBindFramebufferEXT") &&
                    findEither(FramebufferTexture2D, "glFramebufferTexture2D", "glFramebufferTexture2DEXT") &&
                    findEither(CheckFramebufferStatus, "glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
        // Missing framebuffer functions do not count here: frames can still be drawn on the window
        // without them.
        return complete;
    }

    bool offscreen = false;
#undef VANDREL_GL_FUNCTIONS
};

}  // namespace engine::sdl
