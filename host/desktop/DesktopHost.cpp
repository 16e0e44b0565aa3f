/*
 * Runs the engine in an SDL window: it opens the window and renderer, then repeats a frame step
 * until the director has ended or a requested screenshot is taken. Each step shows the previous
 * frame, feeds scripted and real SDL events through one handler into the engine's view, and then
 * advances the director by a fixed or measured time. Window events drive the application's
 * background and foreground calls. The frame counter ties the script and the screenshot to
 * finished frames, and the buffer swap is put off to the next step so that the picture can be read
 * first.
 */
#include "DesktopHost.h"

#include "DesktopServices.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

using engine::Director;
using engine::InputEvent;

namespace {
constexpr double kFixedStep = 1.0 / 60;
// Caps a measured step, so a stall of 2 s moves the game on by 0.1 s only.
constexpr double kLongestStep = 0.1;
// Touch ids run from 0 to 9, with 0 kept for the mouse.
constexpr int kMaxTouches = 10;

engine::GLView& view() { return Director::getInstance()->getOpenGLView(); }
}  // namespace

DesktopHost::DesktopHost(HostOptions options, RendererInit rendererInit)
    : m_options(std::move(options)), m_rendererInit(std::move(rendererInit)) {}

DesktopHost::~DesktopHost() {
    // Textures outliving the renderer must not reach it.
    Director::getInstance()->setRenderer(nullptr);
    // The renderer is freed before the window, whose GL context it draws with.
    m_renderer.reset();
    m_window.reset();
}

// The order matters: the writable path is set before the services that are given it, and the
// window exists before the renderer and its init callback, which needs the drawable size. False
// means that the window or the callback failed.
bool DesktopHost::open() {
    auto& files = engine::FileUtils::getInstance();
    if (!m_options.resourceDir.empty()) files.setResourceRoot(m_options.resourceDir);
    files.setWritablePath(m_options.writableFolder());
    m_window = engine::SdlWindow::open({"Korvath", m_options.width, m_options.height, true, false, !m_options.fixedSteps()});
    if (!m_window) return false;
    m_renderer = std::make_unique<engine::GLES2Renderer>();
    Director::getInstance()->setRenderer(m_renderer.get());
    installDesktopServices(files.writablePath());
    int width = 0, height = 0;
    m_window->drawableSize(width, height);
    if (!m_rendererInit(width, height)) return false;
    updateFrameSize();
    // Taken last, so the time spent on setup does not count towards the first step.
    m_last = SDL_GetPerformanceCounter();
    return true;
}

// Returns 1 if opening fails, the result of writeScreenshot if one was asked for, and 0 when the
// game ends by itself. A game that ends before the requested frame writes no screenshot.
int DesktopHost::run() {
    if (!open()) return 1;
    while (runFrame())
        if (!m_options.screenshotFile.empty() && m_frame >= m_options.frames)
            return writeScreenshot(m_options.screenshotFile);
    return 0;
}

bool DesktopHost::runFrame() {
    Director* director = Director::getInstance();
    // The last frame is shown only now, so a screenshot in between reads it from the back buffer.
    if (m_drawn) m_window->swap();
    // Cleared so that a pass which draws nothing, as when the director is stopped, does not swap
    // again.
    m_drawn = false;
    if (director->hasEnded()) return false;
    // Pushed before the queue is polled, so events scripted for this frame are handled before it
    // is stepped.
    pushScripted(m_frame);
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (m_quit) director->end();
    // The wait is given no event to fill, so SDL leaves what arrives in the queue for the next
    // pass to poll. The frame counter stands still meanwhile.
    if (!director->isAnimating()) {
        // Stopped (in the background): wait for events instead of spinning.
        SDL_WaitEventTimeout(nullptr, 100);
        // Restarts the measurement, so the time spent stopped does not turn into one long step.
        m_last = SDL_GetPerformanceCounter();
        return true;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double measured = double(now - m_last) / double(SDL_GetPerformanceFrequency());
    m_last = now;
    director->mainLoop(m_options.fixedSteps() ? kFixedStep : std::min(measured, kLongestStep));
    ++m_frame;
    m_drawn = true;
    // Set when the window is restored. This point is reached only after mainLoop has run, which
    // puts the second call behind a frame.
    if (m_foregroundAgain) {
        m_foregroundAgain = false;
        if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
    }
    return !director->hasEnded();
}

// Any frame number set by the caller is overwritten. Between two steps m_frame is the number of
// the next one, so the event is pushed when that step begins.
void DesktopHost::inject(ScriptedEvent event) {
    event.frame = m_frame;
    m_options.script.push_back(std::move(event));
}

// Uses the drawable size in pixels, which can be larger than the window size on a high-density
// display.
void DesktopHost::updateFrameSize() {
    int width = 0, height = 0;
    m_window->drawableSize(width, height);
    view().setFrameSize(float(width), float(height));
}

// Scales window coordinates to pixels: with a window of 800x600 and a drawable of 1600x1200, (100,
// 50) becomes (200, 100). The max keeps a window of zero size from dividing by zero.
engine::Vec2 DesktopHost::toFramebuffer(float windowX, float windowY) const {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    SDL_GetWindowSize(m_window->handle(), &ww, &wh);
    m_window->drawableSize(fw, fh);
    return {windowX * float(fw) / float(std::max(ww, 1)), windowY * float(fh) / float(std::max(wh, 1))};
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_quit = true; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Backspace and Return join the typed text (see engine/Ime.h); a held Backspace repeats.
            if (key == SDLK_BACKSPACE) view().queueText("\b");
            // Stands after the Backspace line, so only Backspace repeats while held; the keys
            // below act once per press.
            if (event.key.repeat) break;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) view().queueText("\n");
            else if (key == SDLK_ESCAPE) view().queueKeyBack();
            else if (key == SDLK_F8) loseContext();
            break;
        }
        case SDL_TEXTINPUT: view().queueText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a finger as a mouse, marked with SDL_TOUCH_MOUSEID. Those events
            // are skipped, because the finger events below already cover them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_mouseDown) break;
            m_mouseDown = true;
            view().queueTouchAtPixel(InputEvent::Kind::TouchBegan, 0, toFramebuffer(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) break;
            view().queueTouchAtPixel(InputEvent::Kind::TouchMoved, 0, toFramebuffer(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // After a focus loss m_mouseDown is false, so the late release is ignored and the
            // cancelled touch is not ended a second time.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
            m_mouseDown = false;
            view().queueTouchAtPixel(InputEvent::Kind::TouchEnded, 0, toFramebuffer(float(event.button.x), float(event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int fw = 0, fh = 0;
            m_window->drawableSize(fw, fh);
            // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1600
            // wide is pixel 800.
            engine::Vec2 pixel(event.tfinger.x * float(fw), event.tfinger.y * float(fh));
            auto it = m_fingers.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN && it == m_fingers.end()) {
                // Touch 0 is the mouse; fingers take the lowest free id of 1..9.
                for (int id = 1; id < kMaxTouches; ++id) {
                    // With fingers on ids 1 and 3, the next one gets 2. If all nine are taken, the
                    // finger is not stored, and its later motion and release are ignored.
                    bool taken = std::any_of(m_fingers.begin(), m_fingers.end(), [id](auto& f) { return f.second == id; });
                    if (taken) continue;
                    it = m_fingers.emplace(event.tfinger.fingerId, id).first;
                    view().queueTouchAtPixel(InputEvent::Kind::TouchBegan, id, pixel);
                    break;
                }
            } else if (it != m_fingers.end()) {
                bool up = event.type == SDL_FINGERUP;
                view().queueTouchAtPixel(up ? InputEvent::Kind::TouchEnded : InputEvent::Kind::TouchMoved, it->second, pixel);
                // Erased only after the event is queued, since the id is read from this entry. Its
                // id is then free for the next finger.
                if (up) m_fingers.erase(it);
            }
            break;
        }
        default: break;
    }
}

void DesktopHost::handleWindow(const SDL_Event& event) {
    auto* app = engine::Application::getInstance();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateFrameSize(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The cancel depends on the two states cleared below, so it has to come first. Once
            // they are cleared, moves and releases of the old touches find no match.
            if (m_mouseDown || !m_fingers.empty()) view().queueCancelAll();
            m_mouseDown = false;
            m_fingers.clear();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the calls: a repeated minimise, or a restore without a minimise
            // before it, does not reach the application.
            if (m_minimised) break;
            m_minimised = true;
            if (app) app->applicationDidEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (!m_minimised) break;
            m_minimised = false;
            // The context survived, so the game is told twice: now and after the next frame.
            if (app) app->applicationWillEnterForeground();
            m_foregroundAgain = true;
            break;
        case SDL_WINDOWEVENT_CLOSE: m_quit = true; break;
        default: break;
    }
}

// Scripted input goes through SDL's own queue, so handle treats it just like real input.
void DesktopHost::pushScripted(int frame) {
    for (const ScriptedEvent& scripted : m_options.script) {
        if (scripted.frame != frame) continue;
        // Zeroed, so the mouse id is not the touch marker and the key is not a repeat; handle
        // would skip the event otherwise.
        SDL_Event event{};
        Uint32 window = SDL_GetWindowID(m_window->handle());
        switch (scripted.kind) {
            case ScriptedEvent::Kind::Down:
            case ScriptedEvent::Kind::Up:
                event.type = scripted.kind == ScriptedEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                event.button.windowID = window;
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = scripted.kind == ScriptedEvent::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = scripted.x;
                event.button.y = scripted.y;
                break;
            case ScriptedEvent::Kind::Move:
                event.type = SDL_MOUSEMOTION;
                event.motion.windowID = window;
                event.motion.state = SDL_BUTTON_LMASK;
                event.motion.x = scripted.x;
                event.motion.y = scripted.y;
                break;
            case ScriptedEvent::Kind::Text:
                event.type = SDL_TEXTINPUT;
                event.text.windowID = window;
                // Copies at most one byte less than the buffer holds. The zeroed event supplies
                // the terminator, and longer text is cut off.
                scripted.text.copy(event.text.text, sizeof event.text.text - 1);
                break;
            case ScriptedEvent::Kind::Back:
            case ScriptedEvent::Kind::LoseContext:
                event.type = SDL_KEYDOWN;
                event.key.windowID = window;
                event.key.state = SDL_PRESSED;
                // These are the keys that handle turns into the back action and into loseContext.
                event.key.keysym.sym = scripted.kind == ScriptedEvent::Kind::Back ? SDLK_ESCAPE : SDLK_F8;
                break;
        }
        SDL_PushEvent(&event);
    }
}

// The new context has to exist before the renderer is told of the loss and the init callback runs
// again with the current size. If it cannot be created, the host quits.
void DesktopHost::loseContext() {
    engine::Log::info("DesktopHost: dropping the GL context");
    if (!m_window->recreateContext()) {
        m_quit = true;
        return;
    }
    m_renderer->contextLost();
    int width = 0, height = 0;
    m_window->drawableSize(width, height);
    m_rendererInit(width, height);
}

// Reads the frame before it is swapped. Returns 0 on success, 1 if the file cannot be written and
// 3 if resources were missing; in the last case the picture has already been saved.
int DesktopHost::writeScreenshot(const std::string& file) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = m_renderer->readFrame(width, height);
    // The window is opaque whatever the framebuffer's alpha says.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    engine::Image image;
    if (!image.initWithRawData(pixels.data(), width, height) || !image.saveToFile(file)) {
        engine::Log::error("DesktopHost: cannot write the screenshot %s", file.c_str());
        return 1;
    }
    const auto& missing = engine::FileUtils::getInstance().missingResources();
    if (!missing.empty()) {
        engine::Log::error("DesktopHost: %zu resources were missing", missing.size());
        return 3;
    }
    return 0;
}

}  // namespace desktop
