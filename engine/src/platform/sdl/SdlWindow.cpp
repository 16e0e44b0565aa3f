/*
 * Opens an SDL window with an OpenGL ES 2.0 context and owns both until it is destroyed. The
 * static open does the setup in steps, and a failure at any of them gives null with the earlier
 * steps undone. createContext serves both the first opening and recreateContext, which replaces
 * the context while the window stays.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/Log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options) {
    // SDL reads these hints when it starts video and loads its GL driver, so they come first.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("SdlWindow: video does not start: %s", SDL_GetError());
        return nullptr;
    }
    // Attributes must be set before the window is created, because they decide the pixel format it
    // gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Created only once video is running: from here on the destructor undoes everything, including
    // the video subsystem, on each early return.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->m_vsync = options.vsync;
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!window->m_window) {
        Log::error("SdlWindow: no window: %s", SDL_GetError());
        return nullptr;
    }
    if (!window->createContext()) return nullptr;
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Log::error("SdlWindow: no OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // Acts on the current context, so it follows SDL_GL_MakeCurrent and is repeated for each new
    // context.
    SDL_GL_SetSwapInterval(m_vsync ? 1 : 0);
    return true;
}

// Textures, buffers and programs of the old context are lost, so whoever made them must create
// them again.
bool SdlWindow::recreateContext() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return createContext();
}

void SdlWindow::swap() { SDL_GL_SwapWindow(m_window); }

void SdlWindow::makeCurrent() { SDL_GL_MakeCurrent(m_window, m_context); }

// Reports pixels, which on a high-DPI display can be more than the size asked for in Options.
void SdlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_window, &width, &height); }

}  // namespace engine
