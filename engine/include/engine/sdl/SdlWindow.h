// A desktop window with an OpenGL ES 2.0 context, through SDL2 (EGL on X11, so Mesa's software
// rasteriser serves under Xvfb). Used by the desktop host, the screenshot tests and benchmarks.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class SdlWindow {
public:
    struct Options {
        std::string title = "Korvath";
        int width = 1024, height = 768;  // pixels
        bool resizable = true;
        bool hidden = false;
        bool vsync = true;
    };

    // Null (and a log line) when SDL, the window or the context cannot be made.
    static std::unique_ptr<SdlWindow> open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Destroys the GL context and makes a new one: every GL object is gone afterwards.
    bool recreateContext();
    void swap();
    // Makes this window's context current again (after another renderer used its own).
    void makeCurrent();
    // Framebuffer size in pixels.
    void drawableSize(int& width, int& height) const;
    SDL_Window* handle() const { return m_window; }

private:
    SdlWindow() = default;
    bool createContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_vsync = true;
};

}  // namespace engine
