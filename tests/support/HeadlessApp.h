// Runs the engine headless for tests: the null renderer, a temporary resource root and
// writable folder, fixed 1/60 s frames on the virtual clock, input at design coordinates.
// Later parts of the harness (audio, HTTP, host calls) attach to it from their own files.
#pragma once

#include "support/TempDir.h"

#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/NullRenderer.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class HeadlessApp {
public:
    static constexpr engine::Ticks kFrameTicks = engine::kTicksPerSecond / 60;

    struct Options {
        engine::Size window{1024, 768};  // pixels
        engine::Size design{1024, 768};  // points, fitted with the no-border policy
        uint64_t seed = 1;               // the master seed of every random stream
        int64_t startTimeMs = 1767225600000;  // the virtual wall clock's start: 2026-01-01 00:00 UTC
        int utcOffsetMinutes = 8 * 60;        // the local zone of the game's players
    };
    HeadlessApp() : HeadlessApp(Options{}) {}
    explicit HeadlessApp(const Options& options);
    // Ends the running scene (exit and cleanup run) in one last frame.
    ~HeadlessApp();
    // Ends whatever scene the director still runs in one last frame, as a new process has none.
    static void EndRunningScene();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::Director& director() const { return *engine::Director::getInstance(); }
    engine::NullRenderer& renderer() { return m_renderer; }
    const TempDir& resources() const { return m_resources; }
    const TempDir& writable() const { return m_writable; }
    // Frames run since this harness started.
    uint64_t frame() const { return director().getTotalFrames() - m_firstFrame; }

    // Runs whole frames of 1/60 s.
    void step(int frames = 1);
    // Seconds rounded up to whole frames: advance(0.1) is 6 frames.
    void advance(double seconds);
    // Steps until `done` holds (checked before each frame); false if maxFrames ran out.
    bool runUntil(const std::function<bool()>& done, int maxFrames);

    // Each queues the event and runs the frame that dispatches it (step 2).
    void touchDown(int id, const engine::Vec2& point);
    void touchMove(int id, const engine::Vec2& point);
    void touchUp(int id, const engine::Vec2& point);
    // Down in one frame, up in the next (touch id 0).
    void tap(const engine::Vec2& point);
    void cancelAll();
    void keyBack();
    // Keyboard text for the attached text field (delivered to the director's text-input sink).
    void typeText(const std::string& text);

    // "1/2/4": child tagged 1 of the running scene, its child tagged 2, and so on; nullptr if any is missing.
    engine::Node* findByTagPath(const std::string& path) const;
    // The first sprite, depth first in child order from the running scene, made from the picture
    // or frame `name` (".png" optional on either side); nullptr if none.
    engine::Node* findByPicture(const std::string& name) const;
    // The same search under `root` only (nullptr for a null root).
    static engine::Node* findByPicture(engine::Node* root, const std::string& name);
    // The centre of a node's box in world (design) points.
    static engine::Vec2 worldCenter(const engine::Node* node);
    // What a player could tap: visible in the hierarchy, its centre inside every clipping ancestor,
    // and enabled when it is, or lies inside, a menu item.
    static bool isTappable(const engine::Node* node);

    // Names of every notification posted since start.
    const std::vector<std::string>& notifications() const;
    // Every message box shown since start (frames are the director's frame counts).
    const std::vector<engine::MessageBoxRecord>& messageBoxes() const;

private:
    void queueTouch(engine::InputEvent::Kind kind, int id, const engine::Vec2& point);

    uint64_t m_firstFrame = 0;
    TempDir m_resources;
    TempDir m_writable;
    engine::NullRenderer m_renderer;
};

}  // namespace testsupport
