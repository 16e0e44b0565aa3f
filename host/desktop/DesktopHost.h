// The desktop host: an SDL2 window with a GL ES 2 context driving the director. Mouse and
// fingers become touches (the mouse is touch 0), Escape is the back key, minimise/restore are
// background/foreground (foreground is called again after the next frame, as the game's
// lifecycle expects), F8 destroys and re-creates the GL context and repeats the renderer-init
// entry, and --screenshot writes the last of N frames as a PNG.
#pragma once

#include "HostOptions.h"

#include "engine/gles2/GLES2Renderer.h"
#include "engine/sdl/SdlWindow.h"

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

union SDL_Event;

namespace desktop {

class DesktopHost {
public:
    // Called with the framebuffer size once the context exists (the first call launches the
    // application) and again after every lost context. False: the application could not start.
    using RendererInit = std::function<bool(int width, int height)>;

    DesktopHost(HostOptions options, RendererInit rendererInit);
    ~DesktopHost();

    // Runs until the window closes, the director ends or the screenshot is written; the exit status.
    int run();

    // What run() does, for programs that drive the host frame by frame. open: the window and the
    // application; false when either cannot start.
    bool open();
    // One pass: the last frame shown, input handled, the next frame drawn (not shown yet); false
    // once the director has ended.
    bool runFrame();
    // Input handled at the next frame, through the same path as real events.
    void inject(ScriptedEvent event);
    // The frame last drawn as a PNG: 0 when written with no resource missing, 3 when resources
    // were missing, 1 on failure.
    int writeScreenshot(const std::string& file);
    int frame() const { return m_frame; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void pushScripted(int frame);
    void loseContext();
    void updateFrameSize();
    engine::Vec2 toFramebuffer(float windowX, float windowY) const;

    HostOptions m_options;
    RendererInit m_rendererInit;
    std::unique_ptr<engine::SdlWindow> m_window;
    std::unique_ptr<engine::GLES2Renderer> m_renderer;
    bool m_mouseDown = false;
    bool m_minimised = false;
    bool m_foregroundAgain = false;
    bool m_quit = false;
    bool m_drawn = false;
    int m_frame = 0;
    uint64_t m_last = 0;
    std::map<int64_t, int> m_fingers;  // SDL finger id -> touch id 1..9
};

}  // namespace desktop
