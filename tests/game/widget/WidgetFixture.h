// Widget tests run headless on a running scene, with small generated pictures under the names
// the widgets load, and every notification's name recorded.
#pragma once

#include "support/HeadlessApp.h"
#include "support/TestPictures.h"

#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace widgettest {

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, size] : pictures())
            app.resources().write(name + ".png", testsupport::pngBytes(size.first, size.second));
        scene = engine::Scene::create();
        app.director().runWithScene(scene);
        engine::NotificationCenter::getInstance().setTrace(true);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().setTrace(false);
        engine::NotificationCenter::getInstance().clearTrace();
    }

    // The pictures the kit loads, at the sizes the layouts assume.
    static std::vector<std::pair<std::string, std::pair<int, int>>> pictures() {
        return {{"CommonUI/MessageBoxBg", {600, 360}}, {"CommonUI/MTitleTip", {300, 60}},
                {"CommonUI/MTitleGoldTip", {300, 60}}, {"LoginUI/SureBtn", {160, 64}},
                {"LoginUI/SureBtnCur", {160, 64}},     {"CommonUI/Cancel", {160, 64}},
                {"CommonUI/Cancelcur", {160, 64}},     {"CommonUI/checkboxBg", {40, 40}},
                {"CommonUI/checkboxSelect", {40, 40}}, {"btn", {100, 40}}};
    }
    const std::vector<std::string>& posts() const { return engine::NotificationCenter::getInstance().trace(); }
    int postCount(const std::string& name) const {
        int n = 0;
        for (const auto& p : posts()) n += p == name;
        return n;
    }

    testsupport::HeadlessApp app;
    engine::Scene* scene = nullptr;
};

}  // namespace widgettest
