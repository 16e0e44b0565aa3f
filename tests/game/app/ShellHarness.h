// Starts the game the way a host does (the renderer's init call) on the headless engine, with
// a recording sound device; tears the application down before the engine goes.
#pragma once

#include "app/GameEntry.h"
#include "support/HeadlessApp.h"

#include "engine/Audio.h"
#include "engine/NullAudio.h"

#include <algorithm>
#include <memory>
#include <string>

namespace shelltest {

class ShellHarness {
public:
    explicit ShellHarness(engine::Size window = {1024, 768})
        : app(testsupport::HeadlessApp::Options{window, window}) {
        auto backend = std::make_unique<engine::NullAudio>();
        audio = backend.get();
        engine::Audio::getInstance().setBackend(std::move(backend));
    }
    ~ShellHarness() { GameEntry::destroyApplication(); }

    void launch() { GameEntry::onSurfaceCreated(static_cast<int>(window().width), static_cast<int>(window().height)); }
    engine::Size window() const { return app.director().getOpenGLView().getFrameSize(); }

    int audioCount(const std::string& op) const {
        const auto ops = audio->ops();
        return static_cast<int>(std::count(ops.begin(), ops.end(), op));
    }
    int posts(const std::string& name) const {
        const auto& names = app.notifications();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    testsupport::HeadlessApp app;
    engine::NullAudio* audio = nullptr;
};

}  // namespace shelltest
