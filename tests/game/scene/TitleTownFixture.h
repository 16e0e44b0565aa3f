// Runs the boot, title and town scenes headless on the generated content pack (pictures, tables, word list),
// with a new game's profile files:
// recording sound, a fake HTTP transport answered by the test, and a recorder for the host
// activity's methods (logo video, exit dialog).
#pragma once

#include "app/GameEntry.h"
#include "vo/ConfigData.h"
#include "support/ContentPack.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"
#include "support/RunningLayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Jni.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace titletown {

class TitleTownFixture : public ::testing::Test {
protected:
    // `withProfile` false leaves the profile files to the boot scene.
    explicit TitleTownFixture(engine::Size window = {1024, 768}, bool withProfile = true)
        : app(testsupport::HeadlessApp::Options{window, window}), services(app), window(window) {
        engine::FileUtils::getInstance().setResourceRoot(testsupport::ContentPackFolder());
        // A new game's profile, as the boot scene leaves it (scenes save into its files).
        if (withProfile) {
            ConfigData* profile = ConfigData::GetInstance();
            profile->InitConfig();
            profile->InitConfig1();
            profile->InitConfig2();
        }
        for (const char* method : {"playVideo", "showCloseDialog"}) {
            engine::jni::registerStaticMethod("com/qltgames/korvath/Korvath", method, "()V",
                                              [this, method](const engine::jni::Object&, auto) {
                                                  ++hostCalls[method];
                                                  return engine::jni::Value{};
                                              });
        }
    }
    ~TitleTownFixture() override {
        if (launched) GameEntry::destroyApplication();
    }

    // Starts the game the way a host does: the boot scene runs.
    void launch() {
        launched = true;
        GameEntry::onSurfaceCreated(static_cast<int>(window.width), static_cast<int>(window.height));
        app.step();
    }
    // Runs the scene at once, without a fade.
    void run(engine::Scene* scene) {
        engine::Director& director = app.director();
        if (director.getRunningScene()) director.replaceScene(scene);
        else director.runWithScene(scene);
        app.step();
    }
    // The running scene's layer of this class, or null.
    template <class Layer>
    Layer* running() const { return testsupport::runningLayer<Layer>(); }
    // The first sprite under `root`, depth first, made from the picture (name without ".png").
    static engine::Node* findIn(engine::Node* root, const std::string& picture) {
        if (!root) return nullptr;
        for (const auto& child : root->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && (sprite->sourceName() == picture || sprite->sourceName() == picture + ".png")) return sprite;
            if (engine::Node* found = findIn(child.get(), picture)) return found;
        }
        return nullptr;
    }
    // Requests sent and not answered yet (the fake transport takes one at a time).
    static std::size_t requestsInFlight() { return engine::HttpClient::getInstance().pendingCount(); }
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(testsupport::HeadlessApp::isTappable(node));
        app.tap(testsupport::HeadlessApp::worldCenter(node));
    }

    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services;
    engine::Size window;
    std::map<std::string, int> hostCalls;
    bool launched = false;
};

}  // namespace titletown
