/*
 * Checks that a message box raised from a scheduled callback is recorded with its frame while the
 * headless app goes on stepping, and that it is logged once.
 */
#include "engine/MessageBox.h"

#include "engine/Scene.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MessageBox, InsideAnUpdateNeverBlocksAndIsRecordedOnce) {
    testsupport::HeadlessApp app;
    testsupport::LogCapture logs;
    Scene* scene = Scene::create();
    // The text comes first and the title second, and the percent signs must arrive unformatted.
    scene->scheduleOnce("box", [](float) { MessageBox("file:%s function:%s line:%d", "Assert error"); }, 0.05f);
    app.director().runWithScene(scene);
    app.step(10);
    EXPECT_EQ(app.frame(), 10u);
    ASSERT_EQ(app.messageBoxes().size(), 1u);
    EXPECT_EQ(app.messageBoxes()[0].title, "Assert error");
    EXPECT_EQ(app.messageBoxes()[0].text, "file:%s function:%s line:%d");
    EXPECT_EQ(app.messageBoxes()[0].frame, app.director().getTotalFrames() - 7) << "shown in frame 3 of 10";
    EXPECT_EQ(logs.count("Assert error"), 1);
}
